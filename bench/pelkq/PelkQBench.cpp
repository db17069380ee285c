// The plug-in reads the program database of the installation its host runs from, so the
// benchmark copies itself into a private copy of the installation and measures from there.
#include <afxwin.h>
#include <commctrl.h>

#include <cstdio>
#include <string>

#include <norvik.h>

#include "BenchTiming.h"
#include "CProgDB.h"
#include "SystemFolders.h"

namespace
{
const char* const kInnerSwitch = "--in-installation";

bool CopyFolderFiles(const CString& strFrom, const CString& strTo, const char* pszMask)
{
    CreateDirectoryA(strTo, NULL);
    WIN32_FIND_DATAA fd;
    HANDLE hFind = FindFirstFileA(strFrom + "\\" + pszMask, &fd);
    if (hFind == INVALID_HANDLE_VALUE)
        return false;
    bool bOk = true;
    do {
        if ((fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            bOk = CopyFileA(strFrom + "\\" + fd.cFileName, strTo + "\\" + fd.cFileName, FALSE) && bOk;
    } while (FindNextFileA(hFind, &fd));
    FindClose(hFind);
    return bOk;
}

void RemoveFolder(const CString& strFolder)
{
    WIN32_FIND_DATAA fd;
    HANDLE hFind = FindFirstFileA(strFolder + "\\*", &fd);
    if (hFind != INVALID_HANDLE_VALUE) {
        do {
            const CString strName = fd.cFileName;
            if (strName == "." || strName == "..")
                continue;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveFolder(strFolder + "\\" + strName);
            else
                DeleteFileA(strFolder + "\\" + strName);
        } while (FindNextFileA(hFind, &fd));
        FindClose(hFind);
    }
    RemoveDirectoryA(strFolder);
}

// Builds the private installation and runs this program in it; its exit code.
int RunInCopy()
{
    const CString strInstall = GetProgDir() + "\\..\\install";
    char szTemp[MAX_PATH] = "";
    GetTempPathA(MAX_PATH, szTemp);
    CString strCopy;
    strCopy.Format("%spelkq_bench_%lu", szTemp, GetCurrentProcessId());
    CreateDirectoryA(strCopy, NULL);
    char szSelf[MAX_PATH] = "";
    GetModuleFileNameA(NULL, szSelf, MAX_PATH);
    const bool bCopied = CopyFolderFiles(strInstall + "\\prog", strCopy + "\\prog", "*.dll") &&
                         CopyFolderFiles(strInstall + "\\pi", strCopy + "\\pi", "*.pi") &&
                         CopyFolderFiles(strInstall + "\\Beispiele", strCopy + "\\Beispiele", "*.kvx") &&
                         CopyFolderFiles(strInstall, strCopy, "*.rtf") &&
                         CopyFileA(szSelf, strCopy + "\\prog\\pelkq_bench.exe", FALSE);
    DWORD dwExit = 1;
    if (bCopied) {
        STARTUPINFOA si = { sizeof(si) };
        PROCESS_INFORMATION pi = {};
        CString strCmd = "\"" + strCopy + "\\prog\\pelkq_bench.exe\" " + kInnerSwitch;
        if (CreateProcessA(NULL, strCmd.GetBuffer(), NULL, NULL, TRUE, 0, NULL, NULL, &si, &pi)) {
            WaitForSingleObject(pi.hProcess, INFINITE);
            GetExitCodeProcess(pi.hProcess, &dwExit);
            CloseHandle(pi.hThread);
            CloseHandle(pi.hProcess);
        }
        strCmd.ReleaseBuffer();
    }
    else {
        printf("The installation could not be copied from %s.\n", (LPCSTR)strInstall);
    }
    RemoveFolder(strCopy);
    return static_cast<int>(dwExit);
}

int Measure()
{
    const CString strPlugIn = GetProgDir() + "\\DlgPelkQ.dll";
    // The libraries it imports stay loaded with the benchmark itself; what is timed is the
    // plug-in with all its globals.
    HMODULE hFirst = LoadLibraryA(strPlugIn);
    if (hFirst == NULL) {
        printf("DlgPelkQ.dll cannot be loaded.\n");
        return 1;
    }
    FreeLibrary(hFirst);
    BenchPrint("DlgPelkQ.dll loaded with its globals and unloaded", BenchTime(20, [&] {
        FreeLibrary(LoadLibraryA(strPlugIn));
    }), "   (goal: load < 300 ms)");

    CProgDB db;
    CProgDB::CProgEntry* pEntry = db.FindProgram("PELKQ", "G1");
    if (pEntry == NULL) {
        printf("PELKQ/G1 is not in the program database.\n");
        return 1;
    }
    char szTemp[MAX_PATH] = "";
    GetTempPathA(MAX_PATH, szTemp);
    CString strWork;
    strWork.Format("%spelkq_bench_pos_%lu", szTemp, GetCurrentProcessId());
    CreateDirectoryA(strWork, NULL);
    const CString strPos = strWork + "\\Beispiel.kvx";
    CopyFileA(GetInstallDir() + "\\Beispiele\\PelkQ-Beispiel.kvx", strPos, FALSE);

    // Every run on the unchanged sample: calculated with its result document each time.
    BenchPrint("SilentCalc of the sample, calculated", BenchTime(20, [&] {
        const int hDoc = NORVIK_OpenDoc(strPos);
        pEntry->CallSilentCalc(hDoc);
        NORVIK_CloseDoc(hDoc);
    }), "   (goal: < 150 ms)");
    // The same document again: the fingerprints say nothing changed.
    const int hDoc = NORVIK_OpenDoc(strPos);
    pEntry->CallSilentCalc(hDoc);
    BenchPrint("SilentCalc of the sample, nothing changed", BenchTime(20, [&] { pEntry->CallSilentCalc(hDoc); }));
    NORVIK_CloseDoc(hDoc);

    // The input dialog in a window of the host's, as a window session builds it.
    CWnd frame;
    frame.CreateEx(0, "STATIC", "Kalvon 2005", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 900, 640, NULL, 0);
    const int hWindowDoc = NORVIK_OpenDoc(strPos);
    BenchPrint("CreateInputDlg with all pages and SetData of the sample", BenchTime(20, [&] {
        CWnd* pDlg = reinterpret_cast<CWnd*>(pEntry->CallCreateInputDlg(&frame));
        pEntry->CallSetData(pDlg, hWindowDoc);
        delete pDlg;
    }), "   (goal: < 300 ms)");
    CWnd* pDlg = reinterpret_cast<CWnd*>(pEntry->CallCreateInputDlg(&frame));
    if (pDlg == NULL) {
        printf("The input dialog cannot be made.\n");
        return 1;
    }
    pEntry->CallSetData(pDlg, hWindowDoc);
    // A click on a tab: the selection, then the tab control's notice to the dialog.
    const HWND hTab = ::GetDlgItem(pDlg->m_hWnd, 19064);
    int nTab = 2;
    BenchPrint("Tab switch between the geometry and the soil layers", BenchTime(50, [&] {
        nTab = nTab == 2 ? 3 : 2;
        ::SendMessageA(hTab, TCM_SETCURSEL, nTab, 0);
        NMHDR nm = { hTab, 19064, static_cast<UINT>(TCN_SELCHANGE) };
        ::SendMessageA(pDlg->m_hWnd, WM_NOTIFY, 19064, reinterpret_cast<LPARAM>(&nm));
    }), "   (goal: < 50 ms)");
    delete pDlg;
    NORVIK_CloseDoc(hWindowDoc);
    frame.DestroyWindow();
    RemoveFolder(strWork);
    return 0;
}
}

int main(int argc, char** argv)
{
    if (argc > 1 && strcmp(argv[1], kInnerSwitch) == 0)
        return Measure();
    return RunInCopy();
}
