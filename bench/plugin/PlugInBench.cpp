/*
 * Runs the measurements of a plug-in from a private copy of its installation, and times its load,
 * calculation and dialogs as the host drives them. RunPlugInBench either measures at once, when
 * the process was started with the inner switch, or copies the installation folder and this
 * program into a temporary folder, starts that copy with the switch, waits for it and removes the
 * folder again. CPlugInBench copies a shipped sample into a work folder of its own when it is made
 * and removes that folder when it is destroyed. Its Measure methods open documents from this copy,
 * drive the program entry's calls on them and print each figure from BenchTime through BenchPrint.
 * MeasureEditor changes two global settings and sets them back to their earlier values before it
 * returns.
 */
#include "PlugInBench.h"

#include <afxwin.h>
#include <commctrl.h>
#include <richedit.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <norvik.h>

#include "BenchTiming.h"
#include "CBaseData.h"
#include "CPlugInInputDlg.h"
#include "CRegSettings.h"
#include "CTRXParser.h"
#include "CVexaSubData.h"
#include "FormulaEvaluation.h"
#include "FormulaRecognition.h"
#include "FiftyPageDocument.h"
#include "SystemFolders.h"

namespace
{
// The argument that marks a process started inside the copy. RunInCopy appends it to the command
// line, and RunPlugInBench compares the first argument with it.
const char* const kInnerSwitch = "--in-installation";

// The folder with every file and folder below it.
bool CopyFolderTree(const CString& strFrom, const CString& strTo)
{
    // The result is not checked: a target folder that already exists is copied into, and FALSE in
    // CopyFileA below overwrites files already there.
    CreateDirectoryA(strTo, NULL);
    WIN32_FIND_DATAA fd;
    // The pattern lists every entry, including "." and "..". A source that cannot be listed gives
    // false, but the target folder has been created by then.
    HANDLE hFind = FindFirstFileA(strFrom + "\\*", &fd);
    if (hFind == INVALID_HANDLE_VALUE)
        return false;
    bool bOk = true;
    do {
        const CString strName = fd.cFileName;
        if (strName == "." || strName == "..")
            continue;
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            bOk = CopyFolderTree(strFrom + "\\" + strName, strTo + "\\" + strName) && bOk;
        else
            bOk = CopyFileA(strFrom + "\\" + strName, strTo + "\\" + strName, FALSE) && bOk;
    } while (FindNextFileA(hFind, &fd));
    FindClose(hFind);
    return bOk;
}

// Depth first, because RemoveDirectoryA removes only empty folders. Errors are ignored: a file
// that cannot be deleted leaves its folders in place.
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

// A new folder in the temporary folder, named after what it is for and this process.
CString MakeTempFolder(const char* pszPurpose)
{
    char szTemp[MAX_PATH] = "";
    // GetTempPathA ends the path with a backslash, which is why Format inserts none. For example,
    // "C:\Temp\" with "plugin_bench" and process 4242 gives "C:\Temp\plugin_bench_4242". If the
    // call fails, szTemp stays empty and the folder lies in the current directory.
    GetTempPathA(MAX_PATH, szTemp);
    CString strFolder;
    // The same purpose in the same process always gives the same folder. The constructor uses
    // "plugin_bench_pos", so its work folder never collides with the installation copy.
    strFolder.Format("%s%s_%lu", szTemp, pszPurpose, GetCurrentProcessId());
    CreateDirectoryA(strFolder, NULL);
    return strFolder;
}

// The read position in a string that EM_STREAMIN consumes. The string is not owned and must
// outlive the streaming.
struct SStreamSource
{
    const std::string* pText;
    size_t nPos;
};

DWORD CALLBACK ReadSource(DWORD_PTR dwCookie, LPBYTE pbBuff, LONG cb, LONG* pcb)
{
    SStreamSource* pSource = reinterpret_cast<SStreamSource*>(dwCookie);
    // At most what remains is handed over. A text of 10,000 bytes read in chunks of 4,096 gives
    // 4,096, 4,096, 1,808 and then 0 bytes, and the 0 ends the stream.
    const size_t n = std::min(static_cast<size_t>(cb), pSource->pText->size() - pSource->nPos);
    memcpy(pbBuff, pSource->pText->data() + pSource->nPos, n);
    pSource->nPos += n;
    *pcb = static_cast<LONG>(n);
    // Zero tells the control that no error occurred.
    return 0;
}

// The text streamed into a new rich-edit control of the editor's class, without anything else.
void StreamIntoBareControl(HWND hParent, const std::string& text)
{
    ::LoadLibraryA("MSFTEDIT.DLL");
    // RICHEDIT50W is the class registered by MSFTEDIT.DLL, which is loaded just above. Each call
    // creates, fills and destroys its own control, so the floor includes making the window.
    const HWND hEdit = ::CreateWindowExA(0, "RICHEDIT50W", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0, 600, 400,
                                         hParent, NULL, NULL, NULL);
    SStreamSource source = { &text, 0 };
    // The cookie is the SStreamSource on this stack frame. SendMessageA returns only after
    // streaming ends, so the address stays valid for the whole read.
    EDITSTREAM es = { reinterpret_cast<DWORD_PTR>(&source), 0, ReadSource };
    ::SendMessageA(hEdit, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&es));
    ::DestroyWindow(hEdit);
}

