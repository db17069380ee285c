// Debug dumps of the drawing records: the exact texts, the message box and the trace file.
#include "CDebugDump.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CMessageBoxRecorder.h"
#include "CTestFolder.h"

namespace {

// Fills the leading member with 0.0001 and the three coordinates after it, so the tests need not
// repeat that first value.
XYZ P(double x, double y, double z)
{
    return XYZ{ 0.0001, x, y, z };
}

// Closing line of every single dump; the expected texts below add it at their end.
const char* const kLine = "----------------------------------------------\n";

}  // namespace

// Each record is dumped alone, so its whole text must match exactly. Numbers follow fixed formats:
// floats and doubles in a plain array show two decimals (-2.346 gives -2.35), a single double
// shows four (3.14159 gives 3.1416), and DWORD and INT64 vectors show hex padded to 8 and 16
// digits (-1 gives sixteen f's). An empty XYVector still gets its header, its column line and its
// closing line.
TEST(CDebugDumpTest, EachRecordInItsFormat)
{
    struct Case
    {
        std::function<void(CDebugDump&)> dump;
        std::string text;
    };
    CArray<int, int> ints;
    ints.Add(3);
    CArray<float, float> floats;
    floats.Add(1.5f);
    CArray<double, double> doubles;
    doubles.Add(-2.346);
    CStringArray strings;
    strings.Add("Pfahl");
    const std::string dash = kLine;
    const Case cases[] = {
        { [&](CDebugDump& d) { d.Dump(&ints); }, "\n--- Dump of a CArray<int,int> ----------------\n[0] 3\n" + dash },
        { [&](CDebugDump& d) { d.Dump(&floats); },
          "\n--- Dump of a CArray<float,float> ------------\n[0] 1.50\n" + dash },
        { [&](CDebugDump& d) { d.Dump(&doubles); },
          "\n--- Dump of a CArray<double,double> ----------\n[0] -2.35\n" + dash },
        { [&](CDebugDump& d) { d.Dump(&strings); }, "\n--- Dump of CStringArray ---------------------\n[0] Pfahl\n" + dash },
        { [](CDebugDump& d) { d.Dump(-7); }, "\n--- Dump of an integer -----------------------\n-7\n" + dash },
        { [](CDebugDump& d) { d.Dump(4000000000u); }, "\n--- Dump of a UINT ---------------------------\n4000000000\n" + dash },
        { [](CDebugDump& d) { d.Dump(static_cast<DWORD>(4000000001ul)); },
          "\n--- Dump of a DWORD --------------------------\n4000000001\n" + dash },
        { [](CDebugDump& d) { d.Dump(3.14159); }, "\n--- Dump of a double -------------------------\n3.1416\n" + dash },
        { [](CDebugDump& d) { d.Dump(CString("Bohrpfahl ä")); },
          "\n--- Dump of a string -------------------------\nBohrpfahl ä\n" + dash },
        { [](CDebugDump& d) { d.Dump(XY{ 1, -2.5 }); },
          "\n--- Dump of a XY -----------------------------\n XY.x = 1.00\n XY.y = -2.50\n" + dash },
        { [](CDebugDump& d) { d.Dump(P(1, 2, 3)); },
          "\n--- Dump of a XYZ ----------------------------\n XYZ.x = 1.00\n XYZ.y = 2.00\n XYZ.z = 3.00\n" + dash },
        { [](CDebugDump& d) { d.Dump(XYPair{ { 1, 2 }, { 3, 4 } }); },
          "\n--- Dump of a XYPair -------------------------\n    p1(x,y)               p2(x,y)\n"
          "(1.0000,2.0000)       (3.0000,4.0000)    \n" + dash },
        { [](CDebugDump& d) { d.Dump(XYZChain{ P(0, 0, 0), P(1, 2, 3) }); },
          "\n--- Dump of a XYZChain -----------------------\n"
          " pkt (x,y,z):   (0.0000,0.0000,0.0000)\n post(x,y,z):   (1.0000,2.0000,3.0000)\n" + dash },
        { [](CDebugDump& d) { d.Dump(INTVector{ 7, 8 }); },
          "\n--- Dump of INTVector ------------------------\n[0] 7\n[1] 8\n" + dash },
        { [](CDebugDump& d) { d.Dump(DWVector{ 255, 0xABCDEF01 }); },
          "\n--- Dump of DWVector -------------------------\n[0] 0x000000ff\n[1] 0xabcdef01\n" + dash },
        { [](CDebugDump& d) { d.Dump(INT64Vector{ 255, -1 }); },
          "\n--- Dump of INT64Vector ----------------------\n[0] 0x00000000000000ff\n[1] 0xffffffffffffffff\n" + dash },
        { [](CDebugDump& d) { d.Dump(DBLVector{ 0.126 }); },
          "\n--- Dump of DBLVector ------------------------\n[0] 0.13\n" + dash },
        { [](CDebugDump& d) { d.Dump(STRVector{ "a", "b" }); },
          "\n--- Dump of STRVector ------------------------\n[0] a\n[1] b\n" + dash },
        { [](CDebugDump& d) { d.Dump(INTINTVector{ { 1, -2 } }); },
          "\n--- Dump of an INTINTVector ------------------\n         p1(x,y)                      \n"
          "[0]  (1.0000,-2.0000)   \n" + dash },
        { [](CDebugDump& d) { d.Dump(XYVector{ { 0.5, 1 }, { 10, 20 } }); },
          "\n--- Dump of a XYVector -----------------------\n         p1(x,y)                      \n"
          "[0]  (0.5000,1.0000)    \n[1]  (10.0000,20.0000)  \n" + dash },
        { [](CDebugDump& d) { d.Dump(XYZVector{ P(1, 2, 3) }); },
          "\n--- Dump of a XYZVector ----------------------\n         p1(x,y,z)                      \n"
          "[0]  (1.0000,2.0000,3.0000)\n" + dash },
        { [](CDebugDump& d) { d.Dump(XYPairVector{ { { 1, 2 }, { 3, 4 } } }); },
          "\n--- Dump of a XYPairVector -------------------\n         p1(x,y)               p2(x,y)\n"
          "[0]  (1.0000,2.0000)       (3.0000,4.0000)    \n" + dash },
        { [](CDebugDump& d) { d.Dump(XYZChainVector{ { P(1, 2, 3), P(4, 5, 6) } }); },
          "\n--- Dump of a XYZChainVector -----------------\n"
          "[0]   pkt (x,y,z):   (1.00,2.0000,3.0000)\n      post(x,y,z):   (4.00,5.0000,6.0000)\n" + dash },
        { [](CDebugDump& d) { d.Dump(fXZZVector{ { 1, -2, 3 } }); },
          "\n--- Dump of an fXZZVector --------------------\n         p1(x,zmin,zmax)                      \n"
          "[0]  (1.0000,-2.0000,3.0000)   \n" + dash },
        { [](CDebugDump& d) { d.Dump(XYVector()); },
          "\n--- Dump of a XYVector -----------------------\n         p1(x,y)                      \n" + dash },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The test expects each new recorder to start with no boxes, so every case sees exactly
        // its own.
        CMessageBoxRecorder recorder;
        CDebugDump dump;
        // Without this switch nothing would be shown at all; see DefaultSwitchesShowNothing.
        dump.SetMessageBoxMode();
        c.dump(dump);
        // One Dump call gives exactly one message box, and that box is a plain MB_OK box.
        ASSERT_EQ(1u, CMessageBoxRecorder::Boxes().size());
        EXPECT_EQ(c.text, CMessageBoxRecorder::Boxes()[0].text);
        EXPECT_EQ(static_cast<UINT>(MB_OK), CMessageBoxRecorder::Boxes()[0].type);
    }
}

