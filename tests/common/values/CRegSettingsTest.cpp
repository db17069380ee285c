// Settings object: start-up against a prepared registry and project-centre file, typed
// options, registry placeholders, project paths. Writes HKEY_CURRENT_USER\software\TRX.
#include "CRegSettings.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CFullVolume.h"
#include "CMessageBoxRecorder.h"
#include "CTestFolder.h"
#include "LinuxPrograms.h"
#include "SystemFolders.h"
#include "TestClock.h"

namespace {

// The three product keys the settings object reads and creates, plus one extra key for tests with
// another base key; SetUp and TearDown delete all four.
const char* const kCommonKey = "software\\TRX\\RuzedODI";
const char* const kBaseKey = "software\\TRX\\Kalvon2005";
const char* const kQuarnelKey = "software\\TRX\\Quarnel";
const char* const kTestKey = "software\\TRX-Tests";

void SetText(const char* pszKey, const char* pszName, const char* pszValue)
{
    // RegSetKeyValueA creates missing keys along the way, so values can be seeded on a fresh
    // profile; the size includes the terminating null.
    ASSERT_EQ(ERROR_SUCCESS, RegSetKeyValueA(HKEY_CURRENT_USER, pszKey, pszName, REG_SZ, pszValue,
                                             static_cast<DWORD>(strlen(pszValue) + 1)));
}

void SetNumber(const char* pszKey, const char* pszName, DWORD dwValue)
{
    ASSERT_EQ(ERROR_SUCCESS, RegSetKeyValueA(HKEY_CURRENT_USER, pszKey, pszName, REG_DWORD, &dwValue, sizeof(dwValue)));
}

// The stored value as "type:text", or "missing".
std::string Stored(const char* pszKey, const char* pszName)
{
    // One byte of the buffer is held back so that a full REG_SZ still ends in a null.
    char buf[512] = {};
    DWORD dwType = 0;
    DWORD dwSize = sizeof(buf) - 1;
    if (RegGetValueA(HKEY_CURRENT_USER, pszKey, pszName, RRF_RT_ANY, &dwType, buf, &dwSize) != ERROR_SUCCESS)
        return "missing";
    // A REG_DWORD shows as its number and anything else as text, e.g. "dword:5" or "sz:0".
    if (dwType == REG_DWORD)
        return "dword:" + std::to_string(*reinterpret_cast<DWORD*>(buf));
    return "sz:" + std::string(buf);
}

bool KeyExists(const char* pszKey)
{
    HKEY hKey = NULL;
    // Opens for reading only, so checking never creates the key.
    if (RegOpenKeyExA(HKEY_CURRENT_USER, pszKey, 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return false;
    RegCloseKey(hKey);
    return true;
}

std::string ExeFolder()
{
    char szExe[MAX_PATH] = {};
    GetModuleFileNameA(NULL, szExe, MAX_PATH);
    std::string exe(szExe);
    // Folder of the running test program, without a trailing backslash.
    return exe.substr(0, exe.rfind('\\'));
}

// A fresh user profile (no settings keys) and a fixture installation folder.
class CRegSettingsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Keys left by an earlier aborted run are removed before each test.
        RemoveKeys();
        m_folder.MakeFolder("prog");
        m_folder.MakeFolder("pi");
        // The program folder points into the fixture folder; the startup.log the tests read lies
        // in the folder above it.
        SetProgDirOverride(m_folder.Path("prog").c_str());
        // A fixed clock gives the trace the same time stamps on every run, so whole logs can be
        // compared.
        CTraceFile::SetClock(FixedClock);
    }

    void TearDown() override
    {
        // Undone in reverse order of SetUp.
        CTraceFile::SetClock(nullptr);
        SetProgDirOverride(nullptr);
        RemoveKeys();
    }

    static void RemoveKeys()
    {
        // Results are not checked, so keys that are absent simply stay absent.
        for (const char* pszKey : { kCommonKey, kBaseKey, kQuarnelKey, kTestKey })
            RegDeleteTreeA(HKEY_CURRENT_USER, pszKey);
        RegDeleteKeyA(HKEY_CURRENT_USER, kCommonKey);
        RegDeleteKeyA(HKEY_CURRENT_USER, kBaseKey);
        RegDeleteKeyA(HKEY_CURRENT_USER, kQuarnelKey);
        RegDeleteKeyA(HKEY_CURRENT_USER, kTestKey);
    }

    std::string StartupLog() const { return CTestFolder::ReadFile(m_folder.Path("startup.log")); }

    CTestFolder m_folder;
    CMessageBoxRecorder m_boxes;
};

TEST_F(CRegSettingsTest, FreshProfileCreatesKeysAndKeepsDefaults)
{
    // Construction alone creates the keys and reads all settings.
    const CRegSettings settings;

    EXPECT_TRUE(KeyExists(kCommonKey));
    EXPECT_TRUE(KeyExists(kBaseKey));
    EXPECT_EQ("C:", settings.m_strProjectDir);
    EXPECT_EQ("software\\TRX\\Kalvon2005", settings.m_strBaseKey);
    EXPECT_EQ("", settings.m_strLastProject);
    EXPECT_EQ("unbekannt", settings.m_strUserName);
    EXPECT_EQ("user.material.dat", settings.m_strUserMatDoc);
    EXPECT_EQ("DIN", settings.m_strDefaultNorm);
    EXPECT_EQ(0, settings.m_projectLRU.GetSize());
    EXPECT_EQ(200, settings.m_nMainSplitterPos);
    EXPECT_EQ(540, settings.m_nLeftSplitterPos);
    EXPECT_EQ(210, settings.m_nLeftTopSplitterPos);
    EXPECT_EQ(0, settings.m_nMainWinRectX2);
    EXPECT_EQ(127u, settings.m_dwDispFlags);
    EXPECT_EQ(0u, settings.m_dwAnimFlag);
    EXPECT_EQ(31u, settings.m_dwPosListCol);
    EXPECT_EQ(0u, settings.m_dwCreatePosWithVText);
    EXPECT_TRUE(settings.m_bShowInfoScreen);
    EXPECT_FALSE(settings.m_bSaveOnDestruction);
    EXPECT_DOUBLE_EQ(2.42, settings.m_dProgVersion);
    // Even on a fresh profile, construction writes the splitter orientation as the text "0".
    EXPECT_EQ("sz:0", Stored(kBaseKey, "bLeftSplitterVertical"));

    // The lister defaults to rtfview.exe next to the running program.
    EXPECT_EQ(CString((ExeFolder() + "\\rtfview.exe").c_str()), settings.m_strLister);
    EXPECT_EQ(GetDataDir() + "\\Standard Vorlage.rtf", settings.m_strVorlage);
    EXPECT_EQ("TRX Software GmbH", settings.m_strCustomer[0]);
    EXPECT_EQ("info@trx-software.de", settings.m_strCustomer[4]);

    // One trace line per start-up stage, each with the fixed time stamp.
    EXPECT_EQ("[07.03.2025 / 09:05:03:0042] CRegSettings():29\r\n"
              "[07.03.2025 / 09:05:03:0042] CRegSettings():50\r\n"
              "[07.03.2025 / 09:05:03:0042] CRegSettings():66\r\n"
              "[07.03.2025 / 09:05:03:0042] CRegSettings():86\r\n"
              "[07.03.2025 / 09:05:03:0042] CRegSettings():121\r\n",
              StartupLog());
    EXPECT_TRUE(CMessageBoxRecorder::Boxes().empty());
}

// The settings keys cannot be made (a volatile parent takes no lasting sub-keys): the object
// keeps its defaults, and the failed write of the splitter orientation goes to the start-up
// trace instead of a message box the loading host would have to answer.
TEST_F(CRegSettingsTest, KeysThatCannotBeMadeAtStartUpGoToTheTrace)
{
    const char* const kSuiteKey = "software\\TRX";
    // The suite key is made anew as volatile; Windows allows no lasting key below a volatile one,
    // so every key the object creates under it fails.
    RegDeleteTreeA(HKEY_CURRENT_USER, kSuiteKey);
    RegDeleteKeyA(HKEY_CURRENT_USER, kSuiteKey);
    HKEY hVolatile = NULL;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, kSuiteKey, 0, NULL, REG_OPTION_VOLATILE,
                                             KEY_ALL_ACCESS, NULL, &hVolatile, NULL));
    RegCloseKey(hVolatile);

    bool bDefaults = false;
    {
        // Scoped so the object is gone before the keys are removed again.
        const CRegSettings settings;
        bDefaults = settings.m_strDefaultNorm == "DIN" && settings.m_nLeftTopSplitterPos == 210 &&
                    settings.m_strUserName == "unbekannt";
    }
    // Checked before cleanup deletes the volatile key.
    const bool bCommonKeyMade = KeyExists(kCommonKey);
    RegDeleteTreeA(HKEY_CURRENT_USER, kSuiteKey);
    RegDeleteKeyA(HKEY_CURRENT_USER, kSuiteKey);

    // If the key could be made, the setup did not take effect and the other checks would prove
    // nothing.
    ASSERT_FALSE(bCommonKeyMade) << "the parent must refuse lasting sub-keys";
    EXPECT_TRUE(bDefaults);
    EXPECT_TRUE(CMessageBoxRecorder::Boxes().empty());
    // The failure line sits between stages 66 and 86 and names the value and key that could not be
    // written.
    EXPECT_EQ("[07.03.2025 / 09:05:03:0042] CRegSettings():29\r\n"
              "[07.03.2025 / 09:05:03:0042] CRegSettings():50\r\n"
              "[07.03.2025 / 09:05:03:0042] CRegSettings():66\r\n"
              "[07.03.2025 / 09:05:03:0042] CRegSettings(): Fehler beim Anlegen des Registry-Schlüssels "
              "'bLeftSplitterVertical' in 'software\\TRX\\Kalvon2005'\r\n"
              "[07.03.2025 / 09:05:03:0042] CRegSettings():86\r\n"
              "[07.03.2025 / 09:05:03:0042] CRegSettings():121\r\n",
              StartupLog());
}

