#pragma once

#include <afx.h>

// A position whose document holds a number attribute that is no number as a whole ("1.200,5",
// "10.9.2", "", "nan") is refused whole: calculating with the number it starts with, or with
// 0, would be a wrong result reported as success, and saving would write that number over the
// text.

// TRUE, with the message naming the element, the attribute and its text, when the document
// library noted such an attribute while the module read the document (it watches the document
// only then); FALSE when every number it read was one.
BOOL GetBadNumberMessage(int hDoc, CString& strMessage);

// A number of another document (the source of an imported value or of a load transfer, a
// database): TRUE with the value when the attribute's text is one; FALSE, the value untouched,
// with strWhy naming the element, the attribute and the text as written ("im Element
// "root/exports/value" ist das Attribut "val" mit dem Text "12,5" keine Zahl"), or saying that
// the attribute is missing. Nothing of such a source is taken as 0.
BOOL ReadDocumentNumber(int hElement, const char* pszAttr, double& dValue, CString& strWhy);

// What a message about a text that is no number adds where the text is a number written with a
// decimal comma ("12,5", "-1.200,5"), which documents never hold: " (Dezimalkomma; eine Zahl
// steht hier mit Dezimalpunkt: "12.5")", with a blank before it; "" for any other text.
CString DecimalCommaNote(const char* pszText);
