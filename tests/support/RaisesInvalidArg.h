#pragma once

// For test programs that link the class library: whether f raises the library's invalid-argument
// error (the exception object is released).

#include "CInvalidArgException.h"

template <class F>
bool RaisesInvalidArg(F f)
{
    try {
        f();
    } catch (CInvalidArgException* e) {
        e->Delete();
        return true;
    }
    return false;
}