TEST_F(CRegSettingsTest, ReadsPreparedRegistryOutputSettingsAndProjectCentreFile)
{
    SetText(kCommonKey, "ProjectDir", "D:\\Projekte");
    SetText(kCommonKey, "LastProject2005", "D:\\Projekte\\Brücke");
    SetText(kCommonKey, "Name", "Meier");
    SetText(kCommonKey, "usermatdoc", "meine.material.dat");
    SetNumber(kCommonKey, "CreatePosWithVText", 1);
    SetText(kCommonKey, "defaultNorm", "EC");
    // Two null-ended paths; the literal adds its own null, so the data ends in the two nulls
    // REG_MULTI_SZ needs.
    const char lru[] = "D:\\Projekte\\A\0D:\\Projekte\\B\0";
    ASSERT_EQ(ERROR_SUCCESS, RegSetKeyValueA(HKEY_CURRENT_USER, kBaseKey, "projectLRU", REG_MULTI_SZ, lru, sizeof(lru)));
    SetNumber(kBaseKey, "dispFlags", 5);
    SetNumber(kBaseKey, "mainWinRectX1", 10);
    SetNumber(kBaseKey, "mainWinRectY1", 20);
    SetNumber(kBaseKey, "mainWinRectX2", 810);
    SetNumber(kBaseKey, "mainWinRectY2", 620);
    SetNumber(kBaseKey, "mainSplitterPos", 11);
    SetNumber(kBaseKey, "leftSplitterPos", 22);
    SetNumber(kBaseKey, "leftTopSplitterPos", 33);
    SetNumber(kBaseKey, "animFlag", 1);
    SetNumber(kBaseKey, "posListCol", 7);
    // Boolean options are stored as text, "0" meaning off.
    SetText(kBaseKey, "bShowInfoScreen", "0");
    SetText(kQuarnelKey, "Lister", "C:\\Viewer\\zeige.exe");
    SetText(kQuarnelKey, "Customer0", "Ingenieurbüro Beispiel");
    SetText(kQuarnelKey, "Vorlage", "C:\\Vorlagen\\Firma.rtf");
    // The file Orvahall.pi in the pi folder supplies the program version through its root's
    // progVersion attribute.
    m_folder.WriteFile("pi\\Orvahall.pi", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root progVersion=\"2.5\"/>\n");

    const CRegSettings settings;

    EXPECT_EQ("D:\\Projekte", settings.m_strProjectDir);
    EXPECT_EQ("D:\\Projekte\\Brücke", settings.m_strLastProject);
    EXPECT_EQ("Meier", settings.m_strUserName);
    EXPECT_EQ("meine.material.dat", settings.m_strUserMatDoc);
    EXPECT_EQ(1u, settings.m_dwCreatePosWithVText);
    EXPECT_EQ("EC", settings.m_strDefaultNorm);
    ASSERT_EQ(2, settings.m_projectLRU.GetSize());
    EXPECT_EQ("D:\\Projekte\\B", settings.m_projectLRU[1]);
    EXPECT_EQ(5u, settings.m_dwDispFlags);
    EXPECT_EQ(10, settings.m_nMainWinRectX1);
    EXPECT_EQ(620, settings.m_nMainWinRectY2);
    EXPECT_EQ(11, settings.m_nMainSplitterPos);
    EXPECT_EQ(22, settings.m_nLeftSplitterPos);
    EXPECT_EQ(33, settings.m_nLeftTopSplitterPos);
    EXPECT_EQ(1u, settings.m_dwAnimFlag);
    EXPECT_EQ(7u, settings.m_dwPosListCol);
    EXPECT_FALSE(settings.m_bShowInfoScreen);
    // Unlike on a fresh profile, the splitter orientation is not written here.
    EXPECT_EQ("missing", Stored(kBaseKey, "bLeftSplitterVertical"));
    EXPECT_EQ("C:\\Viewer\\zeige.exe", settings.m_strLister);
    EXPECT_EQ("Ingenieurbüro Beispiel", settings.m_strCustomer[0]);
    EXPECT_EQ("Hafenstraße 12", settings.m_strCustomer[1]) << "settings the library lacks keep their default";
    EXPECT_EQ("C:\\Vorlagen\\Firma.rtf", settings.m_strVorlage);
    EXPECT_DOUBLE_EQ(2.5, settings.m_dProgVersion);
}

