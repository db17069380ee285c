#pragma once

#include <afxwin.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <norvik.h>

#include "AfxHookScopes.h"
#include "CInputDlgFixture.h"
#include "CPileMainDlg.h"
#include "CPlauCtrlV2.h"
#include "CShownWindowDriver.h"
#include "CWindowPicture.h"
#include "PagesResource.h"
#include "PictureFiles.h"
#include "PositionResource.h"
#include "PlauDialogProbe.h"
#include "PlugInTestSupport.h"

// Every refusal and warning the input dialog reports after a calculation, in a shipped sample
// opened as the host opens it (make: a fixture of the module, given the change of the copy's
// "input"): a calculation that the load combinations break off, or that the check refuses, shows
// the page that holds what was refused, and a message says where it is mended. A complete
// calculation with a warning is a result: the window stays on the results with their warnings
// chosen, whose pane says them and where they are mended; its box, where there is one, sends the
// user nowhere else. Each matter comes in one box, from the opening of the position on. The window
// after each is saved as "<pszModule>-refused-<case>.png", a message as the user sees it as
// "<pszModule>-refused-<case>-message.png".
template <class TFixture>
void ExpectEachRefusalLeadsToItsPage(const std::function<std::unique_ptr<TFixture>(std::function<void(int)>)>& make,
                                     const char* pszModule)
{
    const std::string strCombinations =
        "Zu ändern auf der Seite „Belastung“: „Einwirkungen definieren“, „Kombinationsregeln ansehen“.";
    const std::string strLoads =
        "Zu ändern auf der Seite „Belastung“: „Lastübernahme“, oder in der Position, aus der die Lasten stammen.";
    const auto values = [](const char* pszPage) {
        return std::string("Zu ändern auf der Seite „") + pszPage +
               "“ (Wertübernahme) oder in der Position, aus der der Wert stammt.";
    };
    const std::string strShown = "Die Warnung steht bei den Ergebnissen unter „Warnungen“.";
    // The position's own rules as the user writes them, the ultimate one given.
    const auto ownRules = [](int hInput, const char* pszArt, const char* pszRule) {
        NORVIK_SetInt(NORVIK_FindFirstChild(hInput, "steu"), "lkmanuell", 1);
        const int hResults =
            NORVIK_AddChildElement(NORVIK_FindFirstChild(hInput, "lastUeberlagerung"), "results");
        const struct { const char* pszArt; const char* pszRule; } rules[] = {
            { pszArt, pszRule }, { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" } };
        for (const auto& r : rules) {
            const int h = NORVIK_AddChildElement(hResults, "result");
            NORVIK_SetString(h, "art", r.pszArt);
            NORVIK_SetString(h, "regel", r.pszRule);
        }
    };
    const std::function<void(int)> importGone = [](int hInput) {
        WriteImportedValueSheet(hInput, "Quelle\\Pfahl\\Kopfverschiebung", "Quelle_w_k", 0.38, "cm", "Kopfverschiebung");
    };
    // A small load of load case 3, which the load-case table does not hold: the program gives it
    // an action.
    const std::function<void(int)> newLoadCase = [](int hInput) {
        const int hLast = NORVIK_FindFirstChild(hInput, "last");
        const int hLoad = NORVIK_AddChildElement(hLast, "lastgruppe");
        NORVIK_SetInt(hLoad, "lf", 3);
        NORVIK_SetInt(hLoad, "knoten", NORVIK_GetInt(NORVIK_FindFirstChild(hLast, "lastgruppe"), "knoten"));
        NORVIK_SetDouble(hLoad, "h", 1.0);
        NORVIK_SetDouble(hLoad, "p", 1.0);
    };
    // The same load case given its action by an earlier calculation: the row and the action
    // the program made, each marked as the program's.
    const std::function<void(int)> givenBefore = [&](int hInput) {
        newLoadCase(hInput);
        const int hTable = NORVIK_FindFirstChild(hInput, "lastUeberlagerung");
        const int hRow = NORVIK_AddChildElement(NORVIK_FindFirstChild(hTable, "lastfaelle"), "lastfall");
        NORVIK_SetInt(hRow, "lf", 3);
        NORVIK_SetInt(hRow, "einw", 3);
        NORVIK_SetInt(hRow, "programmseitig", 1);
        const int hAction = NORVIK_AddChildElement(NORVIK_FindFirstChild(hTable, "einwirkungen"), "einwirkung");
        NORVIK_SetInt(hAction, "einw", 3);
        NORVIK_SetString(hAction, "title", "3: Veränderliche Einwirkungen, Kat. E Lagerräume");
        NORVIK_SetString(hAction, "lastfaelle", "3 ");
        for (const char* pszOne : { "indexGruppe", "indexGruppeHHHH", "einwNichtAufteilen", "programmseitig" })
            NORVIK_SetInt(hAction, pszOne, 1);
        NORVIK_SetInt(hAction, "indexKategorie", 6);
        NORVIK_SetInt(hAction, "indexKLED", 3);
    };
    const std::string strKeptValue = "Mit dem zuletzt übernommenen Wert gerechnet: Datei 'Quelle.kvx'";
    const std::string strGiven = "Lastfall 3 hatte keine Einwirkung: ihm ist die Einwirkung 3";
    const std::string strNotOfThePile = "Lastfall 2 ist nur in Lastkombinationen GZT der Lagesicherheit";
    const auto folderOf = [](int hInput) {
        std::string strPath = NORVIK_GetCompleteFileName(NORVIK_GetDocument(hInput));
        return strPath.substr(0, strPath.find_last_of('\\') + 1);
    };
    const struct
    {
        const char* pszCase;
        std::function<void(int hInput)> change;
        bool bVexa;
        int nTab;                   // the page shown afterwards
        std::string strSaid;        // the message of the refusal; of a warning, what its pane says
        std::string strWhere;       // how the message ends, or the warning's pane: where it is mended
        std::string strBox;         // of a warning: what the box after the calculation says ("": none)
        std::vector<std::string> matters;   // each said in one box from the opening on
        std::string strChecked;     // the check's first message, where the check refuses
    } cases[] = {
        // The rule names a load case that is neither in the load-case table nor among the loads.
        { "combinations",
          [&](int hInput) { ownRules(hInput, "GZT GEO BS-P", "1.35*(1) + 1.50*(99)"); },
          false, CPileMainDlg::TabLast,
          "Die Berechnung wurde abgebrochen.\n\nLastkombination \"GZT GEO BS-P\": die Regel \"1.35*(1) + 1.50*(99)\" "
          "nennt Lastfall 99, den die Position nicht hat.",
          strCombinations, "", { "Lastfall 99" } },
        { "unknown-proof",
          [&](int hInput) { ownRules(hInput, " GZT ständig/vorübergehend", "1.35*(1) + 1.50*(2)"); },
          false, CPileMainDlg::TabLast,
          "Die Berechnung wurde abgebrochen.\n\nLastkombination \" GZT ständig/vorübergehend\" mit der Regel "
          "\"1.35*(1) + 1.50*(2)\": der Nachweis ist unbekannt",
          strCombinations, "", { "unbekannt" } },
        // A proof naming the persistent setting at the transient one: "ständig" alone names it.
        { "other-setting",
          [&](int hInput) {
              ownRules(hInput, "GZT ständig", "1.35*(1) + 1.50*(2)");
              NORVIK_SetInt(NORVIK_FindFirstChild(hInput, "steu"), "lastfall", 1);
          },
          false, CPileMainDlg::TabLast,
          "Die Berechnung wurde abgebrochen.\n\nLastkombination \"GZT ständig\" mit der Regel \"1.35*(1) + 1.50*(2)\": "
          "der Nachweis nennt mit \"ständig\" die Bemessungssituation \"Ständig/vorübergehend\" (BS-P, LF1), die "
          "Position ist aber auf \"Zeitlich befristet\" (BS-T, LF2) eingestellt",
          strCombinations, "", { "mit \"ständig\"" } },
        // The check refuses the first layer's thickness: its page, not the geometry.
        { "check",
          [](int hInput) {
              NORVIK_SetDouble(NORVIK_FindFirstChild(NORVIK_FindFirstChild(hInput, "bome"), "bomegruppe"), "d", 0.0);
          },
          false, CPileMainDlg::TabBome, "", "", "", {}, "BOME Dicke der 1. Schicht <= 0" },
        // The load-case table gives load case 2 two actions: the check names both, on the loads
        // page, and the calculation takes neither.
        { "two-actions",
          [](int hInput) {
              const int hRow = NORVIK_AddChildElement(
                  NORVIK_FindFirstChild(NORVIK_FindFirstChild(hInput, "lastUeberlagerung"), "lastfaelle"), "lastfall");
              NORVIK_SetInt(hRow, "lf", 2);
              NORVIK_SetInt(hRow, "einw", 1);
          },
          false, CPileMainDlg::TabLast, "", "", "", {},
          "LAST Lastfall 2 ist zwei Einwirkungen zugeordnet (2 und 1): ihm in der Lastfalltabelle die eine zuordnen, "
          "die gelten soll" },
        // A value imported from a position that is gone: calculated with the value kept, on the
        // variable sheet and in the text document; said when the imports are refreshed.
        { "imported-value", importGone, false, CPileMainDlg::TabResults, strKeptValue, values("Vortexttabelle"), "",
          { "Quelle" } },
        { "imported-value-text", importGone, true, CPileMainDlg::TabResults, strKeptValue, values("Vexa Vortext"), "",
          { "Quelle" } },
        // Loads transferred from a position whose reaction is no number: the loads taken before,
        // said when the transfer is calculated.
        { "transferred-loads",
          [&](int hInput) {
              AddTransferFromStuetze(NORVIK_GetDocument(hInput));
              std::ofstream(folderOf(hInput) + "Stuetze.kvx", std::ios::binary) << StuetzeWithReaction("12,5");
          },
          false, CPileMainDlg::TabResults, "Lastübernahme: Die Lasten von Pos. Stuetze werden nicht übernommen",
          strLoads, "", { "Stuetze" } },
        // The action given is said once, before the calculation.
        { "action-given", newLoadCase, false, CPileMainDlg::TabResults, strGiven, strCombinations, "",
          { "Lastfall 3" } },
        // Given by an earlier calculation and not set by the user since: said on this one as
        // well, by its box and by the results.
        { "action-given-before", givenBefore, false, CPileMainDlg::TabResults, strGiven, strCombinations, strGiven,
          { "Lastfall 3" } },
        { "action-given-value-kept",
          [&](int hInput) {
              newLoadCase(hInput);
              importGone(hInput);
          },
          false, CPileMainDlg::TabResults, strGiven, strCombinations + "\n\n" + values("Vortexttabelle"), "",
          { "Lastfall 3", "Quelle" } },
        // A text that cannot be read, said when it is read: the result document goes without it.
        { "text-not-read",
          [](int hInput) {
              NORVIK_DeleteAllElements(hInput, "Vexa");
              const int hVexa = NORVIK_AddChildElement(hInput, "Vexa");
              NORVIK_SetString(hVexa, "rtfData", "kein%base64!");
              NORVIK_SetInt(hVexa, "isEmpty", 0);
          },
          true, CPileMainDlg::TabResults, "Das Ergebnisdokument enthält den Text der Position nicht.",
          "Zu ändern auf der Seite „Vexa Vortext“: der Text der Position.", "", { "beschädigt" } },
        // The calculation's own warning: its box.
        { "not-of-the-pile",
          [&](int hInput) {
              SetOwnRules(hInput, { { "GZT GEO BS-P", "1.35*(1)" },
                                    { "GZT Lagesicherheit", "0.90*(1) + 1.50*(2)" },
                                    { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" } });
          },
          false, CPileMainDlg::TabResults, strNotOfThePile, strCombinations, strNotOfThePile, { "Lagesicherheit" } },
        // A picture of the variable sheet that the result document does not take: calculated,
        // the picture named.
        { "sheet-picture",
          [](int hInput) {
              NORVIK_DeleteAllElements(hInput, "vardef");
              const int hSheet = NORVIK_AddChildElement(hInput, "vardef");
              NORVIK_SetString(hSheet, "version", "1.1");
              NORVIK_SetInt(hSheet, "numOfEntries", 1);
              const int hEntry = NORVIK_AddChildElement(hSheet, "entry");
              NORVIK_SetInt(hEntry, "idx", 0);
              NORVIK_SetInt(hEntry, "type", 4);
              const std::string gif = GifFile(32, 32);
              NORVIK_SetBinData(hEntry, "fileBuffer", static_cast<int>(gif.size()), gif.data(), 0);
              NORVIK_SetString(hEntry, "fileName", "logo.gif");
          },
          false, CPileMainDlg::TabResults,
          "Das Ergebnisdokument enthält das Bild „logo.gif“ der Variablenliste (Zeile 1) nicht: Bilder im Format GIF "
          "werden nicht übernommen",
          "Zu ändern auf der Seite „Vortexttabelle“: die Bilder der Variablenliste.",
          "Das Ergebnisdokument enthält das Bild „logo.gif“ der Variablenliste (Zeile 1) nicht", { "logo.gif" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        CScopedOption vexa("bVexa", c.bVexa ? 1 : 0);
        // The check's list is closed without going to a cell; imported values that cannot be
        // refreshed are kept.
        std::vector<PlauDialogShown> checks;
        ModalHookScope hook([&](CDialog* pDlg) {
            if (dynamic_cast<CPlauCtrlV2::CPlauDlg*>(pDlg) != NULL) {
                checks.push_back(ReadPlauDialog(pDlg));
                PressPlauButton(pDlg, IDCANCEL);
            } else {
                pDlg->EndDialog(IDOK);
            }
        });
        std::unique_ptr<TFixture> pFixture = make(c.change);
        TFixture& f = *pFixture;
        ASSERT_NE(nullptr, f.m_pDlg);
        const std::vector<std::string> opening = f.m_boxes.Texts();
        f.m_boxes.Boxes().clear();
        f.ClickTab(CPileMainDlg::TabResults);
        EXPECT_EQ(c.nTab, f.m_pDlg->GetCurrentTab());
        EXPECT_TRUE(CWindowPicture::SavePng(f.m_frame.m_hWnd,
                                            (std::string(pszModule) + "-refused-" + c.pszCase + ".png").c_str()));
        std::vector<std::string> all = opening;
        for (const std::string& strText : f.m_boxes.Texts())
            all.push_back(strText);
        for (const std::string& strMatter : c.matters) {
            const auto nBoxes = std::count_if(all.begin(), all.end(), [&](const std::string& strText) {
                return strText.find(strMatter) != std::string::npos;
            });
            EXPECT_EQ(1, nBoxes) << strMatter << " in " << testing::PrintToString(all);
        }
        if (c.strSaid.empty()) {
            // The check's list said it, each message with its page.
            ASSERT_EQ(1u, checks.size());
            ASSERT_FALSE(checks[0].messages.empty());
            EXPECT_EQ(c.strChecked, checks[0].messages[0]);
            continue;
        }
        EXPECT_TRUE(checks.empty());
        std::string strBox;
        if (c.nTab == CPileMainDlg::TabResults) {
            // The results, their warnings chosen: the pane says them and where they are mended.
            CCommonResultsDlg& results = f.m_pDlg->m_results;
            EXPECT_EQ("Warnungen", std::string(results.m_tree.GetItemText(results.m_tree.GetSelectedItem())));
            CWnd* pPane = results.GetDlgItem(IDC_RESULTS_TEXT);
            ASSERT_NE(nullptr, pPane);
            EXPECT_TRUE(pPane->IsWindowVisible());
            CString strPane;
            pPane->GetWindowText(strPane);
            strPane.Remove('\r');
            const std::string strWarnings(strPane);
            EXPECT_NE(std::string::npos, strWarnings.find(c.strSaid)) << strWarnings;
            ASSERT_GE(strWarnings.size(), c.strWhere.size());
            EXPECT_EQ("\n\n" + c.strWhere, strWarnings.substr(strWarnings.size() - c.strWhere.size() - 2)) << strWarnings;
            // What was said before the calculation is not said again after it.
            const auto warning = std::find_if(f.m_boxes.Boxes().begin(), f.m_boxes.Boxes().end(),
                                              [](const CMessageBoxRecorder::Box& box) {
                                                  return (box.type & MB_ICONMASK) == MB_ICONEXCLAMATION;
                                              });
            if (c.strBox.empty()) {
                EXPECT_TRUE(warning == f.m_boxes.Boxes().end()) << warning->text;
                continue;
            }
            ASSERT_TRUE(warning != f.m_boxes.Boxes().end());
            strBox = warning->text;
            EXPECT_NE(std::string::npos, strBox.find(c.strBox)) << strBox;
            EXPECT_EQ(std::string::npos, strBox.find("Zu ändern")) << strBox;
            ASSERT_GE(strBox.size(), strShown.size());
            EXPECT_EQ("\n\n" + strShown, strBox.substr(strBox.size() - strShown.size() - 2)) << strBox;
        } else {
            ASSERT_FALSE(f.m_boxes.Boxes().empty());
            strBox = f.m_boxes.Boxes().back().text;
            EXPECT_NE(std::string::npos, strBox.find(c.strSaid)) << strBox;
            ASSERT_GE(strBox.size(), c.strWhere.size());
            EXPECT_EQ("\n\n" + c.strWhere, strBox.substr(strBox.size() - c.strWhere.size() - 2)) << strBox;
        }
        // The message as the user sees it.
        const std::string strPicture = std::string(pszModule) + "-refused-" + c.pszCase + "-message.png";
        CShownWindowDriver::WhenShown("Kalvon", [strPicture](HWND hBox) {
            EXPECT_TRUE(CWindowPicture::SavePng(hBox, strPicture.c_str()));
            PostMessageA(hBox, WM_COMMAND, IDOK, 0);
        });
        MessageBoxA(NULL, strBox.c_str(), "Kalvon", MB_OK | MB_ICONEXCLAMATION);
        EXPECT_TRUE(CShownWindowDriver::HasRun());
    }
}

// A warning's matter comes in one box while the position is open, also through a second
// calculation of changed input in the same session: the load case given an action (said
// before the first calculation, and standing until the user sets one), the value kept (said when
// the imports are refreshed) and the calculation's own warning (said after the first). The
// results show each again, their warnings chosen.
template <class TFixture>
void ExpectEachMatterIsBoxedOnceThroughASecondCalculation(
    const std::function<std::unique_ptr<TFixture>(std::function<void(int)>)>& make)
{
    const std::function<void(int)> newLoadCase = [](int hInput) {
        const int hLast = NORVIK_FindFirstChild(hInput, "last");
        const int hLoad = NORVIK_AddChildElement(hLast, "lastgruppe");
        NORVIK_SetInt(hLoad, "lf", 3);
        NORVIK_SetInt(hLoad, "knoten", NORVIK_GetInt(NORVIK_FindFirstChild(hLast, "lastgruppe"), "knoten"));
        NORVIK_SetDouble(hLoad, "h", 1.0);
        NORVIK_SetDouble(hLoad, "p", 1.0);
    };
    const std::function<void(int)> importGone = [](int hInput) {
        WriteImportedValueSheet(hInput, "Quelle\\Pfahl\\Kopfverschiebung", "Quelle_w_k", 0.38, "cm", "Kopfverschiebung");
    };
    const std::function<void(int)> notOfThePile = [](int hInput) {
        SetOwnRules(hInput, { { "GZT GEO BS-P", "1.35*(1)" },
                              { "GZT Lagesicherheit", "0.90*(1) + 1.50*(2)" },
                              { "GZG charakteristisch", "1.00*(1) + 1.00*(2)" } });
    };
    const struct
    {
        const char* pszCase;
        std::function<void(int hInput)> change;
        std::string strMatter;      // said in one box from the opening on
        std::string strPane;        // what the warnings' pane says after each calculation
    } cases[] = {
        { "action-given", newLoadCase, "Lastfall 3 hatte keine Einwirkung", "Lastfall 3 hatte keine Einwirkung" },
        { "value-kept", importGone, "Quelle", "Mit dem zuletzt übernommenen Wert gerechnet: Datei 'Quelle.kvx'" },
        { "not-of-the-pile", notOfThePile, "Lastfall 2 ist nur in Lastkombinationen GZT der Lagesicherheit",
          "Lastfall 2 ist nur in Lastkombinationen GZT der Lagesicherheit" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        CScopedOption vexa("bVexa", 0);
        ModalHookScope hook([&](CDialog* pDlg) {
            if (dynamic_cast<CPlauCtrlV2::CPlauDlg*>(pDlg) != NULL)
                PressPlauButton(pDlg, IDC_PLAU_START);
            else
                pDlg->EndDialog(IDOK);
        });
        std::unique_ptr<TFixture> pFixture = make(c.change);
        TFixture& f = *pFixture;
        ASSERT_NE(nullptr, f.m_pDlg);
        const double dDiameter = f.m_pDlg->m_data.m_geom.durchmesser.GetValue();
        for (int nRun = 1; nRun <= 2; ++nRun) {
            SCOPED_TRACE(nRun == 1 ? "the first calculation" : "the second calculation, of a larger diameter");
            if (nRun == 2) {
                // The geometry page, filled with the larger diameter, takes it back as the
                // user's when the results are entered.
                f.ClickTab(CPileMainDlg::TabLast);
                f.m_pDlg->m_data.m_geom.durchmesser = dDiameter + 0.05;
                f.ClickTab(CPileMainDlg::TabGeom);
            }
            f.ClickTab(CPileMainDlg::TabResults);
            ASSERT_EQ(CPileMainDlg::TabResults, f.m_pDlg->GetCurrentTab());
            CCommonResultsDlg& results = f.m_pDlg->m_results;
            EXPECT_EQ("Warnungen", std::string(results.m_tree.GetItemText(results.m_tree.GetSelectedItem())));
            CString strPane;
            results.GetDlgItem(IDC_RESULTS_TEXT)->GetWindowText(strPane);
            EXPECT_NE(std::string::npos, std::string(strPane).find(c.strPane)) << strPane;
        }
        EXPECT_NEAR(dDiameter + 0.05,
                    NORVIK_GetDouble(NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(f.m_hDoc), "input"),
                                                           "geom"),
                                     "durchmesser"),
                    1e-9)
            << "calculated again";
        const std::vector<std::string> all = f.m_boxes.Texts();
        const auto nBoxes = std::count_if(all.begin(), all.end(), [&](const std::string& strText) {
            return strText.find(c.strMatter) != std::string::npos;
        });
        EXPECT_EQ(1, nBoxes) << testing::PrintToString(all);
    }
}
