// Runs a test program's GoogleTest cases under Wine.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

HDESK g_hOwnDesktop = nullptr;

// Moves the program onto a desktop of its own before it makes a window. The test programs run
// side by side in one prefix and on one display, and the foreground window belongs to the
// desktop: a window that another test program shows would take the activation, and with it
// the keyboard focus and the mouse capture, from the window a test types into or clicks. The
// desktop gets the size of the default one (Wine makes a desktop a virtual one of the size
// registered for its name); programs that a test starts share it. Its window is made here:
// Wine starts the process that keeps it from the first program to ask for it, and that process
// would keep the output handles of a program that a test starts with its output in a file.
void UseOwnDesktop()
{
    char szPath[MAX_PATH] = "";
    ::GetModuleFileNameA(nullptr, szPath, MAX_PATH);
    std::string strName = szPath;
    strName = strName.substr(strName.find_last_of("\\/") + 1);
    strName = "trx-" + strName.substr(0, strName.rfind('.'));

    HKEY hKey = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Wine\\Explorer\\Desktops", 0, nullptr, 0,
                          KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &hKey, nullptr) == ERROR_SUCCESS) {
        char szSize[64] = "1280x1024";
        DWORD cb = sizeof szSize - 1;
        DWORD dwType = 0;
        if (::RegQueryValueExA(hKey, "Default", nullptr, &dwType, reinterpret_cast<BYTE*>(szSize), &cb) !=
                ERROR_SUCCESS ||
            dwType != REG_SZ)
            std::strcpy(szSize, "1280x1024");
        szSize[sizeof szSize - 1] = '\0';
        ::RegSetValueExA(hKey, strName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(szSize),
                         static_cast<DWORD>(std::strlen(szSize) + 1));
        ::RegCloseKey(hKey);
    }
    HDESK hDesktop = ::CreateDesktopA(strName.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    if (hDesktop == nullptr || !::SetThreadDesktop(hDesktop)) {
        std::fprintf(stderr, "No desktop of its own (%lu): windows of other programs may take the focus.\n",
                     ::GetLastError());
        return;
    }
    g_hOwnDesktop = hDesktop;
    ::GetDesktopWindow();
}

// A new thread starts on the desktop the program started on: one that a test starts (a user
// clicking, a box to answer) goes to the program's own desktop too, before it can make a window.
void NTAPI MoveNewThreadToOwnDesktop(PVOID, DWORD dwReason, PVOID)
{
    if (dwReason == DLL_THREAD_ATTACH && g_hOwnDesktop != nullptr)
        ::SetThreadDesktop(g_hOwnDesktop);
}

// The text of a message box of this program (its caption and text), or "" when the window is none.
std::string MessageBoxText(HWND hWnd)
{
    DWORD dwProcess = 0;
    ::GetWindowThreadProcessId(hWnd, &dwProcess);
    char szClass[16] = "";
    if (dwProcess != ::GetCurrentProcessId() || !::IsWindowVisible(hWnd) ||
        !::GetClassNameA(hWnd, szClass, sizeof szClass) || std::strcmp(szClass, "#32770") != 0)
        return std::string();
    const HWND hText = ::GetDlgItem(hWnd, 0xFFFF);   // the text of a message box
    if (hText == nullptr)
        return std::string();
    char szCaption[256] = "";
    char szText[2048] = "";
    ::GetWindowTextA(hWnd, szCaption, sizeof szCaption);
    ::GetWindowTextA(hText, szText, sizeof szText);
    return std::string(szCaption) + ": " + szText;
}

// A message box that nobody answers would hold the program until CTest ends it, saying nothing:
// one that stays three minutes ends the program with its text and the test that showed it.
DWORD WINAPI WatchMessageBoxes(LPVOID)
{
    const DWORD kLimitMs = 180000;
    HWND hSeen = nullptr;
    DWORD dwSince = 0;
    for (;;) {
        ::Sleep(2000);
        struct SFound
        {
            HWND hWnd;
            std::string strText;
        } found = { nullptr, std::string() };
        ::EnumWindows(
            [](HWND hWnd, LPARAM lParam) -> BOOL {
                SFound& f = *reinterpret_cast<SFound*>(lParam);
                f.strText = MessageBoxText(hWnd);
                if (f.strText.empty())
                    return TRUE;
                f.hWnd = hWnd;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&found));
        if (found.hWnd != hSeen) {
            hSeen = found.hWnd;
            dwSince = ::GetTickCount();
            continue;
        }
        if (hSeen == nullptr || ::GetTickCount() - dwSince < kLimitMs)
            continue;
        const testing::TestInfo* pTest = testing::UnitTest::GetInstance()->current_test_info();
        std::fprintf(stdout, "\nA message box waits unanswered in %s.%s: %s\n", pTest ? pTest->test_suite_name() : "?",
                     pTest ? pTest->name() : "?", found.strText.c_str());
        std::fflush(stdout);
        ::TerminateProcess(::GetCurrentProcess(), 3);
    }
}

}  // namespace

// Called by the loader for every thread that starts (a callback of the program's thread-local data).
__attribute__((section(".CRT$XLB"), used)) PIMAGE_TLS_CALLBACK g_pfnMoveNewThread = &MoveNewThreadToOwnDesktop;

int main(int argc, char** argv)
{
    // Every text of the system is Windows-1252; under another code page the results would
    // be wrong in ways the tests cannot tell apart from faults.
    if (GetACP() != 1252) {
        std::fprintf(stderr, "The tests need the ANSI code page 1252, not %u (under Wine: LC_ALL=C.UTF-8).\n",
                     GetACP());
        return 1;
    }
    // A failing test must report, not wait in a system error box.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    UseOwnDesktop();
    testing::InitGoogleTest(&argc, argv);
    if (HANDLE hWatch = ::CreateThread(nullptr, 0, &WatchMessageBoxes, nullptr, 0, nullptr))
        ::CloseHandle(hWatch);
    return RUN_ALL_TESTS();
}
