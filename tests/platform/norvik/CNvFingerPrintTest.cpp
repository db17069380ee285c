// Fingerprints of elements and files through the exported calls.
#include "norvik.h"

#include "CTestFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Sixteen raw bytes compared with memcmp, so tests can use EXPECT_EQ and EXPECT_NE on prints.
struct Print
{
    unsigned char b[16];
    bool operator==(const Print& o) const { return std::memcmp(b, o.b, 16) == 0; }
    bool operator!=(const Print& o) const { return !(*this == o); }
};

// A small position: input with two loads.
int BuildPosition(const char* pszName)
{
    const int h = NORVIK_CreateDoc(pszName);
    const int hInput = NORVIK_AddChildElement(NORVIK_GetRootElement(h), "input");
    NORVIK_SetDouble(hInput, "D", 1.2);
    NORVIK_SetString(hInput, "name", "Pfahl");
    const int l1 = NORVIK_AddChildElement(hInput, "load");
    NORVIK_SetDouble(l1, "H", 100.0);
    const int l2 = NORVIK_AddChildElement(hInput, "load");
    NORVIK_SetDouble(l2, "H", 50.0);
    return h;
}

Print InputPrint(int hDoc)
{
    Print p;
    std::memset(p.b, 0, 16);
    // Only the input element is printed, not the whole document.
    NORVIK_GetFingerPrint(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), p.b);
    return p;
}

} // namespace

TEST(CNvFingerPrintTest, EqualContentEqualBytesWhateverTheName)
{
    const int a = BuildPosition("a.kvx");
    const int b = BuildPosition("");
    // One document has a file name and the other has none, yet the prints match.
    EXPECT_EQ(InputPrint(a), InputPrint(b));
    const Print zero = {};
    // Also checked non-zero, so the equality above cannot come from two buffers left untouched.
    EXPECT_NE(zero, InputPrint(a));
    NORVIK_CloseDoc(a);
    NORVIK_CloseDoc(b);
}

TEST(CNvFingerPrintTest, AnyChangeChangesIt)
{
    const int hRef = BuildPosition("");
    // The reference comes from a fresh build; each change below is then applied to its own new
    // build.
    const Print ref = InputPrint(hRef);
    NORVIK_CloseDoc(hRef);
    struct Change { const char* why; void (*apply)(int hInput); };
    const Change kChanges[] = {
        { "value", [](int e) { NORVIK_SetDouble(e, "D", 1.2000000000000002); } },
        { "text", [](int e) { NORVIK_SetString(e, "name", "pfahl"); } },
        { "new attribute", [](int e) { NORVIK_SetString(e, "x", ""); } },
        { "attribute removed", [](int e) { NORVIK_DeleteAttr(e, "name"); } },
        { "attribute order", [](int e) { NORVIK_DeleteAttr(e, "D"); NORVIK_SetDouble(e, "D", 1.2); } },
        { "child order", [](int e) {
              // Swaps the H values between the two loads.
              const int l1 = NORVIK_FindFirstChild(e, "load");
              NORVIK_SetDouble(l1, "H", 50.0);
              NORVIK_SetDouble(NORVIK_FindNextChild(l1, "load"), "H", 100.0); } },
        { "child count", [](int e) { NORVIK_AddChildElement(e, "load"); } },
        { "child removed", [](int e) { NORVIK_DeleteElement(NORVIK_FindFirstChild(e, "load")); } },
        { "element name", [](int e) {
              // Ends with a Load of 100 followed by a load of 50, the original order and values,
              // so only the case of the first child's name differs.
              const int l = NORVIK_FindFirstChild(e, "load");
              const int n = NORVIK_AddChildElement(e, "Load");
              NORVIK_SetDouble(n, "H", 100.0);
              NORVIK_DeleteElement(l);
              const int l2 = NORVIK_FindFirstChild(e, "load");
              const int m = NORVIK_AddChildElement(e, "load");
              NORVIK_SetDouble(m, "H", 50.0);
              NORVIK_DeleteElement(l2); } },
        { "value moved into a child", [](int e) {
              // The same attribute and value now sit on the first load instead of on input, so the
              // print depends on where data is placed.
              NORVIK_DeleteAttr(e, "name");
              NORVIK_SetString(NORVIK_FindFirstChild(e, "load"), "name", "Pfahl"); } },
    };
    for (const Change& c : kChanges) {
        SCOPED_TRACE(c.why);
        const int h = BuildPosition("");
        c.apply(NORVIK_FindFirstChild(NORVIK_GetRootElement(h), "input"));
        EXPECT_NE(ref, InputPrint(h));
        NORVIK_CloseDoc(h);
    }
}

TEST(CNvFingerPrintTest, SurvivesSaveAndOpen)
{
    CTestFolder folder;
    const std::string path = folder.Path("p.kvx");
    const int h = BuildPosition(path.c_str());
    const Print before = InputPrint(h);
    ASSERT_EQ(1, NORVIK_SaveDoc(h));
    NORVIK_CloseDoc(h);
    const int hBack = NORVIK_OpenDoc(path.c_str());
    // Equal after saving and reopening, so the print follows the content, not how the document is
    // held in memory.
    EXPECT_EQ(before, InputPrint(hBack));
    NORVIK_CloseDoc(hBack);
}

TEST(CNvFingerPrintTest, BufferUntouchedOnFailure)
{
    CTestFolder folder;
    Print p;
    // Filled with 0xEE so any write on a failed call shows; each failing call must return 0 and
    // leave all 16 bytes as they were.
    std::memset(p.b, 0xEE, 16);
    EXPECT_EQ(0, NORVIK_GetFingerPrint(0, p.b));
    EXPECT_EQ(0, NORVIK_GetFingerPrintOfFile(folder.Path("missing.rtf").c_str(), p.b));
    EXPECT_EQ(0, NORVIK_GetFingerPrintOfFile(nullptr, p.b));
    for (unsigned char c : p.b)
        EXPECT_EQ(0xEE, c);
}

TEST(CNvFingerPrintTest, OfFileFollowsItsBytes)
{
    CTestFolder folder;
    const std::string a = folder.Path("a.rtf"), b = folder.Path("b.rtf");
    folder.WriteFile("a.rtf", "{\\rtf1 Ausgabe}");
    folder.WriteFile("b.rtf", "{\\rtf1 Ausgabe}");
    Print pa, pb;
    ASSERT_EQ(1, NORVIK_GetFingerPrintOfFile(a.c_str(), pa.b));
    ASSERT_EQ(1, NORVIK_GetFingerPrintOfFile(b.c_str(), pb.b));
    // Two files with identical bytes give the same print whatever their names.
    EXPECT_EQ(pa, pb);
    // MD5 of the empty file, a fixed point any implementation must meet.
    const std::string empty = folder.Path("empty");
    folder.WriteFile("empty", "");
    ASSERT_EQ(1, NORVIK_GetFingerPrintOfFile(empty.c_str(), pa.b));
    const unsigned char kEmptyMd5[16] = { 0xd4, 0x1d, 0x8c, 0xd9, 0x8f, 0x00, 0xb2, 0x04,
                                          0xe9, 0x80, 0x09, 0x98, 0xec, 0xf8, 0x42, 0x7e };
    EXPECT_EQ(0, std::memcmp(kEmptyMd5, pa.b, 16));
    folder.WriteFile("b.rtf", "{\\rtf1 Ausgabe }");
    ASSERT_EQ(1, NORVIK_GetFingerPrintOfFile(b.c_str(), pb.b));
    EXPECT_NE(pa, pb);
}
