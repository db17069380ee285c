// Table rows of every shape, as they are and as the controls get them, read by the real
// rich-edit control in a program of its own (richeditread.exe): one that ends its program or
// stalls shows here as a failure of that shape.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdlib.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CTestFolder.h"
#include "HangGuard.h"
#include "RtfForControl.h"
#include "RtfTestTexts.h"

namespace
{
// What the control showed: its pictures and its text, with or without the ends of
// paragraphs, cells and rows.
struct SShown
{
    bool bStalled;
    DWORD dwExitCode;
    int nPictures;
    std::string strFullText;
    std::string strText;
};

// richeditread.exe reading an RTF file into its control, from the start on; the program is
// ended when it stalls.
class CControlRead
{
public:
    CControlRead(const CTestFolder& folder, const std::string& strName, const std::string& strRtf)
        : m_strOut(folder.Path(strName + ".txt")), m_pi()
    {
        folder.WriteFile(strName + ".rtf", strRtf);
        char szExe[MAX_PATH] = "";
        GetModuleFileNameA(nullptr, szExe, MAX_PATH);
        std::string strProgram = szExe;
        strProgram = strProgram.substr(0, strProgram.rfind('\\')) + "\\richeditread.exe";
        std::string strCommand = "\"" + strProgram + "\" \"" + folder.Path(strName + ".rtf") + "\" \"" + m_strOut + "\"";
        STARTUPINFOA si = {};
        si.cb = sizeof si;
        m_bStarted = CreateProcessA(nullptr, &strCommand[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &m_pi) != FALSE;
        m_dwStart = GetTickCount();
    }
    ~CControlRead()
    {
        if (!m_bStarted)
            return;
        if (WaitForSingleObject(m_pi.hProcess, 0) != WAIT_OBJECT_0) {
            TerminateProcess(m_pi.hProcess, 1);
            WaitForSingleObject(m_pi.hProcess, kHangGuardMs);
        }
        CloseHandle(m_pi.hThread);
        CloseHandle(m_pi.hProcess);
    }
    CControlRead(const CControlRead&) = delete;
    CControlRead& operator=(const CControlRead&) = delete;

    SShown Wait()
    {
        SShown shown = { false, 1, 0, std::string(), std::string() };
        if (!m_bStarted) {
            ADD_FAILURE() << "richeditread.exe did not start";
            return shown;
        }
        // The guard counts from the start: reads begun together stall together.
        const DWORD dwSpent = GetTickCount() - m_dwStart;
        if (WaitForSingleObject(m_pi.hProcess, dwSpent < kHangGuardMs ? kHangGuardMs - dwSpent : 0) != WAIT_OBJECT_0) {
            shown.bStalled = true;
            return shown;
        }
        GetExitCodeProcess(m_pi.hProcess, &shown.dwExitCode);
        if (shown.dwExitCode != 0)
            return shown;
        // The number of pictures on the first line, then the text.
        const std::string strRead = CTestFolder::ReadFile(m_strOut);
        const size_t nLineEnd = strRead.find('\n');
        shown.nPictures = atoi(strRead.c_str());
        shown.strFullText = strRead.substr(nLineEnd == std::string::npos ? strRead.size() : nLineEnd + 1);
        for (char c : shown.strFullText) {
            if (c != '\t' && c != '\r' && c != '\n')
                shown.strText += c;
        }
        return shown;
    }

private:
    std::string m_strOut;
    PROCESS_INFORMATION m_pi;
    bool m_bStarted;
    DWORD m_dwStart;
};

SShown ReadInControl(const CTestFolder& folder, const std::string& strName, const std::string& strRtf)
{
    return CControlRead(folder, strName, strRtf).Wait();
}

std::string Prepared(const std::string& strRtf)
{
    return PrepareRtfForControl(strRtf.c_str(), static_cast<int>(strRtf.size()));
}

// The stretches of the text shown between the ends of paragraphs, cells and rows, line breaks
// and tabs.
SRtfStretches ShownStretches(const std::string& strText)
{
    SRtfStretches stretches = { 0, 0, 0, 0, 0, {} };
    long long nStretch = 0;
    for (size_t i = 0; i <= strText.size(); ++i) {
        const char c = i < strText.size() ? strText[i] : '\r';
        if (c == '\r' || c == '\n' || c == '\t' || c == '\v') {
            stretches.nLongest = std::max(stretches.nLongest, static_cast<int>(nStretch));
            stretches.nSquares += nStretch * nStretch;
            nStretch = 0;
        } else {
            ++nStretch;
        }
    }
    return stretches;
}
}

TEST(RtfTableShapesTest, TheControlReadsEveryShapeWithAllItsText)
{
    CTestFolder folder;
    int nShape = 0;
    for (const SRtfTableShape& shape : RtfTableShapes()) {
        SCOPED_TRACE(shape.pszName);
        const std::string strRtf = RtfTableDocument({ shape });
        const SShown shown = ReadInControl(folder, "shape" + std::to_string(++nShape), Prepared(strRtf));
        EXPECT_FALSE(shown.bStalled) << "the control stalled";
        EXPECT_EQ(0u, shown.dwExitCode) << "the control ended its program";
        if (shown.bStalled || shown.dwExitCode != 0)
            continue;
        EXPECT_EQ(RtfTableDocumentText({ shape }), shown.strText);
        EXPECT_EQ(shape.nPictures, shown.nPictures);
        // The bounds of a position's text measure what the control makes of it.
        const SRtfStretches measured = MeasureRtfTextStretches(strRtf.c_str(), static_cast<int>(strRtf.size()), kEditorLineWidthTwips);
        const SRtfStretches made = ShownStretches(shown.strFullText);
        EXPECT_EQ(made.nLongest, measured.nLongest);
        EXPECT_EQ(made.nSquares, measured.nSquares);
    }
}

TEST(RtfTableShapesTest, TextAfterARowWithALevelSetInItIsKept)
{
    // A level set between two rows goes into the second row with the text between them: the
    // table ends with that row, and the text after it is no cell.
    CTestFolder folder;
    const std::string strRtf = RtfTableDocument({ { "", "\\intbl {\\nestrow \\itap0 \\line \\intbl \\cellx3165\\nestrow}"
                                                        "Z00007Z \\cell Z00008Z",
                                                    "", 0, ERtfRawTable::kTextLost } });
    const SShown shown = ReadInControl(folder, "level", Prepared(strRtf));
    ASSERT_FALSE(shown.bStalled);
    ASSERT_EQ(0u, shown.dwExitCode);
    for (const char* pszMarker : { "vorher", "Z00007Z", "Z00008Z", "nachher" })
        EXPECT_NE(std::string::npos, shown.strText.find(pszMarker)) << pszMarker << " in " << shown.strText;
}

TEST(RtfTableShapesTest, AsTheyAreTheShapesTroubleTheControl)
{
    // Those that stall it are read beside the others: each takes the whole hang guard.
    CTestFolder folder;
    const std::vector<SRtfTableShape> shapes = RtfTableShapes();
    std::vector<std::unique_ptr<CControlRead>> stalling(shapes.size());
    for (size_t i = 0; i < shapes.size(); ++i) {
        if (shapes[i].raw == ERtfRawTable::kStalled)
            stalling[i].reset(new CControlRead(folder, "raw" + std::to_string(i), RtfTableDocument({ shapes[i] })));
    }
    for (size_t i = 0; i < shapes.size(); ++i) {
        const SRtfTableShape& shape = shapes[i];
        SCOPED_TRACE(shape.pszName);
        const std::string strRtf = RtfTableDocument({ shape });
        const SShown shown = stalling[i] ? stalling[i]->Wait() : ReadInControl(folder, "raw" + std::to_string(i), strRtf);
        const bool bRead = !shown.bStalled && shown.dwExitCode == 0;
        const bool bAllText =
            bRead && shown.strText == RtfTableDocumentText({ shape }) && shown.nPictures == shape.nPictures;
        switch (shape.raw) {
        case ERtfRawTable::kRead:
            EXPECT_TRUE(bAllText);
            break;
        case ERtfRawTable::kTextLost:
            EXPECT_TRUE(bRead);
            EXPECT_FALSE(bAllText);
            break;
        case ERtfRawTable::kProgramEnded:
            EXPECT_FALSE(shown.bStalled);
            EXPECT_FALSE(bRead);
            break;
        case ERtfRawTable::kStalled:
            // Stalled, or at any rate not read within the guard.
            EXPECT_FALSE(bAllText);
            break;
        }
    }
}

TEST(RtfTableShapesTest, ViewersReadAllShapesInOneDocument)
{
    // The document viewer and the preview's box take the rows narrowed to their width.
    CTestFolder folder;
    const std::vector<SRtfTableShape> shapes = RtfTableShapes();
    const std::string strRtf = RtfTableDocument(shapes);
    const SShown shown = ReadInControl(folder, "viewer", PrepareRtfForViewer(strRtf.c_str(), static_cast<int>(strRtf.size()), 9000));
    ASSERT_FALSE(shown.bStalled) << "the control stalled";
    ASSERT_EQ(0u, shown.dwExitCode) << "the control ended its program";
    EXPECT_EQ(RtfTableDocumentText(shapes), shown.strText);
}

TEST(RtfTableShapesTest, WellFormedTablesStayAsTheyAre)
{
    const std::string strRow = "\\trowd\\trgaph108\\trleft0\\cellx2000\\cellx4000\r\n\\pard\\intbl\\plain A\\cell\r\n"
                               "\\pard\\intbl\\plain B\\cell\r\n\\row\r\n";
    const std::string cases[] = {
        // As the program writes tables.
        "{\\rtf1\\ansi\\f0 Titel\\par " + strRow + strRow + "\\pard Text\\par}",
        // As the control writes them, and with the marks the editor adds before it reads them back.
        "{\\rtf1\\ansi \\trowd\\trgaph10\\cellx1000\\cellx2000A\\cell B\\cell \\row\r\n\\pard after\\par\r\n}",
        "{\\rtf1\\ansi \\trowd\\trgaph10\\cellx1000\\cellx2000\\intbl A\\cell B\\cell \\row\r\n"
        "\\trowd\\trgaph10\\cellx1000\\cellx2000\\intbl C\\cell D\\cell \\row\r\n\\pard after\\par\r\n}",
        // Nested, as word processors write them.
        "{\\rtf1 \\trowd\\cellx4000\\pard\\intbl A\\par\\itap2 X\\nestcell Y\\nestcell{\\*\\nesttableprops\\trowd"
        "\\cellx1000\\cellx2000\\nestrow}{\\nonesttables\\par}\\pard\\intbl\\itap1 B\\cell{\\trowd\\cellx4000\\row}\\pard x\\par}",
        // Fewer cells than borders, no borders, one empty row.
        "{\\rtf1 \\trowd\\cellx1000\\cellx2000\\cellx3000\\pard\\intbl A\\cell\\row\\pard x\\par}",
        "{\\rtf1 \\trowd\\pard\\intbl A\\cell B\\cell C\\cell\\row\\pard x\\par}",
        "{\\rtf1 \\trowd\\cellx1000\\pard\\intbl\\row\\pard x\\par}",
    };
    for (const std::string& strRtf : cases) {
        const std::string strRepaired = RepairRtf(strRtf.c_str(), static_cast<int>(strRtf.size()));
        EXPECT_EQ(strRepaired, Prepared(strRtf)) << strRtf;
    }
}