TEST_F(CRegSettingsTest, EmptyDefaultNormAndProjectCentreWithoutVersion)
{
    // An empty stored norm counts as unset, so the default DIN stays.
    SetText(kCommonKey, "defaultNorm", "");
    // A root without progVersion keeps the default version.
    m_folder.WriteFile("pi\\Orvahall.pi", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root/>\n");
    const CRegSettings settings;
    EXPECT_EQ("DIN", settings.m_strDefaultNorm);
    EXPECT_DOUBLE_EQ(2.42, settings.m_dProgVersion);
}

TEST_F(CRegSettingsTest, TypedOptionsRoundTripAsTexts)
{
    CRegSettings settings;
    struct Case { const char* stored; int intValue; double doubleValue; const char* why; };
    // A value counts if it starts with a decimal number after optional blanks; "0x10" stops at the
    // x and gives 0, while letters, empty text, nan and infinities keep the default 99.
    const Case cases[] = {
        { "12", 12, 12.0, "plain number" },
        { "12abc", 12, 12.0, "leading number" },
        { "-7", -7, -7.0, "negative" },
        { "2.75", 2, 2.75, "decimal point" },
        { "abc", 99, 99.0, "no number keeps the default" },
        { "", 99, 99.0, "empty keeps the default" },
        { "nan", 99, 99.0, "not a number keeps the default" },
        { "-inf", 99, 99.0, "infinity keeps the default" },
        { "0x10", 0, 0.0, "decimal only: the leading zero" },
        { " 610.735163", 610, 610.735163, "leading blank; correctly rounded" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // An empty section means the base key itself.
        settings.SetString("", "wert", c.stored);
        int n = 0;
        settings.GetInt("", "wert", &n, 99);
        EXPECT_EQ(c.intValue, n);
        double d = 0.0;
        settings.GetDouble("", "wert", &d, 99.0);
        // Exact equality, so the double must be parsed with correct rounding, as the last case
        // checks.
        EXPECT_EQ(c.doubleValue, d);
    }

    // A section is a sub-key below the base key, and integers are stored as REG_SZ text.
    settings.SetInt("Vexa", "iZoom", -12);
    EXPECT_EQ("sz:-12", Stored("software\\TRX\\Kalvon2005\\Vexa", "iZoom"));
    int nZoom = 0;
    settings.GetInt("Vexa", "iZoom", &nZoom, 9);
    EXPECT_EQ(-12, nZoom);

    settings.SetDouble("", "faktor", 1.2345678);
    // 1.2345678 kept to six significant digits is "1.23457", and that is also what reads back.
    EXPECT_EQ("sz:1.23457", Stored(kBaseKey, "faktor")) << "six significant digits";
    double dFactor = 0.0;
    settings.GetDouble("", "faktor", &dFactor, 0.0);
    EXPECT_DOUBLE_EQ(1.23457, dFactor);

    int nMissing = 5;
    // A missing value gives the default even over a preset value: 5 becomes 0.
    settings.GetInt("Fehlt", "bVexa", &nMissing, 0);
    EXPECT_EQ(0, nMissing);
    EXPECT_FALSE(KeyExists("software\\TRX\\Kalvon2005\\Fehlt")) << "readers create no keys";
    CString strText("alt");
    // A missing value replaces "alt" with the default.
    settings.GetString("Vexa", "trxMacroFile", &strText, "VBScriptTRX.bas");
    EXPECT_EQ("VBScriptTRX.bas", strText);
    EXPECT_TRUE(CMessageBoxRecorder::Boxes().empty());
}

TEST_F(CRegSettingsTest, OtherBaseKeyLeavesTheBaseKeyAlone)
{
    CRegSettings settings;
    // The last argument replaces the base key for this call only.
    settings.SetString("TERVAN", "TRX Eingabe", "englisch", kTestKey);
    EXPECT_EQ("sz:englisch", Stored("software\\TRX-Tests\\TERVAN", "TRX Eingabe"));
    EXPECT_FALSE(KeyExists("software\\TRX\\Kalvon2005\\TERVAN"));
    CString strLanguage;
    settings.GetString("TERVAN", "TRX Eingabe", &strLanguage, "deutsch", kTestKey);
    EXPECT_EQ("englisch", strLanguage);
    // Without it the base key is used, where nothing was written, so the default comes back.
    settings.GetString("TERVAN", "TRX Eingabe", &strLanguage, "deutsch");
    EXPECT_EQ("deutsch", strLanguage);
    EXPECT_EQ("software\\TRX\\Kalvon2005", settings.m_strBaseKey);
}

TEST_F(CRegSettingsTest, KeyThatCannotBeCreatedIsReported)
{
    CRegSettings settings;
    // A name of 300 characters is over the registry's limit of 255 per key name, so creating the
    // key fails and exactly one message box is shown.
    const std::string section(300, 'x');
    settings.SetInt(section.c_str(), "wert", 1);
    ASSERT_EQ(1u, CMessageBoxRecorder::Boxes().size());
    EXPECT_EQ("Fehler beim Anlegen des Registry-Schlüssels 'wert' in 'software\\TRX\\Kalvon2005\\" + section + "'",
              CMessageBoxRecorder::Boxes()[0].text);
}

TEST_F(CRegSettingsTest, ExpandsWholePlaceholders)
{
    SetText("software\\TRX-Tests\\start", "VorlagenDir", "C:\\Vorlagen");
    SetText("software\\TRX-Tests\\start", "Anders", "X");
    struct Case { const char* text; const char* expected; const char* why; };
    // A placeholder is "[$HCU\" or "[$HLM\", then key and value name, then "]"; each call replaces
    // every copy of the first one found, leaves the others, turns a missing value into empty text
    // and leaves an unclosed one untouched.
    const Case cases[] = {
        { "x[$HCU\\software\\TRX-Tests\\start\\VorlagenDir]y", "xC:\\Vorlageny", "one placeholder" },
        { "[$HCU\\software\\TRX-Tests\\start\\VorlagenDir];[$HCU\\software\\TRX-Tests\\start\\VorlagenDir]",
          "C:\\Vorlagen;C:\\Vorlagen", "equal placeholders are all replaced" },
        { "[$HCU\\software\\TRX-Tests\\start\\VorlagenDir];[$HCU\\software\\TRX-Tests\\start\\Anders]",
          "C:\\Vorlagen;[$HCU\\software\\TRX-Tests\\start\\Anders]", "only the first kind per call" },
        { "x[$HCU\\software\\TRX-Tests\\start\\Fehlt]y", "xy", "a missing value is empty" },
        { "HCU\\software\\TRX-Tests\\start\\VorlagenDir=[$HCU\\software\\TRX-Tests\\start\\VorlagenDir]",
          "HCU\\software\\TRX-Tests\\start\\VorlagenDir=C:\\Vorlagen", "the key text outside brackets stays" },
        { "ohne Platzhalter", "ohne Platzhalter", "nothing to do" },
        { "offen [$HCU\\software", "offen [$HCU\\software", "no closing bracket" },
    };
    CRegSettings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CString text(c.text);
        settings.ExpandRegistryValues(text);
        EXPECT_EQ(c.expected, text);
    }
}

TEST_F(CRegSettingsTest, ExpandsMachineValuesReadOnly)
{
    char szValue[256] = {};
    DWORD dwSize = sizeof(szValue);
    // The value is read directly first, to know what the expansion must yield.
    ASSERT_EQ(ERROR_SUCCESS, RegGetValueA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows NT\\CurrentVersion",
                                          "CurrentVersion", RRF_RT_REG_SZ, NULL, szValue, &dwSize));
    CRegSettings settings;
    CString text("V[$HLM\\Software\\Microsoft\\Windows NT\\CurrentVersion\\CurrentVersion]");
    settings.ExpandRegistryValues(text);
    EXPECT_EQ(CString("V") + szValue, text);
}

