// Exported calls of the RTF library. Each call takes the library's lock, reports itself to the
// test hook and lets no exception out.
#include "quarnel.h"

#include "CQnDocument.h"
#include "CQnSettings.h"

#include <CCallRecord.h>
#include <CLibraryLock.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

CLibraryLock g_lock;
// Created when the process attaches the library and deleted when the library is freed; the
// document calls use it directly.
CQnDocument* g_pDocument = nullptr;
QUARNEL_TESTHOOK g_pfnHook = nullptr;
void* g_pHookContext = nullptr;

// Longest parameter block read.
const size_t kMaxParams = 1024;

void Record(const CCallRecord& call)
{
    // Each call records itself before it runs, so the hook also sees calls that then fail.
    if (g_pfnHook)
        g_pfnHook(call.Line().c_str(), g_pHookContext);
}

// Runs a call under the lock: 1 when it succeeds, 0 when it fails or throws.
template <typename F>
int Guard(F call)
{
    return g_lock.Guard(0, [&] { return call() ? 1 : 0; });
}

// The parts of a parameter block, up to its empty part or kMaxParams characters.
std::vector<std::string> SplitParams(const char* pszParams)
{
    std::vector<std::string> parts;
    for (size_t nUsed = 0; pszParams && *pszParams && nUsed < kMaxParams;) {
        // strnlen is bounded by what is left of the 1024 characters, so a block without its empty
        // ending part is cut there. Example: "Name=A\0nologo\0\0" gives {"Name=A", "nologo"} and
        // stops at the empty part.
        const size_t nLength = strnlen(pszParams, kMaxParams - nUsed);
        parts.push_back(std::string(pszParams, nLength));
        nUsed += nLength + 1;
        pszParams += nLength + 1;
    }
    return parts;
}

} // namespace

BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID pReserved)
{
    if (dwReason == DLL_PROCESS_ATTACH) {
        g_lock.Initialize();
        g_pDocument = new CQnDocument;
    } else if (dwReason == DLL_PROCESS_DETACH && !pReserved) {
        delete g_pDocument;
        g_pDocument = nullptr;
        g_lock.Delete();
    }
    return TRUE;
}

int Quarnel_Settings(const char* pszCommand, char* pszBuffer, int nSize)
{
    return Guard([=] {
        CCallRecord call("Settings");
        call.Text(pszCommand);
        // Only for a "sets/" command is the buffer input; for a read it is output and is not
        // recorded.
        if (pszCommand && _strnicmp(pszCommand, "sets/", 5) == 0)
            call.Text(pszBuffer);
        Record(call.Int(nSize));
        return CQnSettings::Command(pszCommand, pszBuffer, nSize) != 0;
    });
}

void Quarnel_Reset(void)
{
    Guard([] {
        Record(CCallRecord("Reset"));
        // Reset answers nothing, so the call always reports success.
        g_pDocument->Reset();
        return true;
    });
}

int Quarnel_SetOutputFile(const char* pszPath)
{
    return Guard([=] {
        Record(CCallRecord("SetOutputFile").Text(pszPath));
        g_pDocument->SetOutputFile(pszPath);
        return true;
    });
}

int Quarnel_Open(const char* pszName, int nReserved, int nOption1, int nOption2, const char* pszParams)
{
    return Guard([=] {
        const std::vector<std::string> params = SplitParams(pszParams);
        std::string strParams = "{";
        for (const std::string& strPart : params)
            strParams += (strParams.size() > 1 ? ", \"" : "\"") + strPart + "\"";
        Record(CCallRecord("Open").Text(pszName).Int(nReserved).Int(nOption1).Int(nOption2).Raw(strParams + "}"));
        return g_pDocument->Open(pszName, params);
    });
}

int Quarnel_BeginTable(int nColumns, const double* pWidthsCm)
{
    return Guard([=] {
        CCallRecord call("BeginTable");
        call.Int(nColumns);
        // Records at most 64 widths, and none when the array is null; the document checks the
        // column count itself.
        for (int i = 0; pWidthsCm && i < nColumns && i < 64; ++i)
            call.Fixed(pWidthsCm[i], 2);
        Record(call);
        return g_pDocument->BeginTable(nColumns, pWidthsCm);
    });
}

int Quarnel_SetTableOption(int nOption)
{
    return Guard([=] {
        Record(CCallRecord("SetTableOption").Int(nOption));
        return g_pDocument->SetTableOption(nOption);
    });
}

int Quarnel_AddCell(const char* pszRtf)
{
    return Guard([=] {
        Record(CCallRecord("AddCell").Text(pszRtf));
        return g_pDocument->AddCell(pszRtf);
    });
}

int Quarnel_EndTable(void)
{
    return Guard([] {
        Record(CCallRecord("EndTable"));
        return g_pDocument->EndTable();
    });
}

int Quarnel_AddParagraph(int nStyle, const char* pszRtf)
{
    return Guard([=] {
        Record(CCallRecord("AddParagraph").Int(nStyle).Text(pszRtf));
        return g_pDocument->AddParagraph(nStyle, pszRtf);
    });
}

int Quarnel_InsertPicture(const char* pszFile, int nReserved, double dWidthCm, double dHeightCm)
{
    return Guard([=] {
        Record(CCallRecord("InsertPicture").Text(pszFile).Int(nReserved).Fixed(dWidthCm, 2).Fixed(dHeightCm, 2));
        return g_pDocument->InsertPicture(pszFile, dWidthCm, dHeightCm);
    });
}

int Quarnel_AppendRtf(const char* pszRtf)
{
    return Guard([=] {
        // The record holds the whole text: made only when a hook reads it.
        if (g_pfnHook)
            Record(CCallRecord("AppendRtf").Text(pszRtf));
        return g_pDocument->AppendRtf(pszRtf);
    });
}

int Quarnel_Close(int nReserved)
{
    return Guard([=] {
        Record(CCallRecord("Close").Int(nReserved));
        return g_pDocument->Close();
    });
}

void Quarnel_SetTestHook(QUARNEL_TESTHOOK pfnHook, void* pContext)
{
    Guard([=] {
        // Set under the lock, so a running call never sees a new hook paired with an old context.
        g_pfnHook = pfnHook;
        g_pHookContext = pContext;
        return true;
    });
}