// Lines are kept between dumps, so the second box repeats the first record before the new one.
TEST(CDebugDumpTest, MessageBoxModeShowsEverythingCollectedSoFar)
{
    CMessageBoxRecorder recorder;
    CDebugDump dump;
    dump.SetMessageBoxMode();
    dump.Dump(INTVector{ 7, 8 });
    dump.Dump(9);
    const std::vector<std::string> texts = CMessageBoxRecorder::Texts();
    ASSERT_EQ(2u, texts.size());
    const std::string first = "\n--- Dump of INTVector ------------------------\n[0] 7\n[1] 8\n" + std::string(kLine);
    EXPECT_EQ(first, texts[0]);
    EXPECT_EQ(first + "\n--- Dump of an integer -----------------------\n9\n" + kLine, texts[1]);
    // Each record here takes one header line (with its leading newline), one line per value and
    // the closing line: 4 for the two-element vector plus 3 for the integer gives 7.
    EXPECT_EQ(7, dump.m_lines.GetSize());

    // A list of lists: each inner list is a whole dump with its own box.
    CMessageBoxRecorder lists;
    // The outer dump calls the inner dumps, which show their own boxes first; the outer box comes
    // last and holds both inner texts. The empty inner list still gets its header and closing
    // line.
    CDebugDump nested;
    nested.SetMessageBoxMode();
    nested.Dump(XYZVectorVector{ { P(1, 2, 3) }, {} });
    const std::vector<std::string> boxes = CMessageBoxRecorder::Texts();
    ASSERT_EQ(3u, boxes.size());
    EXPECT_EQ("\n=== Dump of a XYZVectorVector ================\n"
              "[0]  \n--- Dump of a XYZVector ----------------------\n         p1(x,y,z)                      \n"
              "[0]  (1.0000,2.0000,3.0000)\n" + std::string(kLine) +
                  "[1]  \n--- Dump of a XYZVector ----------------------\n         p1(x,y,z)                      \n" +
                  kLine + "==============================================\n",
              boxes[2]);
}

