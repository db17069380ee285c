// CVarDef: the sheet as RTF, for the result document and for the document editor.
#include "CVarDef.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <windows.h>

#include <CDocumentPictures.h>
#include <RtfPictures.h>
#include <quarnel.h>
#include <tervan.h>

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

// Translations of the sheet's texts.
const char* const kTrApp = "TRX Eingabe";
const char* const kTrFile = "kalvon_i_common";
const char* const kTrSection = "VarDef";

// What the result document says of a picture or sketch it goes without: in its place, and in its
// summary.
const char* const kMsgPictureLeftOut = "Das Ergebnisdokument enthält %s der Variablenliste (Zeile %d) nicht: %s.";
const char* const kMsgPictureInPlace = "[%s der Variablenliste nicht übernommen: %s]";
const char* const kPictureNamed = "das Bild „%s“";
const char* const kPictureNamedInPlace = "Bild „%s“";
const char* const kPicture = "das Bild";
const char* const kPictureInPlace = "Bild";
const char* const kSketch = "die Skizze";
const char* const kSketchInPlace = "Skizze";
const char* const kWhyKind = "Bilder im Format %s werden nicht übernommen, nur PNG, JPEG, BMP und EMF";
const char* const kWhyNotOfKind = "die Daten sind kein lesbares Bild im Format %s";
const char* const kWhyTooManyScans = "das Bild ist in mehr als %d Durchgängen (Scans) gespeichert";
const char* const kWhyTooLarge = "zu viele Bildpunkte für ein Dokument";
const char* const kWhyFull = "mit den Bildern davor zu viele Bildpunkte für ein Dokument";
const char* const kWhyTooMuchData = "zu viele Bilddaten für ein Dokument";
const char* const kWhyDataFull = "mit den Bildern davor zu viele Bilddaten für ein Dokument";
const char* const kWhyNotDrawn = "die Daten enthalten nicht das Bild, das ihr Kopf angibt";
const char* const kWhyNotWritten = "eine temporäre Datei konnte nicht geschrieben werden";
// A picture's file name is shown with at most so many characters.
const int kMaxShownName = 60;

CString Translate(const char* pszText)
{
    return CString(TERVAN_Translate(kTrApp, kTrFile, kTrSection, pszText));
}

// A picture row or sketch row of the result document, in the order of the sheet.
struct SSheetPicture
{
    int nRow;                           // from 1
    bool bSketch;
    const std::vector<BYTE>* pBytes;
    CString strExtension;               // the kind it is read as
    CString strName;                    // its file name without folders
    double dWidth;
    double dHeight;
};

// The picture and sketch rows that hold bytes, which the result document's form writes.
std::vector<SSheetPicture> SheetPictures(const CVarDef& sheet)
{
    std::vector<SSheetPicture> pictures;
    for (int i = 0; i < sheet.GetEntryCount(); ++i) {
        const CVarDef::CVarDefEntry* pEntry = sheet.m_entries[i];
        if (pEntry != NULL && pEntry->type == CVarDef::TYPE_PICTURE) {
            const CVarDef::CVarDefPicture* pPicture = static_cast<const CVarDef::CVarDefPicture*>(pEntry);
            CString strName = pPicture->fileName;
            strName = strName.Mid(std::max(strName.ReverseFind('\\'), strName.ReverseFind('/')) + 1);
            if (strName.GetLength() > kMaxShownName)
                strName = strName.Left(kMaxShownName) + "...";
            if (!pPicture->buffer.empty())
                pictures.push_back({ i + 1, false, &pPicture->buffer, PictureExtension(pPicture->fileName), strName,
                                     pPicture->dWidth, pPicture->dHeight });
        } else if (pEntry != NULL && pEntry->type == CVarDef::TYPE_SKIZZE) {
            const CVarDef::CVarDefSkizze* pSketch = static_cast<const CVarDef::CVarDefSkizze*>(pEntry);
            if (!pSketch->buffer.empty())
                pictures.push_back({ i + 1, true, &pSketch->buffer, kSketchExtension, CString(), pSketch->dWidth,
                                     pSketch->dHeight });
        }
    }
    return pictures;
}

// The picture given to the document's pictures (those before it counted): its group when it is
// taken, else why not.
EDocumentPicture TakePicture(CDocumentPictures& pictures, const SSheetPicture& picture, std::string& strRtf)
{
    const std::string bytes(picture.pBytes->begin(), picture.pBytes->end());
    return pictures.Add(bytes, static_cast<LPCSTR>(picture.strExtension), picture.dWidth, picture.dHeight, strRtf);
}

