/*
 * Tests CLKData, which turns load cases and actions into load combination rules and writes them to
 * NORVIK XML and protocol documents. Helpers in the anonymous namespace fill a CLKData with load
 * cases (lastfaelle) and actions (einwirkungen), and flatten its results into "art: regel" lines
 * so a whole set of combinations is compared as one string. CTolvexCalls and CMessageBoxRecorder
 * are created just before the call whose recorded calls or message boxes are checked. The XML
 * tests build a NORVIK document by hand, read or write it, compare DumpTree text, and close the
 * document at the end.
 */
#include <gtest/gtest.h>

#include <afx.h>

#include <string>

#include <norvik.h>

#include "CBaseData.h"
#include "CLKData.h"
#include "CMessageBoxRecorder.h"
#include "NorvikTreeDump.h"
#include "PagesTestSupport.h"

namespace
{
// Code numbers passed to SetNorm; the round-trip test shows EC written as lknorm="3". Value 2 is
// not used here.
enum { DIN1055 = 0, DIN18800 = 1, EC = 3 };

// Several load cases may name the same action, as the mode-two test does with load cases 2 and 5.
void AddLastfall(CLKData& lk, int nLf, int nEinw)
{
    lk.lastfaelle.Add(CLKData::LK_LastfallType{ nLf, nEinw });
}

// In these tests group 0 is a permanent action and group 1 a variable one; the first test's
// written XML shows category 1 titled "Kat. A" and category 11 titled "Windlasten".
void AddAction(CLKData& lk, int nEinw, int nListIndex, int nGroup, int nCategory)
{
    // Value-initialised, so fields not set below, such as alternativgruppe, start from
    // LK_EinwType's defaults.
    CLKData::LK_EinwType action = CLKData::LK_EinwType();
    action.einw = nEinw;
    action.indexGruppe = nListIndex;
    action.indexGruppeHHHH = nGroup;
    action.indexKategorie = nCategory;
    lk.einwirkungen.Add(action);
}

// Permanent action 1 (load case 1), variable action 2 (load case 2, category nUse) and
// variable action 3 (load case 3, category nWind), only the proof switches given on.
void MakeThreeActions(CLKData& lk, int nCode, int nUse, int nWind, std::initializer_list<int> switches)
{
    // The code is set before any action exists; SetNorm remaps the categories of existing actions
    // (see CodeChangesMapTheVariableCategories), so setting it later would change nUse and nWind.
    lk.SetNorm(nCode);
    lk.modus = 3;
    AddLastfall(lk, 1, 1);
    AddLastfall(lk, 2, 2);
    AddLastfall(lk, 3, 3);
    AddAction(lk, 1, 0, 0, 0);
    AddAction(lk, 2, 1, 1, nUse);
    AddAction(lk, 3, 1, 1, nWind);
    // All NUM_NACHWEISE switches are cleared first so only the listed ones are on; { 0, 14 } turns
    // on switches 0 and 14.
    for (int i = 0; i < CLKData::NUM_NACHWEISE; ++i)
        lk.bNachweis[i] = 0;
    for (int i : switches)
        lk.bNachweis[i] = 1;
}

// One line per result in results order; an empty result array gives an empty string.
std::string Combinations(const CLKData& lk)
{
    std::string out;
    for (INT_PTR i = 0; i < lk.results.GetSize(); ++i)
        out += std::string(lk.results[i].art) + ": " + std::string(lk.results[i].regel) + "\n";
    return out;
}

// A position data object for the protocols, which go into its document.
class CProtocolPosition : public CBaseData
{
public:
    // Returns true for any input; the tests use only m_hDoc and m_lkData of this position.
    bool CheckPlausibility(CStringArray* pMessages, int nFlags) override { return true; }
};
}

