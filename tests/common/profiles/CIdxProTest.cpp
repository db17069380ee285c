// Parametrised sections of wall lines, kept centred, and the database cache beneath them.
#include "CatalogueFixture.h"

#include <CMessageBoxRecorder.h>

#include <cmath>

#include "CIdxPro.h"
#include "CProfileDbCache.h"

namespace {

// Builds one wall line between the two points with the same thickness t at both ends; every other
// field of the record stays zero from the value-initialisation.
DORN_WLINE Line(double y1, double z1, double y2, double z2, double t)
{
    DORN_WLINE line = {};
    line.y1 = y1;
    line.z1 = z1;
    line.y2 = y2;
    line.z2 = z2;
    line.t1 = line.t2 = t;
    return line;
}

// A welded I of three wall lines, its centroid at (dy, dz) + about (0, 2.3).
CIdxPro MakeSection(double dy, double dz)
{
    // Web 40 long and 1 thick on y = dy, lower flange 20 wide and upper flange 30 wide, both 2
    // thick, at dz - 20 and dz + 20; the unequal flanges put the centroid off the web's middle.
    CIdxPro section;
    section.Create(FALSE);
    DORN_PRO_AddWLine(section.GetHandle(), Line(dy, dz - 20, dy, dz + 20, 1));
    DORN_PRO_AddWLine(section.GetHandle(), Line(dy - 10, dz - 20, dy + 10, dz - 20, 2));
    DORN_PRO_AddWLine(section.GetHandle(), Line(dy - 15, dz + 20, dy + 15, dz + 20, 2));
    // Group and parameter are set only so that the clone test below can read them back from the
    // copy.
    DORN_WLINEGROUP group = { 4, 1 };
    DORN_PRO_SetWLineGroup(section.GetHandle(), 1, 1, &group);
    DORN_PRO_SetWLineParam(section.GetHandle(), 2, 2, 0.25);
    return section;
}

// Calculates first so the result record is current, then gives the centroid's distance from the
// origin; near 0 means the section was shifted onto its centroid.
double CentroidDistance(int hObj)
{
    DORN_PRO_Calculate(hObj);
    Gqs gqs = {};
    DORN_PRO_GetResultGqs(hObj, &gqs);
    return std::hypot(gqs.y0, gqs.z0);
}

}  // namespace

TEST(CIdxProTest, ValuesOfACentredSectionAndACloneOfItsOwn)
{
    CIdxPro section = MakeSection(50, 30);
    Gqs gqs;
    section.GetGqs(gqs);
    // Area of the wall lines: web 40 × 1 plus flanges 20 × 2 and 30 × 2, so 40 + 40 + 60 = 140.
    EXPECT_NEAR(40 + 40 + 60, gqs.A, 1e-9);
    EXPECT_LT(std::hypot(gqs.y0, gqs.z0), 0.01) << "moved to the centroid";
    Sqs sqs;
    section.GetSqs(sqs);
    EXPECT_EQ(1, sqs.nPtyp);
    EXPECT_EQ(3, section.GetPlateCount());
    CString strText = section.GetValuesText();
    EXPECT_EQ(0, strText.Find("A=140.00 Iy=")) << strText;
    CString strIt;
    // The values text prints It as the sum of the two torsion parts, with two decimals and set off
    // by spaces.
    strIt.Format(" It=%.2lf ", gqs.Ito + gqs.Itg);
    EXPECT_NE(-1, strText.Find(strIt)) << strText;

    // Clone makes a new handle that carries the wall lines, the group and the parameter, and is
    // centred as well.
    CIdxPro clone = section.Clone();
    ASSERT_NE(-1, clone.GetHandle());
    EXPECT_NE(section.GetHandle(), clone.GetHandle());
    EXPECT_EQ(3, DORN_PRO_GetnWLine(clone.GetHandle()));
    DORN_WLINEGROUP group = {};
    DORN_PRO_GetWLineGroup(clone.GetHandle(), 1, &group);
    EXPECT_EQ(4, group.nGroup);
    double dParam = 0;
    DORN_PRO_GetWLineParam(clone.GetHandle(), 2, &dParam);
    EXPECT_EQ(0.25, dParam);
    EXPECT_LT(CentroidDistance(clone.GetHandle()), 0.01);
    // Assignment shares the handle instead of copying the section, so only section and clone are
    // deleted.
    CIdxPro shared;
    shared = section;
    EXPECT_EQ(section.GetHandle(), shared.GetHandle());
    // Delete resets the handle to -1.
    clone.Delete();
    EXPECT_EQ(-1, clone.GetHandle());
    section.Delete();
}

