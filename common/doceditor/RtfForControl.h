#pragma once

#include <afx.h>

#include "RtfPreparation.h"

// RepairRtf (RtfPreparation.h) as the class library's string: what the result document gets.
CString RepairRtfForControl(const char* rtf, int nLength);

// What a position's text may hold to be read at all: a small file must not stall the program.
const int kMaxRtfTextMegabytes = 8;
const int kMaxRtfTextFormulas = 10000;   // runs of text in the formula colour
const int kMaxRtfTextGroups = 50000;
// Groups the editor's control would lose (pictures, fields, footnotes ...): the editor page holds
// each in a box picture of its own, which takes some 2 to 3 ms to make and put into the control.
// The page's bound: a position reads, calculates and outputs a text beyond it.
const int kMaxRtfTextHeldGroups = 5000;
// Stretches of text without a paragraph, line or cell end or tab (MeasureRtfTextStretches): the
// control takes some 0.7 s for one of 10,000 characters, half a minute for one of 64 KB.
const int kMaxRtfTextStretch = 10000;
// The sum of their squared lengths: 8 MB in paragraphs of 300 characters, or 25 of 10,000, take
// the control about as long (15 to 20 s) as 8 MB in short paragraphs.
const long long kMaxRtfTextStretchSquares = 2500000000LL;
// What the editor's control takes to lay the text out at its line width (nLayoutBytes of
// MeasureRtfTextStretches): long paragraphs in narrow cells, large fonts or between wide indents
// wrap into a line for every few characters and take the control far more memory and time than
// their length says. The count reads up to a fifth low for some shapes: the bound keeps the worst
// of them well below a gigabyte.
const int kEditorLineWidthTwips = 9086;
const long long kMaxRtfTextLayoutBytes = 650LL * 1024 * 1024;

// The first of these bounds the text holds more than.
enum ERtfTextBound
{
    kRtfWithinBounds,
    kRtfTooLarge,
    kRtfTooManyFormulas,
    kRtfTooManyGroups,
    kRtfTooManyHeldGroups,
    kRtfTooLongStretch,
    kRtfTooManyLongStretches,
    kRtfTooCostlyLayout,
    // The same bound, its pictures the larger part of what the layout takes.
    kRtfTooCostlyPictures,
};
// With bHeldGroups the editor page's bound of held groups counts too (the page, and what goes
// into its control); a position reads its text without it. Without bLayout the bounds of the
// control's layout (stretches and layout) do not count: a route without a control (a
// calculation or an export without a window) lays nothing out.
ERtfTextBound FindExceededRtfTextBound(const char* rtf, int nLength, bool bHeldGroups = true, bool bLayout = true);
// Whether the text holds more groups the control loses than the editor page holds in box
// pictures (kMaxRtfTextHeldGroups).
bool ExceedsRtfTextHeldGroups(const char* rtf, int nLength);
// The bound as what a text holds beyond it, after pszSubject ("Der Text der Position"):
// "Der Text der Position enthält mehr als 10000 Formeln."; "" for kRtfWithinBounds. Given the
// text, the pictures of kRtfTooCostlyPictures that count most are named ("das 2. Bild (JPEG,
// 6000 x 6000 Bildpunkte)").
CString DescribeRtfTextBound(ERtfTextBound bound, const char* pszSubject, const char* rtf = nullptr, int nLength = 0);
// Why a position's text holds more than these bounds (those of reading it: not the editor page's
// bound of held groups; without bLayout not those of the control's layout either), as a message
// for the user; "" when it does not.
CString ExceededRtfTextBound(const char* rtf, int nLength, bool bLayout = true);
