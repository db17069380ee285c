/*
 * Builds an RTF document in memory and writes it to disk only on Close. Open chooses the path,
 * takes the header from the output template (or from the built-in copy), and builds a page header
 * from the parameter block. After that, the table, paragraph, picture and raw-RTF calls append to
 * m_body, and each of them fails while no document is open. Close ends any open table, cuts the
 * colour table down to the highest colour the body uses, joins the header, page header and body,
 * and saves the result. m_pPictures lives from Open until Close or Reset, and each picture
 * insertion goes through it.
 */
#include "CQnDocument.h"

#include "CQnPicture.h"
#include "CQnRtfText.h"
#include "CQnSettings.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

namespace {

// Used when the output template cannot be read: the shipped template's header.
const char* const kBuiltInHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031"
    "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman\\fcharset2 Symbol;}"
    "{\\f2\\froman\\fcharset0 Times New Roman;}{\\f3\\fmodern\\fcharset0 Courier New;}}\r\n"
    "{\\colortbl ;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red7\\green13\\blue255;"
    "\\red255\\green0\\blue0;\\red0\\green128\\blue0;}\r\n"
    "{\\stylesheet{\\s0\\f0\\fs20 Normal;}{\\s1\\sb240\\sa120\\b\\f0\\fs28 heading 1;}"
    "{\\s2\\sb120\\sa60\\b\\f0\\fs24 heading 2;}}\r\n"
    "\\paperw11906\\paperh16838\\margl1417\\margr1134\\margt1417\\margb1134\r\n";

// Paragraph formats of the styles of Quarnel_AddParagraph. The spacing of the headings comes
// from the template's styles only: Wine's rich edit gives a paragraph's spacing to every row of
// a table that follows it.
const char* const kHeading1 = "\\s1\\b\\fs28";
const char* const kHeading2 = "\\s2\\b\\fs24";
const char* const kNormal = "\\s0";

// Parts of the parameter block shown in the page header.
const char* const kParams[] = { "Name=", "Titel=", "Version=" };

// A table may have 1 to 63 columns, and each width must be a finite value above 0 and at most 100
// cm.
const int kMaxColumns = 63;
const double kMaxWidthCm = 100.0;
// A template larger than 16 MiB is not read, so the built-in header is used instead.
const size_t kMaxTemplateSize = 16 * 1024 * 1024;

// The colour table keeps at least black (1) and the value colour (2) of the variable sheet.
const int kMinColours = 2;

// Fails when the file cannot be opened, its size cannot be read, it exceeds the limit, or fewer
// bytes arrive than its size; strData may already be resized when it fails.
bool ReadWholeFile(const std::string& strPath, std::string& strData)
{
    HANDLE hFile = CreateFileA(strPath.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    const DWORD dwSize = GetFileSize(hFile, NULL);
    bool bOk = false;
    if (dwSize != INVALID_FILE_SIZE && dwSize <= kMaxTemplateSize) {
        strData.resize(dwSize);
        DWORD dwRead = 0;
        bOk = ReadFile(hFile, &strData[0], dwSize, &dwRead, NULL) && dwRead == dwSize;
    }
    CloseHandle(hFile);
    return bOk;
}

} // namespace

CQnDocument::CQnDocument()
    : m_bOpen(false)
{
}

void CQnDocument::Reset()
{
    m_bOpen = false;
    m_strOutputFile.clear();
    m_strPath.clear();
    m_strHeader.clear();
    m_strPageHeader.clear();
    m_body.Clear();
    m_pPictures.reset();
}

void CQnDocument::SetOutputFile(const char* pszPath)
{
    // A null path is stored as empty, so Open then needs a name of its own.
    m_strOutputFile = pszPath ? pszPath : "";
}

std::string CQnDocument::TemplateHeader()
{
    std::string strTemplate;
    std::string strHeader;
    std::string strBody;
    // Only the header part of the template is kept; an unreadable template, or one that Split
    // rejects, falls back to kBuiltInHeader.
    if (ReadWholeFile(CQnSettings::TemplatePath(), strTemplate) && CQnRtfText::Split(strTemplate, strHeader, strBody))
        return strHeader;
    return kBuiltInHeader;
}

bool CQnDocument::Open(const char* pszName, const std::vector<std::string>& params)
{
    m_bOpen = false;
    m_body.Clear();
    m_pPictures.reset(new CDocumentPictures);
    // A non-empty name wins over the output file; if both are empty, Open fails, but the body is
    // already cleared and the pictures are already reset.
    m_strPath = pszName && *pszName ? pszName : m_strOutputFile;
    if (m_strPath.empty())
        return false;
    m_strHeader = TemplateHeader();
    std::string strTexts;
    // The outer loop runs over kParams, so the header text is ordered Name, Titel, Version,
    // whatever the order of params: {"Version=2","Name=A"} gives "A\tab 2". A part that holds only
    // the key is skipped, and repeated keys are all added.
    for (const char* pszParam : kParams) {
        const size_t nLength = strlen(pszParam);
        for (const std::string& strPart : params) {
            if (strPart.compare(0, nLength, pszParam) == 0 && strPart.size() > nLength)
                strTexts += (strTexts.empty() ? "" : "\\tab ") + CRtfWriter::EncodeFragment(strPart.substr(nLength));
        }
    }
    // If no parameter matched, the document gets no header group at all.
    m_strPageHeader = strTexts.empty() ? std::string() : "{\\header\\pard\\plain\\f0\\fs16 " + strTexts + "\\par}\r\n";
    m_bOpen = true;
    return true;
}

bool CQnDocument::BeginTable(int nColumns, const double* pWidthsCm)
{
    // Every width is checked before the body begins a table, so a rejected call leaves the body
    // unchanged.
    if (!m_bOpen || nColumns < 1 || nColumns > kMaxColumns || !pWidthsCm)
        return false;
    std::vector<double> widths(pWidthsCm, pWidthsCm + nColumns);
    for (double d : widths) {
        if (!std::isfinite(d) || d <= 0.0 || d > kMaxWidthCm)
            return false;
    }
    m_body.BeginTable(widths);
    return true;
}

bool CQnDocument::SetTableOption(int nOption)
{
    // Option 1 turns borders on and 0 turns them off; any other value is rejected.
    if (!m_bOpen || (nOption != 0 && nOption != 1))
        return false;
    m_body.SetBorders(nOption == 1);
    return true;
}

bool CQnDocument::AddCell(const char* pszRtf)
{
    // A cell is accepted only between BeginTable and EndTable.
    if (!m_bOpen || !m_body.InTable())
        return false;
    m_body.AddCell(CRtfWriter::EncodeFragment(pszRtf ? pszRtf : ""));
    return true;
}

bool CQnDocument::EndTable()
{
    if (!m_bOpen)
        return false;
    m_body.EndTable();
    return true;
}

bool CQnDocument::AddParagraph(int nStyle, const char* pszRtf)
{
    if (!m_bOpen)
        return false;
    // Style -2 is heading 1 and -1 is heading 2; every other number gives the normal style.
    const char* pszFormat = nStyle == -2 ? kHeading1 : nStyle == -1 ? kHeading2 : kNormal;
    m_body.AddParagraph(pszFormat, CRtfWriter::EncodeFragment(pszRtf ? pszRtf : ""));
    return true;
}

bool CQnDocument::InsertPicture(const char* pszFile, double dWidthCm, double dHeightCm)
{
    std::string strPicture;
    if (!m_bOpen || !CQnPicture::ToRtf(pszFile, dWidthCm, dHeightCm, *m_pPictures, strPicture))
        return false;
    m_body.AddParagraph(kNormal, strPicture);
    return true;
}

bool CQnDocument::AppendRtf(const char* pszRtf)
{
    if (!m_bOpen || !pszRtf)
        return false;
    const std::string strRtf(pszRtf);
    std::string strHeader;
    std::string strBody;
    // A complete RTF document loses its header and only its body is appended; text that Split
    // rejects is appended as it stands.
    m_body.AppendRaw(CQnRtfText::Split(strRtf, strHeader, strBody) ? strBody : strRtf);
    return true;
}

bool CQnDocument::Close()
{
    if (!m_bOpen)
        return false;
    // The document counts as closed before saving, so a failed save still closes it, and a second
    // Close returns false.
    m_bOpen = false;
    m_body.EndTable();
    // The body's highest colour index decides how much of the table is kept, for example 5 keeps
    // five colours, and a body using none still keeps 2.
    const int nColours = std::max(kMinColours, CQnRtfText::HighestColour(m_body.Body()));
    const std::string strRtf =
        CQnRtfText::CutColourTable(m_strHeader, nColours) + m_strPageHeader + m_body.Body() + "}\r\n";
    m_body.Clear();
    m_pPictures.reset();
    return CRtfWriter::SaveFile(m_strPath.c_str(), strRtf);
}
