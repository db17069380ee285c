// The two protocols: RTF files that the rich-edit control reads, with their tables and umlauts.
#include "CTolvexTestSession.h"

#include <CRichEditProbe.h>
#include <CTestFolder.h>
#include <CWindowPicture.h>

#include <gtest/gtest.h>

namespace {

// Counts occurrences and restarts the search one character after each hit, so overlapping
// occurrences count as well.
size_t CountOf(const std::string& str, const std::string& strPart)
{
    size_t n = 0;
    for (size_t i = str.find(strPart); i != std::string::npos; i = str.find(strPart, i + 1))
        ++n;
    return n;
}

// Writes a protocol, checks the file's form and loads it into the probe.
std::string ShowProtocol(CRichEditProbe& probe, int hSession, int bGammaPsi, int bKombRegeln,
                         const std::string& strPath)
{
    // The file must start with the ANSI code page 1252 header, use Arial as font 0 and no colours.
    // Each \trowd needs a \row followed by CRLF, and no \par may follow a row. Returns the text as
    // the rich-edit control shows it.
    EXPECT_EQ(1, TOLVEX_Protokoll(hSession, bGammaPsi, bKombRegeln, strPath.c_str()));
    const std::string strRtf = CTestFolder::ReadFile(strPath);
    EXPECT_EQ(0u, strRtf.find("{\\rtf1\\ansi\\ansicpg1252"));
    EXPECT_NE(std::string::npos, strRtf.find("{\\f0\\fswiss\\fcharset0 Arial;}"));
    EXPECT_EQ(std::string::npos, strRtf.find("\\cf")) << "no colours";
    EXPECT_EQ(CountOf(strRtf, "\\trowd"), CountOf(strRtf, "\\row\r\n")) << "every row ended";
    EXPECT_FALSE(CRichEditProbe::HasParAfterRow(strRtf));
    EXPECT_TRUE(probe.LoadRtf(strRtf));
    return probe.Text();
}

TEST(CTxProtocolTest, FactorProtocolListsTheEnabledProofsAndTheCategories)
{
    CTestFolder folder;
    CTolvexTestSession s("DIN 1055-100");
    // Proofs 0, 6 and 13 are enabled, so their three names must appear, and the "GZT STR BS-P"
    // proof must not.
    s.Enable({ 0, 6, 13 });
    CRichEditProbe probe;
    ASSERT_TRUE(probe.IsValid());
    const std::string strText = ShowProtocol(probe, s.Handle(), 1, 0, folder.Path("gammapsi.rtf"));
    for (const char* psz : { "Teilsicherheits- und Kombinationsbeiwerte", "Norm: DIN 1055-100",
                             "GZT ständig/vorübergehend", "GZT GEO BS-P", "GZG häufig", "Kombinationsbeiwerte",
                             "Kat. A Wohn- und Aufenthaltsräume", "Schnee- und Eislasten, Orte über NN + 1000 m",
                             "1.35", "0.70" })
        EXPECT_NE(std::string::npos, strText.find(psz)) << psz;
    EXPECT_EQ(std::string::npos, strText.find("GZT STR BS-P")) << "proofs not enabled are left out";
    const std::string strSaved = probe.SaveRtf();
    // Lower bound of 4*5 + 13*4 = 72 cells in the RTF saved back by the control.
    EXPECT_GE(CountOf(strSaved, "\\cell"), 4u * 5u + 13u * 4u) << "both tables with all their cells";
    // The control writes the Greek letters as Unicode escapes: 947 for gamma and 968 for psi.
    EXPECT_NE(std::string::npos, strSaved.find("\\u947?")) << "gamma";
    EXPECT_NE(std::string::npos, strSaved.find("\\u968?")) << "psi";
    CWindowPicture::SavePng(probe.Window(), "tolvex_gammapsi.png");

    // With this flag set, the factor protocol gives a single sentence in place of its tables.
    TOLVEX_SetNoGammaPsi(s.Handle(), 1);
    const std::string strShort = ShowProtocol(probe, s.Handle(), 1, 0, folder.Path("ohne.rtf"));
    EXPECT_NE(std::string::npos, strShort.find("Ohne Ausgabe der Teilsicherheits- und Kombinationsbeiwerte."));
    EXPECT_EQ(std::string::npos, strShort.find("Kat. A"));
}

TEST(CTxProtocolTest, RuleProtocolListsActionsAndCombinations)
{
    CTestFolder folder;
    CTolvexTestSession s("EC");
    // Action 1 is permanent with load cases 1 and 2. Action 2 is group 1, category 11, which is
    // wind in the EC table.
    s.Einw(1, 0, 0, 0, { 1, 2 });
    s.Einw(2, 1, 11, 0, { 3 });
    s.Enable({ 0 });
    ASSERT_EQ(1, TOLVEX_Calc(s.Handle()));
    CRichEditProbe probe;
    const std::string strText = ShowProtocol(probe, s.Handle(), 0, 1, folder.Path("regeln.rtf"));
    for (const char* psz : { "Kombinationsregeln", "Norm: EC", "Ständige Einwirkungen", "Eigenlasten", "1, 2",
                             "Veränderliche Einwirkungen", "Windlasten", "Bildungsvorschrift",
                             "1.35*(1) + 1.35*(2)", "1.35*(1) + 1.35*(2) + 1.50*(3)" })
        EXPECT_NE(std::string::npos, strText.find(psz)) << psz;
    CWindowPicture::SavePng(probe.Window(), "tolvex_kombregeln.png");

    // Combinations edited by the caller are the ones protocolled.
    TOLVEX_SetNumOfKombi(s.Handle(), 1);
    // A combination string and type set by hand are protocolled as given, so the braces must come
    // out as text.
    TOLVEX_SetKombiStr(s.Handle(), 0, "1.00*(1) + {2.00}*(3)");
    TOLVEX_SetKombiTypStr(s.Handle(), 0, "GZT von Hand geändert");
    const std::string strEdited = ShowProtocol(probe, s.Handle(), 0, 1, folder.Path("regeln2.rtf"));
    EXPECT_NE(std::string::npos, strEdited.find("GZT von Hand geändert"));
    EXPECT_NE(std::string::npos, strEdited.find("1.00*(1) + {2.00}*(3)")) << "braces escaped";
    EXPECT_EQ(std::string::npos, strEdited.find("1.50*(3)"));
}

TEST(CTxProtocolTest, BothProtocolsInOneFileAndAFailedGenerationSaysWhy)
{
    CTestFolder folder;
    CTolvexTestSession s("EC");
    s.Einw(1, 0, 0, 0, { 1 });
    // Load case 0 is out of range, so the generation fails and the protocol states the reason and
    // that there are no combinations.
    TOLVEX_SetLastfall(s.Handle(), 0, 1);
    EXPECT_EQ(0, TOLVEX_Calc(s.Handle()));
    CRichEditProbe probe;
    const std::string strText = ShowProtocol(probe, s.Handle(), 1, 1, folder.Path("beide.rtf"));
    EXPECT_NE(std::string::npos, strText.find("Teilsicherheits- und Kombinationsbeiwerte"));
    EXPECT_NE(std::string::npos, strText.find("Lastfall 0: die Lastfallnummer liegt nicht zwischen 1 und 9999."));
    EXPECT_NE(std::string::npos, strText.find("Keine Kombinationen."));
}

TEST(CTxProtocolTest, RelativeNamesGoToTheCurrentFolderAndFailuresWriteNothing)
{
    CTestFolder folder;
    CTolvexTestSession s("EC");
    char szOld[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, szOld);
    ASSERT_TRUE(SetCurrentDirectoryA(folder.Path().c_str()));
    // The relative name is resolved against the current folder, which is restored before any check
    // can stop the test.
    const int nWritten = TOLVEX_Protokoll(s.Handle(), 1, 0, "TOLVEX_GammaPsi.rtf");
    SetCurrentDirectoryA(szOld);
    EXPECT_EQ(1, nWritten);
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(folder.Path("TOLVEX_GammaPsi.rtf").c_str()));

    // A missing subfolder, an empty name and a request for neither protocol each give 0, and the
    // last one writes no file.
    EXPECT_EQ(0, TOLVEX_Protokoll(s.Handle(), 1, 0, folder.Path("fehlt\\p.rtf").c_str()));
    EXPECT_EQ(0, TOLVEX_Protokoll(s.Handle(), 1, 0, ""));
    EXPECT_EQ(0, TOLVEX_Protokoll(s.Handle(), 0, 0, folder.Path("keins.rtf").c_str()));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(folder.Path("keins.rtf").c_str()));
}

} // namespace
