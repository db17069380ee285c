// The module data of the axially loaded pile: defaults, document elements, plausibility check,
// result summary and the load-combination set-up.
#include <gtest/gtest.h>

#include <afx.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <norvik.h>

#include "CPelkData.h"
#include "CPlauCtrlV2.h"
#include "CRegSettings.h"
#include "NorvikTreeDump.h"
#include "PileDataChecks.h"
#include "PlugInTestSupport.h"

namespace
{
// Adds nothing to CPlugInTest. It only gives this file's tests a suite name of their own.
class CPelkDataTest : public CPlugInTest
{
};

// A position of the module; the caller closes it.
int NewPosition()
{
    return NewPilePosition("PELK");
}

// The five children of "input" that the round-trip test fills and then compares one by one, in
// this order.
const char* const kModuleElements[] = { "steu", "geom", "bome", "last", "ausg" };

// Sets every attribute below the element to a value of its own: texts, numbers with a fraction
// for the double values, other numbers for the integers (0 or 1 for the one stored as a flag).
// The perspective is binary and stays.
void SetDistinctValues(int hElement, int& nCounter)
{
    // One running counter numbers every attribute across all elements, so no two values coincide.
    // With the counter at 1, a text becomes "Text Ä1", a double 1.25 and an integer 3. The counter
    // also advances on "perspektive3d", which is skipped.
    static const std::set<std::string> texts = { "bez", "kurz", "skizze2d_datei", "skizze3d_datei" };
    // "neigung" is a switch in "steu" and a value in "geom".
    static const std::set<std::string> steuDoubles = { "schriftgrad2d", "schriftgrad3d" };
    static const std::set<std::string> doubles = {
        "durchmesser", "d1", "breite", "dicke", "flaeche", "umfang", "fuss", "hoehefuss", "laenge", "neigung", "okg",
        "gw", "d", "qs", "cu", "eso", "esu", "gamma", "phik", "deltap", "cohk", "gebrauch_setzung",
        "gebrauch_verschiebung", "auflast", "p", "m", "h", "abstand", "pl", "pr", "b",
    };
    // In "steu" only the two text scales count as doubles. Every other element uses the larger
    // set, in which "neigung" is a double.
    const bool bSteu = std::string(NORVIK_GetElementName(hElement)) == "steu";
    // The names are gathered first, so that no value is set while the handle walk is still
    // running.
    std::vector<std::string> names;
    for (int hAttr = NORVIK_GetFirstAttrHandle(hElement); hAttr != 0; hAttr = NORVIK_GetNextAttrHandle(hAttr))
        names.push_back(NORVIK_GetAttrNameByHandle(hAttr));
    for (const std::string& name : names) {
        ++nCounter;
        if (name == "perspektive3d")
            continue;
        if (texts.count(name) != 0)
            NORVIK_SetString(hElement, name.c_str(), ("Text Ä" + std::to_string(nCounter)).c_str());
        else if ((bSteu ? steuDoubles : doubles).count(name) != 0)
            NORVIK_SetDouble(hElement, name.c_str(), nCounter + 0.25);
        else if (name == "ausgabesw")
            NORVIK_SetInt(hElement, name.c_str(), 1);
        else
            NORVIK_SetInt(hElement, name.c_str(), nCounter + 2);
    }
    // Children such as the layer and load groups continue the same counter, since it is passed by
    // reference.
    for (int hChild = NORVIK_GetFirstChild(hElement); hChild != 0; hChild = NORVIK_GetNextChild(hChild))
        SetDistinctValues(hChild, nCounter);
}

// Two soil layers and two loads.
void AddLayersAndLoads(CPelkData& data)
{
    // Layer 0 is 2.0 thick of kind 1 and layer 1 is 3.0 thick of kind 2, both with qs 12 and cu
    // 0.1. Load 0 is load case 1 with 500 and load 1 is load case 2 with 1000. These values lie
    // inside the ranges the plausibility messages name (cu 0.01 to 1, qs 1 to 50), so the check
    // treats them as sound.
    for (int i = 0; i < 2; ++i) {
        CPelkData::CBomeGruppe layer;
        layer.d = 2.0 + i;
        layer.art = 1 + i;
        layer.qs = 12.0;
        layer.cu = 0.1;
        data.m_bome.push_back(layer);
        CPelkData::CLastGruppe load;
        load.lf = i + 1;
        load.p = 500.0 * (i + 1);
        data.m_last.loads.push_back(load);
    }
}
}

