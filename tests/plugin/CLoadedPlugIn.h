#pragma once

#include <afxwin.h>

#include <utility>
#include <vector>

#include "CommandDoc.h"

// A plug-in library of the installation, loaded by path for the object's lifetime and driven
// through its entry as the host drives it.
class CLoadedPlugIn
{
public:
    explicit CLoadedPlugIn(const char* pszLibrary);
    ~CLoadedPlugIn();
    CLoadedPlugIn(const CLoadedPlugIn&) = delete;
    CLoadedPlugIn& operator=(const CLoadedPlugIn&) = delete;

    bool IsLoaded() const { return m_pfnEntry != NULL; }

    // One command with its (type, value) arguments; the entry's answer.
    INT_PTR Send(const char* pszAction, const std::vector<std::pair<const char*, INT_PTR>>& params, BOOL bWarn = FALSE);

private:
    HMODULE m_hModule;
    INTERFACEFUNC m_pfnEntry;
};

inline INT_PTR AsValue(const void* p)
{
    return reinterpret_cast<INT_PTR>(p);
}

// What a process holds that a library could leave behind.
struct ProcessCounts
{
    DWORD handles = 0;
    DWORD gdiObjects = 0;
    DWORD userObjects = 0;
    int windows = 0;
    int documents = 0;

    static ProcessCounts Now();
};
