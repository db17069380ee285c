// kostrin.exe (material editor) and Sektar2.exe (cross-section editor): started by full path with
// the callers' command lines, paths with blanks, what they log and show.
#include <CTestFolder.h>
#include <CWindowPicture.h>

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "ProgramsTestSupport.h"
#include "HangGuard.h"

namespace {

bool Contains(const std::string& str, const std::string& strPart)
{
    return str.find(strPart) != std::string::npos;
}

// Points the user profile folder at a test folder while it lives, as a user's setting would.
class CUserProfileFolder
{
public:
    explicit CUserProfileFolder(const std::string& strFolder)
    {
        // Creates the key if it is missing, then saves any earlier userProfil value before
        // overwriting it, so the destructor can put it back.
        RegCreateKeyExA(HKEY_CURRENT_USER, "software\\TRX\\RuzedODI", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &m_hKey,
                        nullptr);
        // The earlier value is read into a MAX_PATH buffer and dwSize counts bytes; a longer value
        // makes the query fail, and it is then treated as absent.
        char szOld[MAX_PATH] = "";
        DWORD dwSize = sizeof szOld;
        m_bHadValue = RegQueryValueExA(m_hKey, "userProfil", nullptr, nullptr, reinterpret_cast<BYTE*>(szOld), &dwSize)
                      == ERROR_SUCCESS;
        m_strOld = m_bHadValue ? szOld : "";
        // The size is strFolder.size() + 1 so that the REG_SZ value is stored with its terminating
        // zero.
        RegSetValueExA(m_hKey, "userProfil", 0, REG_SZ, reinterpret_cast<const BYTE*>(strFolder.c_str()),
                       static_cast<DWORD>(strFolder.size() + 1));
    }
    // Restores the setting as it was before: the old string if there was one, otherwise the value
    // is deleted, so later tests see no leftover profile folder.
    ~CUserProfileFolder()
    {
        if (m_bHadValue)
            RegSetValueExA(m_hKey, "userProfil", 0, REG_SZ, reinterpret_cast<const BYTE*>(m_strOld.c_str()),
                           static_cast<DWORD>(m_strOld.size() + 1));
        else
            RegDeleteValueA(m_hKey, "userProfil");
        RegCloseKey(m_hKey);
    }
    // Copying is blocked because each copy would restore and close the same key handle.
    CUserProfileFolder(const CUserProfileFolder&) = delete;
    CUserProfileFolder& operator=(const CUserProfileFolder&) = delete;

private:
    HKEY m_hKey = nullptr;
    bool m_bHadValue = false;
    std::string m_strOld;
};

// This user database holds one object with three Eigenschaft elements, which is why the first
// kostrin case expects "3 Eigenschaften" and the "(Benutzerdatenbank)" tag.
const char* const kUserMaterials =
    "<?xml version=\"1.0\" encoding=\"windows-1252\"?><root><Kategorie Name=\"Beton\">"
    "<Unterkategorie Name=\"Normalbeton\"><Norm Name=\"EC2 NA (DE)\"><Objekt Name=\"C25/30 (Brücke)\" default=\"0\">"
    "<Eigenschaft Name=\"charakteristische Zylinderdruckfestigkeit\" Kurzname=\"fck\" Wert01=\"25\" Formel=\"\" "
    "Einheit=\"N/mm²\"/><Eigenschaft Name=\"Bemessungswert der Betondruckfestigkeit\" Kurzname=\"fcd\" "
    "Wert01=\"14.1667\" Formel=\"0.85*fck/1.5\" Einheit=\"N/mm²\"/>"
    "<Eigenschaft Name=\"Elastizitätsmodul\" Kurzname=\"Ecm\" Wert01=\"31000\" Formel=\"\" Einheit=\"N/mm²\"/>"
    "</Objekt></Norm></Unterkategorie></Kategorie></root>";

// Polls every 50 ms for up to kHangGuardMs / 50 rounds, about kHangGuardMs in all. It stops once
// the window exists and is visible. If the window is found but never shown, that handle is still
// returned, and the result is null only when no window of that class appeared.
HWND WaitForWindow(const char* pszClass)
{
    HWND hWnd = nullptr;
    for (DWORD i = 0; i < kHangGuardMs / 50 && (hWnd == nullptr || !IsWindowVisible(hWnd)); ++i) {
        Sleep(50);
        hWnd = FindWindowA(pszClass, nullptr);
    }
    return hWnd;
}

TEST(CatalogueProgramsTest, KostrinLogsTheObjectItWasStartedFor)
{
    CTestFolder folder;
    folder.WriteFile("Benutzer Daten\\user.material.dat", kUserMaterials);
    // Points the profile folder at "Benutzer Daten", so kostrin finds user.material.dat there as
    // its user database.
    CUserProfileFolder profile(folder.Path("Benutzer Daten"));
    const std::string strLog = folder.Path("kostrin.log");
    struct Case
    {
        const char* pszArguments;
        DWORD dwExitCode;
        const char* pszLogged;
    };
    // Exit codes by case: an object from the user database gives 0; with trxMode the standard
    // database, read-only, gives 0; an unknown object gives 1; a call without norm and objekt
    // gives 2 and the usage line.
    const Case cases[] = {
        { "kat=\"Beton\" ukat=\"Normalbeton\" norm=\"EC2 NA (DE)\" objekt=\"C25/30 (Brücke)\"", 0,
          "Beton / Normalbeton / EC2 NA (DE) / C25/30 (Brücke) (Benutzerdatenbank): 3 Eigenschaften" },
        { "kat=\"Stahl\" ukat=\"Betonstahl\" norm=\"EC2\" objekt=\"B500B\" trxMode", 0,
          "Stahl / Betonstahl / EC2 / B500B (Standarddatenbank, nur lesen): 2 Eigenschaften" },
        { "kat=\"Beton\" ukat=\"Normalbeton\" norm=\"EC2\" objekt=\"C99/105\"", 1,
          "\"Beton / Normalbeton / EC2 / C99/105\" wurde in den Materialdatenbanken nicht gefunden." },
        { "kat=\"Beton\" ukat=\"Normalbeton\"", 2, "Aufruf: kostrin" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszArguments);
        // Every case writes to the same log, and the checks only look for substrings, so lines
        // left by earlier cases do not get in the way.
        CProgramRun run("kostrin.exe", c.pszArguments, strLog);
        EXPECT_EQ(c.dwExitCode, run.Wait());
        const std::string strLogged = CTestFolder::ReadFile(strLog);
        // The program must log its command line exactly as it was started, followed by a newline.
        EXPECT_TRUE(Contains(strLogged, "kostrin.exe: " + run.CommandLine() + "\n")) << strLogged;
        EXPECT_TRUE(Contains(strLogged, std::string("kostrin.exe: ") + c.pszLogged)) << strLogged;
    }
    // After all four runs, the user database must be byte for byte what was written, because
    // kostrin only reads it.
    EXPECT_EQ(kUserMaterials, CTestFolder::ReadFile(folder.Path("Benutzer Daten\\user.material.dat")))
        << "only looked at";
}

TEST(CatalogueProgramsTest, KostrinShowsThePropertiesInItsWindow)
{
    CTestFolder folder;
    folder.WriteFile("Benutzer Daten\\user.material.dat", kUserMaterials);
    CUserProfileFolder profile(folder.Path("Benutzer Daten"));
    CProgramRun run("kostrin.exe", "kat=\"Beton\" ukat=\"Normalbeton\" norm=\"EC2 NA (DE)\" objekt=\"C25/30 (Brücke)\"",
                    folder.Path("kostrin.log"), nullptr, true);
    HWND hWnd = WaitForWindow("TrxKostrin");
    ASSERT_NE(nullptr, hWnd);
    char szTitle[200] = "";
    GetWindowTextA(hWnd, szTitle, sizeof szTitle);
    // The title joins the four arguments with " / " after the editor's name.
    EXPECT_STREQ("Materialeditor - Beton / Normalbeton / EC2 NA (DE) / C25/30 (Brücke)", szTitle);
    // The short pause lets the window finish drawing before the picture is saved.
    Sleep(300);
    EXPECT_TRUE(CWindowPicture::SavePng(hWnd, "kostrin.png"));
    // Closing through WM_CLOSE is the normal user path, which is expected to end with exit code 0.
    PostMessageA(hWnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(0u, run.Wait());
}

TEST(CatalogueProgramsTest, SektarLogsTheDatabaseItWasStartedWith)
{
    CTestFolder folder;
    // One project inside "Eigene Profile" plus the nested "Stützen" folder gives the expected "1
    // Profile in 2 Ordnern".
    folder.WriteFile("Benutzer Profile\\userProfil.vfx",
                     "<?xml version=\"1.0\" encoding=\"windows-1252\"?><root format=\"DORN-VFX\" version=\"1\">"
                     "<folder name=\"Eigene Profile\">"
                     "<project name=\"Träger 1\" kind=\"rolledI\" h=\"20\" b=\"10\" tw=\"0.56\" tf=\"0.85\" r=\"1.2\"/>"
                     "<folder name=\"Stützen\"/></folder></root>");
    const std::string strLog = folder.Path("sektar.log");
    struct Case
    {
        std::string strPath;
        DWORD dwExitCode;
        const char* pszLogged;
    };
    const Case cases[] = {
        { folder.Path("Benutzer Profile\\userProfil.vfx"), 0, "\": 1 Profile in 2 Ordnern." },
        { folder.Path("Benutzer Profile\\fehlt.vfx"), 1, "\" kann nicht geöffnet werden." },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.strPath);
        // The path contains a blank ("Benutzer Profile"), so it is passed in quotes.
        CProgramRun run("Sektar2.exe", "\"" + c.strPath + "\"", strLog);
        EXPECT_EQ(c.dwExitCode, run.Wait());
        const std::string strLogged = CTestFolder::ReadFile(strLog);
        // The program is started by its full install path, in quotes, followed by the quoted
        // argument.
        EXPECT_TRUE(Contains(run.CommandLine(), "\\install\\prog\\Sektar2.exe\" \"")) << "full program path";
        EXPECT_TRUE(Contains(strLogged, "Sektar2.exe: " + run.CommandLine() + "\n")) << strLogged;
        // Each expected message starts with the closing quote, so the log must show the path in
        // quotes right before the message.
        EXPECT_TRUE(Contains(strLogged, c.strPath + c.pszLogged)) << strLogged;
    }
    // Without an argument Sektar2 exits with 1.
    CProgramRun bare("Sektar2.exe", "", strLog);
    EXPECT_EQ(1u, bare.Wait());
}

TEST(CatalogueProgramsTest, SektarShowsTheDatabaseInItsWindow)
{
    CTestFolder folder;
    // The database is given by a path derived from the program's own location, with no test folder
    // around it.
    CProgramRun run("Sektar2.exe", "\"" + CProgramRun::ProgramPath("..\\profil.vfx") + "\"", folder.Path("sektar.log"),
                    nullptr, true);
    HWND hWnd = WaitForWindow("TrxSektar");
    ASSERT_NE(nullptr, hWnd);
    Sleep(300);
    EXPECT_TRUE(CWindowPicture::SavePng(hWnd, "sektar2.png"));
    PostMessageA(hWnd, WM_CLOSE, 0, 0);
    EXPECT_EQ(0u, run.Wait());
}

}  // namespace