// Eurocode: permanent actions with 1.35 and 1.0 (favourable), the leading variable action with
// 1.5 and the others with 1.5 psi0 or left out; frequent psi1/psi2, quasi-permanent psi2.
// Imposed load category A: psi 0.7/0.5/0.3; wind: 0.6/0.2/0.
TEST_F(CPagesTest, GeneratesEurocodeCombinationsByHand)
{
    CLKData lk;
    MakeThreeActions(lk, EC, 1, 11, { 0, 14 });
    // Makes Generate fill each result's factors, checked below on result 4.
    lk.bWithFactors = 1;
    CTolvexCalls calls;
    ASSERT_TRUE(lk.Generate());
    // Worked factors: 1.05 = 1.5 x 0.7 and 0.90 = 1.5 x 0.6. Frequent: 0.50 and 0.20 are psi1 of
    // the leading action, 0.30 is psi2 of category A, and wind drops out with psi2 = 0. Ten GZT
    // lines, four frequent and two quasi-permanent lines give the 16 results checked next.
    EXPECT_EQ("GZT ständig/vorübergehend: 1.35*(1)\n"
              "GZT ständig/vorübergehend: 1.35*(1) + 1.50*(2)\n"
              "GZT ständig/vorübergehend: 1.35*(1) + 1.50*(2) + 0.90*(3)\n"
              "GZT ständig/vorübergehend: 1.35*(1) + 1.50*(3)\n"
              "GZT ständig/vorübergehend: 1.35*(1) + 1.05*(2) + 1.50*(3)\n"
              "GZT ständig/vorübergehend: 1.00*(1)\n"
              "GZT ständig/vorübergehend: 1.00*(1) + 1.50*(2)\n"
              "GZT ständig/vorübergehend: 1.00*(1) + 1.50*(2) + 0.90*(3)\n"
              "GZT ständig/vorübergehend: 1.00*(1) + 1.50*(3)\n"
              "GZT ständig/vorübergehend: 1.00*(1) + 1.05*(2) + 1.50*(3)\n"
              "GZG häufig: 1.00*(1)\n"
              "GZG häufig: 1.00*(1) + 0.50*(2)\n"
              "GZG häufig: 1.00*(1) + 0.20*(3)\n"
              "GZG häufig: 1.00*(1) + 0.30*(2) + 0.20*(3)\n"
              "GZG quasi-ständig: 1.00*(1)\n"
              "GZG quasi-ständig: 1.00*(1) + 0.30*(2)\n",
              Combinations(lk));
    ASSERT_EQ(16, lk.results.GetSize());
    // Result 4 is "1.35*(1) + 1.05*(2) + 1.50*(3)". Each action has one load case, so the user
    // rule equals the internal rule; the mode-two test shows where they differ.
    EXPECT_EQ(lk.results[4].regel, lk.results[4].regelUser);
    // Factors follow action order: 1.35 for action 1, 1.05 for action 2, 1.5 for action 3.
    const double kExpected[] = { 1.35, 1.05, 1.5 };
    ASSERT_EQ(3u, lk.results[4].factors.size());
    for (size_t k = 0; k < 3; ++k)
        EXPECT_NEAR(kExpected[k], lk.results[4].factors[k], 1e-12) << k;
    // The switches reach the code's proofs: 12 and 13 follow switch 14, the accidental one
    // needs an accidental action.
    EXPECT_EQ("EnableNachweis(0, 1)\nEnableNachweis(1, 0)\nEnableNachweis(2, 0)\nEnableNachweis(3, 0)\n"
              "EnableNachweis(4, 0)\nEnableNachweis(5, 0)\nEnableNachweis(6, 0)\nEnableNachweis(7, 0)\n"
              "EnableNachweis(8, 0)\nEnableNachweis(9, 0)\nEnableNachweis(10, 0)\nEnableNachweis(11, 0)\n"
              "EnableNachweis(12, 1)\nEnableNachweis(13, 1)\nEnableNachweis(14, 0)\n",
              calls.Text({ "EnableNachweis" }));
    // Load cases and actions are handed on in the order they were added; the third DefEinw
    // argument carries the category, 11 for action 3.
    EXPECT_EQ("SetLastfall(1, 1)\nSetLastfall(2, 2)\nSetLastfall(3, 3)\n"
              "DefEinw(1, 0, 0, 1)\nDefEinw(2, 1, 1, 1)\nDefEinw(3, 1, 11, 1)\n",
              calls.Text({ "SetLastfall", "DefEinw" }));
}

