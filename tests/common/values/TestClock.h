#pragma once

#include <windows.h>

// The clock of the trace tests: 07.03.2025 09:05:03.042, so trace stamps can be compared.
inline void FixedClock(SYSTEMTIME* pTime)
{
    *pTime = SYSTEMTIME{};
    pTime->wYear = 2025;
    pTime->wMonth = 3;
    pTime->wDay = 7;
    pTime->wHour = 9;
    pTime->wMinute = 5;
    pTime->wSecond = 3;
    pTime->wMilliseconds = 42;
}
