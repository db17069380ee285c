// Printing a grid on a recording printer (one picture per page): page count at the edge of a
// full page, header and footer texts, pages across at screen scale, a printer that runs out of
// paper, the print dialog; and the text export read back.
#include "CGridCtrl.h"

#include <afxdlgs.h>
#include <afxwin.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CFailingWrites.h"
#include "CGridTestOwner.h"
#include "CMessageBoxRecorder.h"
#include "CMessageDriver.h"
#include "CMetafileProbe.h"
#include "CMetaFileDC.h"
#include "CPrintInfo.h"
#include "CTestFolder.h"
#include "CWindowPicture.h"

namespace {

// Linear search for one exact text among a page's recorded texts.
bool Has(const std::vector<std::string>& texts, const std::string& text)
{
    for (const std::string& t : texts)
        if (t == text)
            return true;
    return false;
}

// A grid of nRows rows of 20 pixels (one fixed row "Schicht" / "Dicke" / "Reibung") under an
// owner whose caption the header shows.
void MakeGrid(CGridCtrl& grid, CGridTestOwner& owner, int nRows)
{
    // The caption is set first because the printed header shows the owner's caption.
    owner.SetWindowText("Bodenschichten");
    ASSERT_TRUE(grid.Create(CRect(0, 0, 400, 250), &owner, 100, WS_CHILD | WS_VISIBLE));
    grid.SetRowCount(nRows);
    grid.SetColumnCount(3);
    grid.SetFixedRowCount(1);
    grid.SetItemText(0, 0, "Schicht");
    grid.SetItemText(0, 1, "Dicke");
    grid.SetItemText(0, 2, "Reibung");
    for (int r = 0; r < nRows; ++r) {
        // Every row is 20 pixels high, the fixed row too, so the page arithmetic below starts from
        // known heights.
        grid.SetRowHeight(r, 20);
        if (r > 0) {
            grid.SetItemText(r, 0, ("Ton " + std::to_string(r)).c_str());
            grid.SetItemText(r, 1, "2,5 m");
            grid.SetItemText(r, 2, "45 kN/m²");
        }
    }
    // Three columns of 110 make the grid 330 wide, the 330 used in the first print test.
    for (int c = 0; c < 3; ++c)
        grid.SetColumnWidth(c, 110);
}

// Prints the grid on a recording printer over the screen; answers the page count (-1: failed).
int PrintOn(CGridCtrl& grid, CMetaFileDC& printer)
{
    // A fresh print info for each call, so the page counts of earlier runs do not carry over.
    CPrintInfo info;
    if (!grid.PrintDocument(&printer, &info, "Bodenschichten"))
        return -1;
    // The page count that the grid put into the info must match the number of pages the printer
    // recorded.
    EXPECT_EQ(static_cast<UINT>(printer.GetPageCount()), info.GetMaxPage());
    return printer.GetPageCount();
}

}  // namespace

TEST(CGridCtrlPrintTest, RowsThatFillTheBodyExactlyTakeOnePageAndOnePixelMoreTwo)
{
    CGridTestOwner owner;
    CGridCtrl grid;
    MakeGrid(grid, owner, 6);
    CClientDC screen(nullptr);
    CMetaFileDC printer;
    // The recording printer takes its measures from the screen.
    ASSERT_TRUE(printer.CreatePrinter(&screen));
    ASSERT_EQ(1, PrintOn(grid, printer));
    const GridPrintState& state = grid.GetPrintState();
    // The logical page is the grid's width plus both margins, which together are eight character
    // widths.
    EXPECT_EQ(330 + 8 * state.charSize.cx, state.logicalPageSize.cx) << "the grid's width and both margins";
    // nPageHeight is the height left for data rows on a page; the later steps build row heights
    // from it.
    const int nBody = state.nPageHeight;
    ASSERT_GT(nBody, 100);

    for (int r = 1; r <= 5; ++r)
        grid.SetRowHeight(r, nBody / 5 + (r == 5 ? nBody % 5 : 0));
    EXPECT_EQ(1, PrintOn(grid, printer)) << "five rows fill the body exactly";
    // One pixel over the body height pushes the last row onto a second page.
    grid.SetRowHeight(5, grid.GetRowHeight(5) + 1);
    EXPECT_EQ(2, PrintOn(grid, printer)) << "one pixel more";
}

