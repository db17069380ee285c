// Output settings of the RTF library: reads keep the caller's default, writes round trip.
#include <quarnel.h>

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Tests Quarnel_Settings, which takes a command such as "gets/Name" or "sets/Name", a char buffer
// and a size. A read overwrites the buffer only when there is something to give; otherwise the
// caller's default stays. A write stores the buffer's text and answers 1 for a known name. Each
// test starts and ends with kKey removed from the current user's registry, so stored values never
// carry over.
const char* const kKey = "software\\TRX\\Quarnel";

class QuarnelSettingsTest : public testing::Test
{
protected:
    void SetUp() override { RegDeleteTreeA(HKEY_CURRENT_USER, kKey); }
    void TearDown() override
    {
        RegDeleteTreeA(HKEY_CURRENT_USER, kKey);
        RegDeleteKeyA(HKEY_CURRENT_USER, kKey);
    }

    // Reads with the default in a 260-byte buffer and the size the settings object passes.
    static std::string Get(const char* pszCommand, const char* pszDefault, int nSize = 255)
    {
        char buf[260] = {};
        strcpy(buf, pszDefault);
        Quarnel_Settings(pszCommand, buf, nSize);
        return buf;
    }

    static int Set(const char* pszCommand, const char* pszValue)
    {
        std::string value(pszValue);
        return Quarnel_Settings(pszCommand, &value[0], 0);
    }
};

TEST_F(QuarnelSettingsTest, UnsetSettingsKeepTheDefault)
{
    EXPECT_EQ("Firma", Get("gets/Customer0", "Firma"));
    EXPECT_EQ("C:\\Standard Vorlage.rtf", Get("gets/Vorlage", "C:\\Standard Vorlage.rtf"));
    EXPECT_EQ("bleibt", Get("gets/Unbekannt", "bleibt"));
    // An unknown command leaves the buffer alone, just as an unknown name does.
    EXPECT_EQ("bleibt", Get("frag/Lister", "bleibt"));
    // No command and no buffer answer 0.
    EXPECT_EQ(0, Quarnel_Settings(NULL, NULL, 0));
}

TEST_F(QuarnelSettingsTest, ViewerDefaultsToTheProgramFoldersViewer)
{
    char szExe[MAX_PATH] = {};
    GetModuleFileNameA(NULL, szExe, MAX_PATH);
    std::string folder(szExe);
    folder = folder.substr(0, folder.rfind('\\'));
    // Even with an empty default, the viewer read gives rtfview.exe in the program's own folder.
    EXPECT_EQ(folder + "\\rtfview.exe", Get("gets/Lister", ""));
}

TEST_F(QuarnelSettingsTest, StoredSettingsRoundTripWithoutRegardToCase)
{
    EXPECT_EQ(1, Set("sets/Lister", "C:\\Viewer\\zeige.exe"));
    // Both the command and the name match regardless of case.
    EXPECT_EQ(1, Set("SETS/customer3", "Tel. 040 1234560"));
    EXPECT_EQ(1, Set("sets/Vorlage", "D:\\Vorlagen\\Büro.rtf"));
    // An unknown name is not stored and answers 0.
    EXPECT_EQ(0, Set("sets/Unbekannt", "x"));
    EXPECT_EQ("C:\\Viewer\\zeige.exe", Get("gets/lister", ""));
    EXPECT_EQ("Tel. 040 1234560", Get("gets/Customer3", "alt"));
    // A command with no "gets/" or "sets/" prefix reads.
    EXPECT_EQ("D:\\Vorlagen\\Büro.rtf", Get("vorlage", "", 260)) << "the bare key is a read";
    // A size of 5 gives four characters plus the terminating NUL.
    EXPECT_EQ("D:\\V", Get("gets/Vorlage", "", 5)) << "cut to the size less one";
}

}  // namespace