TEST_F(CRegSettingsTest, ProjectPathsMatchAtFolderBoundaries)
{
    CRegSettings settings;
    struct Case { const char* projectDir; const char* path; BOOL relative; const char* expected; };
    // Matching ignores case and needs the folder to end at a backslash: "C:\Projekte" is not
    // inside "C:\Proj", and the folder itself is only made relative, to empty text, when it
    // carries a trailing backslash.
    const Case cases[] = {
        { "C:\\Proj\\", "c:\\proj\\a.kvx", TRUE, "a.kvx" },
        { "C:\\Proj", "C:\\Proj\\sub\\a.kvx", TRUE, "sub\\a.kvx" },
        { "C:\\Proj", "C:\\Projekte\\a.kvx", FALSE, "C:\\Projekte\\a.kvx" },
        { "C:\\Proj", "C:\\Proj", FALSE, "C:\\Proj" },
        { "C:\\Proj", "C:\\Proj\\", TRUE, "" },
        { "C:\\", "C:\\a.kvx", TRUE, "a.kvx" },
        { "C:\\Proj", "D:\\Proj\\a.kvx", FALSE, "D:\\Proj\\a.kvx" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        settings.m_strProjectDir = c.projectDir;
        CString path(c.path);
        EXPECT_EQ(c.relative, settings.MakeProjectRelative(path));
        EXPECT_EQ(c.expected, path);
    }
    settings.m_strProjectDir = "C:\\Proj";
    CString path("a.kvx");
    // A relative path is joined to the folder with one backslash.
    EXPECT_TRUE(settings.MakeProjectAbsolute(path));
    EXPECT_EQ("C:\\Proj\\a.kvx", path);
}

TEST_F(CRegSettingsTest, RecentProjectsMoveToTheFront)
{
    CRegSettings settings;
    settings.AddToProjectLRU("C:\\a");
    settings.AddToProjectLRU("C:\\b");
    settings.AddToProjectLRU("C:\\c");
    // "c:\B" matches "C:\b" ignoring case, replaces it with the new spelling and moves it to the
    // front, so the list stays at three.
    settings.AddToProjectLRU("c:\\B");
    CStringArray lru;
    ASSERT_EQ(3, settings.GetProjectLRU(lru));
    EXPECT_EQ("c:\\B", lru[0]);
    EXPECT_EQ("C:\\c", lru[1]);
    EXPECT_EQ("C:\\a", lru[2]);
}

TEST_F(CRegSettingsTest, SaveWritesBackWhatTheNextStartReads)
{
    {
        CRegSettings settings;
        settings.m_strProjectDir = "E:\\Arbeit";
        settings.m_strUserName = "Schulz";
        settings.m_strDefaultNorm = "SIA";
        settings.m_nLeftTopSplitterPos = 77;
        settings.m_bShowInfoScreen = false;
        settings.m_strCustomer[2] = "80331 München";
        settings.AddToProjectLRU("E:\\Arbeit\\P1");
        // Save writes the members back to the registry.
        settings.Save();
    }
    // Built after the first object is destroyed, so only Save can have carried the values over.
    const CRegSettings again;
    EXPECT_EQ("E:\\Arbeit", again.m_strProjectDir);
    EXPECT_EQ("Schulz", again.m_strUserName);
    EXPECT_EQ("SIA", again.m_strDefaultNorm);
    EXPECT_EQ(77, again.m_nLeftTopSplitterPos);
    EXPECT_FALSE(again.m_bShowInfoScreen);
    EXPECT_EQ("80331 München", again.m_strCustomer[2]);
    ASSERT_EQ(1, again.m_projectLRU.GetSize());
    EXPECT_EQ("E:\\Arbeit\\P1", again.m_projectLRU[0]);
}

TEST_F(CRegSettingsTest, GlobalIsBuiltAndDestroyedByTheStartUpSequence)
{
    // Building twice makes one object, and destroying twice ends it once.
    CRegSettings::BuildGlobal();
    CRegSettings::BuildGlobal();
    EXPECT_EQ("DIN", g_RegSettings.m_strDefaultNorm);
    CRegSettings::DestroyGlobal();
    CRegSettings::DestroyGlobal();
    // Five lines from the one construction.
    const std::string log = StartupLog();
    // Counts newlines, one per trace line.
    EXPECT_EQ(5, std::count(log.begin(), log.end(), '\n'));
}

TEST_F(CRegSettingsTest, ListsFolderTree)
{
    m_folder.WriteFile("liste\\a.txt", "12345");
    m_folder.WriteFile("liste\\unter\\b.txt", "1");
    CStringArray lines;
    // Each folder's path has a line of its own, followed by a tab-indented line per file.
    ListFolderTree(CString(m_folder.Path("liste").c_str()), lines);
    ASSERT_EQ(4, lines.GetSize());
    EXPECT_EQ(CString(m_folder.Path("liste").c_str()), lines[0]);
    const std::string line(lines[1]);
    EXPECT_EQ('\t', line[0]);
    // From column 19 a file line holds the size right-aligned in nine places and then the name.
    EXPECT_EQ("        5 a.txt", line.substr(19)) << line;
    EXPECT_EQ(CString(m_folder.Path("liste\\unter").c_str()), lines[2]);
}

TEST_F(CRegSettingsTest, ProjectFolderIsFoundOrChosen)
{
    // The chooser lambda captures nothing and reaches these statics instead.
    static std::vector<std::string> s_titles;
    static std::string s_choice;
    s_titles.clear();
    s_choice = m_folder.Path("gewählt");
    m_folder.MakeFolder("gewählt");
    CRegSettings::SetProjectFolderChooser([](const CString& strTitle, CString& strFolder) -> BOOL {
        s_titles.push_back(static_cast<const char*>(strTitle));
        strFolder = s_choice.c_str();
        return TRUE;
    });
    CRegSettings settings;
    // An existing folder is returned unchanged and nobody is asked.
    settings.m_strProjectDir = m_folder.Path().c_str();
    EXPECT_EQ(CString(m_folder.Path().c_str()), settings.GetProjectDir());
    EXPECT_TRUE(s_titles.empty());

    // A missing folder calls the chooser once with its title and keeps the choice in the member
    // without saving it.
    settings.m_strProjectDir = m_folder.Path("fehlt").c_str();
    EXPECT_EQ(CString(s_choice.c_str()), settings.GetProjectDir());
    ASSERT_EQ(1u, s_titles.size());
    EXPECT_EQ("Wählen Sie bitte das Verzeichnis, unter dem Ihre Projekte abgelegt werden sollen", s_titles[0]);
    EXPECT_EQ(CString(s_choice.c_str()), settings.m_strProjectDir);
    EXPECT_EQ("missing", Stored(kCommonKey, "ProjectDir")) << "the choice is not written to the registry";

    // The machine's project folder comes before the choice.
    m_folder.MakeFolder("maschine");
    const std::string machine = m_folder.Path("maschine");
    HKEY hMachine = NULL;
    DWORD dwDisposition = 0;
    // A ProjectDir under HKEY_LOCAL_MACHINE wins over the chooser; the value, and the key if made
    // here, are removed before the checks so a failing check leaves none of it.
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_LOCAL_MACHINE, kCommonKey, 0, NULL, 0, KEY_ALL_ACCESS, NULL,
                                             &hMachine, &dwDisposition));
    RegSetValueExA(hMachine, "ProjectDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(machine.c_str()),
                   static_cast<DWORD>(machine.size() + 1));
    settings.m_strProjectDir = m_folder.Path("fehlt").c_str();
    const CString strMachine = settings.GetProjectDir();
    RegDeleteValueA(hMachine, "ProjectDir");
    RegCloseKey(hMachine);
    if (dwDisposition == REG_CREATED_NEW_KEY)
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, kCommonKey);
    EXPECT_EQ(CString(machine.c_str()), strMachine);
    EXPECT_EQ(1u, s_titles.size()) << "nobody was asked";

    // Without a chooser the result must be an existing folder.
    CRegSettings::SetProjectFolderChooser(nullptr);
    settings.m_strProjectDir = m_folder.Path("fehlt").c_str();
    const CString strDocuments = settings.GetProjectDir();
    EXPECT_FALSE(strDocuments.IsEmpty());
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(strDocuments)) << "the personal documents folder";
}