TEST_F(CPelkDataTest, DefaultsAfterResetAndAfterReadingAnElementWithoutAttributes)
{
    // After construction and ResetInput, after reading an "input" without "steu", and after
    // reading an empty "steu".
    const int hNoSteu = NewPosition();
    // The second position gets an empty "steu" that holds only an empty "norm". The first has no
    // "steu" at all.
    const int hEmptySteu = NewPosition();
    NORVIK_AddChildElement(InputOf(hEmptySteu), "steu");
    NORVIK_AddChildElement(NORVIK_FindFirstChild(InputOf(hEmptySteu), "steu"), "norm");
    CPelkData reset;
    // Layers, loads and changed switches are put in first, so that the test sees ResetInput clear
    // them rather than a fresh object's values.
    reset.m_bome.resize(3);
    reset.m_last.loads.resize(2);
    reset.m_view.skizzeresult_geom = 0;
    reset.m_norm.geo = 4;
    reset.ResetInput();
    CPelkData noSteu;
    noSteu.ReadDocument(hNoSteu);
    CPelkData emptySteu;
    emptySteu.ReadDocument(hEmptySteu);

    // dReset is expected after ResetInput and after reading without "steu"; dRead is expected
    // after reading the empty "steu". Where they differ, as for bLastfall3 (0 against 1) or
    // koecherloch2d (1 against 0), reading an element without attributes gives values other than
    // ResetInput's.
    struct Field
    {
        const char* pszName;
        std::function<double(const CPelkData&)> get;
        double dReset;
        double dRead;
    };
    const std::vector<Field> fields = {
        { "berart", [](const CPelkData& d) { return d.m_view.berart; }, 0, 0 },
        { "lastfall", [](const CPelkData& d) { return d.m_view.lastfall; }, 0, 0 },
        { "bLastfall3", [](const CPelkData& d) { return d.m_view.bLastfall3; }, 0, 1 },
        { "bemassung2d", [](const CPelkData& d) { return d.m_view.bemassung2d; }, 1, 1 },
        { "auflager3d", [](const CPelkData& d) { return d.m_view.auflager3d; }, 1, 1 },
        { "schriftgrad2d", [](const CPelkData& d) { return d.m_view.schriftgrad2d; }, 1.0, 1.0 },
        { "schriftgrad3d", [](const CPelkData& d) { return d.m_view.schriftgrad3d; }, 1.0, 1.0 },
        { "skizze2d", [](const CPelkData& d) { return d.m_view.skizze2d; }, 1, 1 },
        { "erdreich3d", [](const CPelkData& d) { return d.m_view.erdreich3d; }, 1, 1 },
        { "grundwasser2d", [](const CPelkData& d) { return d.m_view.grundwasser2d; }, 1, 1 },
        { "schichten3d", [](const CPelkData& d) { return d.m_view.schichten3d; }, 1, 1 },
        { "koecherloch2d", [](const CPelkData& d) { return d.m_view.koecherloch2d; }, 1, 0 },
        { "querschnittsverst3d", [](const CPelkData& d) { return d.m_view.querschnittsverst3d; }, 1, 0 },
        { "fundtransparent2d", [](const CPelkData& d) { return d.m_view.fundtransparent2d; }, 1, 1 },
        { "ausgabesw", [](const CPelkData& d) { return d.m_view.ausgabesw ? 1 : 0; }, 0, 0 },
        { "skizzeresult_geom", [](const CPelkData& d) { return d.m_view.skizzeresult_geom; }, 1, 0 },
        { "skizzeresult_auflast", [](const CPelkData& d) { return d.m_view.skizzeresult_auflast; }, 1, 0 },
        { "norm last", [](const CPelkData& d) { return d.m_norm.last; }, -1, -1 },
        { "norm grund", [](const CPelkData& d) { return d.m_norm.grund; }, -1, -1 },
        { "neigung switch", [](const CPelkData& d) { return d.m_steu.neigung; }, 0, 0 },
        { "lkmanuell", [](const CPelkData& d) { return d.m_steu.lkmanuell; }, 0, 0 },
        { "layers", [](const CPelkData& d) { return static_cast<double>(d.m_bome.size()); }, 0, 0 },
        { "loads", [](const CPelkData& d) { return static_cast<double>(d.m_last.loads.size()); }, 0, 0 },
        { "gebrauch_setzung", [](const CPelkData& d) { return d.m_last.gebrauch_setzung.GetValue(); }, 0, 0 },
        { "perspective", [](const CPelkData& d) { return static_cast<double>(d.m_view.perspektive3d.size()); }, 0, 0 },
    };
    // Each field is checked on all three objects, and the streamed text names the object that
    // failed.
    for (const Field& f : fields) {
        EXPECT_EQ(f.dReset, f.get(reset)) << f.pszName << " after ResetInput";
        EXPECT_EQ(f.dReset, f.get(noSteu)) << f.pszName << " without \"steu\"";
        EXPECT_EQ(f.dRead, f.get(emptySteu)) << f.pszName << " from an empty \"steu\"";
    }
    // The program name and the plausibility flag are checked on the reset object only.
    EXPECT_EQ("PELK", std::string(reset.m_strProgName));
    EXPECT_TRUE(reset.m_bPlauV2);
    ExpectTabAnnotations(reset);
    NORVIK_CloseDoc(hNoSteu);
    NORVIK_CloseDoc(hEmptySteu);
}

