// Plays the user of the host's window from outside its process, for the test of scripts/run.sh:
//   RunScriptDriver saveas <path>
// closes the window, chooses "Speichern unter ..." in the question that follows a failed save
// and saves the position under the path in the file dialog. Exit code 0 when every step was
// taken, 1 (with the step on the error output) when a window did not come within a minute.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace {

const char* const kFrameTitle = "Kalvon 2005 - ";
const char* const kCannotSave = "kann nicht gespeichert werden";
const DWORD kWaitMs = 60000;
const DWORD kMessageBoxTextId = 0xFFFF;

HWND WaitFor(const char* pszWhat, const std::function<HWND()>& find)
{
    const DWORD dwStart = GetTickCount();
    for (;;) {
        const HWND hWnd = find();
        if (hWnd != NULL)
            return hWnd;
        if (GetTickCount() - dwStart > kWaitMs) {
            fprintf(stderr, "RunScriptDriver: no %s within a minute\n", pszWhat);
            return NULL;
        }
        Sleep(100);
    }
}

std::string TextOf(HWND hWnd)
{
    char szText[2048] = "";
    // WM_GETTEXT reaches into the other process; GetWindowText would not for its controls.
    SendMessageTimeoutA(hWnd, WM_GETTEXT, sizeof szText, reinterpret_cast<LPARAM>(szText), SMTO_ABORTIFHUNG, 5000,
                        NULL);
    return szText;
}

std::string ClassOf(HWND hWnd)
{
    char szClass[64] = "";
    GetClassNameA(hWnd, szClass, sizeof szClass);
    return szClass;
}

// The first visible top-level window of the process for which the test holds.
HWND FindTopLevel(DWORD dwProcess, const std::function<bool(HWND)>& test)
{
    struct Search
    {
        DWORD dwProcess;
        const std::function<bool(HWND)>* pTest;
        HWND hFound;
    } search = { dwProcess, &test, NULL };
    EnumWindows(
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            Search* pSearch = reinterpret_cast<Search*>(lParam);
            DWORD dwProcess = 0;
            GetWindowThreadProcessId(hWnd, &dwProcess);
            if (!IsWindowVisible(hWnd) || (pSearch->dwProcess != 0 && dwProcess != pSearch->dwProcess) ||
                !(*pSearch->pTest)(hWnd))
                return TRUE;
            pSearch->hFound = hWnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.hFound;
}

// The first visible edit control among the window's descendants (the file dialog's name field,
// also inside its combo box).
HWND FindEdit(HWND hParent)
{
    HWND hFound = NULL;
    EnumChildWindows(
        hParent,
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            if (!IsWindowVisible(hWnd) || ClassOf(hWnd) != "Edit")
                return TRUE;
            *reinterpret_cast<HWND*>(lParam) = hWnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&hFound));
    return hFound;
}

int SaveAs(const std::string& strPath)
{
    const HWND hFrame = WaitFor("host window", [] {
        return FindTopLevel(0, [](HWND hWnd) { return TextOf(hWnd).compare(0, strlen(kFrameTitle), kFrameTitle) == 0; });
    });
    if (hFrame == NULL)
        return 1;
    DWORD dwHost = 0;
    GetWindowThreadProcessId(hFrame, &dwHost);
    // Closed once the host takes input: its window is enabled when no dialog of the start holds it.
    if (WaitFor("enabled host window", [hFrame] { return IsWindowEnabled(hFrame) ? hFrame : NULL; }) == NULL)
        return 1;
    PostMessageA(hFrame, WM_CLOSE, 0, 0);

    const HWND hQuestion = WaitFor("question after the failed save", [dwHost] {
        return FindTopLevel(dwHost, [](HWND hWnd) {
            const HWND hText = GetDlgItem(hWnd, kMessageBoxTextId);
            return ClassOf(hWnd) == "#32770" && hText != NULL && TextOf(hText).find(kCannotSave) != std::string::npos;
        });
    });
    if (hQuestion == NULL)
        return 1;
    printf("Question: %s\n", TextOf(GetDlgItem(hQuestion, kMessageBoxTextId)).c_str());
    // "Speichern unter ..." is the box's Yes button.
    PostMessageA(hQuestion, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hQuestion, IDYES)));

    HWND hName = NULL;
    const HWND hDialog = WaitFor("file dialog", [dwHost, hQuestion, &hName] {
        return FindTopLevel(dwHost, [hQuestion, &hName](HWND hWnd) {
            if (hWnd == hQuestion || ClassOf(hWnd) != "#32770")
                return false;
            hName = FindEdit(hWnd);
            return hName != NULL;
        });
    });
    if (hDialog == NULL)
        return 1;
    SendMessageA(hName, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(strPath.c_str()));
    printf("File dialog \"%s\": %s\n", TextOf(hDialog).c_str(), TextOf(hName).c_str());
    PostMessageA(hDialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hDialog, IDOK)));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && strcmp(argv[1], "saveas") == 0)
        return SaveAs(argv[2]);
    fprintf(stderr, "Usage: RunScriptDriver saveas <path>\n");
    return 2;
}
