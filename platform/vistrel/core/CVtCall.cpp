/*
 * Decodes one dispatch call against a method's argument list into typed slots, then renders it
 * back as a single call-list line. Decode must run before any accessor, Id or Format, because it
 * stores the method pointer they read. Decode checks the argument count and types, fills one Arg
 * per argument in method order, and then works out array lengths from their count arguments. The
 * accessors answer 0, empty text or null for an index past the decoded arguments. FormatNumber and
 * FormatFloat give the shortest decimal text that reads back as the same value; Format uses them,
 * and so does the dispatcher for results.
 */
#include "CVtCall.h"

#include <oleauto.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CVtDispatchBase.h"

namespace {

// A VARIANT argument is logged as its text in quotes if it converts to a BSTR, so a VT_I4 holding
// 5 gives "5". Otherwise it is logged as EMPTY or VARIANT.
std::string FormatVariant(const VARIANT& value)
{
    VARIANT text;
    ::VariantInit(&text);
    if (FAILED(::VariantChangeType(&text, const_cast<VARIANT*>(&value), 0, VT_BSTR)))
        return value.vt == VT_EMPTY ? "EMPTY" : "VARIANT";
    std::string result = "\"" + CVtDispatchBase::FromBstr(text.bstrVal) + "\"";
    ::VariantClear(&text);
    return result;
}

}  // namespace

HRESULT CVtCall::Decode(const VtMethod& method, const DISPPARAMS* pParams, UINT* puArgErr)
{
    // The method is stored before any check, so Id and Format refer to this method even after a
    // failed decode.
    m_pMethod = &method;
    m_args.clear();
    // A null DISPPARAMS counts as no arguments, so only a method with an empty list accepts it.
    const UINT nGiven = pParams != nullptr ? pParams->cArgs : 0;
    if (pParams != nullptr && pParams->cNamedArgs != 0)
        return DISP_E_NONAMEDARGS;
    // The count must match exactly; there are no optional arguments.
    if (nGiven != method.args.size())
        return DISP_E_BADPARAMCOUNT;
    m_args.resize(nGiven);
    for (UINT k = 0; k < nGiven; ++k) {
        // The dispatch list runs last to first.
        const UINT nPosition = nGiven - 1 - k;
        const VARIANT& v = pParams->rgvarg[nPosition];
        const VtArgType& type = method.args[k];
        Arg& arg = m_args[k];
        // Each slot starts zeroed, so an accessor of the wrong type reads a neutral value: Double
        // on a VT_I4 argument answers 0.0.
        arg = Arg{ 0, 0.0, std::string(), nullptr, 0 };
        // Types must match exactly, with no coercion: a VT_I4 sent for a VT_R8 argument fails. For
        // arrays the VT_BYREF bit must match as well. VT_VARIANT accepts anything.
        if (type.vt != VT_VARIANT && v.vt != type.vt) {
            if (puArgErr != nullptr)
                *puArgErr = nPosition;
            return DISP_E_TYPEMISMATCH;
        }
        switch (type.vt) {
        case VT_I2: arg.i = v.iVal; break;
        case VT_I4: arg.i = v.lVal; break;
        case VT_R4: arg.d = v.fltVal; break;
        case VT_R8: arg.d = v.dblVal; break;
        // Any non-zero VARIANT_BOOL counts as true.
        case VT_BOOL: arg.i = v.boolVal != VARIANT_FALSE ? 1 : 0; break;
        case VT_BSTR: arg.text = CVtDispatchBase::FromBstr(v.bstrVal); break;
        case VT_VARIANT: arg.text = FormatVariant(v); break;
        // By-reference arguments keep only the caller's pointer, read through the byref union
        // member whatever the element type.
        default: arg.p = v.byref; break;
        }
    }
    // Array lengths, once every count is known.
    for (size_t k = 0; k < m_args.size(); ++k) {
        const VtArgType& type = method.args[k];
        // Out and opaque arrays get no length, so Decode requires no pointer for them.
        if ((type.vt & VT_BYREF) == 0 || type.bOut || type.bOpaque)
            continue;
        long nElements = type.nFixed;
        // The count argument is read as an integer. Lengths wait for the first loop because the
        // count must already be decoded. For example, "f*#0x3" with a count of 4 gives 12 floats,
        // and a count of zero or less gives 0.
        if (type.nCountArg >= 0) {
            const long nCount = m_args[static_cast<size_t>(type.nCountArg)].i;
            nElements = nCount > 0 ? nCount * type.nCountFactor : 0;
        }
        m_args[k].nElements = static_cast<int>(nElements);
        // A null pointer passes only when no element is to be read.
        if (nElements > 0 && m_args[k].p == nullptr)
            return E_POINTER;
    }
    return S_OK;
}

