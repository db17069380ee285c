/*
 * Tells whether a text opens as RTF, passing blanks and line ends before "{\rtf".
 */
#include "RtfScanning.h"

#include <string.h>

bool IsRtfDocument(const char* rtf, int nLength)
{
    int nStart = 0;
    while (nStart < nLength && IsRtfBlank(rtf[nStart]))
        ++nStart;
    return nLength - nStart >= 5 && strncmp(rtf + nStart, "{\\rtf", 5) == 0;
}
