// The module data of the laterally loaded pile: defaults, document elements, result summary,
// plausibility, sketch picks and the load-combination set-up.
#include <gtest/gtest.h>

#include <afx.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <norvik.h>
#include <stoffel.h>

#include "CMateHandler.h"
#include "CMessageBoxRecorder.h"
#include "CPelkQData.h"
#include "CTestFolder.h"
#include "MaterialChecks.h"
#include "CPlauCtrlV2.h"
#include "NorvikTreeDump.h"
#include "PileDataChecks.h"
#include "PlugInTestSupport.h"

namespace
{
// No members of its own; the plug-in setup and teardown come from CPlugInTest.
class CPelkQDataTest : public CPlugInTest
{
};

// A position of the module; the caller closes it.
int NewPosition()
{
    // Returns a handle of a new document; it must be closed with NORVIK_CloseDoc.
    return NewPilePosition("PELKQ");
}

// A material choice of the position; with a copy of its properties holding fck when pszFck
// is given.
void AddMaterialChoice(int hMate, const char* pszElement, const char* pszCategory, const char* pszGroup,
                       const char* pszSpec, const char* pszNorm, const char* pszFck)
{
    // The choice carries only category, group, grade and norm. With pszFck null it stays that way,
    // like a grade known by its name only.
    const int hChoice = NORVIK_AddChildElement(hMate, pszElement);
    NORVIK_SetString(hChoice, "kategorie", pszCategory);
    NORVIK_SetString(hChoice, "gruppe", pszGroup);
    NORVIK_SetString(hChoice, "spez", pszSpec);
    NORVIK_SetString(hChoice, "din", pszNorm);
    if (pszFck == nullptr)
        return;
    // An "objekt" under the choice holds a copy of the grade's properties, here a single fck
    // property whose value is held in Wert01.
    const int hObjekt = NORVIK_AddChildElement(hChoice, "objekt");
    NORVIK_SetString(hObjekt, "Name", pszSpec);
    const int hProp = NORVIK_AddChildElement(hObjekt, "Eigenschaft");
    NORVIK_SetString(hProp, "Kurzname", "fck");
    NORVIK_SetString(hProp, "Wert01", pszFck);
}

// Every field of the module's input set to a value of its own.
void FillEverything(CPelkQData& data)
{
    // Each value differs from what ResetInput gives, for example bemassung2d 0 against 1 and
    // schriftgrad2d 1.25 against 1.0. This way the reset test sees every field being reset.
    data.m_nNorm = 30;
    data.m_nLkNorm = 3;
    data.m_view.berart = 2;
    data.m_view.lastfall = 1;
    data.m_view.bLastfall3 = 1;
    data.m_view.perspektive3d = { 1.5f, -2.25f, 3.0f };
    data.m_view.bemassung2d = 0;
    data.m_view.schriftgrad2d = 1.25;
    data.m_view.schriftgrad3d = 0.75;
    data.m_view.skizze3d = 0;
    data.m_view.skizze2d_datei = "C:\\Projekt\\p12D.emf";
    data.m_view.koecherloch3d = 0;
    data.m_view.ausgabesw = true;
    data.m_view.skizzeresult_auflast = 0;
    data.m_steu.lkmanuell = 1;
    data.m_steu.raum = 1;
    data.m_steu.traeger = 1;
    data.m_geom.bez = "Pfahl Ä1";
    data.m_geom.form = 2;
    data.m_geom.durchmesser = 1.2;
    data.m_geom.d1 = 0.3;
    data.m_geom.flaeche = 1.13;
    data.m_geom.umfang = 3.77;
    data.m_geom.mitfuss = 1;
    data.m_geom.fuss = 1.8;
    data.m_geom.hoehefuss = 0.9;
    // The length is set as a formula text, so a round trip through the document can show that the
    // text and not only a value is kept.
    data.m_geom.laenge.SetFromString("L_Pfahl*2");
    data.m_geom.okg = 0.5;
    data.m_geom.gw = 3.0;
    data.betonGruppe = "Normalbeton";
    data.beton = "C30/37";
    data.betonstahl = "B500B";
    // Two layers that differ by index: thicknesses 3.0 and 4.0, esu 30 and 31, cu 0 and 0.05, cohk
    // 0 and 5.
    for (int i = 0; i < 2; ++i) {
        CPelkQData::CBomeGruppe layer;
        layer.kurz = i == 0 ? "S" : "T";
        layer.bez = i == 0 ? "Sand" : "Ton, steif";
        layer.d = 3.0 + i;
        layer.art = i;
        layer.qs = 10.0;
        layer.cu = 0.05 * i;
        layer.eso = 20.0;
        layer.esu = 30.0 + i;
        layer.gamma = 19.0;
        layer.phik = 32.5;
        layer.deltap = -10.0;
        layer.cohk = 5.0 * i;
        data.m_bome.push_back(layer);
    }
    data.m_last.gebrauch_nachweis_s = 1;
    data.m_last.gebrauch_nachweis_v = 1;
    data.m_last.gebrauch_setzung = 1.5;
    data.m_last.gebrauch_verschiebung = 2.0;
    data.m_last.auflast = 10.0;
    CPelkQData::CLastGruppe load;
    load.lf = 2;
    load.art = 1;
    load.knoten = 1;
    load.bez = "Erddruck";
    load.pl = 12.0;
    load.pr = 4.0;
    load.b = 2.5;
    load.abstand = 1.0;
    data.m_last.loads.push_back(load);
    data.m_ausg.pfahl = 1;
    data.m_ausg.bemessung = 1;
    data.m_user.vorgabe = 1;
}
}

TEST_F(CPelkQDataTest, ResetInputGivesTheModulesDefaults)
{
    CPelkQData data;
    FillEverything(data);
    data.m_strProgName = "PELKQ";
    // Reset starts from the filled data, so every default checked below had to be set back by
    // ResetInput itself.
    data.ResetInput();
    EXPECT_TRUE(data.m_bome.empty());
    EXPECT_TRUE(data.m_last.loads.empty());
    EXPECT_EQ(0.0, data.m_geom.durchmesser.GetValue());
    EXPECT_EQ(0.0, data.m_geom.laenge.GetValue());
    EXPECT_EQ("", std::string(data.m_geom.bez));
    EXPECT_EQ(0, data.m_nNorm);
    EXPECT_EQ(3, data.m_nLkNorm) << "the Eurocode's combinations, as the control page gives them to it";
    EXPECT_EQ(1, data.m_view.bemassung2d);
    EXPECT_EQ(1, data.m_view.skizze3d);
    EXPECT_EQ(1, data.m_view.koecherloch3d);
    EXPECT_EQ(1, data.m_view.skizzeresult_auflast);
    EXPECT_EQ(0, data.m_view.bLastfall3);
    EXPECT_FALSE(data.m_view.ausgabesw);
    EXPECT_EQ(1.0, data.m_view.schriftgrad2d);
    EXPECT_EQ(1.0, data.m_view.schriftgrad3d);
    EXPECT_TRUE(data.m_view.perspektive3d.empty());
    EXPECT_EQ(0, data.m_steu.lkmanuell);
    EXPECT_EQ(0, data.m_ausg.pfahl);
    EXPECT_EQ("", std::string(data.beton));
    EXPECT_EQ("PELKQ", std::string(data.m_strProgName));     // metadata stays
    EXPECT_TRUE(data.m_bPlauV2) << "the input is checked before calculating";

    ExpectTabAnnotations(data);
}

