/*
 * Passes a tip file's name, translated under the fixed application name, to the host's registered
 * routine when there is one.
 */
#include "ShowRtfTip.h"

#include <tervan.h>

namespace
{
const char* const kTrApp = "TRX Eingabe";
}

TYPE_SHOWRTFTIP ShowRtfTipCallback = nullptr;

void ShowRtfTip(const char* pszTrFile, const char* pszSection, const char* pszTipFile)
{
    if (ShowRtfTipCallback == nullptr || pszTipFile == nullptr || *pszTipFile == '\0')
        return;
    ShowRtfTipCallback(TERVAN_Translate(kTrApp, pszTrFile, pszSection, pszTipFile));
}
