/*
 * Builds a time span from days, hours, minutes and seconds, and formats spans with the codes %D,
 * %H, %M and %S.
 */
#include "CTimeSpan.h"

CTimeSpan::CTimeSpan(LONG lDays, int nHours, int nMins, int nSecs)
    : m_timeSpan(nSecs + 60 * (nMins + 60 * (nHours + static_cast<__time64_t>(24) * lDays)))
{
}

CString CTimeSpan::Format(LPCSTR pszFormat) const
{
    CString strResult;
    if (pszFormat == NULL)
        return strResult;
    CString strPart;
    for (const char* p = pszFormat; *p != '\0'; ++p) {
        // A '%' at the very end has no code after it, so it is copied as it is.
        if (*p != '%' || p[1] == '\0') {
            strResult += *p;
            continue;
        }
        switch (*++p) {
        case 'D':
            // With "%D:%H:%M:%S", 93784 seconds gives "1:02:03:04".
            strPart.Format("%I64d", static_cast<LONGLONG>(GetDays()));
            strResult += strPart;
            break;
        case 'H':
            strPart.Format("%02ld", GetHours());
            strResult += strPart;
            break;
        case 'M':
            strPart.Format("%02ld", GetMinutes());
            strResult += strPart;
            break;
        case 'S':
            strPart.Format("%02ld", GetSeconds());
            strResult += strPart;
            break;
        case '%':
            strResult += '%';
            break;
        default:
            // An unknown code is kept unchanged, so "%x" stays "%x".
            strResult += '%';
            strResult += *p;
            break;
        }
    }
    return strResult;
}
