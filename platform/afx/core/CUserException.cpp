/*
 * Runtime class record, constructor and throw helper for CUserException, which is thrown as a heap
 * pointer.
 */
#include "CUserException.h"

IMPLEMENT_DYNAMIC(CUserException, CException)

CUserException::CUserException() = default;

void AfxThrowUserException()
{
    throw new CUserException;
}
