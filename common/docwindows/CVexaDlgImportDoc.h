#pragma once

#include <afxwin.h>
#include <afxdlgs.h>

#include "COleRichEditCtrl.h"
#include "RtfForControl.h"
#include "IVexaAskInputValues.h"
#include "VexaImportDialogsResource.h"

// The file dialog with which the text of another position's document is taken over: the
// system's open dialog for positions, enlarged by a read-only preview of the chosen position's
// document. "Importieren" copies the part marked in the preview, or else the whole document
// after its input values were asked, to the clipboard, from where the editor page pastes it.
class CVexaDlgImportDoc : public CFileDialog
{
    DECLARE_DYNAMIC(CVexaDlgImportDoc)

public:
    // What a file holds for the import.
    enum EDocumentState
    {
        DocumentFound = 0,
        NoPosition = 1,         // unreadable, not well formed or without "input"
        NoDocument = 2,         // a position without a document text
        DocumentTooLarge = 3,
        NoNumber = 4            // a number read from it is no number
    };

    // Larger files or document texts are not read: the preview would take minutes. Texts are
    // bound as a position reads its own.
    static const int kMaxFileMegabytes = 64;
    static const int kMaxTextMegabytes = kMaxRtfTextMegabytes;

    CVexaDlgImportDoc(BOOL bOpenFileDialog, LPCSTR lpszDefExt = NULL, LPCSTR lpszFileName = NULL,
                      DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR lpszFilter = NULL,
                      CWnd* pParentWnd = NULL);
    virtual ~CVexaDlgImportDoc();

    // Opens the position file and finds the element holding its document: the "Vexa" child of
    // "input", or for documents of the editor's own older layout (program "Vexa" before version
    // 2.099) "input" itself. With DocumentFound *phDoc is the open document (the caller closes
    // it), else 0; it is watched for numbers that are none, which NoNumberIn tells. With NoNumber
    // *pstrWhy (when given) names the element, the attribute and the text.
    static EDocumentState OpenDocumentElement(const char* pszPath, int* phDoc, int* phElement,
                                              CString* pstrWhy = NULL);
    // TRUE, with the element, the attribute and the text, when a number read from the open
    // document is no number.
    static BOOL NoNumberIn(int hDoc, CString& strWhy);

    // Data
    BOOL m_bSelectOnly;             // OK only chooses the file ("Auswählen")
    CString m_strChosenPath;        // the file confirmed with OK
    COleRichEditCtrl m_preview;
    IVexaAskInputValues* m_pPage;   // asks the input values; not owned

protected:
    virtual BOOL OnInitDialog() override;
    virtual void OnFileNameChange() override;
    virtual BOOL OnFileNameOK() override;

    // The preview back to the free text template.
    void ResetPreview();
    // Reads the document text of the element into a buffer of one chunk.
    static void ReadDocumentText(int hElement, CRtfStreamBuffer& buffer);
    // Tells why the file cannot be imported.
    void ReportState(EDocumentState nState, const CString& strPath, const CString& strWhy = CString()) const;
    CString Translate(const char* pszText) const;

private:
    CString m_strPreviewPath;       // the file the preview shows
};
