// A recording context as a stand-in printer: one picture per page, the reference device's page
// size, a refused page and an aborted document.
#include "afxwin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CMetaFileDC.h"
#include "CMetafileProbe.h"

// CreatePrinter takes the screen as its reference device, so device caps such as HORZRES match the
// screen; StartPage before StartDoc fails.
TEST(CMetaFileDCTest, PrintsEachPageIntoItsOwnPicture)
{
    CClientDC screen(nullptr);
    CMetaFileDC printer;
    ASSERT_TRUE(printer.CreatePrinter(&screen));
    EXPECT_TRUE(printer.IsPrinting());
    EXPECT_EQ(screen.GetDeviceCaps(HORZRES), printer.GetDeviceCaps(HORZRES)) << "the reference device's page";
    EXPECT_LE(printer.StartPage(), 0) << "no page outside a document";

    DOCINFOA doc = {};
    doc.cbSize = sizeof(doc);
    doc.lpszDocName = "Bohrpfahl";
    ASSERT_GT(printer.StartDoc(&doc), 0);
    for (const char* pszText : { "Seite eins", "Seite zwei" }) {
        // Each StartPage/EndPage pair closes one recorded picture, so two pages give pictures 0
        // and 1, and index 2 is null.
        ASSERT_GT(printer.StartPage(), 0);
        printer.TextOut(10, 10, pszText);
        ASSERT_GT(printer.EndPage(), 0);
    }
    ASSERT_GT(printer.EndDoc(), 0);
    EXPECT_TRUE(printer.IsDocumentEnded());
    EXPECT_EQ("Bohrpfahl", std::string(printer.GetDocName()));
    ASSERT_EQ(2, printer.GetPageCount());
    EXPECT_EQ(std::vector<std::string>{ "Seite zwei" }, CMetafileProbe::Texts(printer.GetPage(1)));
    EXPECT_EQ(nullptr, printer.GetPage(2));
}

TEST(CMetaFileDCTest, APrinterOutOfPaperRefusesThePageAndAnAbortDropsTheDocument)
{
    CClientDC screen(nullptr);
    CMetaFileDC printer;
    // The second argument limits the pages accepted: with 1, StartPage after the first page fails,
    // and AbortDoc then discards the recorded page, leaving a count of 0 and no ended document.
    ASSERT_TRUE(printer.CreatePrinter(&screen, 1));
    DOCINFOA doc = {};
    doc.cbSize = sizeof(doc);
    doc.lpszDocName = "Bohrpfahl";
    ASSERT_GT(printer.StartDoc(&doc), 0);
    ASSERT_GT(printer.StartPage(), 0);
    ASSERT_GT(printer.EndPage(), 0);
    EXPECT_LE(printer.StartPage(), 0) << "one sheet only";
    EXPECT_GT(printer.AbortDoc(), 0);
    EXPECT_EQ(0, printer.GetPageCount());
    EXPECT_FALSE(printer.IsDocumentEnded());
}

TEST(CMetaFileDCTest, RecordsOnePicture)
{
    CMetaFileDC dc;
    // Only one recording can be open at a time; CloseEnhanced hands the picture to the caller, who
    // deletes it, and a second close returns null.
    ASSERT_TRUE(dc.CreateEnhanced(nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(dc.CreateEnhanced(nullptr, nullptr, nullptr, nullptr)) << "one at a time";
    dc.TextOut(0, 0, "Pfahlkopf");
    HENHMETAFILE hPicture = dc.CloseEnhanced();
    ASSERT_NE(nullptr, hPicture);
    EXPECT_EQ(std::vector<std::string>{ "Pfahlkopf" }, CMetafileProbe::Texts(hPicture));
    ::DeleteEnhMetaFile(hPicture);
    EXPECT_EQ(nullptr, dc.CloseEnhanced());
}
