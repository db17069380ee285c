/*
 * Out-of-memory exception with one fixed library message; AfxThrowMemoryException throws a new
 * heap instance, which the catcher releases with Delete.
 */
#include "CMemoryException.h"

#include "AfxExceptionText.h"

namespace {

// Text of the class library.
const char* const kMessage = "Nicht genügend Arbeitsspeicher.";

}

IMPLEMENT_DYNAMIC(CMemoryException, CException)

CMemoryException::CMemoryException() = default;

BOOL CMemoryException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    return AfxCopyErrorMessage(kMessage, lpszError, nMaxError, pnHelpContext);
}

void AfxThrowMemoryException()
{
    throw new CMemoryException;
}