// DIN 18800: the two basic combinations, each variable action alone with 1.5, and all of them
// (two or more) with 1.5 x 0.9 = 1.35; the permanent action with 1.35 and with 1.0 even where
// it is not proven with gamma_G,inf on its own (all permanent actions switch together).
TEST_F(CPagesTest, GeneratesDin18800BasicCombinationsByHand)
{
    CLKData lk;
    MakeThreeActions(lk, DIN18800, 0, 2, { 0 });
    lk.nachweisMitGammaInf = 0;
    ASSERT_TRUE(lk.Generate());
    // 1.35 for two or more variable actions is 1.5 x 0.9; a single variable action keeps 1.5, so
    // there are four lines per permanent factor, eight in all.
    EXPECT_EQ("GZT ständig/vorübergehend: 1.35*(1)\n"
              "GZT ständig/vorübergehend: 1.35*(1) + 1.50*(2)\n"
              "GZT ständig/vorübergehend: 1.35*(1) + 1.50*(3)\n"
              "GZT ständig/vorübergehend: 1.35*(1) + 1.35*(2) + 1.35*(3)\n"
              "GZT ständig/vorübergehend: 1.00*(1)\n"
              "GZT ständig/vorübergehend: 1.00*(1) + 1.50*(2)\n"
              "GZT ständig/vorübergehend: 1.00*(1) + 1.50*(3)\n"
              "GZT ständig/vorübergehend: 1.00*(1) + 1.35*(2) + 1.35*(3)\n",
              Combinations(lk));

    // An accidental action switches the accidental proof on with switch 1.
    AddLastfall(lk, 4, 4);
    // Action 4 in group 3 with category 0 is the accidental action, fed by load case 4 added just
    // before.
    AddAction(lk, 4, 3, 3, 0);
    lk.bNachweis[1] = 1;
    CTolvexCalls calls;
    ASSERT_TRUE(lk.Generate());
    // Under DIN 18800 only six proof switches are reported, against fifteen under Eurocode.
    EXPECT_EQ("EnableNachweis(0, 1)\nEnableNachweis(1, 1)\nEnableNachweis(2, 0)\nEnableNachweis(3, 0)\n"
              "EnableNachweis(4, 0)\nEnableNachweis(5, 0)\n",
              calls.Text({ "EnableNachweis" }));
    // The accidental combination takes the permanent and accidental actions with 1.00 each.
    EXPECT_NE(std::string::npos, Combinations(lk).find("GZT außergewöhnlich: 1.00*(1) + 1.00*(4)\n"));
}

// Wind from the left and from the right in one alternative group never act together.
TEST_F(CPagesTest, ActionsOfAnAlternativeGroupAreNotCombined)
{
    CLKData lk;
    // Both variable actions get category 11, so the two wind actions differ only in their
    // alternative group.
    MakeThreeActions(lk, EC, 11, 11, { 0 });
    lk.nachweisMitGammaInf = 0;
    // Indices 1 and 2 are actions 2 and 3; SetAlternativGruppe reports action numbers, not array
    // indices.
    lk.einwirkungen[1].alternativgruppe = 1;
    lk.einwirkungen[2].alternativgruppe = 1;
    CTolvexCalls calls;
    ASSERT_TRUE(lk.Generate());
    EXPECT_EQ("SetAlternativGruppe(2, 1)\nSetAlternativGruppe(3, 1)\n", calls.Text({ "SetAlternativGruppe" }));
    // Unlike the first test, no line holds both actions 2 and 3, so no psi0-reduced accompanying
    // lines appear.
    EXPECT_EQ("GZT ständig/vorübergehend: 1.35*(1)\n"
              "GZT ständig/vorübergehend: 1.35*(1) + 1.50*(2)\n"
              "GZT ständig/vorübergehend: 1.35*(1) + 1.50*(3)\n"
              "GZT ständig/vorübergehend: 1.00*(1)\n"
              "GZT ständig/vorübergehend: 1.00*(1) + 1.50*(2)\n"
              "GZT ständig/vorübergehend: 1.00*(1) + 1.50*(3)\n",
              Combinations(lk));
}

