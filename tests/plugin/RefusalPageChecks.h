#pragma once

#include <afxwin.h>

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
#include "PictureFiles.h"
#include "PlauDialogProbe.h"
#include "PlugInTestSupport.h"

// Every refusal the input dialog reports after a calculation, in a shipped sample opened as the
// host opens it (make: a fixture of the module, given the change of the copy's "input"): a
// calculation that the load combinations break off, or that the check refuses, shows the page
// that holds what was refused, and a message says where it is mended; a complete calculation
// that kept an imported value or transferred loads stays on the results, and its warning says
// where they are mended. The window after each is saved as "<pszModule>-refused-<case>.png",
// its message as the user sees it as "<pszModule>-refused-<case>-message.png".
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
    const std::string strKeptValue = "Mit dem zuletzt übernommenen Wert gerechnet: Datei 'Quelle.kvx'";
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
        std::string strSaid;        // the message of the refusal
        std::string strWhere;       // how the message ends: where it is mended
    } cases[] = {
        // The rule names a load case that is neither in the load-case table nor among the loads.
        { "combinations",
          [&](int hInput) { ownRules(hInput, "GZT GEO BS-P", "1.35*(1) + 1.50*(99)"); },
          false, CPileMainDlg::TabLast,
          "Die Berechnung wurde abgebrochen.\n\nLastkombination \"GZT GEO BS-P\": die Regel \"1.35*(1) + 1.50*(99)\" "
          "nennt Lastfall 99, den die Position nicht hat.",
          strCombinations },
        { "unknown-proof",
          [&](int hInput) { ownRules(hInput, " GZT ständig/vorübergehend", "1.35*(1) + 1.50*(2)"); },
          false, CPileMainDlg::TabLast,
          "Die Berechnung wurde abgebrochen.\n\nLastkombination \" GZT ständig/vorübergehend\" mit der Regel "
          "\"1.35*(1) + 1.50*(2)\": der Nachweis ist unbekannt",
          strCombinations },
        // The check refuses the first layer's thickness: its page, not the geometry.
        { "check",
          [](int hInput) {
              NORVIK_SetDouble(NORVIK_FindFirstChild(NORVIK_FindFirstChild(hInput, "bome"), "bomegruppe"), "d", 0.0);
          },
          false, CPileMainDlg::TabBome, "", "" },
        // A value imported from a position that is gone: calculated with the value kept, on the
        // variable sheet and in the text document.
        { "imported-value", importGone, false, CPileMainDlg::TabResults, strKeptValue, values("Vortexttabelle") },
        { "imported-value-text", importGone, true, CPileMainDlg::TabResults, strKeptValue, values("Vexa Vortext") },
        // Loads transferred from a position whose reaction is no number: the loads taken before.
        { "transferred-loads",
          [&](int hInput) {
              AddTransferFromStuetze(NORVIK_GetDocument(hInput));
              std::ofstream(folderOf(hInput) + "Stuetze.kvx", std::ios::binary) << StuetzeWithReaction("12,5");
          },
          false, CPileMainDlg::TabResults, "Lastübernahme: Die Lasten von Pos. Stuetze werden nicht übernommen",
          strLoads },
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
          "Zu ändern auf der Seite „Vortexttabelle“: die Bilder der Variablenliste." },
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
        f.m_boxes.Boxes().clear();
        f.ClickTab(CPileMainDlg::TabResults);
        EXPECT_EQ(c.nTab, f.m_pDlg->GetCurrentTab());
        EXPECT_TRUE(CWindowPicture::SavePng(f.m_frame.m_hWnd,
                                            (std::string(pszModule) + "-refused-" + c.pszCase + ".png").c_str()));
        if (c.strSaid.empty()) {
            // The check's list said it, each message with its page.
            ASSERT_EQ(1u, checks.size());
            ASSERT_FALSE(checks[0].messages.empty());
            EXPECT_EQ("BOME Dicke der 1. Schicht <= 0", checks[0].messages[0]);
            continue;
        }
        EXPECT_TRUE(checks.empty());
        ASSERT_FALSE(f.m_boxes.Boxes().empty());
        const std::string strBox = f.m_boxes.Boxes().back().text;
        EXPECT_NE(std::string::npos, strBox.find(c.strSaid)) << strBox;
        ASSERT_GE(strBox.size(), c.strWhere.size());
        EXPECT_EQ("\n\n" + c.strWhere, strBox.substr(strBox.size() - c.strWhere.size() - 2)) << strBox;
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
