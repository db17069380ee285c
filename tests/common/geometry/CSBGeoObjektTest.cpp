/*
 * Tests the binary records of the geometry objects, written either through a C FILE or an MFC
 * CFile. Each record is the object's numbers as raw native doubles with no header, so a test
 * writes an object, reads the file back as doubles and compares them in order. Reading rebuilds a
 * plane's local frame. When the file ends early, reading stops without touching the later fields.
 * CSBRecordStream reports the bytes between the file's current position and its end.
 */
#include <gtest/gtest.h>

#include <afx.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "CSBDPunkt.h"
#include "CSBEbene.h"
#include "CSBGerade.h"
#include "CSBRecordStream.h"
#include "GeoTestSupport.h"

namespace {
// Reads native doubles until fread fails. A missing file gives an empty vector, and a trailing
// partial double is dropped.
std::vector<double> ReadDoubles(const std::string& path)
{
    std::vector<double> values;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f)
        return values;
    double d;
    while (fread(&d, sizeof(double), 1, f) == 1)
        values.push_back(d);
    fclose(f);
    return values;
}

// Creates or truncates the file and writes the values as one block. A failing ASSERT ends only
// this helper, not the calling test.
void WriteDoubles(const std::string& path, const std::vector<double>& values)
{
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_TRUE(f != NULL);
    fwrite(values.data(), sizeof(double), values.size(), f);
    fclose(f);
}
}

TEST(CSBGeoObjektTest, BaseFileOperationsDoNothing)
{
    const std::string path = TempFileName("base");
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_TRUE(f != NULL);
    CSBGeoObjekt base;
    base.WriteToFile(f);
    fclose(f);
    // The base object writes nothing, so the file stays zero bytes long.
    EXPECT_TRUE(ReadDoubles(path).empty());
    EXPECT_EQ(0, base.GetType());
    remove(path.c_str());
}

