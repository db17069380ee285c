/*
 * Implements a context that records drawing into enhanced metafiles in one of two modes. In
 * picture mode CreateEnhanced opens one recording and points both handles at it until
 * CloseEnhanced passes the picture to the caller. In printer mode CreatePrinter points both
 * handles at the reference device; StartDoc drops earlier pages, each StartPage opens a recording
 * sized to the reference page, and each EndPage closes it into m_pages and switches back to the
 * reference device. m_bInDocument and m_hRecording enforce that call order, and calls made out of
 * turn return SP_ERROR.
 */
#include "CMetaFileDC.h"

IMPLEMENT_DYNAMIC(CMetaFileDC, CDC)

CMetaFileDC::CMetaFileDC()
    : m_hRefDC(nullptr), m_hRecording(nullptr), m_nPaperPages(-1), m_bInDocument(FALSE), m_bEnded(FALSE)
{
}

CMetaFileDC::~CMetaFileDC()
{
    // An open recording must be closed to get a metafile handle that can be deleted.
    if (m_hRecording != nullptr)
        ::DeleteEnhMetaFile(::CloseEnhMetaFile(m_hRecording));
    DeletePages();
    // A recording is closed, not deleted, and the reference device is not ours.
    m_hDC = nullptr;
    m_hAttribDC = nullptr;
}

BOOL CMetaFileDC::CreateEnhanced(CDC* pDCRef, LPCSTR lpszFileName, LPCRECT lpBounds, LPCSTR lpszDescription)
{
    if (m_hDC != nullptr)
        return FALSE;
    HDC hDC = ::CreateEnhMetaFileA(pDCRef != nullptr ? pDCRef->m_hAttribDC : nullptr, lpszFileName, lpBounds,
                                   lpszDescription);
    if (hDC == nullptr)
        return FALSE;
    m_hRecording = hDC;
    m_hDC = hDC;
    m_hAttribDC = hDC;
    return TRUE;
}

HENHMETAFILE CMetaFileDC::CloseEnhanced()
{
    // Refused in printer mode, where the open recording belongs to the current page.
    if (m_hRecording == nullptr || m_hRefDC != nullptr)
        return nullptr;
    HENHMETAFILE hPicture = ::CloseEnhMetaFile(m_hRecording);
    m_hRecording = nullptr;
    m_hDC = nullptr;
    m_hAttribDC = nullptr;
    return hPicture;
}

BOOL CMetaFileDC::CreatePrinter(CDC* pDCRef, int nPaperPages)
{
    // Also refused once any handle is set, so the two modes cannot be mixed on one object.
    if (m_hDC != nullptr || pDCRef == nullptr || pDCRef->m_hAttribDC == nullptr)
        return FALSE;
    m_hRefDC = pDCRef->m_hAttribDC;
    m_nPaperPages = nPaperPages;
    m_bPrinting = TRUE;
    SelectReference();
    return TRUE;
}

int CMetaFileDC::StartDoc(LPDOCINFOA lpDocInfo)
{
    if (m_hRefDC == nullptr || m_bInDocument)
        return SP_ERROR;
    DeletePages();
    m_strDocName = lpDocInfo != nullptr ? lpDocInfo->lpszDocName : nullptr;
    m_bInDocument = TRUE;
    m_bEnded = FALSE;
    return 1;
}

int CMetaFileDC::StartPage()
{
    if (!m_bInDocument || m_hRecording != nullptr)
        return SP_ERROR;
    // Example: with m_nPaperPages 2, after two EndPage calls the count is 2 and a third StartPage
    // fails; -1 skips the check.
    if (m_nPaperPages >= 0 && GetPageCount() >= m_nPaperPages)
        return SP_ERROR;
    // The picture's frame is the reference device's whole page, in 0.01 mm.
    const RECT frame = { 0, 0, ::GetDeviceCaps(m_hRefDC, HORZSIZE) * 100, ::GetDeviceCaps(m_hRefDC, VERTSIZE) * 100 };
    m_hRecording = ::CreateEnhMetaFileA(m_hRefDC, nullptr, &frame, nullptr);
    if (m_hRecording == nullptr)
        return SP_ERROR;
    m_hDC = m_hRecording;
    m_hAttribDC = m_hRecording;
    return 1;
}

int CMetaFileDC::EndPage()
{
    if (!m_bInDocument || m_hRecording == nullptr)
        return SP_ERROR;
    HENHMETAFILE hPage = ::CloseEnhMetaFile(m_hRecording);
    m_hRecording = nullptr;
    // The reference device is restored before the failure check, so the context never keeps a
    // closed recording's handle.
    SelectReference();
    if (hPage == nullptr)
        return SP_ERROR;
    m_pages.push_back(hPage);
    return 1;
}

int CMetaFileDC::EndDoc()
{
    // Refused while a page is open, so EndPage has to come first.
    if (!m_bInDocument || m_hRecording != nullptr)
        return SP_ERROR;
    m_bInDocument = FALSE;
    // The pages stay readable after this; the next StartDoc clears them and resets m_bEnded.
    m_bEnded = TRUE;
    return 1;
}

int CMetaFileDC::AbortDoc()
{
    if (!m_bInDocument)
        return SP_ERROR;
    if (m_hRecording != nullptr) {
        ::DeleteEnhMetaFile(::CloseEnhMetaFile(m_hRecording));
        m_hRecording = nullptr;
        SelectReference();
    }
    // An aborted document keeps no pages and leaves m_bEnded FALSE.
    DeletePages();
    m_bInDocument = FALSE;
    return 1;
}

HENHMETAFILE CMetaFileDC::GetPage(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetPageCount())
        return nullptr;
    return m_pages[static_cast<size_t>(nIndex)];
}

void CMetaFileDC::DeletePages()
{
    for (HENHMETAFILE hPage : m_pages)
        ::DeleteEnhMetaFile(hPage);
    m_pages.clear();
}

void CMetaFileDC::SelectReference()
{
    m_hDC = m_hRefDC;
    m_hAttribDC = m_hRefDC;
}
