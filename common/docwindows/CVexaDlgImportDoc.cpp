/*
 * Lets the user choose a position file and takes its document text over through the clipboard.
 * OpenDocumentElement checks size, structure, numbers and text length before any text is read, and
 * closes the document on every refusal. ReadDocumentText copies the element's RTF bytes into a
 * stream buffer. OnFileNameChange shows each chosen file in the preview and records which file
 * that is. OnFileNameOK either copies the user's selection in that preview or loads the whole
 * document, has its input values asked and copies all of it, while ReportState tells why a file is
 * refused.
 */
#include "CVexaDlgImportDoc.h"

#include <norvik.h>

#include "AfxMessageBox.h"
#include "BadNumberMessage.h"
#include "CTranslationSection.h"
#include "CVexaSubData.h"

namespace
{
const char* const kRtfData = "rtfData";
// Documents of the editor's own program before this version keep their text in "input".
const double kOwnLayoutVersion = 2.099;
// The preview is shown at its width in units of this many pixels.
const double kZoomWidth = 650.0;

const char* const kNoPosition = "Die Datei\n\n%s\n\nist keine Position, deren Dokument übernommen werden kann.";
const char* const kNoDocument = "Die Position\n\n%s\n\nenthält kein Dokument.";
const char* const kTooLarge = "Das Dokument der Position\n\n%s\n\nist zu groß, um übernommen zu werden.";
const char* const kNoNumber = "Das Dokument der Position\n\n%s\n\nwird nicht übernommen: %s.";
const char* const kNoNumberWhy = "im Element \"%s\" ist das Attribut \"%s\" mit dem Text \"%s\" keine Zahl%s";

// Reads the size from the file attributes without opening the file, combining the high and low
// words; e.g. high 1 and low 16 give 4294967312. Answers -1 when the attributes cannot be read.
long long FileSize(const char* pszPath)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!::GetFileAttributesExA(pszPath, GetFileExInfoStandard, &data))
        return -1;
    return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}
}

IMPLEMENT_DYNAMIC(CVexaDlgImportDoc, CFileDialog)

CVexaDlgImportDoc::CVexaDlgImportDoc(BOOL bOpenFileDialog, LPCSTR lpszDefExt, LPCSTR lpszFileName, DWORD dwFlags,
                                     LPCSTR lpszFilter, CWnd* pParentWnd)
    : CFileDialog(bOpenFileDialog, lpszDefExt, lpszFileName, dwFlags, lpszFilter, pParentWnd), m_bSelectOnly(FALSE),
      m_pPage(NULL)
{
}

CVexaDlgImportDoc::~CVexaDlgImportDoc()
{
}

CString CVexaDlgImportDoc::Translate(const char* pszText) const
{
    CTranslationSection texts;
    texts.Set("kalvon_i_Vexa", "DlgImportDoc");
    return texts.Translate(pszText);
}

BOOL CVexaDlgImportDoc::NoNumberIn(int hDoc, CString& strWhy)
{
    const char* pszElement = "";
    const char* pszAttr = "";
    const char* pszText = "";
    if (!NORVIK_GetBadNumber(hDoc, &pszElement, &pszAttr, &pszText))
        return FALSE;
    const CString strElement(pszElement), strAttr(pszAttr), strText(pszText);
    // The note for the text fills the last %s of the message.
    const CString strNote = DecimalCommaNote(strText);
    CTranslationSection texts;
    texts.Set("kalvon_i_Vexa", "DlgImportDoc");
    strWhy.Format(texts.Translate(kNoNumberWhy), (LPCSTR)strElement, (LPCSTR)strAttr, (LPCSTR)strText, (LPCSTR)strNote);
    return TRUE;
}