TEST_F(CPelkDataTest, EveryModuleElementTravelsThroughTheDocument)
{
    // A position with every attribute of the module's elements, each set to a value of its own,
    // and a formula, a perspective and a design code of another program.
    const int hDoc1 = NewPosition();
    // The first write starts from two layers, two loads and a perspective, so the written elements
    // contain groups and binary data before their values are overwritten.
    CPelkData blank;
    AddLayersAndLoads(blank);
    blank.m_view.perspektive3d = { 1.5f, -2.25f, 3.0f };
    blank.m_hDoc = hDoc1;
    blank.WriteDocument(hDoc1);
    // The counter runs on over all five elements, so every value is unique across the whole input.
    int nCounter = 0;
    for (const char* pszElement : kModuleElements)
        SetDistinctValues(NORVIK_FindFirstChild(InputOf(hDoc1), pszElement), nCounter);
    const int hGeom = NORVIK_FindFirstChild(InputOf(hDoc1), "geom");
    // A formula of a variable the position does not have: written with its value 0.
    NORVIK_SetString(NORVIK_AddChildElement(hGeom, "laenge"), "exp", "L_Pfahl*2");
    NORVIK_SetDouble(hGeom, "laenge", 0.0);

    CPelkData data;
    data.ReadDocument(hDoc1);
    // The formula text must come back from reading, not just its value.
    EXPECT_EQ("L_Pfahl*2", std::string(data.m_geom.laenge.GetText()));
    EXPECT_EQ(std::vector<float>({ 1.5f, -2.25f, 3.0f }), data.m_view.perspektive3d);
    ASSERT_EQ(2u, data.m_bome.size());
    ASSERT_EQ(2u, data.m_last.loads.size());

    // Written into another position: the same elements, attribute for attribute.
    const int hDoc2 = NewPosition();
    data.m_hDoc = hDoc2;
    // Writing into a fresh position must rebuild every attribute. A field that reading or writing
    // skips therefore shows up as a difference in that element's dump.
    data.WriteDocument(hDoc2);
    for (const char* pszElement : kModuleElements) {
        EXPECT_EQ(DumpTree(NORVIK_FindFirstChild(InputOf(hDoc1), pszElement)),
                  DumpTree(NORVIK_FindFirstChild(InputOf(hDoc2), pszElement)))
            << pszElement;
    }
    // The 12 bytes are the three 4-byte floats of the perspective.
    EXPECT_EQ(12, NORVIK_GetBinDataLength(NORVIK_FindFirstChild(InputOf(hDoc2), "steu"), "perspektive3d"));
    NORVIK_CloseDoc(hDoc1);
    NORVIK_CloseDoc(hDoc2);
}