// Why a picture is not taken, in a clause.
CString WhyLeftOut(EDocumentPicture taken, const SSheetPicture& picture)
{
    CString strFormat = picture.strExtension.Mid(1);
    strFormat.MakeUpper();
    CString strWhy;
    switch (taken) {
    case EDocumentPicture::KindNotTaken: strWhy.Format(Translate(kWhyKind), (LPCSTR)strFormat); break;
    case EDocumentPicture::NotOfItsKind: strWhy.Format(Translate(kWhyNotOfKind), (LPCSTR)strFormat); break;
    case EDocumentPicture::TooManyScans: strWhy.Format(Translate(kWhyTooManyScans), kMaxJpegScans); break;
    case EDocumentPicture::TooLarge: strWhy = Translate(kWhyTooLarge); break;
    case EDocumentPicture::DocumentFull: strWhy = Translate(kWhyFull); break;
    case EDocumentPicture::NotDrawn: strWhy = Translate(kWhyNotDrawn); break;
    case EDocumentPicture::TooMuchData: strWhy = Translate(kWhyTooMuchData); break;
    case EDocumentPicture::DocumentDataFull: strWhy = Translate(kWhyDataFull); break;
    default: strWhy = Translate(kWhyNotWritten); break;
    }
    return strWhy;
}

// What the picture is, for the user: a picture by its file name, or a sketch.
CString PictureWhat(const SSheetPicture& picture, bool bInPlace)
{
    if (picture.bSketch)
        return Translate(bInPlace ? kSketchInPlace : kSketch);
    if (picture.strName.IsEmpty())
        return Translate(bInPlace ? kPictureInPlace : kPicture);
    CString strWhat;
    strWhat.Format(Translate(bInPlace ? kPictureNamedInPlace : kPictureNamed), (LPCSTR)picture.strName);
    return strWhat;
}

// The picture's bytes as a temporary file inserted into the document, when the document's
// pictures take it; in its place, when they do not or its file cannot be written, a paragraph that
// says so.
void InsertPicture(CDocumentPictures& pictures, const SSheetPicture& picture)
{
    std::string strRtf;
    const EDocumentPicture taken = TakePicture(pictures, picture, strRtf);
    bool bInserted = false;
    if (taken == EDocumentPicture::Taken) {
        const CString strFile = MakeTempFile(picture.strExtension);
        bInserted = !strFile.IsEmpty() && WriteBytes(strFile, *picture.pBytes) &&
                    Quarnel_InsertPicture(strFile, 0, picture.dWidth, picture.dHeight) != 0;
        if (!strFile.IsEmpty())
            RemoveFileEntry(strFile);
    }
    if (bInserted)
        return;
    CString strText;
    strText.Format(Translate(kMsgPictureInPlace), (LPCSTR)PictureWhat(picture, true), (LPCSTR)WhyLeftOut(taken, picture));
    Quarnel_AddParagraph(0, "\\i " + EscapeRtfText(strText));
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
    // The pictures and sketches of the document, counted together; in the sheet's order.
    CDocumentPictures pictures;
    const std::vector<SSheetPicture> sheetPictures = bEditorForm ? std::vector<SSheetPicture>() : SheetPictures(*this);
    size_t nPicture = 0;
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
        case TYPE_PICTURE:
        case TYPE_SKIZZE:
            if (nPicture < sheetPictures.size() && sheetPictures[nPicture].nRow == i + 1) {
                tables.Close();
                InsertPicture(pictures, sheetPictures[nPicture++]);
            }
            continue;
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

void CVarDef::GetPicturesLeftOut(CStringArray& notes) const
{
    notes.RemoveAll();
    CDocumentPictures pictures;
    for (const SSheetPicture& picture : SheetPictures(*this)) {
        std::string strRtf;
        const EDocumentPicture taken = TakePicture(pictures, picture, strRtf);
        if (taken == EDocumentPicture::Taken)
            continue;
        CString strNote;
        strNote.Format(Translate(kMsgPictureLeftOut), (LPCSTR)PictureWhat(picture, false), picture.nRow,
                       (LPCSTR)WhyLeftOut(taken, picture));
        notes.Add(strNote);
    }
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
