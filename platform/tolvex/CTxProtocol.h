#pragma once

#include <string>

class CTxSession;

// The two protocols of a session as one RTF file: the partial and combination factors of its
// code, and the actions and combinations with their rules. Arial is font 0, as in the output
// template, and no colour is used, so that an output document can take the body over as it is.
class CTxProtocol
{
public:
    static std::string Rtf(const CTxSession& session, bool bGammaPsi, bool bKombRegeln);
    // False when the file cannot be written.
    static bool Write(const CTxSession& session, bool bGammaPsi, bool bKombRegeln, const char* pszPath);
};
