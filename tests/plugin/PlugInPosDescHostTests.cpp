// The position's description, which heads the result document: the shipped sample's names its
// pile and no other, and the one typed into the host's field reaches the document's title and
// page headers and the saved position. Every module's test program runs these with its own case.
#include <gtest/gtest.h>

#include <afxwin.h>
#include <commctrl.h>

#include <cstdlib>
#include <regex>
#include <string>

#include <norvik.h>

#include "CHeldKeys.h"
#include "CHostSession.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CProgDB.h"
#include "CTestFolder.h"
#include "CWindowPicture.h"
#include "PlugInModuleCase.h"
#include "PlugInTestSupport.h"
#include "PreviewTestSupport.h"

namespace
{
// A number as the description writes it ("1,20"), as a double.
double DescriptionNumber(std::string strText)
{
    // Turns each decimal comma into a point so atof reads the fraction: "1,20" becomes "1.20" and
    // gives 1.2, where atof would otherwise stop at the comma and give 1.
    for (char& ch : strText) {
        if (ch == ',')
            ch = '.';
    }
    return atof(strText.c_str());
}

// The first child named pszName under the root's first "input" element; hDoc must still be open.
int InputChild(int hDoc, const char* pszName)
{
    return NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), pszName);
}
}

// Reads the installed sample file directly, without a host session or a RunsHere guard.
TEST_P(CPlugInModuleTest, TheSamplesDescriptionNamesItsPileAndNoOtherDimensions)
{
    const PlugInModuleCase& module = GetParam();
    const int hDoc = NORVIK_OpenDoc(CString(InstalledProgDir() + "\\..\\Beispiele\\" + module.pszSample));
    ASSERT_NE(0, hDoc);
    const std::string strDesc = NORVIK_GetString(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "posDesc");
    const int hGeom = InputChild(hDoc, "geom");
    const std::string strPile = NORVIK_GetString(hGeom, "bez");
    const struct
    {
        const char* pszSign;
        double dValue;
    } dimensions[] = { { "D", NORVIK_GetDouble(hGeom, "durchmesser") }, { "L", NORVIK_GetDouble(hGeom, "laenge") } };
    // Every value is read out before the document is closed, and no handle is used after it.
    NORVIK_CloseDoc(hDoc);

    EXPECT_EQ(std::string(module.pszSamplePosDesc), strDesc);
    ASSERT_FALSE(strPile.empty());
    EXPECT_NE(std::string::npos, strDesc.find(strPile)) << strDesc << " names the pile " << strPile;
    // A dimension the description gives is the pile's.
    for (const auto& dimension : dimensions) {
        // The sign must start a word, and spaces may stand around "=": in "D = 1,20" group 1 is
        // "1,20", compared as 1.2. A sign the description does not give is not checked.
        const std::regex given(std::string("\\b") + dimension.pszSign + " *= *([0-9]+(,[0-9]+)?)");
        std::smatch match;
        if (std::regex_search(strDesc, match, given))
            EXPECT_DOUBLE_EQ(dimension.dValue, DescriptionNumber(match[1].str())) << strDesc;
    }
}