TEST_F(CPelkQDataTest, EveryModuleElementTravelsThroughTheDocument)
{
    // The concrete's property copy has no "Name" attribute, so it stands for no grade. After the
    // first data is filled with "C30/37", the concrete is written with the material database's
    // values.
    const int hDoc1 = NewPosition();
    // A copy of the concrete's properties without a name: nothing to take into the user
    // database; the position is written with the material database's properties.
    const int hMate = NORVIK_AddChildElement(InputOf(hDoc1), "mate");
    const int hObjekt = NORVIK_AddChildElement(NORVIK_AddChildElement(hMate, "beton"), "objekt");
    const int hProp = NORVIK_AddChildElement(hObjekt, "Eigenschaft");
    NORVIK_SetString(hProp, "Kurzname", "fck");
    NORVIK_SetString(hProp, "Wert01", "30");
    // The document is read before the data is filled and before m_hDoc is set, so the write goes
    // into the same position the data came from.
    CPelkQData first;
    first.ReadDocument(hDoc1);
    first.m_hDoc = hDoc1;
    FillEverything(first);
    first.WriteDocument(hDoc1);

    CPelkQData second;
    second.ReadDocument(hDoc1);
    EXPECT_EQ(2u, second.m_bome.size());
    EXPECT_EQ("Ton, steif", std::string(second.m_bome[1].bez));
    // The second layer's esu was 30.0 + 1 = 31.0.
    EXPECT_EQ(31.0, second.m_bome[1].esu.GetValue());
    EXPECT_EQ(-10.0, second.m_bome[0].deltap.GetValue());
    ASSERT_EQ(1u, second.m_last.loads.size());
    EXPECT_EQ(4.0, second.m_last.loads[0].pr.GetValue());
    EXPECT_EQ(1, second.m_last.loads[0].art);
    EXPECT_EQ("L_Pfahl*2", std::string(second.m_geom.laenge.GetText()));
    EXPECT_EQ(std::vector<float>({ 1.5f, -2.25f, 3.0f }), second.m_view.perspektive3d);
    EXPECT_EQ("C:\\Projekt\\p12D.emf", std::string(second.m_view.skizze2d_datei));
    EXPECT_TRUE(second.m_view.ausgabesw);
    EXPECT_EQ(0, second.m_view.skizzeresult_auflast);
    EXPECT_EQ(1, second.m_steu.raum);
    EXPECT_EQ(1, second.m_user.vorgabe);
    EXPECT_EQ("C30/37", std::string(second.beton));
    EXPECT_EQ("Normalbeton", std::string(second.betonGruppe));

    // Written again from what was read: the same module elements.
    const int hDoc2 = NewPosition();
    second.m_hDoc = hDoc2;
    second.WriteDocument(hDoc2);
    for (const char* pszElement : { "steu", "geom", "mate", "bome", "last", "ausg" }) {
        EXPECT_EQ(DumpTree(NORVIK_FindFirstChild(InputOf(hDoc1), pszElement)),
                  DumpTree(NORVIK_FindFirstChild(InputOf(hDoc2), pszElement)))
            << pszElement;
    }
    // The category, norm, Ecm and the steel group were never set by FillEverything. They come from
    // the material databases when the grade is written.
    const int hBeton = NORVIK_FindFirstChild(NORVIK_FindFirstChild(InputOf(hDoc2), "mate"), "beton");
    EXPECT_EQ(std::string("Beton"), NORVIK_GetString(hBeton, "kategorie"));
    EXPECT_STREQ("EC2 NA (DE)", NORVIK_GetString(hBeton, "din"));
    const int hObjekt2 = NORVIK_FindFirstChild(hBeton, "objekt");
    EXPECT_STREQ("C30/37", NORVIK_GetString(hObjekt2, "Name"));
    EXPECT_STREQ("30", NORVIK_GetString(NORVIK_FindFirstChildWithAttr(hObjekt2, "Kurzname", "fck"), "Wert01"));
    EXPECT_STREQ("33000", NORVIK_GetString(NORVIK_FindFirstChildWithAttr(hObjekt2, "Kurzname", "Ecm"), "Wert01"));
    const int hStahl = NORVIK_FindFirstChild(NORVIK_FindFirstChild(InputOf(hDoc2), "mate"), "betonstahl");
    EXPECT_STREQ("Betonstahl", NORVIK_GetString(hStahl, "gruppe"));
    EXPECT_STREQ("B500B", NORVIK_GetString(NORVIK_FindFirstChild(hStahl, "objekt"), "Name"));
    // The perspective holds three floats, which take 3 × 4 = 12 bytes of binary data.
    EXPECT_EQ(12, NORVIK_GetBinDataLength(NORVIK_FindFirstChild(InputOf(hDoc2), "steu"), "perspektive3d"));
    NORVIK_CloseDoc(hDoc1);
    NORVIK_CloseDoc(hDoc2);
}

