// Exported calls of the material database library. Each call takes the library's lock and lets
// no exception out; failure is 0.
#include "stoffel.h"

#include "CStMaterialFiles.h"

#include <CLibraryLock.h>

#include <norvik.h>

#include <windows.h>

#include <set>

namespace {

CLibraryLock g_lock;
// The object and the document set are created at process attach and deleted at detach; every
// exported call uses them without checking.
CStMaterialFiles* g_pFiles = nullptr;
// Documents opened here and not closed yet: only those are closed on request.
std::set<int>* g_pDocuments = nullptr;

bool FileExists(const std::string& strPath)
{
    const DWORD dw = GetFileAttributesA(strPath.c_str());
    return dw != INVALID_FILE_ATTRIBUTES && !(dw & FILE_ATTRIBUTE_DIRECTORY);
}

// Takes a document just opened or created and returns its root. A document whose root cannot be
// got is closed again and gives 0. Only documents that are handed out enter the set that
// STOFFEL_Close checks.
int Hand(int hDoc)
{
    const int hRoot = NORVIK_GetRootElement(hDoc);
    if (!hRoot) {
        NORVIK_CloseDoc(hDoc);
        return 0;
    }
    g_pDocuments->insert(hDoc);
    return hRoot;
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID pReserved)
{
    if (dwReason == DLL_PROCESS_ATTACH) {
        g_lock.Initialize();
        g_pFiles = new CStMaterialFiles;
        g_pDocuments = new std::set<int>;
    } else if (dwReason == DLL_PROCESS_DETACH && !pReserved) {
        delete g_pDocuments;
        g_pDocuments = nullptr;
        delete g_pFiles;
        g_pFiles = nullptr;
        g_lock.Delete();
    }
    return TRUE;
}

int STOFFEL_OpenStandard(void)
{
    return g_lock.Guard(0, [] { return Hand(NORVIK_OpenDoc(g_pFiles->StandardPath().c_str())); });
}

int STOFFEL_OpenUser(int nFlag)
{
    return g_lock.Guard(0, [] {
        const std::string strPath = g_pFiles->UserPath();
        // An existing file is always opened, never created anew, so a file that fails to parse
        // gives 0 instead of being replaced.
        if (FileExists(strPath))
            return Hand(NORVIK_OpenDoc(strPath.c_str()));
        return Hand(NORVIK_CreateDoc(strPath.c_str()));
    });
}

int STOFFEL_Close(int hRoot)
{
    return g_lock.Guard(0, [=] {
        const int hDoc = NORVIK_GetDocument(hRoot);
        // The element must be the root of its document, and that document must have been handed
        // out here and not closed yet. erase serves as the membership test and also removes the
        // document, so a second close gives 0.
        if (!hRoot || !hDoc || NORVIK_GetRootElement(hDoc) != hRoot || !g_pDocuments->erase(hDoc))
            return 0;
        NORVIK_CloseDoc(hDoc);
        return 1;
    });
}

void STOFFEL_SetTestHook(const char* pszStandardPath, const char* pszUserPath)
{
    g_lock.Guard(0, [=] {
        // The paths are copied into strings under the lock, so the caller's strings need not
        // outlive the call.
        g_pFiles->SetTestPaths(pszStandardPath, pszUserPath);
        return 0;
    });
}
