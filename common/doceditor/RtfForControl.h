#pragma once

#include <afx.h>

// RTF that reaches a rich-edit control or a result document comes from files other people made;
// the control's reader ends the program or stalls on some of it. RepairRtfForControl makes a
// text safe for it; everything that hands RTF to a control or to the output library calls it.

// The rich-edit control reads RTF groups nested at most this deep (the document's own group
// included); deeper text ends the program.
const int kMaxRtfGroupDepth = 31;
// The RTF format's own limits: longer control words overflow the control's reader.
const int kMaxRtfWordLetters = 32;
const int kMaxRtfParameterDigits = 10;
// Positions in twips (22 inches, the widest page): the control indexes with tab positions and
// writes negative or larger ones back into a crash.
const int kMaxRtfTwips = 31680;

// RTF as the control can take it:
// - a "\pard" after every "\row" that a "\trowd" or "\pard" does not follow (a paragraph right
//   after a table row hangs the control or loses its text);
// - groups nested deeper than kMaxRtfGroupDepth dissolved into their parent (their text stays);
// - control words of more than kMaxRtfWordLetters letters or with a parameter of more than
//   kMaxRtfParameterDigits digits dropped with their parameter;
// - tab positions ("\tx", "\tb") clamped to 0 .. kMaxRtfTwips, indents, spacings and cell borders
//   to -kMaxRtfTwips .. kMaxRtfTwips, other parameters to the range of an int;
// - adjacent groups of equal character format whose text changes no format merged into one
//   ("{\b a}{\b b}" is "{\b ab}"): the control pays for every group many times over.
CString RepairRtfForControl(const char* rtf, int nLength);

// What a position's text may hold to be read at all: a small file must not stall the program.
const int kMaxRtfTextMegabytes = 8;
const int kMaxRtfTextFormulas = 10000;   // runs of text in the formula colour
const int kMaxRtfTextGroups = 50000;

// Why the text holds more than these bounds, as a message for the user; "" when it does not.
CString ExceededRtfTextBound(const char* rtf, int nLength);
