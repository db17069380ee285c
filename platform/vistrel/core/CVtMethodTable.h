#pragma once

#include <oaidl.h>
#include <windows.h>

#include <string>
#include <vector>

// One argument of a control method as it travels in the dispatch call.
struct VtArgType
{
    VARTYPE vt;         // VT_I2, VT_I4, VT_R4, VT_R8, VT_BOOL, VT_BSTR, VT_VARIANT, or VT_BYREF | element type
    bool bColour;       // a long that is a colour (written 0xAABBGGRR in the call list)
    int nFixed;         // by reference: elements read, when fixed
    int nCountArg;      // by reference: index of the argument that gives the count, else -1
    int nCountFactor;   // elements per count
    bool bOut;          // by reference: written by the control
    bool bOpaque;       // by reference: of a method that reads nothing
};

// One method of a control's dispatch interface.
struct VtMethod
{
    DISPID id;
    std::string name;
    std::vector<VtArgType> args;
    VARTYPE vtResult;   // VT_EMPTY, VT_I4 or VT_R8
};

// The dispatch interfaces of the 2D and the 3D graph control: every method by id, with the
// types of its arguments and of its result. Shared by the controls and their test doubles.
class CVtMethodTable
{
public:
    static const CVtMethodTable& Graph2D();
    static const CVtMethodTable& Graph3D();

    const VtMethod* Find(DISPID id) const;
    const VtMethod* Find(const char* pszName) const;   // case-insensitive
    const std::vector<VtMethod>& Methods() const { return m_methods; }

private:
    struct Row
    {
        DISPID id;
        const char* pszName;
        const char* pszArgs;   // see ParseArgs
        VARTYPE vtResult;
    };
    template <size_t N>
    explicit CVtMethodTable(const Row (&rows)[N]);
    static std::vector<VtArgType> ParseArgs(const char* pszArgs);

    std::vector<VtMethod> m_methods;
};