TEST(CIdxProTest, SmallOffsetsAreNotMovedAndNoSectionGivesZeroedRecords)
{
    // The centroid lies about 2.29 below the web's middle: place it 0.005 and 0.02 off.
    CIdxPro probe = MakeSection(0, 0);
    Gqs gqs = {};
    DORN_PRO_Calculate(probe.GetHandle());
    DORN_PRO_GetResultGqs(probe.GetHandle(), &gqs);
    const double dz0 = gqs.z0;
    probe.Delete();
    for (const std::pair<double, bool>& c : { std::make_pair(0.005, false), std::make_pair(0.02, true) }) {
        CIdxPro section = MakeSection(0, c.first - dz0);
        DORN_PRO_Calculate(section.GetHandle());
        section.Recentre();
        DORN_PRO_GetResultGqs(section.GetHandle(), &gqs);
        // Recentre leaves an offset of 0.005 where it is but moves one of 0.02 to exactly 0, so
        // its threshold lies between the two.
        EXPECT_EQ(c.second, std::fabs(gqs.z0) < 1e-9) << c.first;
        section.Delete();
    }

    // With no section the queries give -1 or zeroed records, and only GetContour reports, through
    // a message box.
    CIdxPro none;
    Sqs sqs;
    none.GetSqs(sqs);
    EXPECT_EQ(-1, sqs.nPtyp);
    EXPECT_EQ(0.0, sqs.hs);
    none.GetGqs(gqs);
    EXPECT_EQ(0.0, gqs.A);
    EXPECT_EQ(0, none.GetPlateCount());
    EXPECT_EQ(-1, none.Clone().GetHandle());
    // The recorder collects the texts of message boxes shown while it lives, so the failing
    // contour is checked without a dialog.
    CMessageBoxRecorder boxes;
    CArray<double> ys, zs;
    none.GetContour(ys, zs, 3);
    EXPECT_EQ((std::vector<std::string>{ "GetContour::GetDrawingPoints failed" }), boxes.Texts());
    EXPECT_EQ(0, ys.GetSize());
}

// Uses CatalogueTest for its scratch folder, Path and the database builders.
class CIdxProDatabaseTest : public CatalogueTest
{
};

TEST_F(CIdxProDatabaseTest, StoredAndLoadedThroughTheDatabaseCache)
{
    const std::string strDb = Path("sections.vfx");
    CIdxPro section = MakeSection(3, 4);
    // The same section is saved once under a subfolder and once at the root of the same file.
    section.SaveToDatabase(strDb.c_str(), "\\Träger", "T 1");
    section.SaveToDatabase(strDb.c_str(), "", "T 2");
    // Saving releases its cache handle, so no database stays open afterwards.
    EXPECT_EQ(0, g_ProfileDbCache.GetOpenCount()) << "released after saving";
    CIdxPro loaded;
    // The folder given without the leading backslash it was saved with still finds the section.
    loaded.LoadFromDatabase(strDb.c_str(), "Träger", "T 1");
    ASSERT_NE(-1, loaded.GetHandle());
    EXPECT_EQ(3, DORN_PRO_GetnWLine(loaded.GetHandle()));
    CArray<double> ys, zs;
    loaded.GetContour(ys, zs, 3);
    EXPECT_GT(ys.GetSize(), 4);
    CIdxPro root;
    // nullptr as folder reads from the root, like the empty string used when saving.
    root.LoadFromDatabase(strDb.c_str(), nullptr, "T 2");
    EXPECT_EQ(3, DORN_PRO_GetnWLine(root.GetHandle()));
    CIdxPro missing;
    // A missing database file leaves the object without wall lines instead of failing.
    missing.LoadFromDatabase(Path("fehlt.vfx").c_str(), "", "T 2");
    EXPECT_EQ(0, DORN_PRO_GetnWLine(missing.GetHandle()));
    for (CIdxPro* p : { &section, &loaded, &root, &missing })
        p->Delete();
}