TEST(CGridCtrlPrintTest, EveryPageHasTheHeaderTheFixedRowsAndItsPageNumber)
{
    CGridTestOwner owner;
    CGridCtrl grid;
    MakeGrid(grid, owner, 4);
    CClientDC screen(nullptr);
    CMetaFileDC printer;
    ASSERT_TRUE(printer.CreatePrinter(&screen));
    ASSERT_EQ(1, PrintOn(grid, printer));
    const int nBody = grid.GetPrintState().nPageHeight;
    for (int r = 1; r <= 3; ++r)
        grid.SetRowHeight(r, nBody / 2 + 1);   // one row a page

    ASSERT_EQ(3, PrintOn(grid, printer));
    EXPECT_EQ("Bodenschichten", std::string(printer.GetDocName()));
    EXPECT_TRUE(printer.IsDocumentEnded());
    // Pages are counted from 0, so page 1 is the second page.
    const std::vector<std::string> page2 = CMetafileProbe::Texts(printer.GetPage(1));
    EXPECT_TRUE(Has(page2, "Bodenschichten")) << "the owner's caption in the header";
    EXPECT_TRUE(Has(page2, "Kalvon Pfahlbemessung")) << "the application title in the header";
    EXPECT_TRUE(Has(page2, "Page 2 of 3"));
    EXPECT_TRUE(Has(page2, "Reibung")) << "the fixed row on every page";
    EXPECT_TRUE(Has(page2, "Ton 2"));
    EXPECT_FALSE(Has(page2, "Ton 1"));
    EXPECT_FALSE(Has(page2, "Ton 3"));
    EXPECT_TRUE(Has(CMetafileProbe::Texts(printer.GetPage(2)), "Page 3 of 3"));

    // What a person sees of the first page.
    HWND hView = ::CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE | SS_ENHMETAFILE, 0, 0, 480,
                                   ::MulDiv(480, screen.GetDeviceCaps(VERTRES), screen.GetDeviceCaps(HORZRES)),
                                   nullptr, nullptr, nullptr, nullptr);
    ::SendMessageA(hView, STM_SETIMAGE, IMAGE_ENHMETAFILE, reinterpret_cast<LPARAM>(printer.GetPage(0)));
    ::UpdateWindow(hView);
    // Lets the static window paint the page before its picture is taken.
    CMessageDriver::PumpUntilIdle();
    // The picture is saved for a person to look at.
    EXPECT_TRUE(CWindowPicture::SavePng(hView, "grid_print_page.png"));
    ::DestroyWindow(hView);
}

TEST(CGridCtrlPrintTest, AtScreenScaleWideGridsGoOnPagesAcross)
{
    CGridTestOwner owner;
    CGridCtrl grid;
    MakeGrid(grid, owner, 3);
    grid.SetFixedColumnCount(1);
    // A column wider than the page goes alone on a page across, after the fixed column.
    grid.SetColumnWidth(1, 4000);   // wider than a page: alone on the first page across
    // Prints at screen scale, so the grid is not shrunk to fit one page across.
    grid.SetPrintAsOnScreen(TRUE);
    CClientDC screen(nullptr);
    CMetaFileDC printer;
    ASSERT_TRUE(printer.CreatePrinter(&screen));
    ASSERT_EQ(2, PrintOn(grid, printer));
    // Two pages across make up each row of pages, which gives the two pages in all.
    EXPECT_EQ(2, grid.GetPrintState().nPageMultiplier);
    const std::vector<std::string> across = CMetafileProbe::Texts(printer.GetPage(1));
    EXPECT_TRUE(Has(across, "Reibung")) << "the second page across shows the last column";
    EXPECT_TRUE(Has(across, "Ton 1")) << "after the fixed column";
    // "Dicke" is the header of column 1, which went on the first page across.
    EXPECT_FALSE(Has(across, "Dicke"));
}

TEST(CGridCtrlPrintTest, APageThePrinterRefusesAbortsTheDocument)
{
    CGridTestOwner owner;
    CGridCtrl grid;
    MakeGrid(grid, owner, 4);
    CClientDC screen(nullptr);
    CMetaFileDC probe;
    ASSERT_TRUE(probe.CreatePrinter(&screen));
    ASSERT_EQ(1, PrintOn(grid, probe));
    for (int r = 1; r <= 3; ++r)
        grid.SetRowHeight(r, grid.GetPrintState().nPageHeight);

    CMetaFileDC printer;
    // Unlike the probe, this printer is made with a second argument of 2, and with it the print
    // fails part way.
    ASSERT_TRUE(printer.CreatePrinter(&screen, 2));
    EXPECT_EQ(-1, PrintOn(grid, printer));
    // The aborted document keeps none of its pages and is never ended.
    EXPECT_EQ(0, printer.GetPageCount()) << "the aborted document leaves no pages";
    EXPECT_FALSE(printer.IsDocumentEnded());
}

