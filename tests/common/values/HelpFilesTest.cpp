// Help files of the program folder and documents of the installation folder.
#include "HelpFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SystemFolders.h"

namespace {

// Each call the shell hook receives, stored as "file|parameters" in call order; SetUp clears it so
// every test starts empty.
std::vector<std::string> g_calls;

void RecordOpen(const char* pszFile, const char* pszParameters)
{
    g_calls.push_back(std::string(pszFile) + "|" + pszParameters);
}

class HelpFilesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        g_calls.clear();
        // Shell opens are routed into g_calls instead of starting a program, and the program
        // folder is pinned so the expected paths are fixed; TearDown resets both to nullptr.
        SetShellOpenHook(RecordOpen);
        SetProgDirOverride("C:\\Suite\\Prog");
    }
    void TearDown() override
    {
        SetShellOpenHook(nullptr);
        SetProgDirOverride(nullptr);
    }
};

TEST_F(HelpFilesTest, OpensTopicOfHelpFileInProgramFolder)
{
    OpenInProgDir("pelk_g2.chm", "Geometrie.htm");
    OpenInProgDir("tr-vexa.chm", "/Tabellen.htm");
    ASSERT_EQ(2u, g_calls.size());
    // The viewer's full path differs between machines, so only its last six characters are
    // checked; the rows then show that a topic gets a leading slash only when it has none.
    const std::string viewer = g_calls[0].substr(0, g_calls[0].find('|'));
    EXPECT_EQ("hh.exe", viewer.substr(viewer.size() - 6));
    EXPECT_EQ(viewer + "|\"C:\\Suite\\Prog\\pelk_g2.chm::/Geometrie.htm\"", g_calls[0]);
    EXPECT_EQ(viewer + "|\"C:\\Suite\\Prog\\tr-vexa.chm::/Tabellen.htm\"", g_calls[1]);
}

TEST_F(HelpFilesTest, OpensDocumentOfInstallationFolder)
{
    OpenInInstallDir("help\\Einwirkungen definieren.pdf");
    ASSERT_EQ(1u, g_calls.size());
    // The installation folder is the parent of the program folder, so C:\Suite\Prog gives
    // C:\Suite; a document is opened with empty parameters, hence nothing after the "|".
    EXPECT_EQ("C:\\Suite\\help\\Einwirkungen definieren.pdf|", g_calls[0]);
}

}  // namespace
