#pragma once

#include "CommandDoc.h"

// The host's tip routine of this plug-in, registered by the host command "RegisterShowRtfTip";
// null until then. Each plug-in holds its own, since the common code is built into each.
extern TYPE_SHOWRTFTIP ShowRtfTipCallback;

// Calls the registered tip routine with the translation of the tip file's name (application
// "TRX Eingabe", the given translation file and section); nothing when none is registered or
// the name is empty.
void ShowRtfTip(const char* pszTrFile, const char* pszSection, const char* pszTipFile);