TEST_F(CPelkDataTest, WritingRenewsTheInputAndKeepsWhatLiesOutsideIt)
{
    const int hDoc = NewPosition();
    const int hRoot = NORVIK_GetRootElement(hDoc);
    const int hInput = InputOf(hDoc);
    // Another program's design codes, a foreign child of "input", a stored third situation,
    // text scales of 0; beside "input" a child of another part of the suite.
    const int hSteu = NORVIK_AddChildElement(hInput, "steu");
    // Load case 2 is expected to read back as 0 and to be written as 0.
    NORVIK_SetInt(hSteu, "lastfall", 2);
    NORVIK_SetDouble(hSteu, "schriftgrad2d", 0.0);
    // The design codes sit in "norm" below "steu". Reading takes beton and geo from there, and a
    // code that is absent, such as holz, reads as -1. Writing, however, leaves no "norm" under
    // "steu".
    const int hNorm = NORVIK_AddChildElement(hSteu, "norm");
    NORVIK_SetInt(hNorm, "beton", 7);
    NORVIK_SetInt(hNorm, "geo", 3);
    NORVIK_SetString(NORVIK_AddChildElement(hInput, "fremd"), "wert", "weg");
    NORVIK_SetString(NORVIK_AddChildElement(hRoot, "anderes"), "wert", "bleibt");
    // A foreign element two levels deep inside "steu".
    NORVIK_SetString(NORVIK_AddChildElement(NORVIK_AddChildElement(NORVIK_FindFirstChild(hInput, "steu"), "x"), "y"),
                     "z", "1");

    CPelkData data;
    data.ReadDocument(hDoc);
    data.m_hDoc = hDoc;
    EXPECT_EQ(7, data.m_norm.beton);
    EXPECT_EQ(3, data.m_norm.geo);
    EXPECT_EQ(-1, data.m_norm.holz);
    EXPECT_EQ(0, data.m_view.lastfall);
    EXPECT_EQ(0.0, data.m_view.schriftgrad2d);
    // One layer is kept, so the rewritten "bome" must hold exactly one group.
    data.m_bome.resize(1);
    data.WriteDocument(hDoc);

    const int hNewInput = InputOf(hDoc);
    const int hNewSteu = NORVIK_FindFirstChild(hNewInput, "steu");
    EXPECT_EQ(0, NORVIK_FindFirstChild(hNewSteu, "norm"));
    EXPECT_EQ(0, NORVIK_FindFirstChild(hNewInput, "fremd"));
    EXPECT_EQ(0, NORVIK_GetInt(hNewSteu, "lastfall"));
    // The text scale is written as it is.
    EXPECT_EQ(0.0, NORVIK_GetDoubleWithDefault(hNewSteu, "schriftgrad2d", -1.0, 1));
    // The sibling of "input" must survive the rewrite of "input".
    EXPECT_EQ(std::string("bleibt"), NORVIK_GetString(NORVIK_FindFirstChild(hRoot, "anderes"), "wert"));
    // Counts the groups below the new "bome"; the lambda is called on the spot.
    EXPECT_EQ(1, [&] { int n = 0; for (int h = NORVIK_FindFirstChild(NORVIK_FindFirstChild(hNewInput, "bome"), "bomegruppe");
                                     h != 0; h = NORVIK_FindNextChild(h, "bomegruppe")) ++n; return n; }());

    // Without layers the element stays, empty.
    data.m_bome.clear();
    data.WriteDocument(hDoc);
    const int hBome = NORVIK_FindFirstChild(InputOf(hDoc), "bome");
    EXPECT_NE(0, hBome);
    EXPECT_EQ(0, NORVIK_GetFirstChild(hBome));
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CPelkDataTest, FormulasOfTheInputSeeThePositionsVariablesButNotInTheUnusedLoadValues)
{
    const int hDoc = NewPosition();
    CPelkData data;
    data.ReadDocument(hDoc);
    AddLayersAndLoads(data);
    data.m_bome[1].cu.SetFromString("L_Pfahl/100");
    data.m_last.auflast.SetFromString("L_Pfahl");
    data.m_last.gebrauch_setzung.SetFromString("L_Pfahl/5");
    data.UpdateVariables();
    // The variable is set after UpdateVariables and still counts: with L_Pfahl at 12.5, cu is 12.5
    // / 100 = 0.125 and gebrauch_setzung is 12.5 / 5 = 2.5.
    data.m_parser.SetVariable("L_Pfahl", "Pfahllänge", "m", 12.5);
    EXPECT_DOUBLE_EQ(0.125, data.m_bome[1].cu.GetValue());
    EXPECT_DOUBLE_EQ(2.5, data.m_last.gebrauch_setzung.GetValue());
    // auflast and gebrauch_verschiebung do not hold the position's parser, so auflast's formula
    // "L_Pfahl" does not give 12.5 while gebrauch_setzung's formula does evaluate.
    EXPECT_NE(&data.m_parser, data.m_last.auflast.m_pParser);
    EXPECT_NE(&data.m_parser, data.m_last.gebrauch_verschiebung.m_pParser);
    EXPECT_NE(12.5, data.m_last.auflast.GetValue());

    // A copy evaluates in the same context; copying onto itself changes nothing.
    CPelkData copy;
    // The title set before the assignment is expected to stay, so copying leaves this result field
    // of the target as it was.
    copy.m_resu.title = "bleibt";
    copy = data;
    EXPECT_DOUBLE_EQ(0.125, copy.m_bome[1].cu.GetValue());
    EXPECT_EQ("bleibt", std::string(copy.m_resu.title));
    // Assigns the object to itself through a const reference. Its two layers and the formula's
    // value must survive.
    const CPelkData& same = copy;
    copy = same;
    EXPECT_EQ(2u, copy.m_bome.size());
    EXPECT_DOUBLE_EQ(0.125, copy.m_bome[1].cu.GetValue());
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CPelkDataTest, TemplatesTakeTheDefaultNormWithItsCombinationRules)
{
    // A default code name from the settings, with the design code and combination code that a
    // template is expected to take from it.
    struct Case
    {
        const char* pszDefault;
        int nNorm;
        int nLkNorm;
    };
    // The Eurocode with its national annex combines by the Eurocode's rules. Without a default the
    // template's design code 5, which the control page does not offer, is read as the Eurocode
    // the page shows for it.
    const Case cases[] = { { "DIN", 1, 0 }, { "EC", 0, 3 }, { "SIA", 12, 2 }, { "ECNA", 30, 3 }, { "", 0, 3 } };
    // The global default is saved and put back after the loop, so later tests see it unchanged.
    // The loop holds only EXPECTs, so the restore always runs.
    const CString strBefore = g_RegSettings.m_strDefaultNorm;
    for (const Case& c : cases) {
        g_RegSettings.m_strDefaultNorm = c.pszDefault;
        const int hDoc = NewPosition();
        const int hInfo = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "info");
        // The template is marked with design code 5 and combination code 1. The expected values
        // show both being replaced by those of the default.
        NORVIK_SetInt(hInfo, "bIsTemplate", 1);
        NORVIK_SetInt(hInfo, "norm", 5);
        NORVIK_SetInt(hInfo, "lknorm", 1);
        CPelkData data;
        data.ReadDocument(hDoc);
        EXPECT_EQ(c.nNorm, data.m_nNorm) << c.pszDefault;
        EXPECT_EQ(c.nLkNorm, data.m_nLkNorm) << c.pszDefault;
        // The combination code is expected both in the data and in its load-combination part.
        EXPECT_EQ(c.nLkNorm, data.m_lkData.lknorm) << c.pszDefault;
        NORVIK_CloseDoc(hDoc);
    }
    g_RegSettings.m_strDefaultNorm = strBefore;
}

