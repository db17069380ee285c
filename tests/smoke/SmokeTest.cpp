// The tool chain end to end: a dialog template with German texts, the registry, and the test
// program's own desktop.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "SmokeTest.h"

namespace {

INT_PTR CALLBACK SmokeDlgProc(HWND, UINT msg, WPARAM, LPARAM)
{
    return msg == WM_INITDIALOG;
}

std::string ItemText(HWND dlg, int id)
{
    char buf[256] = "";
    GetDlgItemTextA(dlg, id, buf, sizeof buf);
    return buf;
}

}  // namespace

TEST(SmokeTest, DialogFromTemplateKeepsGermanTexts)
{
    HWND dlg = CreateDialogParamA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDD_SMOKE), NULL,
                                  SmokeDlgProc, 0);
    ASSERT_NE(nullptr, dlg) << "error " << GetLastError();

    char caption[256] = "";
    GetWindowTextA(dlg, caption, sizeof caption);
    // Literals are Windows-1252: "Ü" is one byte 0xDC, "–" is 0x96.
    EXPECT_EQ(std::string("Bohrpfahl \x96 \xDC" "bersicht"), caption);
    EXPECT_EQ(std::string("Größe der Lasten (kN/m²):"), ItemText(dlg, IDC_SMOKE_LABEL));
    EXPECT_EQ(std::string("Gr\xF6\xDF" "e der Lasten (kN/m\xB2):"), ItemText(dlg, IDC_SMOKE_LABEL));
    EXPECT_EQ(std::string("Schließen"), ItemText(dlg, IDOK));

    SetDlgItemTextA(dlg, IDC_SMOKE_EDIT, "Mantelreibung äöüß");
    EXPECT_EQ(std::string("Mantelreibung äöüß"), ItemText(dlg, IDC_SMOKE_EDIT));

    EXPECT_TRUE(DestroyWindow(dlg));
}

TEST(SmokeTest, RegistryWriteReadDelete)
{
    const char* const kKey = "Software\\TRX\\SmokeTest";
    HKEY key = NULL;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, NULL, 0, KEY_ALL_ACCESS,
                                             NULL, &key, NULL));
    const char value[] = "Bodenschicht Auffüllung";
    ASSERT_EQ(ERROR_SUCCESS, RegSetValueExA(key, "Text", 0, REG_SZ,
                                            reinterpret_cast<const BYTE*>(value), sizeof value));
    RegCloseKey(key);

    char buf[64] = "";
    DWORD size = sizeof buf;
    DWORD type = 0;
    ASSERT_EQ(ERROR_SUCCESS, RegGetValueA(HKEY_CURRENT_USER, kKey, "Text", RRF_RT_REG_SZ, &type,
                                          buf, &size));
    EXPECT_EQ(std::string(value), buf);
    EXPECT_EQ(sizeof value, size);

    EXPECT_EQ(ERROR_SUCCESS, RegDeleteKeyA(HKEY_CURRENT_USER, kKey));
    HKEY gone = NULL;
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, KEY_READ, &gone));
}

namespace {

std::string DesktopName(HDESK hDesktop)
{
    char szName[128] = "";
    DWORD cb = 0;
    GetUserObjectInformationA(hDesktop, UOI_NAME, szName, sizeof szName - 1, &cb);
    return szName;
}

DWORD WINAPI NoteDesktop(LPVOID pParam)
{
    *static_cast<std::string*>(pParam) = DesktopName(GetThreadDesktop(GetCurrentThreadId()));
    return 0;
}

}  // namespace

// Test programs run side by side on one display: each one's windows, those of threads a test
// starts included, lie on a desktop of the program's own, of the default desktop's size, where
// no window of another program takes the focus.
TEST(SmokeTest, TheProgramAndItsThreadsHaveADesktopOfTheirOwn)
{
    EXPECT_EQ("trx-smoke_tests", DesktopName(GetThreadDesktop(GetCurrentThreadId())));
    std::string strThread;
    HANDLE hThread = CreateThread(NULL, 0, &NoteDesktop, &strThread, 0, NULL);
    ASSERT_NE(nullptr, hThread);
    WaitForSingleObject(hThread, INFINITE);
    CloseHandle(hThread);
    EXPECT_EQ("trx-smoke_tests", strThread);

    char szSize[64] = "";
    DWORD cb = sizeof szSize;
    ASSERT_EQ(ERROR_SUCCESS, RegGetValueA(HKEY_CURRENT_USER, "Software\\Wine\\Explorer\\Desktops", "Default",
                                          RRF_RT_REG_SZ, NULL, szSize, &cb));
    EXPECT_EQ(std::string(szSize), std::to_string(GetSystemMetrics(SM_CXSCREEN)) + "x" +
                                       std::to_string(GetSystemMetrics(SM_CYSCREEN)));
}