TEST_F(CPelkQDataTest, AMaterialUnknownHereIsOfferedOnlyWhenAWindowCanAsk)
{
    // The shipped standard database and a user database of the test's own.
    CTestFolder folder;
    const std::string strStandard = std::string(InstalledProgDir()) + "\\..\\stoffel\\standard.kvx";
    // The global material handler is destroyed before the hook points the databases at the test's
    // files and is built again after. Without that order it would keep the databases it was built
    // with. The end of the test undoes both, so later tests see the real databases.
    CMateHandler::DestroyGlobal();
    STOFFEL_SetTestHook(strStandard.c_str(), folder.Path("user.material.dat").c_str());
    CMateHandler::BuildGlobal();
    CMessageBoxRecorder boxes;

    const int hDoc = NewPosition();
    AddMaterialChoice(NORVIK_AddChildElement(InputOf(hDoc), "mate"), "beton", "Beton", "Normalbeton", "C99/115",
                      "EC2", "99");

    // With m_bSilent set, reading must not ask anything: no box is recorded, and the grade
    // "C99/115" is taken as it stands.
    CPelkQData silent;
    silent.m_bSilent = true;
    silent.ReadDocument(hDoc);
    EXPECT_EQ("C99/115", std::string(silent.beton));
    EXPECT_TRUE(boxes.Boxes().empty()) << "no window, no question";
    // Written for the calculation, the position keeps its copy: the values it is calculated with.
    silent.m_hDoc = hDoc;
    // Writing keeps the position's own copy, so fck reads back as "99" and not as a database
    // value.
    silent.WriteDocument(hDoc);
    const int hChoice = NORVIK_FindFirstChild(NORVIK_FindFirstChild(InputOf(hDoc), "mate"), "beton");
    EXPECT_STREQ("99", NORVIK_GetString(NORVIK_FindFirstChildWithAttr(NORVIK_FindFirstChild(hChoice, "objekt"), "Kurzname", "fck"),
                                        "Wert01"));

    CPelkQData shown;
    // Without m_bSilent, the reader shows one box naming the choice by category, group, norm and
    // grade. The recorded answer IDNO declines it, and the grade still reads as "C99/115".
    boxes.QueueAnswer(IDNO);
    shown.ReadDocument(hDoc);
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_NE(std::string::npos, boxes.Boxes()[0].text.find("Beton / Normalbeton / EC2 / C99/115"));
    EXPECT_EQ("C99/115", std::string(shown.beton));

    NORVIK_CloseDoc(hDoc);
    CMateHandler::DestroyGlobal();
    STOFFEL_SetTestHook(nullptr, nullptr);
}

TEST_F(CPelkQDataTest, AGradeKnownByItsNameOnlyIsReadAsItIsWithAWindowAsWithout)
{
    // "B35" (an old name the databases lack) without values, read as a window reads a position:
    // the name stays, nobody is asked or told, and it is written back as it was, for the
    // calculation to refuse by its name.
    const std::string strStandard = std::string(InstalledProgDir()) + "\\..\\stoffel\\standard.kvx";
    CTestFolder folder;
    CMateHandler::DestroyGlobal();
    STOFFEL_SetTestHook(strStandard.c_str(), folder.Path("user.material.dat").c_str());
    CMateHandler::BuildGlobal();
    // The same expectations must hold with and without a window, so the loop runs both settings on
    // a fresh document and a fresh recorder.
    for (const bool bSilent : { false, true }) {
        SCOPED_TRACE(bSilent ? "without a window" : "with a window");
        CMessageBoxRecorder boxes;
        const int hDoc = NewPosition();
        // Norm 0 in the position's info element.
        NORVIK_SetInt(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "info"), "norm", 0);
        const int hMate = NORVIK_AddChildElement(InputOf(hDoc), "mate");
        AddMaterialChoice(hMate, "beton", "Beton", "Normalbeton", "B35", "EC2", nullptr);
        AddMaterialChoice(hMate, "betonstahl", "Stahl", "Betonstahl", "BSt 420 S", "EC2", nullptr);

        CPelkQData data;
        data.m_bSilent = bSilent;
        data.ReadDocument(hDoc);
        EXPECT_EQ("B35", std::string(data.beton));
        EXPECT_EQ("BSt 420 S", std::string(data.betonstahl));
        EXPECT_TRUE(CMessageBoxRecorder::Texts().empty()) << ::testing::PrintToString(CMessageBoxRecorder::Texts());

        const int hSaved = NewPosition();
        data.m_hDoc = hSaved;
        data.WriteDocument(hSaved);
        const int hSavedMate = NORVIK_FindFirstChild(InputOf(hSaved), "mate");
        const int hBeton = NORVIK_FindFirstChild(hSavedMate, "beton");
        EXPECT_STREQ("B35", NORVIK_GetString(hBeton, "spez"));
        // A grade without a property copy is written back by name alone, with no "objekt" element
        // under its choice.
        EXPECT_EQ(0, NORVIK_FindFirstChild(hBeton, "objekt")) << "no values made up for it";
        EXPECT_STREQ("BSt 420 S", NORVIK_GetString(NORVIK_FindFirstChild(hSavedMate, "betonstahl"), "spez"));
        NORVIK_CloseDoc(hSaved);
        NORVIK_CloseDoc(hDoc);
    }
    CMateHandler::DestroyGlobal();
    STOFFEL_SetTestHook(nullptr, nullptr);
}

