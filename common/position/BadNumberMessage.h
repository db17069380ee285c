#pragma once

#include <afx.h>

// A position whose document holds a number attribute that is no number as a whole ("1.200,5",
// "10.9.2") is refused whole: calculating with the number it starts with, or with 0, would be a
// wrong result reported as success, and saving would write that number over the text.

// TRUE, with the message naming the element, the attribute and its text, when the document
// library noted such an attribute while the document was read since NORVIK_ClearBadNumber;
// FALSE when every number read was one.
BOOL GetBadNumberMessage(int hDoc, CString& strMessage);
