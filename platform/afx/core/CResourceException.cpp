/*
 * Supplies one fixed library message for any failed system resource and throws the exception by
 * pointer.
 */
#include "CResourceException.h"

#include "AfxExceptionText.h"

namespace {

// Text of the class library.
const char* const kMessage = "Eine benötigte Systemressource ist nicht verfügbar.";

}

IMPLEMENT_DYNAMIC(CResourceException, CException)

CResourceException::CResourceException() = default;

BOOL CResourceException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    // The text never depends on the object; only buffer size and help context vary.
    return AfxCopyErrorMessage(kMessage, lpszError, nMaxError, pnHelpContext);
}

void AfxThrowResourceException()
{
    // Thrown as a heap pointer; the catching code owns it.
    throw new CResourceException;
}
