#pragma once

#include <afx.h>

// Helpers for elements that the position data writes anew on every write.

// The first child of that name, emptied of its attributes and children, so that it keeps its
// place in the document; further children of that name are deleted, and a child is added when
// there is none. 0 without parent.
int ResetChildElement(int hParent, const char* pszName);

// Folder of the document that holds the element (the position's project folder), without a
// trailing backslash; empty for an unnamed document or no element.
CString GetDocumentFolder(int hElement);
