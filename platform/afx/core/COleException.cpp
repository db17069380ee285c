/*
 * Carries an OLE status code, turns it into text for display, and maps any library exception back
 * to a status code.
 */
#include "COleException.h"

#include "AfxExceptionText.h"
#include "CMemoryException.h"
#include "CNotSupportedException.h"
#include "CString.h"

namespace {

// Text of the class library when the system has none.
const char* const kOleError = "OLE-Fehler 0x%08lX.";

}

IMPLEMENT_DYNAMIC(COleException, CException)

COleException::COleException(SCODE sc) : m_sc(sc)
{
}

BOOL COleException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    // Takes the system's text for the code; when there is none, kOleError is formatted with the
    // code.
    const CString strText = AfxSystemErrorText(static_cast<DWORD>(m_sc), NULL, kOleError);
    return AfxCopyErrorMessage(strText, lpszError, nMaxError, pnHelpContext);
}

// Picks the code by class: the stored code for OLE exceptions, E_OUTOFMEMORY for memory failures
// and E_NOTIMPL for unsupported calls; NULL and any other class give E_UNEXPECTED. The exception
// is not deleted here.
SCODE COleException::Process(const CException* pAnyException)
{
    if (pAnyException == NULL)
        return E_UNEXPECTED;
    // IsKindOf also matches classes derived from COleException, and they keep their own code.
    if (pAnyException->IsKindOf(RUNTIME_CLASS(COleException)))
        return static_cast<const COleException*>(pAnyException)->m_sc;
    if (pAnyException->IsKindOf(RUNTIME_CLASS(CMemoryException)))
        return E_OUTOFMEMORY;
    if (pAnyException->IsKindOf(RUNTIME_CLASS(CNotSupportedException)))
        return E_NOTIMPL;
    return E_UNEXPECTED;
}

void AfxThrowOleException(SCODE sc)
{
    // Thrown as a heap pointer; the catching code owns it.
    throw new COleException(sc);
}