CVexaDlgImportDoc::EDocumentState CVexaDlgImportDoc::OpenDocumentElement(const char* pszPath, int* phDoc,
                                                                           int* phElement, CString* pstrWhy)
{
    *phDoc = 0;
    *phElement = 0;
    // The size is checked before the file is parsed, so a file over 64 MB (67108864 bytes) is
    // refused unread; a file whose size cannot be read counts as no position.
    const long long nFileSize = FileSize(pszPath);
    if (nFileSize < 0)
        return NoPosition;
    if (nFileSize > static_cast<long long>(kMaxFileMegabytes) * 1024 * 1024)
        return DocumentTooLarge;
    const int hDoc = NORVIK_OpenDoc(pszPath);
    if (hDoc == 0)
        return NoPosition;
    // Its numbers are read whole, as a position reads its own: never 0 for a text that is none.
    NORVIK_WatchNumbers(hDoc, 1);
    const int hRoot = NORVIK_GetRootElement(hDoc);
    const int hInput = NORVIK_FindFirstChild(hRoot, "input");
    if (hInput == 0) {
        NORVIK_CloseDoc(hDoc);
        return NoPosition;
    }
    int hElement = 0;
    // Program "Vexa" below version 2.099 (e.g. 2.05) keeps its text in "input" itself; every other
    // file (e.g. version 2.1) keeps it in the "Vexa" child of "input".
    if (CString(NORVIK_GetString(hRoot, "progname")) == "Vexa" && NORVIK_GetDouble(hRoot, "version") < kOwnLayoutVersion)
        hElement = hInput;
    else
        hElement = NORVIK_FindFirstChild(hInput, "Vexa");
    CString strWhy;
    // A number read so far that was no number refuses the file, and the reason goes to the caller.
    if (NoNumberIn(hDoc, strWhy)) {
        if (pstrWhy != NULL)
            *pstrWhy = strWhy;
        NORVIK_CloseDoc(hDoc);
        return NoNumber;
    }
    // A missing "Vexa" element counts as a text of length 0, and so as NoDocument.
    const int nTextBytes = hElement != 0 ? NORVIK_GetBinDataLength(hElement, kRtfData) : 0;
    EDocumentState nState = DocumentFound;
    if (nTextBytes <= 0)
        nState = NoDocument;
    else if (nTextBytes > kMaxTextMegabytes * 1024 * 1024)
        nState = DocumentTooLarge;
    // Every refusal closes the document, so the caller gets a handle to close only with
    // DocumentFound.
    if (nState != DocumentFound) {
        NORVIK_CloseDoc(hDoc);
        return nState;
    }
    *phDoc = hDoc;
    *phElement = hElement;
    return DocumentFound;
}

void CVexaDlgImportDoc::ReadDocumentText(int hElement, CRtfStreamBuffer& buffer)
{
    buffer.RemoveAll();
    const int nBytes = NORVIK_GetBinDataLength(hElement, kRtfData);
    if (nBytes <= 0)
        return;
    // One chunk of exactly the stored length, which is the shape OnFileNameChange checks with
    // GetCount() == 1.
    void* pText = buffer.AddChunk(nBytes);
    NORVIK_GetBinDataN(hElement, kRtfData, pText, nBytes);
}

