#pragma once

#include <oaidl.h>
#include <windows.h>

#include <string>
#include <vector>

#include "CVtMethodTable.h"

// One method call on a graph control, taken apart from its dispatch arguments and checked
// against the method's argument list. Texts come converted to Windows-1252.
class CVtCall
{
public:
    // S_OK, or DISP_E_BADPARAMCOUNT, DISP_E_NONAMEDARGS, DISP_E_TYPEMISMATCH (*puArgErr: the
    // dispatch position of the argument) or E_POINTER (an array of elements without a pointer).
    HRESULT Decode(const VtMethod& method, const DISPPARAMS* pParams, UINT* puArgErr);

    DISPID Id() const { return m_pMethod->id; }

    // Argument k (0 = the first in the method's list), converted where that makes sense.
    long Long(size_t k) const;
    double Double(size_t k) const;
    bool Bool(size_t k) const { return Long(k) != 0; }
    const std::string& Text(size_t k) const;
    // Elements of a by-reference argument: the pointer and how many the control reads.
    const float* Floats(size_t k) const;
    const double* Doubles(size_t k) const;
    int Elements(size_t k) const;
    float* OutFloats(size_t k) const;
    double* OutDoubles(size_t k) const;

    // The call as one line of the call list: name(arguments).
    std::string Format() const;

    // Shortest text that reads back as the same value.
    static std::string FormatNumber(double value);
    static std::string FormatFloat(float value);

private:
    struct Arg
    {
        long i;
        double d;
        std::string text;
        void* p;
        int nElements;
    };

    const VtMethod* m_pMethod = nullptr;
    std::vector<Arg> m_args;
};
