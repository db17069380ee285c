/*
 * Tests the catalog that finds a translation by section and source text in a language file, and
 * its check that a translation keeps the source's printf placeholders. The placeholder cases run
 * as a table, with each row's reason as its trace label. The lookup cases load a fixture file from
 * beside the test program. They check that a section's own entry wins over a file-wide one, and
 * that an empty translation, a text differing only in case, or a missing file all give null.
 */
#include "CTvCatalog.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// The fixture is copied beside the test program.
std::string FixturePath(const char* pszFile)
{
    // GetModuleFileNameA gives the program's full path, and erasing from the last backslash leaves
    // only its folder.
    char szExe[MAX_PATH];
    GetModuleFileNameA(nullptr, szExe, MAX_PATH);
    std::string str(szExe);
    str.erase(str.find_last_of('\\'));
    return str + "\\tervan_fixture\\tervan\\english\\" + pszFile;
}

} // namespace

TEST(CTvCatalogTest, ComparesPlaceholdersTable)
{
    struct Case { const char* source; const char* translation; bool same; const char* why; };
    // Two texts count as the same only when the kind and order of their conversions match.
    // Precision may differ but the length modifier may not, "%%" is literal text, a "*" width
    // counts as its own argument, and a lone "%" at the end counts as no placeholder.
    const Case kCases[] = {
        { "Text", "Other", true, "none" },
        { "%s fehlt", "%s missing", true, "one text" },
        { "%d von %s", "%d of %s", true, "same order" },
        { "%d von %s", "%s of %d", false, "swapped" },
        { "%.2lf kN", "%.3lf kN", true, "precision may differ" },
        { "%.2lf kN", "%.2f kN", false, "other length modifier" },
        { "%s", "", false, "placeholder dropped" },
        { "100 %%", "100 %% sure", true, "literal percent" },
        { "100 %%", "100 %s", false, "literal percent made a placeholder" },
        { "%*d", "%*d", true, "width argument" },
        { "%*d", "%d", false, "width argument dropped" },
        { "Ende %", "End %", true, "percent at the end" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.same, CTvCatalog::SamePlaceholders(c.source, c.translation));
    }
}

TEST(CTvCatalogTest, FindsBySectionThenFileWide)
{
    CTvCatalog catalog;
    catalog.Load(FixturePath("kalvon_i_common.xml"));
    EXPECT_STREQ("Load combinations", catalog.Find("LKDlg", "Lastkombinationen"));
    EXPECT_STREQ("&Apply", catalog.Find("LKDlg", "&Übernehmen"));
    EXPECT_EQ(nullptr, catalog.Find("RegSettings", "Lastkombinationen")) << "other section";
    // "Ja" has an entry in the RegSettings section and a file-wide one, and the section's own
    // entry is found first.
    EXPECT_STREQ("Yes, indeed", catalog.Find("RegSettings", "Ja")) << "section before file-wide";
    EXPECT_STREQ("Yes", catalog.Find("LKDlg", "Ja")) << "file-wide entry";
    // An entry whose translation is empty counts as absent, so the caller keeps the source text.
    EXPECT_EQ(nullptr, catalog.Find("LKDlg", "Ohne Übersetzung")) << "empty translation";
    EXPECT_EQ(nullptr, catalog.Find("LKDlg", "lastkombinationen")) << "exact text only";
}

TEST(CTvCatalogTest, MissingFileGivesEmptyCatalog)
{
    CTvCatalog catalog;
    // Loading a missing file must not fail; the catalog just stays empty.
    catalog.Load(FixturePath("no_such_file.xml"));
    EXPECT_EQ(nullptr, catalog.Find("LKDlg", "Lastkombinationen"));
}