// With neither box mode nor a trace file set, nothing is collected and Show has nothing to show.
TEST(CDebugDumpTest, DefaultSwitchesShowNothing)
{
    CMessageBoxRecorder recorder;
    CDebugDump dump;
    dump.Dump(INTVector{ 1, 2 });
    dump.AddLine("x", true);
    dump.Show();
    EXPECT_TRUE(CMessageBoxRecorder::Boxes().empty());
    EXPECT_EQ(0, dump.m_lines.GetSize());

    // A disabled line is dropped in every mode.
    dump.SetMessageBoxMode();
    // The false flag drops the line before it is stored, even though box mode is on now.
    dump.AddLine("nein", false);
    EXPECT_EQ(0, dump.m_lines.GetSize());
}

// In trace mode the header and closing lines are left out; only the column line and the row reach
// the file, and nothing is kept in m_lines or shown.
TEST(CDebugDumpTest, TraceModeWritesOnlyTheValueLinesStamped)
{
    CTestFolder folder;
    CMessageBoxRecorder recorder;
    CDebugDump dump;
    dump.SetTraceFile(CString(folder.Path("dump.log").c_str()));
    dump.Dump(XYVector{ { 1, 2 } });

    EXPECT_TRUE(CMessageBoxRecorder::Boxes().empty());
    EXPECT_EQ(0, dump.m_lines.GetSize());
    // Each line is stamped, keeps its own line end, and the trace adds one.
    const std::string text = CTestFolder::ReadFile(folder.Path("dump.log"));
    // Only the stamp's length matters, since its time changes on every run: the pattern is 29
    // characters long, the same as a real stamp.
    const size_t stamp = std::string("[dd.mm.yyyy / hh:mm:ss:mmmm] ").size();
    // The first line end is the dumped line's own, the second is added by the trace.
    const std::string first = "         p1(x,y)                      \r\n\r\n";
    const std::string second = "[0]  (1.0000,2.0000)    \r\n\r\n";
    ASSERT_EQ(2 * stamp + first.size() + second.size(), text.size());
    EXPECT_EQ('[', text[0]);
    EXPECT_EQ(first, text.substr(stamp, first.size()));
    EXPECT_EQ(second, text.substr(2 * stamp + first.size()));

    // A trace file that cannot be written is skipped.
    CDebugDump nowhere;
    // The subfolder does not exist, so the file cannot be opened; the dump must go on without a
    // box as a fallback.
    nowhere.SetTraceFile(CString(folder.Path("fehlt\\dump.log").c_str()));
    nowhere.Dump(1);
    EXPECT_TRUE(CMessageBoxRecorder::Boxes().empty());
}