TEST_F(CRegSettingsTest, CollectsSupportFiles)
{
    m_folder.MakeFolder("arbeit");
    m_folder.WriteFile("pi\\PelkQ.pi", "<root/>");
    // Support files are written to the current folder, so it is switched here and restored after
    // collecting.
    SetText(kCommonKey, "usermatdoc", "C:\\Daten\\user.material.dat");
    char szSaved[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, szSaved);
    ASSERT_TRUE(SetCurrentDirectoryA(m_folder.Path("arbeit").c_str()));
    CRegSettings settings;
    // With bAddInfo 0 there are three files: template, material file and profile.
    settings.SetInt("", "bAddInfo", 0);
    CStringArray files;
    settings.CollectSupportFiles(files);
    ASSERT_EQ(3, files.GetSize());
    EXPECT_EQ(GetDataDir() + "\\Standard Vorlage.rtf", files[0]) << "the template the library was never told";
    EXPECT_EQ("C:\\Daten\\user.material.dat", files[1]);
    // With no userProfil value, the profile is userProfil.vfx in the fixture folder.
    EXPECT_EQ(CString(m_folder.Path("userProfil.vfx").c_str()), files[2]);
    EXPECT_TRUE(CMessageBoxRecorder::Boxes().empty());

    SetText(kQuarnelKey, "Vorlage", "C:\\Vorlagen\\Firma.rtf");
    // Registry names ignore case, so "RuzedOdi" reaches the same key as kCommonKey.
    SetText("Software\\TRX\\RuzedOdi", "userProfil", "D:\\Profile\\eigene.vfx");
    // With bAddInfo 1 four more files follow, written into the current folder, after one message
    // box.
    settings.SetInt("", "bAddInfo", 1);
    files.RemoveAll();
    settings.CollectSupportFiles(files);
    SetCurrentDirectoryA(szSaved);
    ASSERT_EQ(7, files.GetSize());
    EXPECT_EQ("C:\\Vorlagen\\Firma.rtf", files[0]) << "as the library reports it";
    EXPECT_EQ("D:\\Profile\\eigene.vfx", files[2]);
    EXPECT_EQ("localMachine.reg", files[3]);
    EXPECT_EQ("currentUser.reg", files[4]);
    // Only the end of the ini path is checked.
    EXPECT_EQ("trx.ini", std::string(files[5]).substr(std::string(files[5]).size() - 7));
    EXPECT_EQ("version.dat", files[6]);
    ASSERT_EQ(1u, CMessageBoxRecorder::Boxes().size());
    EXPECT_EQ("Es werden zunächst einige Systeminformationen ermittelt.\nDies kann einen Moment dauern.", CMessageBoxRecorder::Boxes()[0].text);
    const std::string version = CTestFolder::ReadFile(m_folder.Path("arbeit\\version.dat"));
    // version.dat starts with the fixture folder line and lists the files of the pi folder,
    // PelkQ.pi among them.
    EXPECT_EQ(m_folder.Path() + "\r\n", version.substr(0, m_folder.Path().size() + 2));
    EXPECT_NE(std::string::npos, version.find(" PelkQ.pi\r\n"));
    EXPECT_LT(100u, CTestFolder::ReadFile(m_folder.Path("arbeit\\currentUser.reg")).size())
        << "the registry export ran in the current folder";
}