TEST_F(CPelkQDataTest, AnUnreadableUserDatabaseNeverReplacesThePositionsMaterial)
{
    // A user database that cannot be read is like one that cannot be saved: the position's own
    // concrete (unknown to the databases, carried as a copy) stays, is written back with its
    // copy, the user is told, and the file is never written over.
    const std::string strStandard = std::string(InstalledProgDir()) + "\\..\\stoffel\\standard.kvx";
    // A user database with one concrete grade whose fck is filled in by snprintf. The 512-byte
    // buffers leave room for the template plus the short values used here.
    const char* const pszValued = "<?xml version=\"1.0\"?><root><Kategorie Name=\"Beton\"><Unterkategorie "
                                  "Name=\"Normalbeton\"><Norm Name=\"EC2\"><Objekt Name=\"C20/25\"><Eigenschaft "
                                  "Kurzname=\"fck\" Wert01=\"%s\"/></Objekt></Norm></Unterkategorie></Kategorie></root>";
    struct Case { const char* pszName; std::string strUser; };
    char szNan[512];
    char szHuge[512];
    snprintf(szNan, sizeof szNan, pszValued, "nan");
    snprintf(szHuge, sizeof szHuge, pszValued, "1e308");
    // Four user files the database cannot read: an empty one, one cut off after 90 characters, and
    // two whose fck is "nan" or "1e308".
    const Case cases[] = {
        { "empty", "" },
        { "cut", std::string(szNan).substr(0, 90) },
        { "nan", szNan },
        { "1e308", szHuge },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        CTestFolder folder;
        folder.WriteFile("user.material.dat", c.strUser);
        CMateHandler::DestroyGlobal();
        STOFFEL_SetTestHook(strStandard.c_str(), folder.Path("user.material.dat").c_str());
        CMateHandler::BuildGlobal();
        CMessageBoxRecorder boxes;

        const int hDoc = NewPosition();
        NORVIK_SetInt(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "info"), "norm", 30);
        const int hMate = NORVIK_AddChildElement(InputOf(hDoc), "mate");
        AddMaterialChoice(hMate, "beton", "Beton", "Normalbeton", "C99/115", "EC2 NA (DE)", "99");
        // Known by name only, without values: read as it is.
        AddMaterialChoice(hMate, "betonstahl", "Stahl", "Betonstahl", "B700X", "EC2 NA (DE)", nullptr);

        CPelkQData data;
        data.ReadDocument(hDoc);
        EXPECT_EQ("C99/115", std::string(data.beton));
        EXPECT_EQ("B700X", std::string(data.betonstahl));
        const std::vector<std::string> texts = CMessageBoxRecorder::Texts();
        // Exactly one box is shown. It says the user database cannot be read and names the kept
        // concrete.
        ASSERT_EQ(1u, texts.size());
        EXPECT_NE(std::string::npos, texts[0].find("kann nicht gelesen werden")) << texts[0];
        EXPECT_NE(std::string::npos, texts[0].find("Beton / Normalbeton / EC2 NA (DE) / C99/115")) << texts[0];
        // What the control page does when it is left: the grade with the copy's values stays; the
        // one known by its name only gives way to the standard's first.
        CString strGrade = data.beton;
        // The grade with a copy of its values passes unchanged, and the call returns false. The
        // steel known only by name is replaced by the standard's first grade "B500A", and the call
        // returns true.
        EXPECT_FALSE(CheckMaterialObject(30, "Beton", data.betonGruppe, strGrade));
        EXPECT_EQ("C99/115", std::string(strGrade));
        strGrade = data.betonstahl;
        EXPECT_TRUE(CheckMaterialObject(30, "Stahl", "Betonstahl", strGrade));
        EXPECT_EQ("B500A", std::string(strGrade));

        const int hSaved = NewPosition();
        data.m_hDoc = hSaved;
        data.WriteDocument(hSaved);
        const int hSavedChoice = NORVIK_FindFirstChild(NORVIK_FindFirstChild(InputOf(hSaved), "mate"), "beton");
        EXPECT_EQ("C99/115", std::string(NORVIK_GetString(hSavedChoice, "spez")));
        const int hSavedProp = NORVIK_FindFirstChildWithAttr(NORVIK_FindFirstChild(hSavedChoice, "objekt"),
                                                             "Kurzname", "fck");
        EXPECT_EQ("99", std::string(NORVIK_GetString(hSavedProp, "Wert01"))) << "the copy travels on";
        // The user file's bytes are compared with what the case wrote, so any save into it fails
        // the test.
        EXPECT_EQ(c.strUser, CTestFolder::ReadFile(folder.Path("user.material.dat"))) << "never written over";
        NORVIK_CloseDoc(hSaved);
        NORVIK_CloseDoc(hDoc);
        CMateHandler::DestroyGlobal();
        STOFFEL_SetTestHook(nullptr, nullptr);
    }
}

TEST_F(CPelkQDataTest, MissingAttributesAndElementsReadAsTheirDefaults)
{
    CPelkQData data;
    // An empty "steu": the document defaults, which differ from the reset values.
    int hDoc = NewPosition();
    NORVIK_AddChildElement(InputOf(hDoc), "steu");
    NORVIK_AddChildElement(InputOf(hDoc), "bome");
    data.ReadDocument(hDoc);
    EXPECT_EQ(1, data.m_view.bLastfall3);
    EXPECT_EQ(0, data.m_view.koecherloch2d);
    EXPECT_EQ(0, data.m_view.querschnittsverst3d);
    EXPECT_EQ(0, data.m_view.skizzeresult_geom);
    EXPECT_EQ(1, data.m_view.bemassung3d);
    EXPECT_EQ(1, data.m_view.fundtransparent2d);
    EXPECT_EQ(1.0, data.m_view.schriftgrad3d);
    EXPECT_TRUE(data.m_bome.empty());
    NORVIK_CloseDoc(hDoc);

    // No "steu": the reset values stay.
    hDoc = NewPosition();
    // The same data object is read again from a position without "steu". It gets the reset values
    // back, so reading does not keep the previous read's state.
    data.ReadDocument(hDoc);
    EXPECT_EQ(0, data.m_view.bLastfall3);
    EXPECT_EQ(1, data.m_view.koecherloch2d);
    EXPECT_EQ(1, data.m_view.skizzeresult_geom);
    NORVIK_CloseDoc(hDoc);

    // A stored situation 2 reads as 0; a 10-byte perspective gives two floats; a text scale of 0
    // is written back as 1.0.
    hDoc = NewPosition();
    const int hSteu = NORVIK_AddChildElement(InputOf(hDoc), "steu");
    NORVIK_SetInt(hSteu, "lastfall", 2);
    NORVIK_SetDouble(hSteu, "schriftgrad2d", 0.0);
    // Ten bytes hold two whole 4-byte floats. The two leftover bytes are dropped, as the two-value
    // expectation shows.
    const char bytes[10] = { 0, 0, (char)0x80, 0x3f, 0, 0, 0, 0x40, 1, 2 };
    NORVIK_SetBinData(hSteu, "perspektive3d", 10, bytes, 0);
    data.ReadDocument(hDoc);
    EXPECT_EQ(0, data.m_view.lastfall);
    EXPECT_EQ(std::vector<float>({ 1.0f, 2.0f }), data.m_view.perspektive3d);
    data.m_hDoc = hDoc;
    data.WriteDocument(hDoc);
    const int hWritten = NORVIK_FindFirstChild(InputOf(hDoc), "steu");
    // The stored text scale of 0 comes back as 1.0 after the round trip, and the stored situation
    // 2 is written as 0.
    EXPECT_EQ(1.0, NORVIK_GetDouble(hWritten, "schriftgrad2d"));
    EXPECT_EQ(0, NORVIK_GetInt(hWritten, "lastfall"));
    // No layers and no loads: an empty "bome", and "last" with its five values only.
    const int hBome = NORVIK_FindFirstChild(InputOf(hDoc), "bome");
    EXPECT_NE(0, hBome);
    // Without layers "bome" is still written, only with no children. Without loads "last" gets no
    // "lastgruppe" but still holds "auflast".
    EXPECT_EQ(0, NORVIK_GetFirstChild(hBome));
    const int hLast = NORVIK_FindFirstChild(InputOf(hDoc), "last");
    EXPECT_EQ(0, NORVIK_FindFirstChild(hLast, "lastgruppe"));
    EXPECT_EQ(std::string("0"), NORVIK_GetString(hLast, "auflast"));
    NORVIK_CloseDoc(hDoc);

    // A document without "input": the defaults.
    hDoc = NORVIK_CreateDoc("");
    // The data is filled before a read from a document without "input", so the checked defaults
    // show that reading reset everything.
    FillEverything(data);
    data.ReadDocument(hDoc);
    EXPECT_TRUE(data.m_bome.empty());
    EXPECT_EQ(1, data.m_view.koecherloch3d);
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CPelkQDataTest, ValuesEvaluateInThePositionsParser)
{
    CPelkQData data;
    FillEverything(data);
    // The variable is set only after UpdateVariables, yet the values use it. Both formulas are
    // evaluated when GetValue is called: x = 2.5 gives 2.5 × 2 = 5.0 and 2.5 + 1 = 3.5.
    data.m_bome[0].d.SetFromString("x*2");
    data.m_last.auflast.SetFromString("x+1");
    data.UpdateVariables();
    data.m_parser.SetVariable("x", "", "", 2.5);
    EXPECT_DOUBLE_EQ(5.0, data.m_bome[0].d.GetValue());
    EXPECT_DOUBLE_EQ(3.5, data.m_last.auflast.GetValue());
}