TEST_F(CPagesTest, GeneratedLoadCasesOfModeTwoAreShownByTheirActions)
{
    CLKData lk;
    lk.SetNorm(EC);
    lk.modus = 2;
    AddLastfall(lk, 1, 1);
    AddLastfall(lk, 2, 2);
    // Load cases 2 and 5 both belong to action 2, giving it a max and a min variant.
    AddLastfall(lk, 5, 2);
    AddAction(lk, 1, 0, 0, 0);
    AddAction(lk, 2, 1, 1, 1);
    // Builds each action's lastfaelle text from the load case list: action 2 gets "2 , 5 ".
    lk.SyncEinwirkungen();
    EXPECT_STREQ("2 , 5 ", lk.einwirkungen[1].lastfaelle);
    for (int i = 0; i < CLKData::NUM_NACHWEISE; ++i)
        lk.bNachweis[i] = i == 0;
    ASSERT_TRUE(lk.Generate());
    // Generate assigns lastfallMax and lastfallMin: action 1 gets 1 and 0, while action 2,
    // spanning two load cases, gets the distinct values 2 and 3.
    EXPECT_EQ(1, lk.einwirkungen[0].lastfallMax);
    EXPECT_EQ(0, lk.einwirkungen[0].lastfallMin);
    EXPECT_EQ(2, lk.einwirkungen[1].lastfallMax);
    EXPECT_EQ(3, lk.einwirkungen[1].lastfallMin);
    ASSERT_LE(2, lk.results.GetSize());
    // regel names action numbers, while regelUser names the load cases, with result 1 taking max
    // and result 2 taking min of action 2.
    EXPECT_STREQ("1.35*(1) + 1.50*(2)", lk.results[1].regel);
    EXPECT_STREQ("1.35*(1 ) + 1.50*(max 2 , 5 )", lk.results[1].regelUser);
    EXPECT_STREQ("1.35*(1 ) + 1.50*(min 2 , 5 )", lk.results[2].regelUser);
}

TEST_F(CPagesTest, GenerateRefusesWrongInputAndKeepsTheCombinations)
{
    struct Case { int modus; int lastfallEinw; int duplicate; int actions; const char* message; };
    // Cases: action 4 defined twice; no action at all; a load case naming action 0, refused
    // silently; mode two with 129 actions, above the limit of 256 generated load cases named in
    // the message.
    const Case kCases[] = {
        { 3, 4, 4, 2, "Einwirkung 4 ist mehrfach definiert worden" },
        { 3, 4, 0, 0, "Es ist keine Einwirkung definiert worden" },
        { 3, 0, 0, 1, "" },                 // no load case handed on: no message
        { 2, 1, 0, 129, "Es können höchstens 256 Lastfälle erzeugt werden; die Kombinationen werden nicht erzeugt." },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.message);
        CLKData lk;
        lk.SetNorm(EC);
        lk.modus = c.modus;
        // A single "vorher" result is planted so the test can show that a refused Generate leaves
        // the earlier results untouched.
        lk.results.SetSize(1);
        lk.results[0].regel = "vorher";
        AddLastfall(lk, 1, c.lastfallEinw);
        for (int i = 0; i < c.actions; ++i)
            AddAction(lk, c.duplicate != 0 ? c.duplicate : i + 1, 1, 1, 0);
        CMessageBoxRecorder boxes;
        EXPECT_FALSE(lk.Generate());
        // Exactly one message box when a message is expected, none otherwise.
        ASSERT_EQ(c.message[0] != 0 ? 1u : 0u, boxes.Boxes().size());
        if (c.message[0] != 0) {
            EXPECT_EQ(c.message, boxes.Boxes()[0].text);
        }
        ASSERT_EQ(1, lk.results.GetSize());
        EXPECT_STREQ("vorher", lk.results[0].regel);
    }

    CLKData lk;
    AddAction(lk, 4, 0, 0, 0);
    AddAction(lk, 4, 0, 0, 0);
    CMessageBoxRecorder boxes;
    // CheckEinwirkungNumbers reports the duplicate action 4 on its own, without Generate.
    EXPECT_FALSE(lk.CheckEinwirkungNumbers());
    ASSERT_EQ(1u, boxes.Boxes().size());
    // With bNoGenerate set, Generate returns false and shows no further box, so the count stays 1.
    lk.bNoGenerate = 1;
    EXPECT_FALSE(lk.Generate());
    EXPECT_EQ(1u, boxes.Boxes().size());
}

TEST_F(CPagesTest, AnActionOutsideTheShownGroupsKeepsItsGroup)
{
    CLKData lk;
    MakeThreeActions(lk, EC, 1, 11, { 0 });
    // List positions 40 and -3 lie outside the list; Generate keeps the stored group 1 instead of
    // deriving it from them.
    lk.einwirkungen[1].indexGruppe = 40;
    lk.einwirkungen[2].indexGruppe = -3;
    ASSERT_TRUE(lk.Generate());
    EXPECT_EQ(1, lk.einwirkungen[1].indexGruppeHHHH);
    EXPECT_EQ(1, lk.einwirkungen[2].indexGruppeHHHH);
}