// Builds the private installation and runs this program in it; its exit code.
int RunInCopy()
{
    // The installation is expected in a folder "install" beside the program folder.
    const CString strInstall = GetProgDir() + "\\..\\install";
    const CString strCopy = MakeTempFolder("plugin_bench");
    char szSelf[MAX_PATH] = "";
    GetModuleFileNameA(NULL, szSelf, MAX_PATH);
    const CString strSelf = szSelf;
    // Mid keeps the backslash: "C:\b\bench.exe" gives "\bench.exe", so the program lands in
    // copy\prog\bench.exe. CopyFileA creates no folders, so "prog" must come from the copied
    // installation.
    const CString strProgram = strCopy + "\\prog" + strSelf.Mid(strSelf.ReverseFind('\\'));
    // The whole installation: the document editor reads its templates and script files too.
    const bool bCopied = CopyFolderTree(strInstall, strCopy) && CopyFileA(szSelf, strProgram, FALSE);
    // The exit code stays 1 when the copy or the process start fails, so a failure is always
    // reported as one.
    DWORD dwExit = 1;
    if (bCopied) {
        STARTUPINFOA si = {};
        si.cb = sizeof(si);
        PROCESS_INFORMATION pi = {};
        CString strCmd = "\"" + strProgram + "\" " + kInnerSwitch;
        // CreateProcessA may write into its command line, which is why the CString's buffer is
        // passed rather than a constant string.
        if (CreateProcessA(NULL, strCmd.GetBuffer(), NULL, NULL, TRUE, 0, NULL, NULL, &si, &pi)) {
            // There is no time-out. The copy is removed only after the child has ended, because
            // until then its program file is in use.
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
    // The copy is also removed when copying failed part way.
    RemoveFolder(strCopy);
    return static_cast<int>(dwExit);
}
}

// With no arguments, or with any other first argument, the installation copy is made.
int RunPlugInBench(int argc, char** argv, int (*pfnMeasure)())
{
    if (argc > 1 && strcmp(argv[1], kInnerSwitch) == 0)
        return pfnMeasure();
    return RunInCopy();
}

// m_pEntry's initializer uses m_db. This works only because m_db is declared before m_pEntry in
// the class, and it must stay that way. The entry is null when the database has no such program
// and module.
CPlugInBench::CPlugInBench(const char* pszLibrary, const char* pszProgName, const char* pszModuleName,
                           const char* pszSample)
    : m_strLibrary(GetProgDir() + "\\" + pszLibrary), m_strSample(pszSample),
      m_pEntry(m_db.FindProgram(pszProgName, pszModuleName))
{
    // The position lives in the work folder as Beispiel.kvx, so the shipped sample is never
    // changed. The copy's result is not checked.
    m_strWork = MakeTempFolder("plugin_bench_pos");
    m_strPos = m_strWork + "\\Beispiel.kvx";
    CopyFileA(GetInstallDir() + "\\Beispiele\\" + pszSample, m_strPos, FALSE);
}

CPlugInBench::~CPlugInBench()
{
    // This also removes the files that MeasureEditor saves beside the position.
    RemoveFolder(m_strWork);
}

bool CPlugInBench::MeasureLoadAndSilentCalc()
{
    // Only the file name, for the printed lines.
    const CString strName = m_strLibrary.Mid(m_strLibrary.ReverseFind('\\') + 1);
    // The libraries it imports stay loaded with the benchmark itself; what is timed is the
    // plug-in with all its globals.
    HMODULE hFirst = LoadLibraryA(m_strLibrary);
    if (hFirst == NULL) {
        printf("%s cannot be loaded.\n", (LPCSTR)strName);
        return false;
    }
    // The untimed load only checks that the library can be loaded. It is freed again so that, when
    // nothing else holds it, each of the 20 timed runs loads the plug-in from scratch.
    FreeLibrary(hFirst);
    BenchPrint(strName + " loaded with its globals and unloaded", BenchTime(20, [&] {
        FreeLibrary(LoadLibraryA(m_strLibrary));
    }), "   (goal: load < 300 ms)");

    // The load is measured even without an entry. Only the calculation needs it.
    if (m_pEntry == NULL) {
        printf("The sample's program is not in the program database.\n");
        return false;
    }
    // Every run on the unchanged sample: calculated with its result document each time.
    BenchPrint("SilentCalc of the sample, calculated", BenchTime(20, [&] {
        // Opening and closing the document are part of each timed run.
        const int hDoc = NORVIK_OpenDoc(m_strPos);
        m_pEntry->CallSilentCalc(hDoc);
        NORVIK_CloseDoc(hDoc);
    }), "   (goal: < 150 ms)");
    // The same document again: the fingerprints say nothing changed.
    const int hDoc = NORVIK_OpenDoc(m_strPos);
    // This untimed calculation brings the open document up to date, so all 20 timed calls find it
    // unchanged.
    m_pEntry->CallSilentCalc(hDoc);
    BenchPrint("SilentCalc of the sample, nothing changed", BenchTime(20, [&] { m_pEntry->CallSilentCalc(hDoc); }));
    NORVIK_CloseDoc(hDoc);
    return true;
}

bool CPlugInBench::MeasureInputDlg()
{
    // The input dialog in a window of the host's, as a window session builds it.
    CWnd frame;
    // A visible popup of 960 by 640 pixels acts as the host's window and parent of the dialog.
    frame.CreateEx(0, "STATIC", "Kalvon 2005", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 960, 640, NULL, 0);
    const int hWindowDoc = NORVIK_OpenDoc(m_strPos);
    // The returned pointer is taken as a window that the caller owns and deletes.
    CWnd* pDlg = reinterpret_cast<CWnd*>(m_pEntry->CallCreateInputDlg(&frame));
    if (pDlg == NULL) {
        printf("The input dialog cannot be made.\n");
        NORVIK_CloseDoc(hWindowDoc);
        frame.DestroyWindow();
        return false;
    }
    // The first, untimed dialog only checks that one can be made. Each timed run makes, fills and
    // deletes its own.
    delete pDlg;
    BenchPrint("CreateInputDlg with all pages and SetData of the sample", BenchTime(20, [&] {
        CWnd* pMade = reinterpret_cast<CWnd*>(m_pEntry->CallCreateInputDlg(&frame));
        m_pEntry->CallSetData(pMade, hWindowDoc);
        delete pMade;
    }), "   (goal: < 300 ms)");
    pDlg = reinterpret_cast<CWnd*>(m_pEntry->CallCreateInputDlg(&frame));
    m_pEntry->CallSetData(pDlg, hWindowDoc);
    // A click on a tab: the selection, then the tab control's notice to the dialog.
    const int kTabControl = 19064;
    // GetDlgItem finds the tab control by its id among the dialog's child windows.
    const HWND hTab = ::GetDlgItem(pDlg->m_hWnd, kTabControl);
    int nTab = 2;
    BenchPrint("Tab switch between the geometry and the soil layers", BenchTime(50, [&] {
        // The runs alternate between pages: nTab starts at 2, so the first run selects 3 and the
        // second selects 2 again. The 50 runs are therefore 25 switches in each direction.
        nTab = nTab == 2 ? 3 : 2;
        ::SendMessageA(hTab, TCM_SETCURSEL, nTab, 0);
        // TCM_SETCURSEL does not send TCN_SELCHANGE itself, so the notice the dialog reacts to is
        // sent by hand.
        NMHDR nm = { hTab, static_cast<UINT_PTR>(kTabControl), static_cast<UINT>(TCN_SELCHANGE) };
        ::SendMessageA(pDlg->m_hWnd, WM_NOTIFY, kTabControl, reinterpret_cast<LPARAM>(&nm));
    }), "   (goal: < 50 ms)");
    delete pDlg;
    NORVIK_CloseDoc(hWindowDoc);
    frame.DestroyWindow();
    return true;
}

bool CPlugInBench::MeasurePreview()
{
    CWnd frame;
    frame.CreateEx(0, "STATIC", "Kalvon 2005", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 1200, 640, NULL, 0);
    const int hWindowDoc = NORVIK_OpenDoc(m_strPos);
    CWnd* pDlg = reinterpret_cast<CWnd*>(m_pEntry->CallCreateInputDlg(&frame));
    // The cast is needed to reach GetPositionData for RefreshPreview below. It gives null both for
    // a dialog of another type and for a null pointer.
    CPlugInInputDlg* pInput = dynamic_cast<CPlugInInputDlg*>(pDlg);
    if (pInput == NULL) {
        printf("The input dialog cannot be made.\n");
        delete pDlg;
        NORVIK_CloseDoc(hWindowDoc);
        frame.DestroyWindow();
        return false;
    }
    m_pEntry->CallSetData(pDlg, hWindowDoc);
    BOOL bFlag = FALSE;
    CWnd* pPreview = reinterpret_cast<CWnd*>(m_pEntry->CallCreatePreviewDlg(&frame, pDlg, bFlag));
    const bool bMade = pPreview != NULL;
    if (!bMade)
        printf("The preview cannot be made.\n");
    else {
        delete pPreview;
        BenchPrint("CreatePreviewDlg with its four pages for the sample", BenchTime(20, [&] {
            delete reinterpret_cast<CWnd*>(m_pEntry->CallCreatePreviewDlg(&frame, pDlg, bFlag));
        }), "   (goal: < 150 ms)");
        pPreview = reinterpret_cast<CWnd*>(m_pEntry->CallCreatePreviewDlg(&frame, pDlg, bFlag));
        // The preview takes the right half of the 1,200-pixel frame, from x = 600 with a width of
        // 600.
        pPreview->MoveWindow(600, 0, 600, 600);
        // The preview's tab control selects the page, as a click does.
        const int kTabControl = 19098;
        const HWND hTab = ::GetDlgItem(pPreview->m_hWnd, kTabControl);
        const struct
        {
            int nPage;
            const char* pszWhat;
        } pages[] = { { 1, "RefreshPreview of the 2D page" }, { 0, "RefreshPreview of the 3D page" } };
        for (const auto& page : pages) {
            ::SendMessageA(hTab, TCM_SETCURSEL, page.nPage, 0);
            NMHDR nm = { hTab, static_cast<UINT_PTR>(kTabControl), static_cast<UINT>(TCN_SELCHANGE) };
            ::SendMessageA(pPreview->m_hWnd, WM_NOTIFY, kTabControl, reinterpret_cast<LPARAM>(&nm));
            // The selection above comes first, so each timed redraw is that of the page just
            // selected.
            BenchPrint(page.pszWhat, BenchTime(50, [&] { pInput->GetPositionData().RefreshPreview(0); }),
                       "   (goal: < 50 ms)");
        }
        delete pPreview;
    }
    delete pDlg;
    NORVIK_CloseDoc(hWindowDoc);
    frame.DestroyWindow();
    return bMade;
}

bool CPlugInBench::MeasureEditor()
{
    // The sample with the document beside its sheet, in a file of its own.
    const CString strPos = m_strWork + "\\Vortext.kvx";
    const int hSource = NORVIK_OpenDoc(m_strPos);
    // Every "Vexa" element under "input" is deleted first, so the saved position holds exactly
    // one: the 50-page document.
    const int hInput = NORVIK_FindFirstChild(NORVIK_GetRootElement(hSource), "input");
    NORVIK_DeleteAllElements(hInput, "Vexa");
    const std::string strDocument = MakeFiftyPageDocument();
    CVexaSubData document;
    document.m_rtfText.AppendCopy(strDocument.data(), static_cast<int>(strDocument.size()));
    // Marks the document as having content before it is written.
    document.m_bEmpty = 0;
    document.WriteXml(NORVIK_AddChildElement(hInput, "Vexa"), 0);
    NORVIK_SaveDocAs(hSource, strPos);
    NORVIK_CloseDoc(hSource);

    // The earlier values of both settings are read here and written back at the end.
    CRegSettings::BuildGlobal();
    int nVexaBefore = 0, nAlwaysBefore = 0;
    g_RegSettings.GetInt("", "bVexa", &nVexaBefore, 0);
    g_RegSettings.GetInt("", "bAlwaysVexaTab", &nAlwaysBefore, 0);
    CWnd frame;
    frame.CreateEx(0, "STATIC", "Kalvon 2005", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 960, 640, NULL, 0);
    const int hWindowDoc = NORVIK_OpenDoc(strPos);
    const auto openAndDelete = [&] {
        CWnd* pMade = reinterpret_cast<CWnd*>(m_pEntry->CallCreateInputDlg(&frame));
        m_pEntry->CallSetData(pMade, hWindowDoc);
        delete pMade;
    };
    // With this setting on, the dialog opens on the editor's tab for the timings of the opening.
    g_RegSettings.SetInt("", "bAlwaysVexaTab", 1);
    // An untimed check that the dialog can be made at all. The timings below make their own
    // dialogs.
    CWnd* pDlg = reinterpret_cast<CWnd*>(m_pEntry->CallCreateInputDlg(&frame));
    const bool bMade = pDlg != NULL;
    if (!bMade)
        printf("The input dialog cannot be made.\n");
    else {
        delete pDlg;
        // The floor this platform sets (the text streamed once into a bare rich-edit control),
        // the dialog without the editor and the dialog on the editor's tab, in turn.
        const std::vector<BenchFigures> opening = BenchTimeInTurn(
            9, { [&] { StreamIntoBareControl(frame.m_hWnd, strDocument); },
                 [&] {
                     // The setting is written inside each timed run because the three measurements
                     // alternate. The dialog with the editor would otherwise leave it on for the
                     // next run without it.
                     g_RegSettings.SetInt("", "bVexa", 0);
                     openAndDelete();
                 },
                 [&] {
                     g_RegSettings.SetInt("", "bVexa", 1);
                     openAndDelete();
                 } });
        // The figures come back in the order of the three measurements given.
        const BenchFigures& floor = opening[0];
        const BenchFigures& without = opening[1];
        BenchPrint("The 50-page document streamed once into a bare rich-edit control (floor)", floor);
        BenchPrint("CreateInputDlg and SetData of the same position without the editor", without);
        char szGoal[160];
        // For example, a median of 120 ms without the editor and a floor of 40 ms give a goal of
        // 120 + 1.3 × 40 = 172 ms.
        sprintf(szGoal, "   (goal: < %.0f ms, without the editor + 1.3 x the floor)",
                without.dMedian + 1.3 * floor.dMedian);
        BenchPrint("CreateInputDlg and SetData on the editor's tab with a 50-page document", opening[2], szGoal);
        // The switch to the editor's tab from the geometry, as a click does: the first showing
        // of the editor in a new dialog, and the return to an editor that was shown already.
        g_RegSettings.SetInt("", "bAlwaysVexaTab", 0);
        const int kTabControl = 19064;
        std::vector<double> first, back;
        // Five fresh dialogs, each giving one first showing of the editor and one return to it.
        for (int i = 0; i < 5; ++i) {
            CWnd* pMade = reinterpret_cast<CWnd*>(m_pEntry->CallCreateInputDlg(&frame));
            m_pEntry->CallSetData(pMade, hWindowDoc);
            const HWND hTab = ::GetDlgItem(pMade->m_hWnd, kTabControl);
            // One notice per dialog, reused by every select call.
            NMHDR nm = { hTab, static_cast<UINT_PTR>(kTabControl), static_cast<UINT>(TCN_SELCHANGE) };
            const auto select = [&](int nTab) {
                const double t0 = BenchSeconds();
                ::SendMessageA(hTab, TCM_SETCURSEL, nTab, 0);
                ::SendMessageA(pMade->m_hWnd, WM_NOTIFY, kTabControl, reinterpret_cast<LPARAM>(&nm));
                return (BenchSeconds() - t0) * 1000.0;
            };
            // Page 2 is selected untimed to leave the editor's page 0. The next timed selection of
            // page 0 is the first showing; the second pair times the return.
            select(2);
            first.push_back(select(0));
            select(2);
            back.push_back(select(0));
            delete pMade;
        }
        // Sorted so that the front is the best of the five and index 2 is the median.
        std::sort(first.begin(), first.end());
        std::sort(back.begin(), back.end());
        BenchPrint("Switch to the editor's tab with the 50-page document", { first.front(), first[first.size() / 2] },
                   "   (goal: < 100 ms)");
        BenchPrint("Switch back to the editor's tab shown before", { back.front(), back[back.size() / 2] },
                   "   (goal: < 50 ms)");
    }
    // "SilentCalc" with the document against the same position without it and against the
    // calculation of the document's formulas alone.
    const CString strBare = m_strWork + "\\OhneText.kvx";
    {
        // OhneText.kvx is Vortext.kvx without its document. The two positions differ only in that.
        const int hBare = NORVIK_OpenDoc(strPos);
        NORVIK_DeleteAllElements(NORVIK_FindFirstChild(NORVIK_GetRootElement(hBare), "input"), "Vexa");
        NORVIK_SaveDocAs(hBare, strBare);
        NORVIK_CloseDoc(hBare);
    }
    const auto silentCalc = [&](const CString& strPath) {
        const int hDoc = NORVIK_OpenDoc(strPath);
        m_pEntry->CallSilentCalc(hDoc);
        NORVIK_CloseDoc(hDoc);
    };
    // On for all three calculation timings, so only the presence of the document differs.
    g_RegSettings.SetInt("", "bVexa", 1);
    const std::vector<BenchFigures> calculation = BenchTimeInTurn(
        9, { [&] {
                // The document's text is copied into a buffer and only its formulas are evaluated,
                // without any position around them.
                CRtfStreamBuffer buffer;
                buffer.AppendCopy(strDocument.data(), static_cast<int>(strDocument.size()));
                CTRXParser parser;
                CFormulaList formulas;
                EvaluateFormulas(buffer, kVexaFormulaColour, formulas, 0, NULL, &parser, NULL);
            },
             [&] { silentCalc(strBare); }, [&] { silentCalc(strPos); } });
    const BenchFigures& calcAlone = calculation[0];
    const BenchFigures& bare = calculation[1];
    BenchPrint("The 50-page document's formulas calculated alone", calcAlone);
    BenchPrint("SilentCalc of the position without its document", bare);
    char szCalcGoal[160];
    sprintf(szCalcGoal, "   (goal: < %.0f ms, without the document + 1.2 x its calculation)",
            bare.dMedian + 1.2 * calcAlone.dMedian);
    BenchPrint("SilentCalc of the position with the 50-page document", calculation[2], szCalcGoal);

    NORVIK_CloseDoc(hWindowDoc);
    frame.DestroyWindow();
    // Both settings are restored before the global settings object is destroyed, since they are
    // written through it.
    g_RegSettings.SetInt("", "bVexa", nVexaBefore);
    g_RegSettings.SetInt("", "bAlwaysVexaTab", nAlwaysBefore);
    CRegSettings::DestroyGlobal();
    return bMade;
}