namespace
{
// A "result" element as the calculation library writes it; returns the result element.
int AddResult(int hDoc)
{
    // A "result" element under the document root, where ReadResults looks for the calculation's
    // results.
    return NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "result");
}

// The label of each row of a summary entry is its first column.
std::vector<std::string> Labels(const CResultEntry& entry)
{
    std::vector<std::string> labels;
    for (const auto& row : entry.rows)
        labels.push_back(std::string(row[0]));
    return labels;
}
}

TEST_F(CPelkQDataTest, ResultSummaryLeavesOutMissingValues)
{
    const int hDoc = NewPosition();
    const int hResult = AddResult(hDoc);
    const int hEb = NORVIK_AddChildElement(hResult, "nachweis_eb");   // no "summe_bhd"
    NORVIK_SetDouble(hEb, "summe_ephd", 300.256);
    NORVIK_SetDouble(hEb, "ausnutzung", 0.4);
    NORVIK_SetInt(hEb, "rel_lk", 3);
    const int hGebrauch = NORVIK_AddChildElement(hResult, "gebrauch");
    NORVIK_SetDouble(hGebrauch, "max_v", 0.42);
    NORVIK_SetDouble(hGebrauch, "v_zul", 2.0);
    NORVIK_SetDouble(hGebrauch, "ausnutzung", 0.21);
    NORVIK_SetInt(hGebrauch, "rel_lk", 4);
    const int hSe = NORVIK_AddChildElement(hResult, "nachweis_se");
    NORVIK_SetDouble(NORVIK_AddChildElement(hSe, "abschnitt1"), "summe_sigma", 120.0);
    NORVIK_SetDouble(NORVIK_AddChildElement(hSe, "abschnitt3"), "summe_sigma", 80.0);   // after a gap
    const int hBem = NORVIK_AddChildElement(hResult, "bemessung");
    const int hBiegung = NORVIK_AddChildElement(hBem, "biegung");
    NORVIK_SetDouble(hBiegung, "md", 576.445);
    NORVIK_SetDouble(hBiegung, "as_min", 28.27);
    NORVIK_SetDouble(NORVIK_AddChildElement(hBem, "schub"), "ved", 288.0);

    CPelkQData data;
    data.ReadResults(hDoc);
    const auto& entries = data.m_summary.entries;
    // Five entries in this order: earth resistance 0x100, serviceability 0x300, section 1 at
    // 0x201, bending 0x400 and shear 0x500. Section 3 is left out because the sections stop at the
    // gap after section 1, which leaves nextSection at 2.
    ASSERT_EQ(5u, entries.size());
    EXPECT_EQ(0x100, entries[0].id);
    EXPECT_EQ(0x300, entries[1].id);
    EXPECT_EQ(0x201, entries[2].id);
    EXPECT_EQ(0x400, entries[3].id);
    EXPECT_EQ(0x500, entries[4].id);
    // Without a translation the result keys show as German terms.
    EXPECT_EQ("Erdwiderlager", std::string(entries[0].path));
    EXPECT_EQ("Nachweis je Schicht\\Abschnitt 1", std::string(entries[2].path));
    EXPECT_EQ(520, entries[0].iconId);
    EXPECT_TRUE(entries[0].expanded);
    EXPECT_EQ(104, entries[2].iconId);
    EXPECT_FALSE(entries[2].expanded);

    // The missing "summe_bhd" gives no row. The values are shown with two decimals, so 300.256
    // becomes "300.26 kN" and 576.445 becomes "576.45 kNm".
    EXPECT_EQ(std::vector<std::string>({ "DIN-Lastfall", "Erdwiderstand Eph,d", "Ausnutzungsgrad", "relevante LK" }),
              Labels(entries[0]));
    EXPECT_EQ("300.26 kN", std::string(entries[0].rows[1][1]));
    EXPECT_EQ("1", std::string(entries[0].rows[0][1]));
    EXPECT_EQ("3", std::string(entries[0].rows[3][1]));
    // value1 stays 0.0 with this set of result attributes.
    EXPECT_EQ(0.0, data.m_summary.erdwiderlager.value1);
    EXPECT_EQ(std::vector<std::string>({ "DIN-Lastfall", "Kopfverschiebung vorh.", "Kopfverschiebung zul.", "Ausnutzungsgrad",
                                         "relevante LK" }),
              Labels(entries[1]));
    EXPECT_EQ("0.42 cm", std::string(entries[1].rows[1][1]));
    EXPECT_EQ(std::vector<std::string>({ "Abschnitt", "Bettungskraft", "relevante LK" }), Labels(entries[2]));
    EXPECT_EQ(1u, data.m_summary.sections.size());
    EXPECT_EQ(2, data.m_summary.nextSection);
    EXPECT_EQ(std::vector<std::string>({ "Moment", "As Mindestbewehrung" }), Labels(entries[3]));
    EXPECT_EQ("576.45 kNm", std::string(entries[3].rows[0][1]));
    EXPECT_EQ("28.27 cm²", std::string(entries[3].rows[1][1]));
    EXPECT_EQ(288.0, data.m_summary.ved);
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CPelkQDataTest, ShearEntryNamesTheCaseOfTheReinforcementAndOfTheStrut)
{
    const int hDoc = NewPosition();
    const int hSchub = NORVIK_AddChildElement(NORVIK_AddChildElement(AddResult(hDoc), "bemessung"), "schub");
    NORVIK_SetDouble(hSchub, "ved", 195.0);
    NORVIK_SetDouble(hSchub, "vrdct", 310.5);
    NORVIK_SetDouble(hSchub, "vrdmax", 2400.0);
    NORVIK_SetDouble(hSchub, "asw", 0.0);
    CPelkQData data;
    // As an older calculation wrote it: no case named.
    data.ReadResults(hDoc);
    ASSERT_EQ(1u, data.m_summary.entries.size());
    EXPECT_EQ(std::vector<std::string>({ "Querkraft", "VRd,ct", "VRd,max", "asw erforderlich" }),
              Labels(data.m_summary.entries[0]));

    NORVIK_SetInt(hSchub, "rel_lk", 7);
    NORVIK_SetDouble(hSchub, "ved_max", 242.25);
    NORVIK_SetInt(hSchub, "rel_lk_max", 3);
    data.ReadResults(hDoc);
    ASSERT_EQ(1u, data.m_summary.entries.size());
    const CResultEntry& entry = data.m_summary.entries[0];
    EXPECT_EQ(0x500, entry.id);
    EXPECT_EQ(std::vector<std::string>({ "Querkraft", "relevante LK", "VRd,ct", "Größte Querkraft VEd,max",
                                         "relevante LK VEd,max", "VRd,max", "asw erforderlich" }),
              Labels(entry));
    // Forces have two decimals and kN, combination numbers have no unit, and the stirrup area is
    // given in cm²/m.
    const char* const kValues[] = { "195.00 kN", "7", "310.50 kN", "242.25 kN", "3", "2400.00 kN", "0.00 cm²/m" };
    for (size_t i = 0; i < entry.rows.size(); ++i)
        EXPECT_EQ(std::string(kValues[i]), std::string(entry.rows[i][1])) << i;
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CPelkQDataTest, ResultSummaryHoldsAnyNumberOfSections)
{
    const int hDoc = NewPosition();
    const int hResult = AddResult(hDoc);
    const int hSe = NORVIK_AddChildElement(hResult, "nachweis_se");
    // Section i gets the utilisation i / 100, so the last one, 300, has 3.0.
    for (int i = 1; i <= 300; ++i) {
        CString strName;
        strName.Format("abschnitt%d", i);
        NORVIK_SetDouble(NORVIK_AddChildElement(hSe, strName), "ausnutzung", i / 100.0);
    }
    NORVIK_AddChildElement(hResult, "gebrauch");
    CPelkQData data;
    data.ReadResults(hDoc);
    ASSERT_EQ(300u, data.m_summary.sections.size());
    // Serviceability comes first and then one entry per section, 1 + 300 = 301 entries.
    ASSERT_EQ(301u, data.m_summary.entries.size());
    EXPECT_EQ(0x300, data.m_summary.entries[0].id) << "serviceability";
    EXPECT_EQ(0x200 + 60, data.m_summary.entries[60].id);
    EXPECT_EQ(0x200 + 255, data.m_summary.entries[255].id);
    // Every entry has an id of its own, which leads back to its section.
    std::set<int> ids;
    for (size_t i = 1; i < data.m_summary.entries.size(); ++i) {
        const int nId = data.m_summary.entries[i].id;
        EXPECT_TRUE(ids.insert(nId).second) << "section " << i << " id " << nId;
        EXPECT_EQ(static_cast<int>(i), CPelkQData::SectionOfResultId(nId));
    }
    // Ids that belong to no section, including 0x200 itself and -1, map to section 0.
    EXPECT_EQ(0, CPelkQData::SectionOfResultId(0x300));
    EXPECT_EQ(0, CPelkQData::SectionOfResultId(0x200));
    EXPECT_EQ(0, CPelkQData::SectionOfResultId(-1));
    EXPECT_DOUBLE_EQ(3.0, data.m_summary.sections.back().ausnutzung);
    // Without "result" the summary is empty.
    NORVIK_DeleteAllElements(NORVIK_GetRootElement(hDoc), "result");
    data.ReadResults(hDoc);
    EXPECT_TRUE(data.m_summary.entries.empty());
    EXPECT_TRUE(data.m_summary.sections.empty());
    NORVIK_CloseDoc(hDoc);
}

