#pragma once

#include <afx.h>

#include <string>

// What stands under a name the program makes beside the position (the result document, its
// sketches) before a file is written there: a symbolic link, to a file or leading nowhere, gives
// way to the file written, and what it leads to stays as it was (CFileReplacer::kReplaceLink).
// Looked at before the write, it tells after the write that the link gave way, so that the user
// learns it from the program.
class CLinkUnderName
{
public:
    // Looks at the name now ("" looks at nothing).
    explicit CLinkUnderName(const CString& strPath);

    // After the write: "<pszWhat> <path> ersetzt eine symbolische Verknüpfung auf <file>; diese
    // Datei bleibt, wie sie war." (or "..., die ins Leere führte."), where a link stood and a
    // file of its own stands now; "" otherwise (no link, or nothing written in its place).
    CString ReplacedText(const char* pszWhat) const;
    // Shows that text in a box where there is one (without a user: the host's error output).
    void TellReplaced(const char* pszWhat) const;

private:
    CString m_strPath;
    bool m_bLink;               // a link to a file or a folder
    bool m_bLeadsNowhere;       // a link that leads nowhere
    std::string m_strLeadsTo;   // the full path of what the link leads to
};
