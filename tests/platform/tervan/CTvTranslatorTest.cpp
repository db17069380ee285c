// The translation calls as the dialogs use them, with the language set in the registry.
#include "tervan.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The registry value that CLanguage writes has this same name, so the language set there is the
// one this application reads.
const char kApp[] = "TRX Eingabe";

// The test program's folder plus "tervan_fixture". The language files lie under it in per-language
// folders, as FixturePath in the catalog test shows.
std::string FixtureFolder()
{
    char szExe[MAX_PATH];
    GetModuleFileNameA(nullptr, szExe, MAX_PATH);
    std::string str(szExe);
    str.erase(str.find_last_of('\\'));
    return str + "\\tervan_fixture";
}

// Sets the language for one test and removes it again.
class CLanguage
{
public:
    // Stores the language as REG_SZ, and the +1 counts the terminating zero. A null language
    // deletes the value, so the "not set" case can be tested. The registry results are not
    // checked, and the translator is then pointed at the fixture folder.
    explicit CLanguage(const char* pszLanguage)
    {
        HKEY hKey = nullptr;
        RegCreateKeyExA(HKEY_CURRENT_USER, "software\\TRX\\TERVAN", 0, nullptr, 0, KEY_SET_VALUE, nullptr, &hKey, nullptr);
        if (pszLanguage)
            RegSetValueExA(hKey, "TRX Eingabe", 0, REG_SZ, reinterpret_cast<const BYTE*>(pszLanguage),
                           static_cast<DWORD>(strlen(pszLanguage) + 1));
        else
            RegDeleteValueA(hKey, "TRX Eingabe");
        RegCloseKey(hKey);
        TERVAN_SetTestFolder(FixtureFolder().c_str());
    }
    // Removes the value whatever the test set, and passes null to reset the test folder, so the
    // next test starts with no language.
    ~CLanguage()
    {
        HKEY hKey = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, "software\\TRX\\TERVAN", 0, KEY_SET_VALUE, &hKey) == ERROR_SUCCESS) {
            RegDeleteValueA(hKey, "TRX Eingabe");
            RegCloseKey(hKey);
        }
        TERVAN_SetTestFolder(nullptr);
    }
    // Copying is deleted because each copy's destructor would remove the value and reset the
    // folder again.
    CLanguage(const CLanguage&) = delete;
    CLanguage& operator=(const CLanguage&) = delete;
};

struct Call
{
    std::string file, section, text;
};

// Callback for TERVAN_SetTestHook. pContext is the vector given there, and each call is appended
// as copies of its three strings.
void Record(const char* pszFile, const char* pszSection, const char* pszText, void* pContext)
{
    static_cast<std::vector<Call>*>(pContext)->push_back(Call{ pszFile, pszSection, pszText });
}

std::string Text(HWND hWnd)
{
    // The buffer is zero-filled and holds 256 bytes; GetWindowTextA truncates longer texts, and a
    // window without text gives "".
    char buf[256] = {};
    GetWindowTextA(hWnd, buf, sizeof(buf));
    return buf;
}

} // namespace

TEST(CTvTranslatorTest, GermanNeedsNoFiles)
{
    // A language that is not set, "deutsch" and "Deutsch" must all mean German.
    for (const char* pszLanguage : { static_cast<const char*>(nullptr), "deutsch", "Deutsch" }) {
        SCOPED_TRACE(pszLanguage ? pszLanguage : "(not set)");
        CLanguage language(pszLanguage);
        const char* pszText = "Lastkombinationen";
        // EXPECT_EQ compares pointers here: for German the very pointer passed in comes back.
        EXPECT_EQ(pszText, TERVAN_Translate(kApp, "kalvon_i_common", "LKDlg", pszText)) << "the text itself";
    }
}