TEST_F(CPelkDataTest, TheCheckReportsEachFaultWithItsInputCell)
{
    // Each message holds a kind, the text and three numbers that lead to its input cell, and all
    // of them are compared.
    typedef PlauMessage Message;
    const int E = CPlauCtrlV2::KIND_ERROR;
    const int W = CPlauCtrlV2::KIND_WARNING;
    // pszWhat names the case in failure output, change edits the data, and messages is the
    // complete list the check must give.
    struct Case
    {
        const char* pszWhat;
        std::function<void(CPelkData&)> change;
        std::vector<Message> messages;
    };
    // Each case starts from the sound pile built in the loop below and changes one thing. The
    // inclination limit of ±0.25 is inclusive; beyond it the message is a warning, or an error
    // when m_steu.neigung is set. cu is range-checked in kind 1 layers but not in kind 2. qs is
    // range-checked in kind 2 but not in kinds 1 and 3. Both ranges include their ends. Load case
    // numbers run from 1 to 300, and the largest int and -1 are refused like 301 and 0. Shape 7 is
    // not checked.
    const std::vector<Case> cases = {
        { "a sound pile", [](CPelkData&) {}, {} },
        { "inclination on the limit", [](CPelkData& d) { d.m_geom.neigung = -0.25; }, {} },
        { "inclination beyond, unchecked", [](CPelkData& d) { d.m_geom.neigung = 0.26; },
          { { W, "GEOM Neigung tan alpha muss innerhalb -0.25 und +0.25 liegen", 2, 2, 3 } } },
        { "inclination beyond, checked", [](CPelkData& d) { d.m_geom.neigung = -0.26; d.m_steu.neigung = 1; },
          { { E, "GEOM Neigung tan alpha muss innerhalb -0.25 und +0.25 liegen", 2, 2, 3 } } },
        { "circle without diameter", [](CPelkData& d) { d.m_geom.durchmesser = 0.0; },
          { { E, "GEOM Durchmesser des Pfahlschafts <= 0", 2, 2, 3 } } },
        { "rectangle without thickness", [](CPelkData& d) { d.m_geom.form = 1; d.m_geom.breite = 0.4; },
          { { E, "GEOM Dicke des Pfahlschafts <= 0", 2, 4, 3 } } },
        { "empty rectangle", [](CPelkData& d) { d.m_geom.form = 1; d.m_geom.dicke = -1.0; },
          { { E, "GEOM Breite des Pfahlschafts <= 0", 2, 3, 3 }, { E, "GEOM Dicke des Pfahlschafts <= 0", 2, 4, 3 } } },
        { "free shape without values", [](CPelkData& d) { d.m_geom.form = 2; },
          { { E, "GEOM Fläche des Pfahlschafts <= 0", 2, 5, 3 }, { E, "GEOM Umfang des Pfahlschafts <= 0", 2, 6, 3 } } },
        { "unknown shape", [](CPelkData& d) { d.m_geom.form = 7; d.m_geom.durchmesser = 0.0; }, {} },
        { "no length", [](CPelkData& d) { d.m_geom.laenge = 0.0; }, { { E, "GEOM Länge des Pfahls <= 0", 2, 1, 3 } } },
        { "foot without values", [](CPelkData& d) { d.m_geom.mitfuss = 1; },
          { { E, "GEOM Durchmesser der Pfahlfußverbreiterung <= 0", 2, 8, 3 },
            { E, "GEOM Höhe der Pfahlfußverbreiterung <= 0", 2, 9, 3 } } },
        { "foot values without foot", [](CPelkData& d) { d.m_geom.fuss = 0.0; }, {} },
        { "cohesive layer without cohesion and thickness",
          [](CPelkData& d) { d.m_bome[0].art = 1; d.m_bome[0].cu = 0.0; d.m_bome[0].d = 0.0; },
          { { E, "BOME Kohäsion der 1. Schicht <= 0", 3, 1, 5 }, { E, "BOME Dicke der 1. Schicht <= 0", 3, 1, 1 } } },
        { "fill only", [](CPelkData& d) { d.m_bome.resize(1); d.m_bome[0].art = 0; },
          { { E, "BOME Keine tragfähige Schicht", 3, -1, -1 } } },
        { "rock without cone resistance",
          [](CPelkData& d) { d.m_bome.resize(1); d.m_bome[0].art = 3; d.m_bome[0].qs = 0.0; },
          { { E, "BOME Sondierspitzenwiderstand der 1. Schicht <= 0", 3, 1, 4 } } },
        { "no layers", [](CPelkData& d) { d.m_bome.clear(); }, { { E, "BOME Keine tragfähige Schicht", 3, -1, -1 } } },
        // Soil values far outside what soils have: typed in kN/m² into cells of MN/m², say.
        { "cohesion typed in kN/m²", [](CPelkData& d) { d.m_bome[0].cu = 150.0; },
          { { W, "BOME Kohäsion c_u der 1. Schicht = 150 MN/m²: üblich sind 0.01 bis 1 MN/m²", 3, 1, 5 } } },
        { "cohesion of very soft and of hard clay", [](CPelkData& d) { d.m_bome[0].cu = 0.01; d.m_bome.push_back(d.m_bome[0]); d.m_bome[2].cu = 1.0; },
          {} },
        { "cohesion below any soil's", [](CPelkData& d) { d.m_bome[0].cu = 0.005; },
          { { W, "BOME Kohäsion c_u der 1. Schicht = 0.005 MN/m²: üblich sind 0.01 bis 1 MN/m²", 3, 1, 5 } } },
        { "cone resistance typed in kN/m²", [](CPelkData& d) { d.m_bome[1].qs = 12000.0; },
          { { W, "BOME Sondierspitzenwiderstand q_c der 2. Schicht = 12000 MN/m²: üblich sind 1 bis 50 MN/m²", 3, 2, 4 } } },
        { "cone resistance on the range's ends", [](CPelkData& d) { d.m_bome[1].qs = 50.0; d.m_bome.push_back(d.m_bome[1]); d.m_bome[2].qs = 1.0; },
          {} },
        { "cone resistance below any sand's", [](CPelkData& d) { d.m_bome[1].qs = 0.5; },
          { { W, "BOME Sondierspitzenwiderstand q_c der 2. Schicht = 0.5 MN/m²: üblich sind 1 bis 50 MN/m²", 3, 2, 4 } } },
        { "values of other kinds are not looked at", [](CPelkData& d) { d.m_bome[0].qs = 12000.0; d.m_bome[1].cu = 150.0; },
          {} },
        { "rock's strength is no cone resistance", [](CPelkData& d) { d.m_bome[1].art = 3; d.m_bome[1].qs = 120.0; }, {} },
        { "second load of nothing", [](CPelkData& d) { d.m_last.loads[1].p = 0.0; },
          { { E, "LAST Größe der 2. Last = 0", 4, 2, 3 } } },
        { "no loads", [](CPelkData& d) { d.m_last.loads.clear(); }, {} },
        // Any load-case number is stored; the check names one the calculation does not take, and
        // with generated rules one beyond the simplified actions that the table gives none.
        { "load cases 300 and 1", [](CPelkData& d) { d.m_last.loads[0].lf = 300; d.m_last.loads[1].lf = 1; },
          { { E, "LAST Lastfall 300 hat keine Einwirkung (die vereinfachten Kombinationsregeln haben die Einwirkungen 1 "
                 "bis 3): ihm in der Lastfalltabelle eine zuordnen", 4, 300, 2 } } },
        { "load cases 301 and 0", [](CPelkData& d) { d.m_last.loads[0].lf = 301; d.m_last.loads[1].lf = 0; d.m_last.loads[1].p = 0.0; },
          { { E, "LAST Lastfallnummer der 1. Last = 301: erlaubt sind 1 bis 300", 4, 1, 1 },
            { E, "LAST Lastfallnummer der 2. Last = 0: erlaubt sind 1 bis 300", 4, 2, 1 },
            { E, "LAST Größe der 2. Last = 0", 4, 2, 3 } } },
        { "load cases far outside", [](CPelkData& d) { d.m_last.loads[0].lf = 2147483647; d.m_last.loads[1].lf = -1; },
          { { E, "LAST Lastfallnummer der 1. Last = 2147483647: erlaubt sind 1 bis 300", 4, 1, 1 },
            { E, "LAST Lastfallnummer der 2. Last = -1: erlaubt sind 1 bis 300", 4, 2, 1 } } },
    };
    // Each case gets a fresh object with diameter 0.9, length 10, foot value -1 and the two layers
    // and loads, so no change carries over between cases.
    for (const Case& c : cases) {
        CPelkData data;
        data.m_geom.durchmesser = 0.9;
        data.m_geom.laenge = 10.0;
        data.m_geom.fuss = -1.0;
        AddLayersAndLoads(data);
        c.change(data);
        ExpectPlauCheck(data, c.messages, c.pszWhat);
    }
}

