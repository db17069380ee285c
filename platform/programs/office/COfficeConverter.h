#pragma once

#include <windows.h>

#include <string>

// Converts a document (RTF) into PDF or DOCX with LibreOffice, run as a Linux program beside
// Wine. The target is written beside the source, with the source's name and the new
// extension: LibreOffice writes into a folder of the conversion's own, and the result then
// takes the target's name whole, replacing a link under it rather than writing through it
// (CFileReplacer). LibreOffice gets a profile of its own for each conversion, so conversions
// may run at once, and is stopped after two minutes.
class COfficeConverter
{
public:
    enum Result
    {
        kConverted,
        kNoSource,          // the source file does not exist
        kNoOffice,          // LibreOffice (or Wine's bridge to Linux programs) is not there
        kFailed,            // LibreOffice wrote nothing, or the target could not be written
    };

    // The LibreOffice program: /usr/bin/soffice, or the one SetOfficeProgram named.
    COfficeConverter();

    // The LibreOffice program (a Linux path) of the converters of this process; "" or NULL:
    // /usr/bin/soffice, as shipped. Only the tests' build of the converters names another.
    static void SetOfficeProgram(const char* pszPath);

    // pszFormat: "pdf" or "docx". strTarget receives the target's full path (also on failure,
    // when it could be derived); strDetails what LibreOffice said when it failed.
    Result Convert(const std::string& strSource, const char* pszFormat, std::string& strTarget,
                   std::string& strDetails);

    const std::string& OfficeProgram() const { return m_strOffice; }

private:
    std::string m_strOffice;
};

// The whole run of a converter program ("Velpra.exe" with "pdf", "Velunt.exe" with "docx"):
// one argument, the source document; the result is reported as the stand-ins report. Answers
// the exit code: 0 converted, 1 not converted, 2 wrong command line.
int RunConverterProgram(const char* pszProgram, const char* pszFormat, bool bReportSuccess);
