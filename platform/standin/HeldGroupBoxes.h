#pragma once

#include <windows.h>

#include <string>

// The grey box that stands for a picture, or another group of a text, that a rich-edit control
// cannot take as it is: the document editor draws it into the metafile that holds the group and
// over its control, the viewers show it as a bitmap in the picture's place. Wine's control draws
// no metafile and no PNG or JPEG, draws a device-independent bitmap from the wrong bytes and ends
// the program converting some metafiles: it gets no picture of a text but such a box.

// What the box says: what the group is ("Bild (PNG)", "Feld"), and of a picture that it stays in
// the text and is printed.
std::string HeldGroupCaption(const char* pszWhat);

// The box's size in twips for a group shown nGoalWidth x nGoalHeight twips (0 x 0: a group
// without picture): within a line of the editor and a page's height, a line of text for a group
// without picture.
void HeldGroupBoxSize(long long nGoalWidth, long long nGoalHeight, long long& nWidth, long long& nHeight);

// Draws the box into rc: grey, framed, the caption at its top left in Arial of nFontPixels.
void DrawHeldGroupBox(HDC hDC, const RECT& rc, const char* pszCaption, int nFontPixels);

// The box as an RTF picture ("{\pict\dibitmap0 ...}") of nWidth x nHeight twips, laid out as
// Wine's control reads a bitmap; empty when GDI cannot draw it.
std::string RtfHeldGroupBoxPicture(const char* pszCaption, long long nWidth, long long nHeight);

