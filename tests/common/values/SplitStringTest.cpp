// Splitting of texts at a separator into trimmed pieces.
#include "SplitString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SplitStringTest, PiecesTable)
{
    struct Case { const char* text; char separator; std::vector<std::string> pieces; const char* why; };
    // The first piece stays as it is, a piece after it loses its leading blanks, the last piece is
    // trimmed at both ends, and an empty or blank piece after the last separator is dropped; a
    // text without a separator stays whole, blanks included.
    const Case cases[] = {
        { "a, b ,c", ',', { "a", "b ", "c" }, "pieces after the first lose leading blanks, keep trailing ones" },
        { "a,,b", ',', { "a", "", "b" }, "two separators give an empty piece" },
        { "a,", ',', { "a" }, "no empty piece after a final separator" },
        { "a,  ", ',', { "a" }, "nor after a separator followed by blanks" },
        { "", ',', {}, "an empty text gives no piece" },
        { "  ohne Trenner ", ',', { "  ohne Trenner " }, "a text without separator stays whole" },
        { " x ; y ", ';', { " x ", "y" }, "the last piece is trimmed at both ends" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CStringArray pieces;
        // An old entry is placed in the array before every call; its absence from every expected
        // result shows that SplitString empties the array first.
        pieces.Add("alt");
        SplitString(c.text, c.separator, &pieces);
        std::vector<std::string> got;
        for (INT_PTR i = 0; i < pieces.GetSize(); ++i)
            got.push_back(static_cast<const char*>(pieces[i]));
        EXPECT_EQ(c.pieces, got);
    }
}

}  // namespace