TEST_P(CPlugInModuleTest, TheDescriptionTypedIntoTheHostsFieldHeadsTheResultDocument)
{
    const PlugInModuleCase& module = GetParam();
    if (!RunsHere(module, "*CPlugInModuleTest.TheDescriptionTypedIntoTheHostsField*"))
        return;
    CMessageBoxRecorder boxes;
    CTestFolder folder;
    const CString strPath = folder.Path("Beispiel.kvx").c_str();
    {
        // The sample is saved under the test folder, so the session changes and writes that copy.
        const int hDoc = NORVIK_OpenDoc(CString(InstalledProgDir() + "\\..\\Beispiele\\" + module.pszSample));
        NORVIK_SaveDocAs(hDoc, strPath);
        NORVIK_CloseDoc(hDoc);
    }
    // Text the result document escapes: an umlaut.
    const char kTyped[] = "Pos. 12: Bohrpfahl P7 unter Stütze B3";
    // The same text as the RTF writes it, with ü as the code page 1252 escape \'fc.
    const char kTypedInRtf[] = "Pos. 12: Bohrpfahl P7 unter St\\'fctze B3";
    {
        CHostSession session(g_ProgDB);
        ASSERT_TRUE(session.Open(strPath));
        // The frame is brought to the foreground before the field is clicked and typed into.
        session.GetFrame().SetForegroundWindow();
        session.PumpUntilIdle();
        const HWND hField = session.GetFrame().GetDescriptionField();
        ASSERT_NE(nullptr, hField);
        EXPECT_EQ(std::string(module.pszSamplePosDesc), WindowText(hField));

        // Written over as a user does: click, select all (Ctrl+A through the host's loop), type,
        // Enter.
        CMessageDriver::Click(hField, 10, 8);
        ::SendMessageA(hField, EM_SETSEL, 2, 2);
        {
            // Ctrl is held, as KeyThroughHost holds it, only for this one posted key down.
            CHeldKeys ctrl(false, true);
            ::PostMessageA(hField, WM_KEYDOWN, 'A', 1);
            session.PumpUntilIdle();
        }
        // The caret set at 2,2 before Ctrl+A means a selection from 0 to the text's length can
        // only come from Ctrl+A.
        DWORD nStart = 0;
        DWORD nEnd = 0;
        ::SendMessageA(hField, EM_GETSEL, reinterpret_cast<WPARAM>(&nStart), reinterpret_cast<LPARAM>(&nEnd));
        EXPECT_EQ(0u, nStart);
        EXPECT_EQ(static_cast<DWORD>(WindowText(hField).size()), nEnd) << "Ctrl+A selects the whole description";
        CMessageDriver::TypeText(hField, kTyped);
        // The scan code goes into bits 16 to 23 with a repeat count of 1, as KeyThroughHost builds
        // it; no key up follows.
        const UINT nScan = ::MapVirtualKeyA(VK_RETURN, MAPVK_VK_TO_VSC);
        ::PostMessageA(hField, WM_KEYDOWN, VK_RETURN, static_cast<LPARAM>(1 | (nScan << 16)));
        session.PumpUntilIdle();
        EXPECT_EQ(std::string(kTyped), WindowText(hField));
        EXPECT_TRUE(::IsChild(session.GetInputDlg()->m_hWnd, ::GetFocus())) << "Enter goes on into the input";

        // The preview's result document: calculated with the typed description.
        const HWND hDocument = ShowPreviewDocument(session);
        ASSERT_NE(nullptr, hDocument);
        const std::string strShown = WindowText(hDocument);
        EXPECT_NE(std::string::npos, strShown.find(std::string("Position: ") + kTyped)) << strShown.substr(0, 400);
        // The preview is calculated again, so the sample's old description must be gone from it.
        EXPECT_EQ(std::string::npos, strShown.find(module.pszSamplePosDesc)) << strShown.substr(0, 400);
        EXPECT_TRUE(CWindowPicture::SavePng(session.GetFrame().m_hWnd,
                                            (std::string(module.pszName) + "-host-description.png").c_str()));
        ASSERT_TRUE(session.Close(TRUE));
    }
    // Title line and the header of every page.
    const std::string strDocument = ReadFileText(folder.Path("beispiel.rtf").c_str());
    // The escaped form is searched for, because the file holds the umlaut as \'fc.
    EXPECT_NE(std::string::npos, strDocument.find(std::string("Position: ") + kTypedInRtf)) << strDocument.substr(0, 2000);
    const size_t nHeader = strDocument.find("{\\header");
    ASSERT_NE(std::string::npos, nHeader);
    // Only the header group up to its first "\par}" is searched; if no "\par}" follows, find gives
    // npos and substr takes the rest of the document.
    EXPECT_NE(std::string::npos, strDocument.substr(nHeader, strDocument.find("\\par}", nHeader) - nHeader).find(kTypedInRtf))
        << strDocument.substr(nHeader, 300);
    // The old description appears neither in the title nor in any header.
    EXPECT_EQ(std::string::npos, strDocument.find(module.pszSamplePosDesc));
    // Saved with the position.
    const int hDoc = NORVIK_OpenDoc(strPath);
    // The saved position keeps the typed text as it was typed, umlaut included, not the RTF
    // escape.
    EXPECT_EQ(std::string(kTyped), NORVIK_GetString(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "posDesc"));
    NORVIK_CloseDoc(hDoc);
    // Any message box the host showed during the session fails the test.
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.Boxes()[0].text;
}
