// Entries of the common results page as a module appends them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CResultEntry.h"

TEST(CResultEntryTest, AnEntryWithoutTextTakesTheTextBeforeIt)
{
    std::vector<CResultEntry> entries;
    CResultEntry entry;
    AppendResultEntry(entries, entry);
    entry.text = "Erdwiderlager";
    AppendResultEntry(entries, entry);
    entry.text.Empty();
    AppendResultEntry(entries, entry);
    ASSERT_EQ(3u, entries.size());
    EXPECT_EQ("", std::string(entries[0].text));
    EXPECT_EQ("Erdwiderlager", std::string(entries[2].text));
}