TEST_F(CPagesTest, CodeChangesMapTheVariableCategories)
{
    CLKData lk;
    lk.SetNorm(DIN1055);
    // A variable DIN 1055 action of category 3 becomes EC category 5 and maps back to 3.
    AddAction(lk, 1, 1, 1, 3);
    AddAction(lk, 2, 0, 0, 3);      // permanent: not mapped
    lk.SetNorm(EC);
    EXPECT_EQ(5, lk.einwirkungen[0].indexKategorie);
    EXPECT_EQ(3, lk.einwirkungen[1].indexKategorie);
    lk.SetNorm(DIN1055);
    EXPECT_EQ(3, lk.einwirkungen[0].indexKategorie);
    // Every DIN category comes back from its EC category.
    for (int c = 0; c < 12; ++c)
        EXPECT_EQ(c, CLKData::MapKategorieFromEC(CLKData::MapKategorieToEC(c))) << c;
}

TEST_F(CPagesTest, DocumentsWithoutActionsGetTheStandardActions)
{
    // The document has version 2, mode 1 and three load cases, but no einwirkungen element.
    const int hDoc = NORVIK_CreateDoc("");
    const int hInput = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "input");
    const int hElement = NORVIK_AddChildElement(hInput, "lastUeberlagerung");
    NORVIK_SetInt(hElement, "version", 2);
    NORVIK_SetInt(hElement, "modus", 1);
    const int hLastfaelle = NORVIK_AddChildElement(hElement, "lastfaelle");
    for (int lf = 1; lf <= 3; ++lf) {
        const int h = NORVIK_AddChildElement(hLastfaelle, "lastfall");
        NORVIK_SetInt(h, "lf", lf);
        NORVIK_SetInt(h, "einw", lf);
    }
    CLKData lk;
    // ReadXml creates one action per action number; action 3 gets group 1, category 6, KLED 3, the
    // not-split flag and the load case text "3 ".
    lk.ReadXml(hInput);
    ASSERT_EQ(3, lk.einwirkungen.GetSize());
    EXPECT_EQ(1, lk.einwirkungen[2].indexGruppeHHHH);
    EXPECT_EQ(6, lk.einwirkungen[2].indexKategorie);
    EXPECT_EQ(3, lk.einwirkungen[2].indexKLED);
    EXPECT_TRUE(lk.einwirkungen[2].einwNichtAufteilen);
    EXPECT_STREQ("3 ", lk.einwirkungen[2].lastfaelle);

    // Pointing the first load case at action 5 makes ReadXml refuse: no actions are created and
    // one message box is shown.
    NORVIK_SetInt(NORVIK_FindFirstChild(hLastfaelle, "lastfall"), "einw", 5);
    CLKData refused;
    CMessageBoxRecorder boxes;
    refused.ReadXml(hInput);
    EXPECT_EQ(0, refused.einwirkungen.GetSize());
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("vereinfachte Kombinationsregeln können nicht generiert werden, da EinwirkungsNr. > 3 vorhanden",
              boxes.Boxes()[0].text);
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CPagesTest, OldActionElementsAreConverted)
{
    struct Case { int group; int listIndex; int category; int expGroup; int expList; int expCategory; };
    const Case kCases[] = {
        { 0, 0, 4, 0, 0, 0 },       // permanent: category 0
        { 3, 1, 4, 1, 1, 6 },       // 1 to 5 become variable; category 4 -> 6
        { 13, 0, 2, 3, 2, 1 },      // accidental: list position 2
        { 14, 0, 5, 4, 3, 0 },      // group 4: category 0
        { 0, 2, 9, 1, 1, 11 },      // no group but a list position: that position's group
        { 20, 5, 3, 20, 5, 2 },     // unknown group stays, list position as read
    };
    const int hDoc = NORVIK_CreateDoc("");
    const int hInput = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "input");
    const int hElement = NORVIK_AddChildElement(hInput, "lastUeberlagerung");
    // Version 0 with lknorm 0 is the old action format that ReadXml converts; every element
    // carries KLED 3 and alternative group 2.
    NORVIK_SetInt(hElement, "version", 0);
    NORVIK_SetInt(hElement, "lknorm", 0);
    const int hActions = NORVIK_AddChildElement(hElement, "einwirkungen");
    for (size_t i = 0; i < sizeof(kCases) / sizeof(kCases[0]); ++i) {
        const int h = NORVIK_AddChildElement(hActions, "einwirkung");
        NORVIK_SetInt(h, "einw", static_cast<int>(i) + 1);
        NORVIK_SetInt(h, "indexGruppeHHHH", kCases[i].group);
        NORVIK_SetInt(h, "indexGruppe", kCases[i].listIndex);
        NORVIK_SetInt(h, "indexKategorie", kCases[i].category);
        NORVIK_SetInt(h, "indexKLED", 3);
        NORVIK_SetInt(h, "alternativgruppe", 2);
    }
    CLKData lk;
    CMessageBoxRecorder boxes;
    lk.ReadXml(hInput);
    EXPECT_TRUE(boxes.Boxes().empty());
    ASSERT_EQ(6, lk.einwirkungen.GetSize());
    for (size_t i = 0; i < sizeof(kCases) / sizeof(kCases[0]); ++i) {
        SCOPED_TRACE(i);
        const Case& c = kCases[i];
        EXPECT_EQ(c.expGroup, lk.einwirkungen[i].indexGruppeHHHH);
        EXPECT_EQ(c.expList, lk.einwirkungen[i].indexGruppe);
        EXPECT_EQ(c.expCategory, lk.einwirkungen[i].indexKategorie);
        // Only actions converted to group 0 lose KLED and alternative group; all others keep 3 and
        // 2 as read.
        EXPECT_EQ(c.expGroup == 0 ? 0 : 3, lk.einwirkungen[i].indexKLED);
        EXPECT_EQ(c.expGroup == 0 ? 0 : 2, lk.einwirkungen[i].alternativgruppe);
    }

    // An alternative action of an old document cannot be placed without alternative loads.
    NORVIK_SetInt(NORVIK_FindFirstChild(hActions, "einwirkung"), "indexGruppeHHHH", 8);
    CLKData alternative;
    alternative.ReadXml(hInput);
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("Beim Konvertieren der Einwirkungen ist ein Fehler mit einer alternativen Einwirkung aufgetreten",
              boxes.Boxes()[0].text);
    EXPECT_EQ(2, alternative.einwirkungen[0].indexGruppeHHHH);
    EXPECT_EQ(0, alternative.einwirkungen[0].indexGruppe);
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CPagesTest, LoadCombinationElementRoundTrips)
{
    const int hDoc = NORVIK_CreateDoc("");
    const int hInput = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "input");
    CLKData lk;
    // A CLKData without a code writes nothing, so the input element stays empty.
    lk.WriteXml(hInput);
    EXPECT_EQ("input\n", DumpTree(hInput));     // not in use before a code is set

    MakeThreeActions(lk, EC, 1, 11, { 0 });
    lk.schneeHoehe = 450.0;
    // 10/9 is written with 17 significant digits as 1.1111111111111112; gamma_g_sup below is 1.35
    // x 10/9 = 1.5.
    lk.GInfFactor = 10.0 / 9.0;
    // An alternative group of -1 is written as 0 and also set to 0 on the object, as checked after
    // the dump.
    lk.einwirkungen[2].alternativgruppe = -1;
    ASSERT_TRUE(lk.Generate());
    lk.results[0].desc = "Grundkombination";
    lk.WriteXml(hInput);
    const int hElement = NORVIK_FindFirstChild(hInput, "lastUeberlagerung");
    // psi2_kran is written as 0.77 although the test never sets it; the read-back checks the same
    // value.
    EXPECT_EQ("lastUeberlagerung modus=\"3\" lknorm=\"3\" version=\"2\" nachweisMitGammaInf=\"1\" "
              "mitAlternativLasten=\"0\" mitAlternativGruppen=\"0\" schneeHoehe=\"450\" psi2_kran=\"0.77\" "
              "GInfFactor=\"1.1111111111111112\"\n",
              DumpTree(hElement).substr(0, DumpTree(hElement).find('\n') + 1));
    // gamma_G,sup 1.35 x 10/9.
    EXPECT_NEAR(1.5, NORVIK_GetDouble(NORVIK_FindFirstChild(hElement, "sicherheitsbeiwerte"), "gamma_g_sup"), 1e-12);
    const int hActions = NORVIK_FindFirstChild(hElement, "einwirkungen");
    EXPECT_EQ("einwirkungen\n"
              "  einwirkung einw=\"1\" title=\"1: Ständige Einwirkungen\" lastfaelle=\"\" indexGruppe=\"0\" "
              "indexGruppeHHHH=\"0\" indexKategorie=\"0\" indexKLED=\"0\" einwNichtAufteilen=\"0\" lastfallMax=\"0\" "
              "lastfallMin=\"0\" alternativgruppe=\"0\" desc=\"1: Eigenlasten\" readonly=\"0\" maxmin=\"0\" "
              "indexLuda=\"0\"\n"
              "  einwirkung einw=\"2\" title=\"2: Veränderliche Einwirkungen, Kat. A Wohn- und Aufenthaltsräume\" "
              "lastfaelle=\"\" indexGruppe=\"1\" indexGruppeHHHH=\"1\" indexKategorie=\"1\" indexKLED=\"0\" "
              "einwNichtAufteilen=\"0\" lastfallMax=\"0\" lastfallMin=\"0\" alternativgruppe=\"0\" "
              "desc=\"2: Kat. A Wohn- und Aufenthaltsräume\" readonly=\"0\" maxmin=\"0\" indexLuda=\"0\"\n"
              "  einwirkung einw=\"3\" title=\"3: Veränderliche Einwirkungen, Windlasten\" lastfaelle=\"\" "
              "indexGruppe=\"1\" indexGruppeHHHH=\"1\" indexKategorie=\"11\" indexKLED=\"0\" einwNichtAufteilen=\"0\" "
              "lastfallMax=\"0\" lastfallMin=\"0\" alternativgruppe=\"0\" desc=\"3: Windlasten\" readonly=\"0\" "
              "maxmin=\"0\" indexLuda=\"0\"\n",
              DumpTree(hActions));
    EXPECT_EQ(0, lk.einwirkungen[2].alternativgruppe);
    const std::string strWritten = DumpTree(hElement);

    CLKData read;
    // The element is read back, then SetNorm(EC) and WriteXml must reproduce the first dump
    // exactly.
    read.ReadXml(hInput);
    read.SetNorm(EC);
    EXPECT_EQ(lk.results.GetSize(), read.results.GetSize());
    EXPECT_STREQ("Grundkombination", read.results[0].desc);
    EXPECT_DOUBLE_EQ(0.77, read.psi2_kran);
    read.WriteXml(hInput);
    EXPECT_EQ(strWritten, DumpTree(NORVIK_FindFirstChild(hInput, "lastUeberlagerung")));
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CPagesTest, ProtocolsAreStoredInThePositionDocument)
{
    CProtocolPosition position;
    position.m_hDoc = NORVIK_CreateDoc("");
    CLKData& lk = position.m_lkData;
    MakeThreeActions(lk, EC, 1, 11, { 0 });
    // With bEditResults set, the edited rule of result 0 below is what StoreProtocols hands on and
    // prints.
    lk.bEditResults = 1;
    ASSERT_TRUE(lk.Generate());
    lk.results[0].regel = "2.00*(1)";
    CTolvexCalls calls;
    // Writes two binary RTF entries under rtfFiles of the position's document; each must exceed
    // 100 bytes.
    lk.StoreProtocols();
    const int hRtfFiles = NORVIK_FindFirstChild(NORVIK_GetRootElement(position.m_hDoc), "rtfFiles");
    EXPECT_LT(100, NORVIK_GetBinDataLength(hRtfFiles, "lastueberlagerung_gammaPsi"));
    const int nRules = NORVIK_GetBinDataLength(hRtfFiles, "lastueberlagerung_kombRegeln");
    ASSERT_LT(100, nRules);
    // The buffer is sized from the stored length before NORVIK_GetBinData fills it.
    std::string rules(static_cast<size_t>(nRules), '\0');
    NORVIK_GetBinData(hRtfFiles, "lastueberlagerung_kombRegeln", &rules[0]);
    // The edited rule went to the session before the protocol was written.
    EXPECT_NE(std::string::npos, rules.find("2.00*(1)"));
    EXPECT_NE(std::string::npos, calls.Text({ "SetKombiStr" }).find("SetKombiStr(0, \"2.00*(1)\")"));
    NORVIK_CloseDoc(position.m_hDoc);
}
