#pragma once

#include "CDC.h"

#include <vector>

// A context that records drawing into enhanced metafiles instead of a device. Either one
// picture (CreateEnhanced ... CloseEnhanced), or, as a stand-in printer, a document whose
// every page becomes one picture of the reference device's page (CreatePrinter, then the
// printing calls of CDC).
class TRXAFX_API CMetaFileDC : public CDC
{
    DECLARE_DYNAMIC(CMetaFileDC)

public:
    CMetaFileDC();
    // Deletes the pages kept and a recording still open.
    virtual ~CMetaFileDC();

    // Starts one picture measured on the reference device (null: the screen); lpszFileName null
    // keeps it in memory; lpBounds in 0.01 mm, null to fit the drawing.
    BOOL CreateEnhanced(CDC* pDCRef, LPCSTR lpszFileName, LPCRECT lpBounds, LPCSTR lpszDescription);
    // Ends the picture: the caller deletes it (DeleteEnhMetaFile). NULL without one.
    HENHMETAFILE CloseEnhanced();

    // Makes the context a printer on the reference device (not owned; it must outlive this
    // object): its size and resolution are the pages'. nPaperPages: the printer refuses every
    // page after that many of a document (-1: no limit).
    BOOL CreatePrinter(CDC* pDCRef, int nPaperPages = -1);
    virtual int StartDoc(LPDOCINFOA lpDocInfo) override;
    virtual int StartPage() override;
    virtual int EndPage() override;
    virtual int EndDoc() override;
    virtual int AbortDoc() override;

    // The document's name and pages (kept until the next document; owned by the context).
    const CString& GetDocName() const { return m_strDocName; }
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    HENHMETAFILE GetPage(int nIndex) const;
    BOOL IsDocumentEnded() const { return m_bEnded; }

private:
    void DeletePages();
    // Output and attributes back to the reference device.
    void SelectReference();

    HDC m_hRefDC;          // printer: the reference device (not owned)
    HDC m_hRecording;      // the picture being recorded
    int m_nPaperPages;
    BOOL m_bInDocument;
    BOOL m_bEnded;
    CString m_strDocName;
    std::vector<HENHMETAFILE> m_pages;
};
