/*
 * Invalid-argument exception: GetErrorMessage always copies one fixed library text, and
 * AfxThrowInvalidArgException throws a new heap instance for the catcher to Delete.
 */
#include "CInvalidArgException.h"

#include "AfxExceptionText.h"

namespace {

// Text of the class library.
const char* const kMessage = "Ein ungültiges Argument wurde übergeben.";

}

IMPLEMENT_DYNAMIC(CInvalidArgException, CException)

CInvalidArgException::CInvalidArgException() = default;

BOOL CInvalidArgException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    return AfxCopyErrorMessage(kMessage, lpszError, nMaxError, pnHelpContext);
}

void AfxThrowInvalidArgException()
{
    throw new CInvalidArgException;
}