// Open returns one shared handle per path and counts references; Release gives the count left and
// closes the file when it reaches 0.
TEST_F(CIdxProDatabaseTest, CacheOpensAFileOnceAndClosesItAtTheLastRelease)
{
    WriteDatabase("a.vfx", Folder("A", RolledI("A 1", 20, 10, 0.56, 0.85, 1.2)));
    CProfileDbCache cache;
    const int hDb = cache.Open(Path("a.vfx").c_str(), 0);
    ASSERT_GT(hDb, 0);
    EXPECT_EQ(hDb, cache.Open(Path("a.vfx").c_str(), 0));
    // A missing file gives -1 and adds nothing to the open count.
    EXPECT_EQ(-1, cache.Open(Path("fehlt.vfx").c_str(), 0));
    EXPECT_EQ(1, cache.GetOpenCount());
    EXPECT_EQ(1, cache.Release(hDb));
    char szName[261] = "";
    EXPECT_EQ(1, DORN_DB_GetFirstFolderMember(hDb, "", szName)) << "still open";
    EXPECT_EQ(0, cache.Release(hDb));
    EXPECT_EQ(-1, DORN_DB_GetFirstFolderMember(hDb, "", szName)) << "closed";
    // Releasing a handle the cache does not know gives 0.
    EXPECT_EQ(0, cache.Release(12345));
    const int hAgain = cache.Open(Path("a.vfx").c_str(), 0);
    EXPECT_GT(hAgain, 0);
    // CloseAll closes the file whatever its reference count.
    cache.CloseAll();
    EXPECT_EQ(0, cache.GetOpenCount());
    EXPECT_EQ(-1, DORN_DB_GetFirstFolderMember(hAgain, "", szName));
}

// Read and write opens of one path get separate handles, each shared and counted within its own
// mode; GetOpenCount counts the handles, 2 here, not the references.
TEST_F(CIdxProDatabaseTest, AWriterNeverGetsTheHandleOfAReader)
{
    WriteDatabase("a.vfx", Folder("A", RolledI("A 1", 20, 10, 0.56, 0.85, 1.2)));
    CProfileDbCache cache;
    const std::string strPath = Path("a.vfx");
    const int hRead = cache.Open(strPath.c_str(), DORN_OPEN_READ);
    ASSERT_GT(hRead, 0);
    const int hWrite = cache.Open(strPath.c_str(), DORN_OPEN_WRITE);
    ASSERT_GT(hWrite, 0);
    EXPECT_NE(hRead, hWrite);
    EXPECT_EQ(hWrite, cache.Open(strPath.c_str(), DORN_OPEN_WRITE)) << "writers share theirs";
    EXPECT_EQ(hRead, cache.Open(strPath.c_str(), DORN_OPEN_READ));
    EXPECT_EQ(2, cache.GetOpenCount());
    EXPECT_EQ(strPath, std::string(cache.GetPath(hWrite)));
    EXPECT_EQ(0, DORN_DB_MakeFolder(hWrite, "\\Neu")) << "the writer's handle writes";
    EXPECT_EQ(-1, DORN_DB_MakeFolder(hRead, "\\Neu2")) << "a reader's does not";
    // hWrite was opened twice, so two releases close it; the reader's handle, also opened twice,
    // stays.
    EXPECT_EQ(1, cache.Release(hWrite));
    EXPECT_EQ(0, cache.Release(hWrite));
    EXPECT_EQ(1, cache.GetOpenCount());
    EXPECT_EQ(hRead, cache.Open(strPath.c_str(), DORN_OPEN_READ)) << "the reader stays";
}