// The support package's files are made anew under their names in the current folder, whatever
// was put there: a link to a file elsewhere gives way and that file stays as it was, and a link
// that leads nowhere makes nothing where it leads.
// A support file that cannot be written, the current folder on a full volume, is named with
// the reason; nothing of it is left there.
TEST_F(CRegSettingsTest, SupportFilesOnAFullVolumeSayTheDiskIsFull)
{
    m_folder.MakeFolder("voll");
    m_folder.WriteFile("pi\\PelkQ.pi", "<root/>");
    CFullVolume volume{ m_folder.Path("voll") };
    // Without a mounted volume there is nothing to fill, and the test is skipped.
    if (!volume.IsMounted())
        GTEST_SKIP() << "this machine lets no file system be mounted (mount -t tmpfs)";
    // Both keys are there to be exported.
    HKEY hKey = NULL;
    // Creating the machine key gives both registry exports something to write.
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\TRX", 0, NULL, 0, KEY_ALL_ACCESS, NULL, &hKey, NULL));
    RegCloseKey(hKey);
    // The failure message reports the free bytes still left.
    ASSERT_TRUE(volume.Fill(0)) << volume.FreeBytes() << " bytes left";
    char szSaved[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, szSaved);
    ASSERT_TRUE(SetCurrentDirectoryA(m_folder.Path("voll").c_str()));
    CRegSettings settings;
    settings.SetInt("", "bAddInfo", 1);
    CStringArray files;
    settings.CollectSupportFiles(files);
    SetCurrentDirectoryA(szSaved);
    std::vector<std::string> expected = { "Es werden zunächst einige Systeminformationen ermittelt.\nDies kann einen Moment dauern." };
    // One message per failed file, in the order of writing, each with its full path.
    for (const char* pszName : { "localMachine.reg", "currentUser.reg", "version.dat" })
        expected.push_back("Die Datei " + m_folder.Path("voll\\") + pszName +
                           " kann nicht gespeichert werden (der Datenträger ist voll).");
    EXPECT_EQ(expected, CMessageBoxRecorder::Texts());
    // Only the filler file ".fuellung" remains, so nothing of the failed files was left.
    EXPECT_EQ(std::vector<std::string>{ ".fuellung" }, CTestFolder::NamesIn(m_folder.Path("voll")));
}

