#pragma once

#include <afx.h>

#include "RtfPreparation.h"

// RepairRtf (RtfPreparation.h) as the class library's string: what the result document gets.
CString RepairRtfForControl(const char* rtf, int nLength);

// What a position's text may hold to be read at all: a small file must not stall the program.
const int kMaxRtfTextMegabytes = 8;
const int kMaxRtfTextFormulas = 10000;   // runs of text in the formula colour
const int kMaxRtfTextGroups = 50000;
// Characters of text without a paragraph, line or cell end or tab: the control takes seconds for
// a longer stretch, and minutes for a few of them (LongestRtfTextStretch).
const int kMaxRtfTextStretch = 10000;

// Why the text holds more than these bounds, as a message for the user; "" when it does not.
CString ExceededRtfTextBound(const char* rtf, int nLength);
