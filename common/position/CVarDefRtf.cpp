// CVarDef: the sheet as RTF, for the result document and for the document editor.
#include "CVarDef.h"

#include <cmath>
#include <string>
#include <vector>

#include <windows.h>

#include <quarnel.h>

#include "CVexaSubData.h"
#include "FileHelpers.h"
#include "PreparedContent.h"
#include "SystemFolders.h"

namespace
{
// Column widths in cm: value rows (text, value) and imported values (path, value).
const double kValueWidths[2] = { 6.0, 10.0 };
const double kImportWidths[2] = { 10.0, 6.0 };

// Parameter block of the output: the one text "nologo", then the empty text that ends it.
const char kOpenParams[] = "nologo\0";

const char* const kPageBreak = "{\\page}";
// The value colour of the editor form and the colour the document editor shows values in.
const char* const kSheetBlue = "\\red0\\green0\\blue255";
const char* const kEditorBlue = "\\red7\\green13\\blue255";

const char* const kSketchExtension = ".emf";
const char* const kDefaultPictureExtension = ".bmp";
const int kMaxExtensionLength = 5;

// The extension of a picture's file name, from its last dot on, when it is 1 to 5 letters or
// digits; the file name comes from the document, so anything else becomes ".bmp".
CString PictureExtension(const CString& strFileName)
{
    const int nDot = strFileName.ReverseFind('.');
    if (nDot < 0)
        return kDefaultPictureExtension;
    const CString strExtension = strFileName.Mid(nDot + 1);
    if (strExtension.IsEmpty() || strExtension.GetLength() > kMaxExtensionLength)
        return kDefaultPictureExtension;
    for (int i = 0; i < strExtension.GetLength(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(strExtension[i]);
        if (!((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')))
            return kDefaultPictureExtension;
    }
    return "." + strExtension;
}

// A new file name of our own in the temporary folder, ending in the extension; empty when
// none can be made. The caller removes the file (RemoveFileEntry).
CString MakeTempFile(const char* pszExtension)
{
    const CString strFolder = GetTempDir();
    char szName[MAX_PATH] = {};
    if (strFolder.IsEmpty() || GetTempFileNameA(strFolder, "trx", 0, szName) == 0)
        return CString();
    // The reserved name goes; the name with the extension is ours alone as long as it was. It
    // is written as a made name: whatever link may lie under it is replaced.
    RemoveFileEntry(szName);
    return CString(szName) + pszExtension;
}

BOOL WriteBytes(const CString& strPath, const std::vector<BYTE>& bytes)
{
    return WriteFileReplacing(strPath, std::string(bytes.begin(), bytes.end()));
}

// A picture's bytes as a temporary file inserted into the document; a row whose file cannot
// be written is left out.
void InsertPicture(const std::vector<BYTE>& bytes, const CString& strExtension, double dWidth, double dHeight)
{
    const CString strFile = MakeTempFile(strExtension);
    if (!strFile.IsEmpty() && WriteBytes(strFile, bytes))
        Quarnel_InsertPicture(strFile, 0, dWidth, dHeight);
    if (!strFile.IsEmpty())
        RemoveFileEntry(strFile);
}

// The tables of the result document's form: at most one open, value or import table.
class CSheetTables
{
public:
    enum Kind { NONE, VALUES, IMPORTS };

    void Open(Kind kind)
    {
        if (m_open == kind)
            return;
        Close();
        Quarnel_BeginTable(2, kind == VALUES ? kValueWidths : kImportWidths);
        Quarnel_SetTableOption(0);
        m_open = kind;
    }
    void Close()
    {
        if (m_open != NONE)
            Quarnel_EndTable();
        m_open = NONE;
    }

private:
    Kind m_open = NONE;
};

// A value that is no number (its formula gives none) is said so, without a unit.
CString FormatValue(const char* pszFormat, int nDigits, double dValue, const CString& strUnit)
{
    CString strText;
    if (!std::isfinite(dValue)) {
        strText = pszFormat;
        strText.Replace("%.*lf", "keine Zahl");
        strText.Replace(" %s", "");
        return strText;
    }
    strText.Format(pszFormat, nDigits, dValue, (LPCSTR)EscapeRtfText(strUnit));
    return strText;
}
}

BOOL CVarDef::WriteRtf(const char* pszPath, BOOL bEditorForm)
{
    if (!Quarnel_Open(pszPath, 0, 1, 0, kOpenParams))
        return FALSE;
    CSheetTables tables;
    for (int i = 0; i < GetEntryCount(); ++i) {
        CVarDefEntry* pEntry = m_entries[i];
        if (pEntry == NULL)
            continue;
        const auto FirstCell = [pEntry](const CString& strText) {
            return ApplyFormat("\\ql " + EscapeRtfText(strText), pEntry->format, pEntry->textHeight);
        };
        CString strFirst;
        CString strSecond;
        CSheetTables::Kind kind = CSheetTables::VALUES;
        switch (pEntry->type) {
        case TYPE_VARIABLE: {
            CVarDefVariable* pVariable = static_cast<CVarDefVariable*>(pEntry);
            const double dValue = pVariable->val.GetDefinedValue();
            strFirst = FirstCell(pVariable->desc);
            strSecond = (bEditorForm ? "\\ql\\cf2 " : "\\ql ") + EscapeRtfText(pVariable->varName) + " = ";
            if (!pVariable->val.m_bIsNumber)
                strSecond += EscapeRtfText(pVariable->val.GetText()) + " = ";
            strSecond += FormatValue(bEditorForm ? "%.*lf\\cf1  %s" : "%.*lf %s", pEntry->digits, dValue,
                                     pVariable->unit);
            break;
        }
        case TYPE_FORMULA: {
            CVarDefFormula* pFormula = static_cast<CVarDefFormula*>(pEntry);
            const double dValue = pFormula->val.GetDefinedValue();
            strFirst = FirstCell(pFormula->desc);
            strSecond = (bEditorForm ? "\\ql\\cf2 " : "\\ql ") + EscapeRtfText(pFormula->val.GetText()) + " = " +
                        FormatValue(bEditorForm ? "%.*lf\\cf1  %s" : "%.*lf %s", pEntry->digits, dValue,
                                    pFormula->unit);
            break;
        }
        case TYPE_IMPVAL: {
            const CImportData::ImpVal& value = static_cast<CVarDefImpVal*>(pEntry)->impVal;
            CString strPath(value.varPath);
            strPath.Replace("\\", " - ");
            strFirst = FirstCell(strPath);
            strSecond = (bEditorForm ? "\\ql\\cf2 " : "\\ql ") + EscapeRtfText(value.varName) +
                        (bEditorForm ? " == " : " = ") +
                        FormatValue(bEditorForm ? "%.*lf\\cf1  %s" : "%.*lf %s", pEntry->digits, value.value,
                                    value.unit);
            kind = CSheetTables::IMPORTS;
            break;
        }
        case TYPE_TABLESUM: {
            CVarDefTableSum* pSum = static_cast<CVarDefTableSum*>(pEntry);
            strFirst = FirstCell(pSum->desc);
            strSecond = (bEditorForm ? "\\ql\\cf2 " : "\\ql ") + EscapeRtfText(pSum->varName) + " = " +
                        FormatValue(bEditorForm ? "%.*lf\\cf1  %s" : "%.*lf %s", pEntry->digits, pSum->val,
                                    pSum->unit);
            break;
        }
        case TYPE_HEADER:
            tables.Close();
            Quarnel_AddParagraph(-2, ApplyFormat(EscapeRtfText(static_cast<CVarDefHeader*>(pEntry)->title),
                                                 pEntry->format, pEntry->textHeight));
            continue;
        case TYPE_TEXT:
            tables.Close();
            Quarnel_AddParagraph(0, ApplyFormat(EscapeRtfText(static_cast<CVarDefText*>(pEntry)->text), pEntry->format,
                                                pEntry->textHeight));
            continue;
        case TYPE_PICTURE: {
            const CVarDefPicture* pPicture = static_cast<CVarDefPicture*>(pEntry);
            if (bEditorForm || pPicture->buffer.empty())
                continue;
            tables.Close();
            InsertPicture(pPicture->buffer, PictureExtension(pPicture->fileName), pPicture->dWidth,
                          pPicture->dHeight);
            continue;
        }
        case TYPE_SKIZZE: {
            const CVarDefSkizze* pSketch = static_cast<CVarDefSkizze*>(pEntry);
            if (bEditorForm || pSketch->buffer.empty())
                continue;
            tables.Close();
            InsertPicture(pSketch->buffer, kSketchExtension, pSketch->dWidth, pSketch->dHeight);
            continue;
        }
        default:
            continue;
        }

        // A value row: in the editor's form a table of its own.
        if (bEditorForm)
            tables.Close();
        tables.Open(kind);
        Quarnel_AddCell(strFirst);
        Quarnel_AddCell(strSecond);
        if (bEditorForm)
            tables.Close();
    }
    Quarnel_EndTable();
    if (bPageBreak && !bEditorForm)
        Quarnel_AppendRtf(kPageBreak);
    return Quarnel_Close(0) != 0;
}

void CVarDef::ConvertToSubDocument(CVexaSubData& subDoc)
{
    const CString strFile = MakeTempFile(".rtf");
    if (strFile.IsEmpty())
        return;
    std::vector<BYTE> rtf;
    if (WriteRtf(strFile, TRUE) && ReadFileBytes(strFile, rtf)) {
        CString strText(reinterpret_cast<const char*>(rtf.data()), static_cast<int>(rtf.size()));
        strText.Replace(kSheetBlue, kEditorBlue);
        subDoc.m_rtfText.RemoveAll();
        subDoc.m_rtfText.AppendCopy(strText.GetString(), strText.GetLength());
        subDoc.m_bEmpty = 0;
        subDoc.m_bConverted = 1;
        subDoc.m_bFromSheet = 1;
    }
    RemoveFileEntry(strFile);
}