TEST_F(CPelkQDataTest, PlausibilityAcceptsEveryInput)
{
    CPelkQData data;    // length 0, no layers
    CStringArray messages;
    // Default data with no length and no layers, checked through CheckPlausibility with argument
    // 0, gives true and no messages.
    EXPECT_TRUE(data.CheckPlausibility(&messages, 0));
    EXPECT_EQ(0, messages.GetSize());
}

// The shipped sample's pile: D 1.2 m, L 15 m, d1 0, ground 0.5 m below the head, layers of
// 3, 5 and 10 m, two point loads at the head.
static void MakeSamplePile(CPelkQData& data)
{
    // The layers start at the ground 0.5 m below the head, so together they reach 0.5 + 3 + 5 + 10
    // = 18.5 m. The third layer starts at 0.5 + 3 + 5 = 8.5 m.
    data.m_geom.durchmesser = 1.2;
    data.m_geom.laenge = 15.0;
    data.m_geom.d1 = 0.0;
    data.m_geom.okg = 0.5;
    for (double d : { 3.0, 5.0, 10.0 }) {
        CPelkQData::CBomeGruppe layer;
        layer.d = d;
        data.m_bome.push_back(layer);
    }
    CPelkQData::CLastGruppe load;
    load.lf = 1;
    load.knoten = 0;
    load.p = 1200.0;
    load.m = 50.0;
    load.h = 80.0;
    data.m_last.loads.push_back(load);
    load.lf = 2;
    load.p = 0.0;
    load.m = 0.0;
    load.h = 120.0;
    data.m_last.loads.push_back(load);
}