TEST_F(CRegSettingsTest, SupportFilesReplaceALinkUnderTheirNames)
{
    m_folder.MakeFolder("arbeit");
    m_folder.WriteFile("anderswo\\wertvoll.txt", "wertvoll");
    m_folder.WriteFile("pi\\PelkQ.pi", "<root/>");
    SetText(kCommonKey, "usermatdoc", "C:\\Daten\\user.material.dat");
    struct Name { const char* pszName; const char* pszTarget; };
    // One link to an existing file and two to files that do not exist.
    const Name kNames[] = {
        { "localMachine.reg", "../anderswo/wertvoll.txt" },
        { "currentUser.reg", "../anderswo/neu.reg" },
        { "version.dat", "../anderswo/neu.dat" },
    };
    const std::string strWork = UnixPathOf(m_folder.Path("arbeit"));
    for (const Name& name : kNames)
        ASSERT_EQ(0, RunLinuxCommand("ln -s '" + std::string(name.pszTarget) + "' '" + strWork + "/" + name.pszName + "'"));
    char szSaved[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, szSaved);
    ASSERT_TRUE(SetCurrentDirectoryA(m_folder.Path("arbeit").c_str()));
    CRegSettings settings;
    settings.SetInt("", "bAddInfo", 1);
    CStringArray files;
    settings.CollectSupportFiles(files);
    SetCurrentDirectoryA(szSaved);
    ASSERT_EQ(7, files.GetSize());

    // The linked-to file keeps its text, and nothing appeared where the dangling links pointed.
    EXPECT_EQ("wertvoll", CTestFolder::ReadFile(m_folder.Path("anderswo\\wertvoll.txt")));
    EXPECT_EQ(std::vector<std::string>{ "wertvoll.txt" }, CTestFolder::NamesIn(m_folder.Path("anderswo")));
    for (const Name& name : kNames) {
        SCOPED_TRACE(name.pszName);
        // test -L returns nonzero once the name is no longer a link.
        EXPECT_NE(0, RunLinuxCommand("test -L '" + strWork + "/" + name.pszName + "'")) << "still a link";
    }
    // The registry editor writes UTF-16.
    std::string strUser;
    // Dropping the null bytes turns UTF-16 text of plain ASCII into readable bytes.
    for (const char ch : CTestFolder::ReadFile(m_folder.Path("arbeit\\currentUser.reg")))
        if (ch != '\0')
            strUser += ch;
    EXPECT_NE(std::string::npos, strUser.find("Kalvon2005")) << "the export of the user's keys";
    EXPECT_EQ(m_folder.Path() + "\r\n", CTestFolder::ReadFile(m_folder.Path("arbeit\\version.dat")).substr(0, m_folder.Path().size() + 2));
    // Nothing of the exports' own folders is left.
    char szTemp[MAX_PATH + 1] = {};
    GetTempPathA(MAX_PATH, szTemp);
    std::string strTemp = szTemp;
    // Drops the trailing backslash GetTempPathA returns.
    strTemp.pop_back();
    for (const std::string& strName : CTestFolder::NamesIn(strTemp))
        EXPECT_NE(0u, strName.find("trx-support-")) << strName;
}

