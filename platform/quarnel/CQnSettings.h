#pragma once

#include <string>

// The output settings, kept under HKEY_CURRENT_USER "software\TRX\Quarnel": the document
// viewer ("Lister"), five customer lines ("Customer0" to "Customer4") and the output template
// ("Vorlage").
class CQnSettings
{
public:
    // One settings command of Quarnel_Settings (see quarnel.h).
    static int Command(const char* pszCommand, char* pszBuffer, int nSize);
    // The output template: the stored "Vorlage", else "Standard Vorlage.rtf" in the shared data
    // folder (the common application-data folder's "trx" when it exists, else the installation
    // folder, the parent of the program folder).
    static std::string TemplatePath();
};