TEST_F(CPelkQDataTest, TheCheckRefusesWhatCannotMakeAPileNamingItsCell)
{
    // Each expected message holds a kind, a text and numbers naming the place it points to.
    // ExpectPlauCheck compares them with what the check gives.
    typedef PlauMessage Message;
    const int E = CPlauCtrlV2::KIND_ERROR;
    const int W = CPlauCtrlV2::KIND_WARNING;
    const double kInf = std::numeric_limits<double>::infinity();
    struct Case
    {
        const char* pszWhat;
        std::function<void(CPelkQData&)> change;
        std::vector<Message> messages;
    };
    const std::vector<Case> cases = {
        { "the sample (d1 0)", [](CPelkQData&) {}, {} },
        { "a supplementary height", [](CPelkQData& d) { d.m_geom.d1 = 20.0; }, {} },
        { "a negative supplementary height", [](CPelkQData& d) { d.m_geom.d1 = -1.0; },
          { { E, "GEOM stat. Ergänzungshöhe < 0", 2, 3, 3 } } },
        { "no length", [](CPelkQData& d) { d.m_geom.laenge = 0.0; }, { { E, "GEOM Länge des Pfahls <= 0", 2, 1, 3 } } },
        { "a negative length", [](CPelkQData& d) { d.m_geom.laenge = -15.0; },
          { { E, "GEOM Länge des Pfahls <= 0", 2, 1, 3 } } },
        { "an infinite length", [kInf](CPelkQData& d) { d.m_geom.laenge = kInf; },
          { { E, "GEOM Länge des Pfahls ist keine endliche Zahl", 2, 1, 3 } } },
        { "no diameter", [](CPelkQData& d) { d.m_geom.durchmesser = 0.0; },
          { { E, "GEOM Durchmesser des Pfahls <= 0", 2, 2, 3 } } },
        { "no diameter, stored as a rectangle", [](CPelkQData& d) { d.m_geom.form = 1; d.m_geom.durchmesser = -1.0; },
          { { E, "GEOM Durchmesser des Pfahls <= 0", 2, 2, 3 } } },
        { "a rectangle's values the page does not edit", [](CPelkQData& d) { d.m_geom.form = 1; }, {} },
        { "no soil layer", [](CPelkQData& d) { d.m_bome.clear(); },
          { { E, "BOME Keine Bodenschicht eingegeben", 3, 1, 1 } } },
        { "a layer without thickness", [](CPelkQData& d) { d.m_bome[1].d = 0.0; },
          { { E, "BOME Dicke der 2. Schicht <= 0", 3, 2, 3 } } },
        { "layers that end above the foot", [](CPelkQData& d) { d.m_geom.laenge = 20.0; },
          { { E, "BOME Summe Dicke der Schichten < Pfahllänge", 3, 4, 1 } } },
        { "layers that end at the foot, below the ground", [](CPelkQData& d) { d.m_geom.laenge = 18.5; }, {} },
        { "a layer wholly below the foot", [](CPelkQData& d) { d.m_geom.laenge = 8.0; },
          { { W, "BOME Die 3. Schicht liegt unter dem Pfahlfuß und wird nicht berücksichtigt", 3, 3, 1 } } },
        { "a layer that starts at the foot", [](CPelkQData& d) { d.m_geom.laenge = 8.5; },
          { { W, "BOME Die 3. Schicht liegt unter dem Pfahlfuß und wird nicht berücksichtigt", 3, 3, 1 } } },
        { "the ground at the foot", [](CPelkQData& d) { d.m_geom.okg = 15.0; },
          { { E, "GEOM Oberkante Gelände liegt nicht über dem Pfahlfuß", 2, 1, 3 } } },
        { "a load at a node below the layers", [](CPelkQData& d) { d.m_last.loads[1].knoten = 4; },
          { { E, "LAST Knoten liegt außerhalb des Pfahls", 4, 2, 4 } } },
        { "a load at a negative node", [](CPelkQData& d) { d.m_last.loads[0].knoten = -1; },
          { { E, "LAST Knoten liegt außerhalb des Pfahls", 4, 1, 4 } } },
        { "a horizontal force against the axis", [](CPelkQData& d) { d.m_last.loads[1].h = -120.0; }, {} },
        { "a point load of nothing", [](CPelkQData& d) { d.m_last.loads[1].h = 0.0; },
          { { E, "LAST Lastordinaten = 0.0", 4, 2, 6 } } },
        { "a line load changing its sign",
          [](CPelkQData& d) { d.m_last.loads[1].art = 1; d.m_last.loads[1].pl = -5.0; d.m_last.loads[1].pr = 5.0; d.m_last.loads[1].b = 2.0; },
          {} },
        { "a line load of nothing over no length", [](CPelkQData& d) { d.m_last.loads[1].art = 1; },
          { { E, "LAST Lastordinaten = 0.0", 4, 2, 6 }, { E, "LAST Lastbreite = 0.0", 4, 2, 8 } } },
        // 15 m pile; a line load is taken whole or not at all.
        { "a line load along the whole pile",
          [](CPelkQData& d) { d.m_last.loads[1].art = 1; d.m_last.loads[1].pl = 5.0; d.m_last.loads[1].b = 15.0; }, {} },
        { "a line load past the foot (5 m from 12 m)",
          [](CPelkQData& d) {
              d.m_last.loads[1].art = 1;
              d.m_last.loads[1].pl = 10.0;
              // Starting 12 m below the head and 5 m long, the load ends at 17 m, past the 15 m
              // foot.
              d.m_last.loads[1].abstand = 12.0;
              d.m_last.loads[1].b = 5.0;
          },
          { { E, "LAST Die 2. Last reicht über den Pfahlfuß hinaus", 4, 2, 8 } } },
        { "a line load starting above the head",
          [](CPelkQData& d) {
              d.m_last.loads[0].art = 1;
              d.m_last.loads[0].pl = 10.0;
              // A start of -1 lies 1 m above the pile head.
              d.m_last.loads[0].abstand = -1.0;
              d.m_last.loads[0].b = 3.0;
          },
          { { E, "LAST Die 1. Last beginnt über dem Pfahlkopf", 4, 1, 5 } } },
        { "no loads", [](CPelkQData& d) { d.m_last.loads.clear(); }, {} },
        // Any load-case number is stored; the check names one the calculation does not take.
        // Generated rules: a load case beyond the simplified actions needs one of the table.
        { "load cases 300 and 1", [](CPelkQData& d) { d.m_last.loads[0].lf = 300; d.m_last.loads[1].lf = 1; },
          { { E, "LAST Lastfall 300 hat keine Einwirkung (die vereinfachten Kombinationsregeln haben die Einwirkungen 1 "
                 "bis 3): ihm in der Lastfalltabelle eine zuordnen", 4, 300, 2 } } },
        { "load cases 0 and 301", [](CPelkQData& d) { d.m_last.loads[0].lf = 0; d.m_last.loads[1].lf = 301; },
          { { E, "LAST Lastfallnummer der 1. Last = 0: erlaubt sind 1 bis 300", 4, 1, 1 },
            { E, "LAST Lastfallnummer der 2. Last = 301: erlaubt sind 1 bis 300", 4, 2, 1 } } },
        { "load cases far outside",
          [](CPelkQData& d) { d.m_last.loads[0].lf = -5; d.m_last.loads[1].lf = 2147483647; d.m_last.loads[1].h = 0.0; },
          { { E, "LAST Lastfallnummer der 1. Last = -5: erlaubt sind 1 bis 300", 4, 1, 1 },
            { E, "LAST Lastfallnummer der 2. Last = 2147483647: erlaubt sind 1 bis 300", 4, 2, 1 },
            { E, "LAST Lastordinaten = 0.0", 4, 2, 6 } } },
        // Stiffness moduli far outside what soils have: typed in kN/m² into cells of MN/m², say.
        { "moduli of soils", [](CPelkQData& d) { d.m_bome[0].eso = 0.1; d.m_bome[0].esu = 1000.0; d.m_bome[2].eso = 80.0; }, {} },
        { "moduli typed in kN/m²", [](CPelkQData& d) { d.m_bome[1].eso = 30000.0; d.m_bome[2].esu = 45000.0; },
          { { W, "BOME Steifemodul Eso der 2. Schicht = 30000 MN/m²: üblich sind 0.1 bis 1000 MN/m²", 3, 2, 5 },
            { W, "BOME Steifemodul Esu der 3. Schicht = 45000 MN/m²: üblich sind 0.1 bis 1000 MN/m²", 3, 3, 6 } } },
        // No soil has a negative stiffness, weight or cohesion.
        { "negative values of a soil",
          [](CPelkQData& d) { d.m_bome[0].esu = -20.0; d.m_bome[1].gamma = -0.5; d.m_bome[2].cohk = -1.0; d.m_bome[2].eso = -1.0; },
          { { E, "BOME Steifemodul Esu der 1. Schicht < 0", 3, 1, 6 },
            { E, "BOME Wichte der 2. Schicht < 0", 3, 2, 7 },
            { E, "BOME Steifemodul Eso der 3. Schicht < 0", 3, 3, 5 },
            { E, "BOME Kohäsion der 3. Schicht < 0", 3, 3, 10 } } },
        // The earth resistance needs a friction angle of 0 or more.
        { "a negative friction angle", [](CPelkQData& d) { d.m_bome[1].phik = -5.0; },
          { { E, "BOME Reibungswinkel der 2. Schicht < 0", 3, 2, 8 } } },
        { "a friction angle of 0 with cohesion", [](CPelkQData& d) { d.m_bome[1].phik = 0.0; d.m_bome[1].cohk = 10.0; }, {} },
        { "unit weights of soils", [](CPelkQData& d) { d.m_bome[0].gamma = 10.0; d.m_bome[1].gamma = 25.0; d.m_bome[2].gamma = 0.0; }, {} },
        { "a unit weight far outside", [](CPelkQData& d) { d.m_bome[1].gamma = 5000.0; },
          { { W, "BOME Wichte der 2. Schicht = 5000 kN/m³: üblich sind 10 bis 25 kN/m³", 3, 2, 7 } } },
        { "a pile of nothing",
          [](CPelkQData& d) { d.m_geom.laenge = 0.0; d.m_geom.durchmesser = 0.0; d.m_bome.clear(); },
          { { E, "GEOM Durchmesser des Pfahls <= 0", 2, 2, 3 },
            { E, "GEOM Länge des Pfahls <= 0", 2, 1, 3 },
            { E, "BOME Keine Bodenschicht eingegeben", 3, 1, 1 } } },
    };
    // Each case starts from a fresh sample pile, so the changes of one case never carry into the
    // next.
    for (const Case& c : cases) {
        CPelkQData data;
        MakeSamplePile(data);
        c.change(data);
        ExpectPlauCheck(data, c.messages, c.pszWhat);
    }
}