// The plug-ins build the settings object while the host loads them: progress goes to the
// installation folder's startup.log and nothing is shown.
TEST(CRegSettingsModuleTest, BuiltAtLoadByTheStartUpSequence)
{
    // The installation folder is the parent of the test program's folder; the DLL's startup.log is
    // read from there.
    const std::string install = ExeFolder().substr(0, ExeFolder().rfind('\\'));
    const std::string log = install + "\\startup.log";
    // An old log is deleted so the stages found below come from this load.
    DeleteFileA(log.c_str());
    CMessageBoxRecorder boxes;

    HMODULE hModule = LoadLibraryA("settings_test_dll.dll");
    ASSERT_NE(nullptr, hModule) << "error " << GetLastError();
    typedef const char* (*PFNNORM)();
    // Cast through void* to go from the generic procedure pointer to the function type.
    auto pfnNorm = reinterpret_cast<PFNNORM>(reinterpret_cast<void*>(GetProcAddress(hModule, "SettingsTestDefaultNorm")));
    ASSERT_NE(nullptr, pfnNorm);
    EXPECT_STREQ("DIN", pfnNorm());
    EXPECT_TRUE(FreeLibrary(hModule));

    const std::string text = CTestFolder::ReadFile(log);
    size_t nPos = 0;
    // The stages must appear in this order; each search starts where the previous one matched.
    for (const char* pszStep : { "] CRegSettings():29\r\n", "] CRegSettings():50\r\n", "] CRegSettings():66\r\n",
                                 "] CRegSettings():86\r\n", "] CRegSettings():121\r\n" }) {
        SCOPED_TRACE(pszStep);
        nPos = text.find(pszStep, nPos);
        ASSERT_NE(std::string::npos, nPos) << text;
    }
    // Loading writes no message boxes, only the trace.
    EXPECT_TRUE(CMessageBoxRecorder::Boxes().empty());
    DeleteFileA(log.c_str());
    // This test has no fixture, so it removes the keys the load created itself.
    RegDeleteTreeA(HKEY_CURRENT_USER, kCommonKey);
    RegDeleteKeyA(HKEY_CURRENT_USER, kCommonKey);
    RegDeleteTreeA(HKEY_CURRENT_USER, kBaseKey);
    RegDeleteKeyA(HKEY_CURRENT_USER, kBaseKey);
}

}  // namespace
