#pragma once

#include <CDocumentPictures.h>
#include <CRtfWriter.h>

#include <memory>
#include <string>
#include <vector>

// The one output document of the library: the output template's header, an optional page
// header with the texts of the caller's parameter block, and the body built by the calls. Close
// writes it as one complete RTF file. Every call but Reset and SetOutputFile needs an open
// document and answers false without one.
class CQnDocument
{
public:
    CQnDocument();

    void Reset();                                 // forgets the document and the output file
    void SetOutputFile(const char* pszPath);
    // Starts a document for pszName, or for the output file when pszName is empty; the parts
    // of the parameter block that matter: "Name=", "Titel=", "Version=" (page header).
    bool Open(const char* pszName, const std::vector<std::string>& params);
    bool IsOpen() const { return m_bOpen; }

    bool BeginTable(int nColumns, const double* pWidthsCm);   // 1 to 63 columns, widths > 0 cm
    bool SetTableOption(int nOption);                         // 0 borders off, 1 on
    bool AddCell(const char* pszRtf);                         // needs an open table
    bool EndTable();
    bool AddParagraph(int nStyle, const char* pszRtf);        // -2 heading 1, -1 heading 2, else normal
    // The picture file as its own kind of picture group (CQnPicture); the pictures of the
    // document count together.
    bool InsertPicture(const char* pszFile, double dWidthCm, double dHeightCm);
    bool AppendRtf(const char* pszRtf);
    // Writes the file and ends the document, also when the file cannot be written.
    bool Close();

private:
    static std::string TemplateHeader();

    bool m_bOpen;
    std::string m_strOutputFile;
    std::string m_strPath;
    std::string m_strHeader;        // the template's, up to its body
    std::string m_strPageHeader;
    CRtfWriter m_body;
    std::unique_ptr<CDocumentPictures> m_pPictures;   // of the open document
};