// Ids 1, 2 and 9 lead to the geometry tab with no grid cell, and id 4 to row 2, column 3 of grid
// 19121. An id of 256 + n leads to row n + 1, column 1 of grid 19053, so 256 + 699 gives row 700.
// Ids 0, 7, 200 and -1 lead nowhere.
TEST(CPelkQDataPickTest, SketchObjectsLeadToTheirInputCells)
{
    struct Case
    {
        int id;
        bool bFound;
        CPelkQData::CInputCell cell;
    };
    const Case cases[] = {
        { 1, true, { 2, 0, -1, -1 } },
        { 2, true, { 2, 0, -1, -1 } },          // the foot has no row in the geometry grid
        { 4, true, { 2, 19121, 2, 3 } },
        { 9, true, { 2, 0, -1, -1 } },
        { 7, false, {} },
        { 0, false, {} },
        { 200, false, {} },
        { 256, true, { 3, 19053, 1, 1 } },
        { 258, true, { 3, 19053, 3, 1 } },
        { 511, true, { 3, 19053, 256, 1 } },
        { 512, true, { 3, 19053, 257, 1 } },        // the bit of 256 not set
        { 256 + 699, true, { 3, 19053, 700, 1 } },
        { -1, false, {} },
    };
    for (const Case& c : cases) {
        // Each field is preset to -9, so a found cell whose fields were not all written shows up.
        CPelkQData::CInputCell cell = { -9, -9, -9, -9 };
        EXPECT_EQ(c.bFound, CPelkQData::GetInputCellOfObject(c.id, cell)) << c.id;
        if (c.bFound) {
            EXPECT_EQ(c.cell.tab, cell.tab) << c.id;
            EXPECT_EQ(c.cell.gridId, cell.gridId) << c.id;
            EXPECT_EQ(c.cell.row, cell.row) << c.id;
            EXPECT_EQ(c.cell.column, cell.column) << c.id;
        }
    }
}

// No rule the module has generated is refused at the setting it was generated for.
TEST_F(CPelkQDataTest, EveryGeneratedProofIsTakenAtItsSetting)
{
    CPelkQData data;
    // The helper returns how many rules it checked, and at least one must have been checked.
    EXPECT_GT(ExpectEveryGeneratedProofTakenAtItsSetting(data), 0u);
}

TEST_F(CPelkQDataTest, LoadCombinationsAreSetUpForTheModule)
{
    // Switches 2, 14 and 15 keep their value (preset 1 here).
    const ProofSwitchCase cases[] = {
        { 3, 0, 1, false, "1010001100100011" },
        { 3, 1, 0, false, "1010000010010011" },
        { 0, 0, 1, false, "1010000100100111" },
        { 0, 1, 1, true, "1010000011011111" },
    };
    for (const ProofSwitchCase& c : cases) {
        // Fresh data for each case, so no switch setting carries over from the case before.
        CPelkQData data;
        ExpectLoadCombinationSetUp(data, c);
    }
}

TEST_F(CPelkQDataTest, LoadCasesComeFromTheLoadsInTheirOrder)
{
    CPelkQData data;
    for (int lf : { 2, 2, 2 }) {
        CPelkQData::CLastGruppe load;
        load.lf = lf;
        data.m_last.loads.push_back(load);
    }
    // Three loads of load case 2 give three load cases, in the loads' order and not merged. Each
    // has lf 2 and action 2.
    data.BuildLoadCases();
    ASSERT_EQ(3, data.m_lkData.lastfaelle.GetSize());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(2, data.m_lkData.lastfaelle[i].lf);
        EXPECT_EQ(2, data.m_lkData.lastfaelle[i].einw);
    }
}
