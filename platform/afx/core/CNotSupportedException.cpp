/*
 * Exception for unsupported operations: GetErrorMessage always copies one fixed library text, and
 * AfxThrowNotSupportedException throws a new heap instance that the catcher frees with Delete.
 */
#include "CNotSupportedException.h"

#include "AfxExceptionText.h"

namespace {

// Text of the class library.
const char* const kMessage = "Der Vorgang wird nicht unterstützt.";

}

IMPLEMENT_DYNAMIC(CNotSupportedException, CException)

CNotSupportedException::CNotSupportedException() = default;

BOOL CNotSupportedException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext) const
{
    return AfxCopyErrorMessage(kMessage, lpszError, nMaxError, pnHelpContext);
}

void AfxThrowNotSupportedException()
{
    throw new CNotSupportedException;
}