TEST(CTvTranslatorTest, TranslatesFromTheLanguageFiles)
{
    CLanguage language("english");
    struct Case { const char* file; const char* section; const char* text; const char* shown; const char* why; };
    // Texts with backslash markup or menu paths are looked up as one key. A translation that swaps
    // the placeholder order is not used, so the source comes back. A file name that contains a
    // path finds nothing.
    const Case kCases[] = {
        { "kalvon_i_common", "LKDlg", "Lastkombinationen", "Load combinations", "plain" },
        { "kalvon_i_common", "LKDlg", "coh\\sub k", "coh\\sub k (char.)", "grid markup passed whole" },
        { "kalvon_i_common", "LKDlg", "Format\\Kursiv", "Format\\Italic", "menu path passed whole" },
        { "kalvon_i_common", "RegSettings", "Die Datei '%s' wurde nicht gefunden.", "The file '%s' was not found.", "placeholder kept" },
        { "kalvon_i_common", "RegSettings", "Position %d von %s: %.2lf kN", "Item %d of %s: %.2lf kN", "placeholders in order" },
        { "kalvon_i_common", "RegSettings", "Wert %d in %s", "Wert %d in %s", "translation with swapped placeholders is not used" },
        { "kalvon_i_common", "LKDlg", "Unbekannter Text", "Unbekannter Text", "nothing in the file" },
        { "kalvon_i_pelkq", "PelkQGeom", "Pfahldurchmesser", "Pile diameter", "module file" },
        { "kalvon_i_pelkq", "LKDlg", "Lastkombinationen", "Lastkombinationen", "other file" },
        { "kalvon_i_pelk", "PelkGeom", "Pfahldurchmesser", "Pfahldurchmesser", "no such file" },
        { "..\\english\\kalvon_i_common", "LKDlg", "Lastkombinationen", "Lastkombinationen", "file name with a path" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_STREQ(c.shown, TERVAN_Translate(kApp, c.file, c.section, c.text));
    }
    // The translated format must still work with the source's arguments: 3, "P1" and 12.345 filled
    // into it give the English sentence with 12.35.
    char buf[128];
    snprintf(buf, sizeof(buf), TERVAN_Translate(kApp, "kalvon_i_common", "RegSettings", "Position %d von %s: %.2lf kN"),
             3, "P1", 12.345);
    EXPECT_STREQ("Item 3 of P1: 12.35 kN", buf);
}

TEST(CTvTranslatorTest, LanguageNameCannotLeaveTheFolder)
{
    // A language name containing ".." must not reach the english folder, so the German text stays.
    CLanguage language("..\\tervan\\english");
    EXPECT_STREQ("Lastkombinationen", TERVAN_Translate(kApp, "kalvon_i_common", "LKDlg", "Lastkombinationen"));
}

TEST(CTvTranslatorTest, RecordsEveryCall)
{
    // The hook records calls even when no language is set and no file is read.
    CLanguage language(nullptr);
    std::vector<Call> calls;
    TERVAN_SetTestHook(Record, &calls);
    TERVAN_Translate(kApp, "kalvon_i_common", "RegSettings", "Fehler");
    TERVAN_Translate(kApp, "kalvon_i_pelkq", "PelkQData", "Pfahl");
    TERVAN_SetTestHook(nullptr, nullptr);
    // The hook is already removed, so this call is not recorded and the count stays at two.
    TERVAN_Translate(kApp, "kalvon_i_pelkq", "PelkQData", "nicht mehr");
    ASSERT_EQ(2u, calls.size());
    EXPECT_EQ("kalvon_i_common", calls[0].file);
    EXPECT_EQ("RegSettings", calls[0].section);
    EXPECT_EQ("Fehler", calls[0].text);
    EXPECT_EQ("kalvon_i_pelkq", calls[1].file);
    EXPECT_EQ("PelkQData", calls[1].section);
    EXPECT_EQ("Pfahl", calls[1].text);
}

TEST(CTvTranslatorTest, TranslatesWindowInPlace)
{
    CLanguage language("english");
    HWND hDlg = CreateWindowExA(0, "STATIC", "Lastkombinationen", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200,
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(nullptr, hDlg);
    // Three children: a text the file knows, one it does not know, and an empty one.
    HWND hApply = CreateWindowExA(0, "BUTTON", "&Übernehmen", WS_CHILD, 0, 0, 80, 20, hDlg, nullptr, nullptr, nullptr);
    HWND hUnknown = CreateWindowExA(0, "STATIC", "Unbekannt", WS_CHILD, 0, 30, 80, 20, hDlg, nullptr, nullptr, nullptr);
    HWND hEmpty = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 60, 80, 20, hDlg, nullptr, nullptr, nullptr);
    std::vector<Call> calls;
    TERVAN_SetTestHook(Record, &calls);
    // Translates the caption and each child's text in place.
    TERVAN_HWNDTranslate(kApp, "kalvon_i_common", "LKDlg", hDlg);
    TERVAN_SetTestHook(nullptr, nullptr);
    EXPECT_EQ("Load combinations", Text(hDlg));
    EXPECT_EQ("&Apply", Text(hApply));
    EXPECT_EQ("Unbekannt", Text(hUnknown));
    EXPECT_EQ("", Text(hEmpty));
    // The caption is passed to the hook first and the unknown text is passed too; only the empty
    // text is not.
    ASSERT_EQ(3u, calls.size()) << "caption and the two texts";
    EXPECT_EQ("LKDlg", calls[0].section);
    EXPECT_EQ("Lastkombinationen", calls[0].text);
    DestroyWindow(hDlg);
    // A null handle and an already destroyed one must both do nothing.
    TERVAN_HWNDTranslate(kApp, "kalvon_i_common", "LKDlg", nullptr);
    TERVAN_HWNDTranslate(kApp, "kalvon_i_common", "LKDlg", hDlg);   // destroyed: nothing happens
}

TEST(CTvTranslatorTest, NullArgumentsAreHarmless)
{
    CLanguage language("english");
    // A null text gives an empty string, not null.
    EXPECT_STREQ("", TERVAN_Translate(kApp, "kalvon_i_common", "LKDlg", nullptr));
    // With a null application, file and section the text comes back unchanged. A null section with
    // a file still finds the file-wide entry.
    EXPECT_STREQ("Lastkombinationen", TERVAN_Translate(nullptr, nullptr, nullptr, "Lastkombinationen"));
    EXPECT_STREQ("Yes", TERVAN_Translate(nullptr, "kalvon_i_common", nullptr, "Ja")) << "file-wide entry";
}