long CVtCall::Long(size_t k) const
{
    return k < m_args.size() ? m_args[k].i : 0;
}

double CVtCall::Double(size_t k) const
{
    return k < m_args.size() ? m_args[k].d : 0.0;
}

const std::string& CVtCall::Text(size_t k) const
{
    // A static empty string lets an index out of range still return a reference.
    static const std::string empty;
    return k < m_args.size() ? m_args[k].text : empty;
}

const float* CVtCall::Floats(size_t k) const
{
    return k < m_args.size() ? static_cast<const float*>(m_args[k].p) : nullptr;
}

const double* CVtCall::Doubles(size_t k) const
{
    return k < m_args.size() ? static_cast<const double*>(m_args[k].p) : nullptr;
}

int CVtCall::Elements(size_t k) const
{
    return k < m_args.size() ? m_args[k].nElements : 0;
}

float* CVtCall::OutFloats(size_t k) const
{
    return k < m_args.size() ? static_cast<float*>(m_args[k].p) : nullptr;
}

double* CVtCall::OutDoubles(size_t k) const
{
    return k < m_args.size() ? static_cast<double*>(m_args[k].p) : nullptr;
}

std::string CVtCall::FormatNumber(double value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value > 0 ? "inf" : "-inf";
    char buffer[40];
    // Whole numbers below 1e15 print without an exponent: 1e6 gives 1000000 where %g would give
    // 1e+06. Negative zero prints as 0.
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        std::snprintf(buffer, sizeof(buffer), "%.0f", value);
        return std::strcmp(buffer, "-0") == 0 ? "0" : buffer;
    }
    // Tries 1 to 17 significant digits and keeps the first text that parses back exactly. For
    // example, 0.1 stops at one digit.
    for (int nDigits = 1; nDigits <= 17; ++nDigits) {
        std::snprintf(buffer, sizeof(buffer), "%.*g", nDigits, value);
        if (std::strtod(buffer, nullptr) == value)
            break;
    }
    return buffer;
}

std::string CVtCall::FormatFloat(float value)
{
    if (std::isnan(value) || std::isinf(value))
        return FormatNumber(value);
    // Larger whole floats go through the digit loop, so 3e7f prints as 3e+07.
    if (value == std::floor(value) && std::fabs(value) < 1e7f)
        return FormatNumber(value);
    char buffer[40];
    // Nine digits round-trip any float. strtof compares in float, so 0.1f stops at 0.1 even though
    // its double value is not exactly 0.1.
    for (int nDigits = 1; nDigits <= 9; ++nDigits) {
        std::snprintf(buffer, sizeof(buffer), "%.*g", nDigits, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value)
            break;
    }
    return buffer;
}

std::string CVtCall::Format() const
{
    // m_pMethod is used without a check, so Decode must have run first.
    std::string line = m_pMethod->name + "(";
    for (size_t k = 0; k < m_args.size(); ++k) {
        if (k > 0)
            line += ", ";
        const VtArgType& type = m_pMethod->args[k];
        const Arg& arg = m_args[k];
        char buffer[24];
        switch (type.vt) {
        case VT_I2:
            line += std::to_string(arg.i);
            break;
        case VT_I4:
            // Colours print as eight hex digits, so 255 gives 0x000000FF.
            if (type.bColour) {
                std::snprintf(buffer, sizeof(buffer), "0x%08lX", static_cast<unsigned long>(arg.i));
                line += buffer;
            } else
                line += std::to_string(arg.i);
            break;
        case VT_R4: line += FormatFloat(static_cast<float>(arg.d)); break;
        case VT_R8: line += FormatNumber(arg.d); break;
        case VT_BOOL: line += arg.i != 0 ? "TRUE" : "FALSE"; break;
        case VT_BSTR: line += "\"" + arg.text + "\""; break;
        case VT_VARIANT: line += arg.text; break;
        // Only by-reference arguments reach this case; masking with VT_TYPEMASK below yields their
        // element type.
        default:
            if (type.bOut)
                line += "out";
            else if (type.bOpaque)
                line += arg.p != nullptr ? "[?]" : "null";
            else {
                line += "[";
                // Prints only the nElements values that Decode worked out, so a fixed "f*3" prints
                // three values, such as [0 1 2.5].
                for (int i = 0; i < arg.nElements; ++i) {
                    if (i > 0)
                        line += " ";
                    if ((type.vt & VT_TYPEMASK) == VT_R4)
                        line += FormatFloat(static_cast<const float*>(arg.p)[i]);
                    else if ((type.vt & VT_TYPEMASK) == VT_R8)
                        line += FormatNumber(static_cast<const double*>(arg.p)[i]);
                    else
                        line += std::to_string(static_cast<const long*>(arg.p)[i]);
                }
                line += "]";
            }
            break;
        }
    }
    return line + ")";
}