TEST_F(CPelkDataTest, TheResultSummaryLeavesOutWhatIsMissing)
{
    typedef std::vector<std::vector<std::string>> Rows;
    // ids, rows and dCompression are what ReadResults must produce from the result element that
    // fill builds; rows[i] belongs to ids[i].
    struct Case
    {
        const char* pszWhat;
        std::function<void(int hResult)> fill;
        std::vector<int> ids;
        std::vector<Rows> rows;
        double dCompression;    // einwirkung of the compression proof
    };
    // Adds one proof element with the same values each time. The rows show them rounded: 3.456 as
    // "3.46 MN", 0.6251 as "0.63", 31.81 as "31.81 cm²". Only the name of the reinforcement
    // attribute differs between compression and tension.
    const auto proof = [](int hResult, const char* pszName, const char* pszMinAs) {
        const int h = NORVIK_AddChildElement(hResult, pszName);
        NORVIK_SetInt(h, "din1054_lf", 1);
        NORVIK_SetDouble(h, "einwirkung", 2.16);
        NORVIK_SetDouble(h, "widerstand", 3.456);
        NORVIK_SetDouble(h, "ausnutzung", 0.6251);
        NORVIK_SetInt(h, "rel_lk", 2);
        NORVIK_SetDouble(h, pszMinAs, 31.81);
        return h;
    };
    // An element that exists but is empty, like the serviceability one in the last case, still
    // gives an entry with no rows.
    const std::vector<Case> cases = {
        { "no proofs", [](int) {}, {}, {}, 0.0 },
        { "all three",
          [&](int h) {
              proof(h, "druck", "min_asl_druck");
              const int hZug = proof(h, "zug", "min_asl_zug");
              // The tension action is negative and keeps its sign in the row, "-0.50 MN".
              NORVIK_SetDouble(hZug, "einwirkung", -0.5);
              // Serviceability has no load case, relevant combination or reinforcement. It adds
              // settlements in cm, for example 1.234 shown as "1.23 cm".
              const int hG = NORVIK_AddChildElement(h, "gebrauch");
              NORVIK_SetDouble(hG, "einwirkung", 1.6);
              NORVIK_SetDouble(hG, "s_vorh", 1.234);
              NORVIK_SetDouble(hG, "widerstand", 2.0);
              NORVIK_SetDouble(hG, "s_zul", 2.0);
              NORVIK_SetDouble(hG, "ausnutzung", 0.8);
          },
          { 0x100, 0x200, 0x300 },
          { { { "Lastfall", "1" }, { "Einwirkung", "2.16 MN" }, { "Widerstand", "3.46 MN" }, { "Ausnutzungsgrad", "0.63" },
              { "relevante LK", "2" }, { "Mindestbewehrung", "31.81 cm²" } },
            { { "Lastfall", "1" }, { "Einwirkung", "-0.50 MN" }, { "Widerstand", "3.46 MN" }, { "Ausnutzungsgrad", "0.63" },
              { "relevante LK", "2" }, { "Mindestbewehrung", "31.81 cm²" } },
            { { "Einwirkung", "1.60 MN" }, { "Widerstand", "2.00 MN" }, { "Vorhandene Setzung", "1.23 cm" },
              { "Zulässige Setzung", "2.00 cm" }, { "Ausnutzungsgrad", "0.80" } } },
          2.16 },
        { "compression without action, marker values and whole numbers missing",
          [&](int h) {
              const int hDruck = proof(h, "druck", "min_asl_druck");
              // Without the action, and with widerstand set to -882734.0, those two rows vanish.
              // The missing load case and relevant combination still show, as "0".
              NORVIK_DeleteAttr(hDruck, "einwirkung");
              NORVIK_DeleteAttr(hDruck, "din1054_lf");
              NORVIK_DeleteAttr(hDruck, "rel_lk");
              NORVIK_SetDouble(hDruck, "widerstand", -882734.0);
          },
          { 0x100 },
          { { { "Lastfall", "0" }, { "Ausnutzungsgrad", "0.63" }, { "relevante LK", "0" },
              { "Mindestbewehrung", "31.81 cm²" } } },
          0.0 },
        { "serviceability alone, empty", [](int h) { NORVIK_AddChildElement(h, "gebrauch"); }, { 0x300 }, { {} }, 0.0 },
    };
    for (const Case& c : cases) {
        const int hDoc = NewPosition();
        const int hResult = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "result");
        c.fill(hResult);
        CPelkData data;
        // A leftover action of 99 shows that ReadResults overwrites it, and sets 0 when the
        // compression proof or its action is missing.
        data.m_resu.druck.einwirkung = 99.0;
        data.ReadResults(hDoc);
        ASSERT_EQ(c.ids.size(), data.m_resu.entries.size()) << c.pszWhat;
        for (size_t i = 0; i < c.ids.size(); ++i) {
            const CResultEntry& entry = data.m_resu.entries[i];
            EXPECT_EQ(c.ids[i], entry.id) << c.pszWhat;
            // Every entry is expected to carry icon id 520 and to start expanded.
            EXPECT_EQ(520, entry.iconId) << c.pszWhat;
            EXPECT_TRUE(entry.expanded) << c.pszWhat;
            Rows rows;
            // Only the first two cells of each row are compared, as text.
            for (const std::vector<CString>& row : entry.rows)
                rows.push_back({ std::string(row[0]), std::string(row[1]) });
            EXPECT_EQ(c.rows[i], rows) << c.pszWhat << " " << entry.id;
        }
        EXPECT_EQ(c.dCompression, data.m_resu.druck.einwirkung) << c.pszWhat;
        NORVIK_CloseDoc(hDoc);
    }
    // The paths of the entries.
    const int hDoc = NewPosition();
    const int hResult = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "result");
    NORVIK_AddChildElement(hResult, "druck");
    NORVIK_AddChildElement(hResult, "zug");
    NORVIK_AddChildElement(hResult, "gebrauch");
    CPelkData data;
    data.ReadDocument(hDoc);
    ASSERT_EQ(3u, data.m_resu.entries.size());
    EXPECT_EQ("Druck", std::string(data.m_resu.entries[0].path));
    EXPECT_EQ("Zug", std::string(data.m_resu.entries[1].path));
    EXPECT_EQ("Gebrauchstauglichkeit", std::string(data.m_resu.entries[2].path));
    // Without "result": no entries, the values back to 0.
    NORVIK_DeleteAllElements(NORVIK_GetRootElement(hDoc), "result");
    data.ReadResults(hDoc);
    EXPECT_TRUE(data.m_resu.entries.empty());
    NORVIK_CloseDoc(hDoc);
}

