/*
 * Fills the global program database and looks up versions and version texts by short program and
 * module name. Names are accepted with or without the "TR-" prefix and compared case-sensitively.
 * A pair that is not found gives -1.0 as version and an empty text.
 */
#include <gtest/gtest.h>

#include "CProgDB.h"
#include "ProgramVersions.h"

namespace {
void AddEntry(const char* prog, const char* module, double version, const char* doc)
{
    CProgDB::CProgEntry entry;
    entry.m_strShortProgName = prog;
    entry.m_strShortModuleName = module;
    entry.m_dProgVersion = version;
    entry.m_strVersionDoc = doc;
    g_ProgDB.AddProgram(prog, module, entry);
}
}

TEST(ProgramVersionsTest, VersionsByShortNames)
{
    // The global database is built before any entry is added and is destroyed at the end of the
    // test.
    CProgDB::BuildGlobal();
    AddEntry("GEOTEST", "G1", 4.25, "Version 4.25");
    // An empty module name is an entry of its own, separate from "G1".
    AddEntry("GEOTEST", "", 1.5, "Ohne Modul");
    AddEntry("KALVON Orvahall", "", 2.0, "Zentrale");

    EXPECT_EQ(4.25, GetProgramVersion("GEOTEST", "G1"));
    EXPECT_EQ(4.25, GetProgramVersion("TR-GEOTEST", "G1"));
    EXPECT_EQ(1.5, GetProgramVersion("TR-GEOTEST", ""));
    EXPECT_EQ(-1.0, GetProgramVersion("GEOTEST", "G2"));
    // The lower-case name misses, so the lookup is case-sensitive.
    EXPECT_EQ(-1.0, GetProgramVersion("geotest", "G1"));
    EXPECT_EQ(2.0, GetProgramVersion("KALVON Orvahall", ""));

    EXPECT_STREQ("Version 4.25", GetProgramVersionDoc("TR-GEOTEST", "G1"));
    EXPECT_STREQ("Ohne Modul", GetProgramVersionDoc("GEOTEST", ""));
    EXPECT_STREQ("", GetProgramVersionDoc("GEOTEST", "G3"));
    CProgDB::DestroyGlobal();
}
