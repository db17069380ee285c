#pragma once

#include <afx.h>

// Date and time of the system clock (UTC) as texts; padded: two digits for day, month, hour,
// minute and second, four for the year.
CString GetDateText(bool bPadded);                 // 03.05.2026 or 3.5.2026
CString GetDateTextYMD(bool bPadded);              // 2026.05.03 or 2026.5.3
CString GetTimeText(bool bPadded, bool bDots);     // 08:05:09 or 8:5:9; with bDots 08.05.09

// The same for a given time (tests).
CString FormatDateText(const SYSTEMTIME& time, bool bPadded);
CString FormatDateTextYMD(const SYSTEMTIME& time, bool bPadded);
CString FormatTimeText(const SYSTEMTIME& time, bool bPadded, bool bDots);