BOOL CVexaDlgImportDoc::OnInitDialog()
{
    CFileDialog::OnInitDialog();
    // The dialog's parent is the system's dialog. It grows by 100 × 500 pixels, and the preview
    // fills the new room below the old controls. For example, an old 600 × 400 dialog becomes 700
    // × 900, and the preview spans x 8–685 and y 350–860.
    CWnd* pSystem = GetParent();
    CRect rect;
    pSystem->GetWindowRect(&rect);
    const int nOldWidth = rect.Width();
    const int nOldHeight = rect.Height();
    pSystem->SetWindowPos(NULL, 0, 0, nOldWidth + 100, nOldHeight + 500, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | ES_WANTRETURN | ES_NOHIDESEL
                          | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_MULTILINE;
    const CRect preview(8, nOldHeight - 50, 8 + nOldWidth + 77, nOldHeight - 50 + 510);
    // Without the preview the dialog still works; every later use checks for its window first.
    if (m_preview.Create(dwStyle, preview, pSystem, IDC_VEXAIMPORTDOC_PREVIEW)) {
        ResetPreview();
        m_preview.SetReadOnly(TRUE);
    }
    SetControlText(IDOK, Translate(m_bSelectOnly ? "Auswählen" : "Importieren"));
    return TRUE;
}

void CVexaDlgImportDoc::ResetPreview()
{
    m_strPreviewPath.Empty();
    if (!::IsWindow(m_preview.GetSafeHwnd()))
        return;
    try {
        m_preview.LoadFreeTemplate();
    } catch (CException* e) {
        // Without the template the preview is merely empty.
        e->Delete();
        m_preview.SetWindowText("");
    }
}

void CVexaDlgImportDoc::OnFileNameChange()
{
    const CString strPath = GetPathName();
    const CString strExt = GetFileExt();
    // The preview is reset first, so a file that cannot be shown leaves the empty template and no
    // preview path.
    ResetPreview();
    // Only files with the extension "kvx", in any letter case, are previewed.
    if (strExt.CompareNoCase("kvx") != 0 || !::IsWindow(m_preview.GetSafeHwnd()))
        return;
    int hDoc = 0;
    int hElement = 0;
    if (OpenDocumentElement(strPath, &hDoc, &hElement) != DocumentFound)
        return;
    CRtfStreamBuffer buffer;
    ReadDocumentText(hElement, buffer);
    // A text the position would not read stalls the preview as well; confirming it says why.
    if (buffer.GetCount() == 1 && !ExceededRtfTextBound(buffer.GetChunk(0), buffer.GetChunkSize(0)).IsEmpty()) {
        NORVIK_CloseDoc(hDoc);
        return;
    }
    m_preview.StreamIn(buffer, FALSE);
    // Recorded only after a successful load, so that OnFileNameOK can tell whether a selection
    // belongs to the confirmed file.
    m_strPreviewPath = strPath;
    CRect rect;
    m_preview.GetRect(&rect);
    // A zoom in percent that makes a width of 650 fill the preview; e.g. a rectangle 520 wide
    // gives 80 %.
    m_preview.SetZoomPercent(static_cast<int>(rect.Width() / kZoomWidth * 100.0));
    NORVIK_CloseDoc(hDoc);
}

BOOL CVexaDlgImportDoc::OnFileNameOK()
{
    const CString strPath = GetPathName();
    // With m_bSelectOnly nothing is read or copied; only the path is recorded.
    if (!m_bSelectOnly) {
        int hDoc = 0;
        int hElement = 0;
        CString strWhy;
        const EDocumentState nState = OpenDocumentElement(strPath, &hDoc, &hElement, &strWhy);
        if (nState != DocumentFound) {
            // The clipboard would still hold what it held before, and the page would paste that.
            ReportState(nState, strPath, strWhy);
            // Returning TRUE from OnFileNameOK keeps the file dialog open, so the user can choose
            // another file.
            return TRUE;
        }
        if (!::IsWindow(m_preview.GetSafeHwnd())) {
            NORVIK_CloseDoc(hDoc);
            return TRUE;
        }
        long nStart = 0;
        long nEnd = 0;
        // A part marked in the preview of another file than the one confirmed is no choice.
        if (!m_preview.HasSelection(nStart, nEnd) || m_strPreviewPath.CompareNoCase(strPath) != 0) {
            CVexaSubData document;
            document.ReadXml(hElement);
            // Reading the whole document reads further numbers, so they are checked again.
            if (NoNumberIn(hDoc, strWhy)) {
                ReportState(NoNumber, strPath, strWhy);
                NORVIK_CloseDoc(hDoc);
                return TRUE;
            }
            if (document.m_rtfText.GetCount() != 1) {
                // The reading told the user already.
                NORVIK_CloseDoc(hDoc);
                return TRUE;
            }
            if (m_pPage != NULL)
                m_pPage->AskInputValues(TRUE, &document);
            m_preview.StreamIn(document.m_rtfText, FALSE);
            m_strPreviewPath = strPath;
            // Selects everything, so that WM_COPY copies the whole document.
            m_preview.SetSel(0, -1);
        }
        // Copies the preview's selection, the user's own or the whole text, to the clipboard, from
        // where the page pastes it.
        m_preview.SendMessage(WM_COPY);
        NORVIK_CloseDoc(hDoc);
    }
    m_strChosenPath = strPath;
    return CFileDialog::OnFileNameOK();
}

void CVexaDlgImportDoc::ReportState(EDocumentState nState, const CString& strPath, const CString& strWhy) const
{
    // Any state other than the named ones falls back to the no-position text.
    const char* pszText = kNoPosition;
    if (nState == DocumentTooLarge)
        pszText = kTooLarge;
    else if (nState == NoDocument)
        pszText = kNoDocument;
    CString strText;
    // Only the number message takes the reason as a second argument.
    if (nState == NoNumber)
        strText.Format(Translate(kNoNumber), static_cast<LPCSTR>(strPath), static_cast<LPCSTR>(strWhy));
    else
        strText.Format(Translate(pszText), static_cast<LPCSTR>(strPath));
    AfxMessageBox(strText, MB_OK | MB_ICONEXCLAMATION);
}