TEST(CSBGeoObjektTest, RecordsAreRawDoublesInOrder)
{
    struct Case { CSBGeoObjekt* object; std::vector<double> record; const char* why; };
    CSBPunkt punkt(1, 2, 3);
    CSBVektor vektor(4, 5, 6);
    CSBDPunkt dpunkt(1, 2, 3, 0.5);
    CSBGerade gerade(CSBPunkt(1, 2, 3), CSBPunkt(2, 4, 6));
    CSBEbene ebene(CSBVektor(1, 1, 1), CSBVektor(2, 0, 0), CSBVektor(1, 1, 0));
    // A line is stored as origin then direction, so the segment from (1,2,3) to (2,4,6) writes
    // direction (1,2,3). A plane writes origin, u and v as given.
    const Case cases[] = {
        { &punkt, { 1, 2, 3 }, "point" },
        { &vektor, { 4, 5, 6 }, "vector" },
        { &dpunkt, { 1, 2, 3, 0.5 }, "vertex with bulge" },
        { &gerade, { 1, 2, 3, 1, 2, 3 }, "line: origin, direction" },
        { &ebene, { 1, 1, 1, 2, 0, 0, 1, 1, 0 }, "plane: origin, u, v" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string path = TempFileName("record");
        FILE* f = fopen(path.c_str(), "wb");
        ASSERT_TRUE(f != NULL);
        c.object->WriteToFile(f);
        fclose(f);
        EXPECT_EQ(c.record, ReadDoubles(path));
        remove(path.c_str());
    }
}

TEST(CSBGeoObjektTest, FileRoundTripRebuildsPlaneFrame)
{
    const std::string path = TempFileName("plane");
    CSBEbene written(CSBVektor(1, 1, 1), CSBVektor(2, 0, 0), CSBVektor(1, 1, 0));
    FILE* f = fopen(path.c_str(), "wb");
    ASSERT_TRUE(f != NULL);
    written.WriteToFile(f);
    fclose(f);

    CSBEbene read;
    f = fopen(path.c_str(), "rb");
    ASSERT_TRUE(f != NULL);
    read.ReadFromFile(f);
    fclose(f);
    remove(path.c_str());
    ExpectPoint(2, 0, 0, read.GetU());
    CSBPunkt local;
    // GlobalToLocal uses an orthonormal frame built from u and v. The point (4,2,1) minus the
    // origin (1,1,1) is (3,1,0), which along unit x and y stays (3,1,0); the raw u and v would
    // give the coefficients (1,1) instead.
    ASSERT_TRUE(read.GlobalToLocal(CSBPunkt(4, 2, 1), local));
    ExpectPoint(3, 1, 0, local);
}

TEST(CSBGeoObjektTest, ShortReadKeepsRemainingFields)
{
    const std::string path = TempFileName("short");
    // Only two doubles, while a vertex record holds four.
    WriteDoubles(path, { 7, 8 });
    CSBDPunkt vertex(1, 2, 3, 0.5);
    FILE* f = fopen(path.c_str(), "rb");
    ASSERT_TRUE(f != NULL);
    // The read fills x and y from the two doubles and then stops, so z keeps 3 and the bulge keeps
    // 0.5.
    vertex.ReadFromFile(f);
    fclose(f);
    ExpectPoint(7, 8, 3, vertex);
    EXPECT_EQ(0.5, vertex.bulge);

    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
    CSBGerade line(CSBVektor(1, 1, 1), CSBVektor(2, 2, 2));
    // Through CFile the line's origin gets 7 and 8 for x and y, while its origin z and its whole
    // direction keep their values.
    line.ReadFromCFile(file);
    file.Close();
    remove(path.c_str());
    ExpectPoint(7, 8, 1, line.GetOrigin());
    ExpectPoint(2, 2, 2, line.GetDirection());
}

TEST(CSBGeoObjektTest, RecordStreamsCountTheBytesLeftFromTheCurrentPosition)
{
    const std::string path = TempFileName("left");
    WriteDoubles(path, { 1, 2, 3, 4, 5 });
    FILE* f = fopen(path.c_str(), "rb");
    ASSERT_TRUE(f != NULL);
    // BytesLeft is measured from the file's position at the time of each call, not when the stream
    // was made. Five doubles give 40 bytes, and 32 after one fread.
    const CSBRecordStream fileStream(f, CSBRecordStream::read);
    EXPECT_EQ(40, fileStream.BytesLeft());
    double d = 0.0;
    ASSERT_EQ(1u, fread(&d, sizeof(double), 1, f));
    EXPECT_EQ(32, fileStream.BytesLeft());
    // The position is kept.
    ASSERT_EQ(1u, fread(&d, sizeof(double), 1, f));
    EXPECT_EQ(2.0, d);
    fclose(f);

    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
    const CSBRecordStream cfileStream(file, CSBRecordStream::read);
    EXPECT_EQ(40, cfileStream.BytesLeft());
    // After seeking to byte 24, 16 of the 40 bytes are left. BytesLeft does not move the file
    // position, as the GetPosition check shows.
    file.Seek(24, CFile::begin);
    EXPECT_EQ(16, cfileStream.BytesLeft());
    EXPECT_EQ(24u, static_cast<unsigned>(file.GetPosition()));
    file.Seek(0, CFile::end);
    EXPECT_EQ(0, cfileStream.BytesLeft());
    file.Close();
    remove(path.c_str());
}

TEST(CSBGeoObjektTest, CFileRoundTrip)
{
    const std::string path = TempFileName("cfile");
    CSBDPunkt vertex(1.5, -2.5, 3.25, 0.75);
    CSBGerade line(CSBPunkt(0, 0, 1), CSBPunkt(1, 2, 3));
    CSBEbene plane(CSBVektor(1, 2, 3), CSBVektor(1, 1, 0), CSBVektor(0, 1, 1));
    CSBMatrix matrix;
    matrix.Rotate(0.5, 0.25, -1.0);
    {
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        vertex.WriteToCFile(file);
        line.WriteToCFile(file);
        plane.WriteToCFile(file);
        matrix.WriteToCFile(file);
        EXPECT_EQ(32u + 48u + 72u + 128u, static_cast<unsigned>(file.GetLength()));
        file.Close();
    }
    CSBDPunkt vertexRead;
    CSBGerade lineRead;
    CSBEbene planeRead;
    CSBMatrix matrixRead;
    {
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
        vertexRead.ReadFromCFile(file);
        lineRead.ReadFromCFile(file);
        planeRead.ReadFromCFile(file);
        // The matrix read returns the bytes it consumed: 128 for a full record and 0 at the end of
        // the file.
        EXPECT_EQ(128u, matrixRead.ReadFromCFile(file));
        EXPECT_EQ(0u, matrixRead.ReadFromCFile(file) );
        file.Close();
    }
    remove(path.c_str());
    EXPECT_TRUE(vertex == vertexRead);
    EXPECT_EQ(0.75, vertexRead.bulge);
    // The direction (1,2,2) is the end (1,2,3) minus the start (0,0,1).
    ExpectPoint(1, 2, 2, lineRead.GetDirection(), 0.0);
    ExpectPoint(0, 1, 1, planeRead.GetV(), 0.0);
    EXPECT_FALSE(planeRead.IsDegenerate());
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(matrix.m[i][j], matrixRead.m[i][j]);
}
