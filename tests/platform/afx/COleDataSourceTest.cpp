// OLE data transfer: a data source on the clipboard, read back through a data object and by the
// plain clipboard functions other programs use, and kept there after a flush.
#include "afxole.h"
#include "afxwin.h"

#include <gtest/gtest.h>

#include <string>

#include "CClipboardProbe.h"

namespace {

// Returns the CF_TEXT contents of the data object, or "(none)"; the HGLOBAL belongs to the caller,
// so it is unlocked and freed here.
std::string DataObjectText(COleDataObject& data)
{
    HGLOBAL hGlobal = data.GetGlobalData(CF_TEXT);
    if (hGlobal == nullptr)
        return "(none)";
    const std::string text(static_cast<const char*>(::GlobalLock(hGlobal)));
    ::GlobalUnlock(hGlobal);
    ::GlobalFree(hGlobal);
    return text;
}

}  // namespace

TEST(COleDataSourceTest, ClipboardTextReachesDataObjectsAndOtherProgramsAndOutlivesAFlush)
{
    ASSERT_TRUE(AfxOleInit());
    // The source is created with new and is not deleted by the test; after FlushClipboard no
    // source owns the clipboard.
    COleDataSource* pSource = new COleDataSource;
    pSource->CacheGlobalData(CF_TEXT, CClipboardProbe::GlobalBytes("1,5\tzwei", 9));
    pSource->CacheGlobalData(CF_TEXT, CClipboardProbe::GlobalBytes("Höhe\tm", 7));   // replaces the first block
    ASSERT_TRUE(pSource->SetClipboard());
    EXPECT_EQ(pSource, COleDataSource::GetClipboardOwner());

    COleDataObject data;
    ASSERT_TRUE(data.AttachClipboard());
    EXPECT_TRUE(data.IsDataAvailable(CF_TEXT));
    EXPECT_FALSE(data.IsDataAvailable(CF_BITMAP));
    EXPECT_EQ("Höhe\tm", DataObjectText(data));
    EXPECT_EQ(nullptr, data.GetGlobalData(CF_BITMAP));
    // Release detaches the data object before the text is read through the plain clipboard
    // functions.
    data.Release();
    EXPECT_EQ("Höhe\tm", CClipboardProbe::Text());

    COleDataSource::FlushClipboard();
    EXPECT_EQ(nullptr, COleDataSource::GetClipboardOwner()) << "the source is gone after the flush";
    EXPECT_EQ("Höhe\tm", CClipboardProbe::Text()) << "the text stays";
}

TEST(COleDataSourceTest, ADataObjectReadsASourceDirectly)
{
    ASSERT_TRUE(AfxOleInit());
    COleDataSource source;
    source.CacheGlobalData(CF_TEXT, CClipboardProbe::GlobalBytes("a\tb", 4));
    COleDataObject data;
    // FALSE means the data object does not release the interface when it is done; it reads the
    // source directly, and emptying the source makes CF_TEXT unavailable at once.
    data.Attach(source.GetDataObject(), FALSE);
    EXPECT_TRUE(data.IsDataAvailable(CF_TEXT));
    EXPECT_EQ("a\tb", DataObjectText(data));
    source.Empty();
    EXPECT_FALSE(data.IsDataAvailable(CF_TEXT));
    EXPECT_EQ(nullptr, COleDataSource::GetClipboardOwner()) << "never put on the clipboard";
}