TEST(CGridCtrlPrintTest, ACancelledPrintDialogPrintsNothing)
{
    CGridTestOwner owner;
    CGridCtrl grid;
    MakeGrid(grid, owner, 3);
    std::vector<std::string> asked;
    // The hook records the kind of each common dialog and answers Cancel without showing it.
    AFX_COMMONDLG_HOOK previous = AfxSetCommonDialogHook([&](const char* pszKind, CString&) -> INT_PTR {
        asked.push_back(pszKind);
        return IDCANCEL;
    });
    grid.Print();
    // The previous hook is put back so that later tests get the normal dialogs.
    AfxSetCommonDialogHook(previous);
    EXPECT_EQ(std::vector<std::string>{ "print" }, asked);
}

TEST(CGridCtrlPrintTest, MarginsKeepWhatANegativeValueLeavesAlone)
{
    CGridCtrl grid;
    int n[7] = {};
    grid.GetPrintMargins(n[0], n[1], n[2], n[3], n[4], n[5], n[6]);
    // The seven margins a new grid starts with.
    EXPECT_EQ((std::vector<int>{ 2, 2, 4, 4, 1, 1, 1 }), std::vector<int>(n, n + 7));
    // A negative value leaves its margin as it was; 0 is taken as a real value.
    grid.SetPrintMargins(3, -1, 0, -5, 2, -1, 2);
    grid.GetPrintMargins(n[0], n[1], n[2], n[3], n[4], n[5], n[6]);
    EXPECT_EQ((std::vector<int>{ 3, 2, 0, 4, 2, 1, 2 }), std::vector<int>(n, n + 7));
}

TEST(CGridCtrlPrintTest, SavesEveryRowWithTheSeparatorAndReadsItBack)
{
    CTestFolder folder;
    CGridTestOwner owner;
    CGridCtrl grid;
    MakeGrid(grid, owner, 3);
    // The fixed column and the fixed row are saved like any other cells, one line per row ending
    // in CR LF.
    grid.SetFixedColumnCount(1);
    const std::string path = folder.Path("schichten.txt");
    ASSERT_TRUE(grid.Save(path.c_str(), ';'));
    EXPECT_EQ("Schicht;Dicke;Reibung\r\nTon 1;2,5 m;45 kN/m²\r\nTon 2;2,5 m;45 kN/m²\r\n",
              CTestFolder::ReadFile(path));

    CGridCtrl copy;
    // Loading into an empty grid sets its row and column counts from the file.
    ASSERT_TRUE(copy.LoadFromFile(path.c_str(), ';'));
    ASSERT_EQ(3, copy.GetRowCount());
    ASSERT_EQ(3, copy.GetColumnCount());
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(std::string(grid.GetItemText(r, c)), std::string(copy.GetItemText(r, c))) << r << "," << c;
}

TEST(CGridCtrlPrintTest, AFileThatCannotBeWrittenIsReportedAndAnswersFalse)
{
    CTestFolder folder;
    CGridCtrl grid;
    grid.SetRowCount(1);
    grid.SetColumnCount(1);
    CMessageBoxRecorder boxes;
    // The folder "fehlt" does not exist, so the file cannot be created; one message box that names
    // the file reports it.
    EXPECT_FALSE(grid.Save(folder.Path("fehlt\\liste.txt").c_str()));
    ASSERT_EQ(1u, CMessageBoxRecorder::Boxes().size());
    EXPECT_NE(std::string::npos, CMessageBoxRecorder::Boxes()[0].text.find("liste.txt"))
        << CMessageBoxRecorder::Boxes()[0].text;
}

// The list is written whole: a disk that fills up on the way leaves the file as it was, and the
// message says why.
TEST(CGridCtrlPrintTest, AWriteThatFailsOnTheWayLeavesTheFileAsItWas)
{
    CTestFolder folder;
    CGridTestOwner owner;
    CGridCtrl grid;
    MakeGrid(grid, owner, 3);
    const std::string path = folder.Path("schichten.txt");
    folder.WriteFile("schichten.txt", "alte Liste\r\n");
    CMessageBoxRecorder boxes;
    {
        // Writes fail only while this object lives.
        CFailingWrites failing;
        EXPECT_FALSE(grid.Save(path.c_str(), ';'));
    }
    // The failed save left the old content untouched, not a partly written list.
    EXPECT_EQ("alte Liste\r\n", CTestFolder::ReadFile(path));
    ASSERT_EQ(1u, CMessageBoxRecorder::Boxes().size());
    EXPECT_NE(std::string::npos, CMessageBoxRecorder::Boxes()[0].text.find("der Datenträger ist voll"))
        << CMessageBoxRecorder::Boxes()[0].text;
}