// No rule the module has generated is refused at the setting it was generated for.
TEST_F(CPelkDataTest, EveryGeneratedProofIsTakenAtItsSetting)
{
    CPelkData data;
    // The helper returns how many generated rules it checked; more than zero shows that any were
    // generated at all.
    EXPECT_GT(ExpectEveryGeneratedProofTakenAtItsSetting(data), 0u);
}

TEST_F(CPelkDataTest, LoadCombinationsAreSetUpForTheModule)
{
    // Switches 2, 14 and 15 keep their value (preset 1 here); serviceability changes nothing.
    const ProofSwitchCase cases[] = {
        { 3, 0, 1, false, "0010000100100011" },
        { 3, 1, 0, false, "0010000010010011" },
        { 0, 0, 1, false, "0010000100100011" },
        { 0, 1, 1, true, "0010000011011011" },
    };
    // Each switch case runs on a fresh object.
    for (const ProofSwitchCase& c : cases) {
        CPelkData data;
        ExpectLoadCombinationSetUp(data, c);
    }

    // One load case per load, duplicates kept.
    CPelkData data;
    // Two loads with the same load case 3 must give two load-case rows, not one, and each row
    // takes 3 both as its load case and as its action.
    for (int lf : { 3, 3 }) {
        CPelkData::CLastGruppe load;
        load.lf = lf;
        data.m_last.loads.push_back(load);
    }
    data.SyncLoadCasesFromLoadGroups();
    ASSERT_EQ(2, data.m_lkData.lastfaelle.GetSize());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(3, data.m_lkData.lastfaelle[i].lf);
        EXPECT_EQ(3, data.m_lkData.lastfaelle[i].einw);
    }
}
