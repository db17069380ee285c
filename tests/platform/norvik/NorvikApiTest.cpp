// Elements and attributes through the exported calls.
#include "norvik.h"

#include "ScalingRatio.h"
#include "CTestFolder.h"
#include "HangGuard.h"
#include "LinuxPrograms.h"
#include "OwnTestProcess.h"

#include <algorithm>
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

// A new unnamed document, closed at the end of the test.
class CDoc
{
public:
    CDoc() : m_h(NORVIK_CreateDoc("")), m_hRoot(NORVIK_GetRootElement(m_h)) {}
    ~CDoc() { NORVIK_CloseDoc(m_h); }
    CDoc(const CDoc&) = delete;
    CDoc& operator=(const CDoc&) = delete;
    int m_h;
    int m_hRoot;
};

std::string AttrNames(int hElem)
{
    std::string names;
    for (int h = NORVIK_GetFirstAttrHandle(hElem); h; h = NORVIK_GetNextAttrHandle(h))
        names += std::string(NORVIK_GetAttrNameByHandle(h)) + "=" + NORVIK_GetStringByHandle(h) + ";";
    return names;
}

} // namespace

TEST(NorvikApiTest, NewDocumentHasRoot)
{
    CDoc doc;
    ASSERT_NE(0, doc.m_h);
    ASSERT_NE(0, doc.m_hRoot);
    EXPECT_STREQ("root", NORVIK_GetElementName(doc.m_hRoot));
    EXPECT_EQ(doc.m_h, NORVIK_GetDocument(doc.m_hRoot));
    EXPECT_EQ(0, NORVIK_GetParentElement(doc.m_hRoot));
    EXPECT_STREQ("", NORVIK_GetCompleteFileName(doc.m_h));
    EXPECT_EQ(0, NORVIK_DeleteElement(doc.m_hRoot)) << "the root stays";
    EXPECT_EQ(doc.m_hRoot, NORVIK_GetRootElement(doc.m_h));
}

TEST(NorvikApiTest, FindsChildrenByNameInOrder)
{
    CDoc doc;
    const int a1 = NORVIK_AddChildElement(doc.m_hRoot, "a");
    const int b = NORVIK_AddChildElement(doc.m_hRoot, "b");
    const int a2 = NORVIK_AddChildElement(doc.m_hRoot, "a");
    const int inner = NORVIK_AddChildElement(b, "a");
    EXPECT_EQ(a1, NORVIK_FindFirstChild(doc.m_hRoot, "a"));
    EXPECT_EQ(a2, NORVIK_FindNextChild(a1, "a"));
    EXPECT_EQ(0, NORVIK_FindNextChild(a2, "a"));
    EXPECT_EQ(b, NORVIK_FindFirstChild(doc.m_hRoot, "b"));
    EXPECT_EQ(inner, NORVIK_FindFirstChild(b, "a"));
    EXPECT_EQ(0, NORVIK_FindFirstChild(doc.m_hRoot, "A")) << "names are case-sensitive";
    EXPECT_EQ(a1, NORVIK_GetFirstChild(doc.m_hRoot));
    EXPECT_EQ(b, NORVIK_GetNextChild(a1));
    EXPECT_EQ(a2, NORVIK_GetNextChild(b));
    EXPECT_EQ(0, NORVIK_GetNextChild(a2));
    EXPECT_EQ(b, NORVIK_GetParentElement(inner));
    EXPECT_EQ(doc.m_h, NORVIK_GetDocument(inner));
    EXPECT_EQ(0, NORVIK_FindFirstChild(0, "a"));
    EXPECT_EQ(0, NORVIK_FindNextChild(0, "a"));
    EXPECT_EQ(0, NORVIK_GetFirstChild(inner));
}

TEST(NorvikApiTest, FindsChildrenByAttributeText)
{
    CDoc doc;
    const int x = NORVIK_AddChildElement(doc.m_hRoot, "x");
    const int y = NORVIK_AddChildElement(doc.m_hRoot, "y");
    const int z = NORVIK_AddChildElement(doc.m_hRoot, "z");
    NORVIK_SetString(x, "name", "Last");
    NORVIK_SetString(y, "name", "last");
    NORVIK_SetString(z, "name", "Last");
    EXPECT_EQ(x, NORVIK_FindFirstChildWithAttr(doc.m_hRoot, "name", "Last"));
    EXPECT_EQ(z, NORVIK_FindNextChildWithAttr(x, "name", "Last")) << "any element name, exact text";
    EXPECT_EQ(0, NORVIK_FindNextChildWithAttr(z, "name", "Last"));
    EXPECT_EQ(y, NORVIK_FindFirstChildWithAttr(doc.m_hRoot, "name", "last"));
    EXPECT_EQ(0, NORVIK_FindFirstChildWithAttr(doc.m_hRoot, "other", "Last"));
}

TEST(NorvikApiTest, RejectsInvalidNames)
{
    CDoc doc;
    const char* const kBad[] = { "", "1a", "a b", "a<b", "a\"b" };
    for (const char* psz : kBad) {
        SCOPED_TRACE(psz);
        EXPECT_EQ(0, NORVIK_AddChildElement(doc.m_hRoot, psz));
        EXPECT_EQ(0, NORVIK_SetString(doc.m_hRoot, psz, "x"));
    }
    EXPECT_EQ(0, NORVIK_AddChildElement(doc.m_hRoot, nullptr));
    EXPECT_EQ(0, NORVIK_SetInt(doc.m_hRoot, nullptr, 1));
    EXPECT_EQ(0, NORVIK_GetFirstChild(doc.m_hRoot));
    EXPECT_EQ(0, NORVIK_GetFirstAttrHandle(doc.m_hRoot));
}

TEST(NorvikApiTest, MakesValidElementNames)
{
    struct Case { const char* text; const char* name; };
    const Case kCases[] = {
        { "Profile", "Profile" }, { "HEA 200", "HEA_200" }, { "3D", "_3D" }, { "", "_" },
        { "a/b:c", "a_b_c" }, { "_x", "_x" }, { "Größe°", "Größe_" }, { "-x", "_-x" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_STREQ(c.name, NORVIK_MakeValidElementName(c.text));
    }
}

TEST(NorvikApiTest, DeletesElements)
{
    CDoc doc;
    const int a = NORVIK_AddChildElement(doc.m_hRoot, "a");
    const int b1 = NORVIK_AddChildElement(doc.m_hRoot, "b");
    const int c = NORVIK_AddChildElement(doc.m_hRoot, "c");
    const int b2 = NORVIK_AddChildElement(doc.m_hRoot, "b");
    EXPECT_EQ(1, NORVIK_DeleteElement(a));
    EXPECT_EQ(0, NORVIK_FindFirstChild(doc.m_hRoot, "a"));
    EXPECT_EQ(2, NORVIK_DeleteAllElements(doc.m_hRoot, "b"));
    EXPECT_EQ(0, NORVIK_FindFirstChild(doc.m_hRoot, "b"));
    EXPECT_EQ(c, NORVIK_GetFirstChild(doc.m_hRoot));
    EXPECT_EQ(0, NORVIK_GetNextChild(c));
    EXPECT_EQ(0, NORVIK_DeleteAllElements(doc.m_hRoot, "b"));
    EXPECT_STREQ("", NORVIK_GetElementName(b1));
    EXPECT_STREQ("", NORVIK_GetElementName(b2));
}

TEST(NorvikApiTest, ClonesElementTree)
{
    CDoc src, dst;
    const int s = NORVIK_AddChildElement(src.m_hRoot, "input");
    NORVIK_SetString(s, "a", "1");
    NORVIK_SetString(s, "b", "2");
    const int child = NORVIK_AddChildElement(s, "child");
    NORVIK_SetDouble(child, "d", 2.5);
    NORVIK_AddChildElement(child, "leaf");
    const int t = NORVIK_AddChildElement(dst.m_hRoot, "input");
    NORVIK_SetString(t, "b", "old");
    NORVIK_SetString(t, "c", "3");
    ASSERT_EQ(1, NORVIK_CloneElementTree(t, s));
    EXPECT_EQ("b=2;c=3;a=1;", AttrNames(t)) << "overwritten in place, new ones appended";
    const int copied = NORVIK_FindFirstChild(t, "child");
    ASSERT_NE(0, copied);
    EXPECT_NE(child, copied);
    EXPECT_EQ(2.5, NORVIK_GetDouble(copied, "d"));
    EXPECT_NE(0, NORVIK_FindFirstChild(copied, "leaf"));
    EXPECT_EQ(dst.m_h, NORVIK_GetDocument(copied));
    unsigned char f1[16], f2[16];
    ASSERT_EQ(1, NORVIK_GetFingerPrint(s, f1));
    NORVIK_CloneElementTree(s, s);   // into itself: the children it had are copied once
    EXPECT_EQ(2, [&] { int n = 0; for (int h = NORVIK_FindFirstChild(s, "child"); h; h = NORVIK_FindNextChild(h, "child")) ++n; return n; }());
    ASSERT_EQ(1, NORVIK_GetFingerPrint(s, f2));
    EXPECT_NE(0, memcmp(f1, f2, 16));
    EXPECT_EQ(0, NORVIK_CloneElementTree(0, s));
    EXPECT_EQ(0, NORVIK_CloneElementTree(t, 0));
}

TEST(NorvikApiTest, AttributesKeepTheirPlace)
{
    CDoc doc;
    NORVIK_SetString(doc.m_hRoot, "dataLength", "3");
    NORVIK_SetString(doc.m_hRoot, "data", "abc");
    NORVIK_SetInt(doc.m_hRoot, "n", 1);
    NORVIK_SetString(doc.m_hRoot, "dataLength", "4");
    NORVIK_SetInt(doc.m_hRoot, "n", 2);
    EXPECT_EQ("dataLength=4;data=abc;n=2;", AttrNames(doc.m_hRoot));
    EXPECT_EQ(1, NORVIK_DeleteAttr(doc.m_hRoot, "data"));
    EXPECT_EQ(0, NORVIK_DeleteAttr(doc.m_hRoot, "data"));
    EXPECT_EQ("dataLength=4;n=2;", AttrNames(doc.m_hRoot));
}

TEST(NorvikApiTest, ReadsWhatWasWritten)
{
    CDoc doc;
    const int e = doc.m_hRoot;
    NORVIK_SetString(e, "s", "Bohrpfahl Ø 1,20 m – äöü");
    NORVIK_SetInt(e, "i", -3);
    NORVIK_SetDouble(e, "d", 0.1);
    NORVIK_SetInt64(e, "p", 0x7FFFABCD1234LL);
    EXPECT_STREQ("Bohrpfahl Ø 1,20 m – äöü", NORVIK_GetString(e, "s"));
    EXPECT_EQ(-3, NORVIK_GetInt(e, "i"));
    EXPECT_STREQ("-3", NORVIK_GetString(e, "i")) << "plain decimal";
    EXPECT_EQ(0.1, NORVIK_GetDouble(e, "d"));
    EXPECT_STREQ("0.1", NORVIK_GetString(e, "d"));
    EXPECT_EQ(0x7FFFABCD1234LL, NORVIK_GetInt64(e, "p"));
    EXPECT_STREQ("140736075731508", NORVIK_GetString(e, "p"));
    EXPECT_EQ(-3, NORVIK_GetInt64(e, "i"));
    EXPECT_EQ(-3.0, NORVIK_GetDouble(e, "i"));
    EXPECT_EQ(0, NORVIK_GetInt(e, "d")) << "0.1 is no integer";
}

// What the document says of its first number attribute that is no number; "" for none.
std::string BadNumberOf(int hDoc)
{
    const char* pszElement = nullptr;
    const char* pszAttr = nullptr;
    const char* pszText = nullptr;
    if (!NORVIK_GetBadNumber(hDoc, &pszElement, &pszAttr, &pszText))
        return "";
    return std::string(pszElement) + " " + pszAttr + "=" + pszText;
}

// A number attribute is read only as a whole, whichever call reads it: a decimal one is a
// finite double, an integer one a run of digits within its range. Any other text reads as 0 and
// is noted in its document while the document is watched, never its prefix.
TEST(NorvikApiTest, NumberAttributesAreReadWholeOrNoted)
{
    const std::string strDigits(10000, '9');
    const struct
    {
        std::string strText;
        bool bDouble;       // a decimal number
        double dValue;      // as GetDouble reads it
        bool bInt;          // an integer
        long long nValue;   // as the integer calls read it
    } cases[] = {
        { "1.200,5", false, 0.0, false, 0 }, { "10.9.2", false, 0.0, false, 0 }, { "15abc", false, 0.0, false, 0 },
        { "1,5", false, 0.0, false, 0 },     { "12 kN", false, 0.0, false, 0 },  { "0x10", false, 0.0, false, 0 },
        { "- 3", false, 0.0, false, 0 },     { "1e", false, 0.0, false, 0 },     { "abc", false, 0.0, false, 0 },
        { "", false, 0.0, false, 0 },        { "  ", false, 0.0, false, 0 },     { "nan", false, 0.0, false, 0 },
        { "inf", false, 0.0, false, 0 },     { "-inf", false, 0.0, false, 0 },   { "infinity", false, 0.0, false, 0 },
        { "1e400", false, 0.0, false, 0 },   { "1E400", false, 0.0, false, 0 },  { "1e-400", false, 0.0, false, 0 },
        { strDigits, false, 0.0, false, 0 },
        { "12", true, 12.0, true, 12 },      { "\t-3\r\n", true, -3.0, true, -3 }, { "+4", true, 4.0, true, 4 },
        { "-0", true, -0.0, true, 0 },       { " 7.5 ", true, 7.5, false, 0 },  { "1e3", true, 1000.0, false, 0 },
        { "2.9", true, 2.9, false, 0 },      { "99999999999", true, 99999999999.0, false, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.strText.substr(0, 20) + "'");
        CDoc doc;
        NORVIK_WatchNumbers(doc.m_h, 1);
        const int e = NORVIK_AddChildElement(NORVIK_AddChildElement(doc.m_hRoot, "input"), "last");
        NORVIK_SetString(e, "p", c.strText.c_str());
        const std::string strNoted = "root/input/last p=" + c.strText;
        EXPECT_EQ(c.dValue, NORVIK_GetDouble(e, "p"));
        EXPECT_EQ(c.bDouble ? "" : strNoted, BadNumberOf(doc.m_h));
        double dChecked = -5.0;
        EXPECT_EQ(c.bDouble ? 1 : -1, NORVIK_ReadDouble(e, "p", &dChecked));
        EXPECT_EQ(c.bDouble ? c.dValue : -5.0, dChecked) << "untouched when no number";
        int nChecked = -5;
        EXPECT_EQ(c.bInt ? 1 : -1, NORVIK_ReadInt(e, "p", &nChecked));
        EXPECT_EQ(c.bInt ? c.nValue : -5, nChecked) << "untouched when no number";
        const int hAttr = NORVIK_GetFirstAttrHandle(e);
        const auto intReaders = {
            +[](int h, int, int) { return static_cast<long long>(NORVIK_GetInt(h, "p")); },
            +[](int h, int, int) { return static_cast<long long>(NORVIK_GetIntWithDefault(h, "p", -5, 0)); },
            +[](int, int hDoc, int) { return static_cast<long long>(NORVIK_GetIntByPath(hDoc, "input\\last", "p", -5)); },
            +[](int, int, int hA) { return static_cast<long long>(NORVIK_GetIntByHandle(hA)); },
        };
        int nReader = 0;
        for (auto read : intReaders) {
            SCOPED_TRACE(nReader++);
            NORVIK_ClearBadNumber(doc.m_h);
            EXPECT_EQ("", BadNumberOf(doc.m_h));
            EXPECT_EQ(c.bInt ? c.nValue : 0, read(e, doc.m_h, hAttr));
            EXPECT_EQ(c.bInt ? "" : strNoted, BadNumberOf(doc.m_h));
        }
        // A long long takes a whole number beyond the range of int.
        NORVIK_ClearBadNumber(doc.m_h);
        const bool bInt64 = c.bInt || c.strText == "99999999999";
        EXPECT_EQ(bInt64 ? (c.bInt ? c.nValue : 99999999999LL) : 0, NORVIK_GetInt64(e, "p"));
        EXPECT_EQ(bInt64 ? "" : strNoted, BadNumberOf(doc.m_h));
        const auto doubleReaders = {
            +[](int h, int) { return NORVIK_GetDoubleWithDefault(h, "p", -5.0, 1); },
            +[](int, int hDoc) { return NORVIK_GetDoubleByPath(hDoc, "input\\last", "p", -5.0); },
        };
        for (auto read : doubleReaders) {
            SCOPED_TRACE(nReader++);
            NORVIK_ClearBadNumber(doc.m_h);
            EXPECT_EQ(c.dValue, read(e, doc.m_h));
            EXPECT_EQ(c.bDouble ? "" : strNoted, BadNumberOf(doc.m_h));
        }
    }
    // The first one is kept until it is cleared; another document knows nothing of it.
    CDoc doc;
    CDoc other;
    NORVIK_WatchNumbers(doc.m_h, 1);
    NORVIK_WatchNumbers(other.m_h, 1);
    NORVIK_SetString(doc.m_hRoot, "a", "1..2");
    NORVIK_SetString(doc.m_hRoot, "b", "3x");
    NORVIK_GetDouble(doc.m_hRoot, "a");
    NORVIK_GetDouble(doc.m_hRoot, "b");
    EXPECT_EQ("root a=1..2", BadNumberOf(doc.m_h));
    EXPECT_EQ("", BadNumberOf(other.m_h));
    EXPECT_EQ(0, NORVIK_GetBadNumber(0, nullptr, nullptr, nullptr));
}

// Only a watched document notes: a reader who reads a text attribute as a number (which gives
// 0) notes nothing in a document that its reader does not watch, and the note made while it was
// watched stays when the watch ends.
TEST(NorvikApiTest, OnlyAWatchedDocumentNotesItsNumbers)
{
    CDoc doc;
    NORVIK_SetString(doc.m_hRoot, "progname", "PELKQ");
    NORVIK_SetString(doc.m_hRoot, "laenge", "1.200,5");
    EXPECT_EQ(0.0, NORVIK_GetDouble(doc.m_hRoot, "progname"));
    EXPECT_EQ(0, NORVIK_GetInt(doc.m_hRoot, "laenge"));
    EXPECT_EQ("", BadNumberOf(doc.m_h)) << "not watched";
    NORVIK_WatchNumbers(doc.m_h, 1);
    EXPECT_EQ(0.0, NORVIK_GetDouble(doc.m_hRoot, "laenge"));
    NORVIK_WatchNumbers(doc.m_h, 0);
    EXPECT_EQ(0.0, NORVIK_GetDouble(doc.m_hRoot, "progname"));
    EXPECT_EQ("root laenge=1.200,5", BadNumberOf(doc.m_h));
    // A checked read notes nothing, watched or not.
    NORVIK_ClearBadNumber(doc.m_h);
    NORVIK_WatchNumbers(doc.m_h, 1);
    double d = 3.0;
    EXPECT_EQ(-1, NORVIK_ReadDouble(doc.m_hRoot, "laenge", &d));
    EXPECT_EQ(0, NORVIK_ReadDouble(doc.m_hRoot, "fehlt", &d));
    EXPECT_EQ(3.0, d);
    EXPECT_EQ("", BadNumberOf(doc.m_h));
    EXPECT_STREQ("root", NORVIK_GetElementPath(doc.m_hRoot));
    EXPECT_STREQ("", NORVIK_GetElementPath(0));
}

// A text that 1252 cannot hold reads as "?" in the library's texts; the note and the written
// text name such characters by their code points, so that "１５" is not quoted as "??".
TEST(NorvikApiTest, ANoteQuotesCharactersOutside1252ByTheirCodePoints)
{
    CTestFolder folder;
    folder.WriteFile("Breit.kvx", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<root><input><geom laenge=\"\xEF\xBC\x91\xEF\xBC\x95\" d=\"1&#x2009;5\" "
                                  "bez=\"\xE2\x82\xAC 5\"/></input></root>\n");
    const int hDoc = NORVIK_OpenDoc(folder.Path("Breit.kvx").c_str());
    ASSERT_NE(0, hDoc);
    const int hGeom = NORVIK_FindFirstChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "geom");
    EXPECT_STREQ("??", NORVIK_GetString(hGeom, "laenge"));
    EXPECT_STREQ("<U+FF11><U+FF15>", NORVIK_GetWrittenText(hGeom, "laenge"));
    EXPECT_STREQ("1<U+2009>5", NORVIK_GetWrittenText(hGeom, "d"));
    EXPECT_STREQ("\x80 5", NORVIK_GetWrittenText(hGeom, "bez")) << "a character 1252 holds is itself";
    NORVIK_WatchNumbers(hDoc, 1);
    NORVIK_GetDouble(hGeom, "laenge");
    EXPECT_EQ("root/input/geom laenge=<U+FF11><U+FF15>", BadNumberOf(hDoc));
    // A value written anew is what was written.
    NORVIK_SetString(hGeom, "laenge", "15");
    EXPECT_STREQ("15", NORVIK_GetWrittenText(hGeom, "laenge"));
    NORVIK_CloseDoc(hDoc);
}

// Every number the library writes reads back exactly, and none is noted.
TEST(NorvikApiTest, EveryWrittenNumberReadsBackExactly)
{
    std::vector<double> values = { 0.0, -0.0, 0.1, -3.0, 1e-300, 4.9e-324, 2.2250738585072014e-308,
                                   std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                                   1e21, 123456789012345678.0, 610.735163, 1.0 / 3.0 };
    for (int i = 1; i < 2000; ++i)
        values.push_back(std::ldexp(static_cast<double>(i * 7919 % 10007) - 5003.0, i % 120 - 60) / 3.0);
    CDoc doc;
    NORVIK_WatchNumbers(doc.m_h, 1);
    const int e = doc.m_hRoot;
    for (double d : values) {
        SCOPED_TRACE(d);
        NORVIK_SetDouble(e, "d", d);
        const double dBack = NORVIK_GetDouble(e, "d");
        EXPECT_EQ(d, dBack);
        EXPECT_EQ(std::signbit(d), std::signbit(dBack));
    }
    // No text of a number says "nan" or "inf": such a value is not written, and the old one goes
    // rather than stand for it; the attributes beside it stay.
    NORVIK_SetString(e, "before", "b");
    NORVIK_SetString(e, "after", "a");
    for (double d : { std::nan(""), HUGE_VAL, -HUGE_VAL }) {
        SCOPED_TRACE(d);
        NORVIK_SetDouble(e, "d", 2.5);
        EXPECT_EQ(0, NORVIK_SetDouble(e, "d", d));
        EXPECT_EQ(-882734.0, NORVIK_GetDoubleWithDefault(e, "d", -882734.0, 0));
        EXPECT_EQ(0, NORVIK_SetDouble(e, "none", d));
        EXPECT_EQ(-1.0, NORVIK_GetDoubleWithDefault(e, "none", -1.0, 0));
    }
    EXPECT_STREQ("b", NORVIK_GetString(e, "before"));
    EXPECT_STREQ("a", NORVIK_GetString(e, "after"));
    EXPECT_EQ(0, NORVIK_SetDouble(0, "d", std::nan("")));
    NORVIK_DeleteAttr(e, "before");
    NORVIK_DeleteAttr(e, "after");
    for (long long n : { 0LL, -1LL, 2147483647LL, -2147483648LL, 9223372036854775807LL, -9223372036854775807LL - 1 }) {
        SCOPED_TRACE(n);
        NORVIK_SetInt64(e, "n", n);
        EXPECT_EQ(n, NORVIK_GetInt64(e, "n"));
        NORVIK_SetInt(e, "i", static_cast<int>(n));
        EXPECT_EQ(static_cast<int>(n), NORVIK_GetInt(e, "i"));
        EXPECT_EQ(static_cast<double>(static_cast<int>(n)), NORVIK_GetDouble(e, "i"));
    }
    EXPECT_EQ("", BadNumberOf(doc.m_h));
}

TEST(NorvikApiTest, MissingAttributesTable)
{
    CDoc doc;
    const int e = doc.m_hRoot;
    NORVIK_SetString(e, "present", "7");
    for (int h : { e, 0, 12345 }) {
        SCOPED_TRACE(h);
        EXPECT_STREQ("", NORVIK_GetString(h, "missing"));
        EXPECT_EQ(0, NORVIK_GetInt(h, "missing"));
        EXPECT_EQ(0.0, NORVIK_GetDouble(h, "missing"));
        EXPECT_EQ(0, NORVIK_GetInt64(h, "missing"));
        EXPECT_EQ(-882734.0, NORVIK_GetDoubleWithDefault(h, "missing", -882734.0, 1));
        EXPECT_EQ(-99382822.0, NORVIK_GetDoubleWithDefault(h, "missing", -99382822.0, 1));
        EXPECT_EQ(-5, NORVIK_GetIntWithDefault(h, "missing", -5, 0));
        EXPECT_STREQ("", NORVIK_GetString(h, nullptr));
    }
    EXPECT_EQ(7.0, NORVIK_GetDoubleWithDefault(e, "present", -1.0, 1));
    EXPECT_EQ(7, NORVIK_GetIntWithDefault(e, "present", -1, 0));
    EXPECT_EQ(0, NORVIK_SetString(0, "x", "y")) << "element 0 does nothing";
    EXPECT_EQ(0, NORVIK_SetDouble(0, "x", 1.0));
}

TEST(NorvikApiTest, ControlCharactersBecomeBlanks)
{
    CDoc doc;
    NORVIK_SetString(doc.m_hRoot, "v", "a\x01" "b\x1F" "c\td");
    EXPECT_STREQ("a b c\td", NORVIK_GetString(doc.m_hRoot, "v"));
}

TEST(NorvikApiTest, SetStringFromOwnValueIsSafe)
{
    CDoc doc;
    NORVIK_SetString(doc.m_hRoot, "a", "short");
    for (int i = 0; i < 40; ++i) {
        const std::string name = "n" + std::to_string(i);
        NORVIK_SetString(doc.m_hRoot, name.c_str(), NORVIK_GetString(doc.m_hRoot, "a"));
    }
    EXPECT_STREQ("short", NORVIK_GetString(doc.m_hRoot, "n39"));
    NORVIK_SetString(doc.m_hRoot, "a", NORVIK_GetString(doc.m_hRoot, "a"));
    EXPECT_STREQ("short", NORVIK_GetString(doc.m_hRoot, "a"));
}

TEST(NorvikApiTest, ReadsAndWritesByPath)
{
    CDoc doc;
    const int input = NORVIK_AddChildElement(doc.m_hRoot, "input");
    const int base = NORVIK_AddChildElement(input, "BaseData");
    NORVIK_SetInt(base, "num", 12);
    NORVIK_SetDouble(base, "h", 1.25);
    EXPECT_EQ(12, NORVIK_GetIntByPath(doc.m_h, "input\\BaseData", "num", -999999));
    EXPECT_EQ(1.25, NORVIK_GetDoubleByPath(doc.m_h, "input\\BaseData", "h", -1.0));
    EXPECT_EQ(-999999, NORVIK_GetIntByPath(doc.m_h, "input\\Missing", "num", -999999));
    EXPECT_EQ(-999999, NORVIK_GetIntByPath(doc.m_h, "input\\BaseData", "none", -999999));
    EXPECT_EQ(-999999, NORVIK_GetIntByPath(0, "input", "num", -999999));
    EXPECT_EQ(-1.0, NORVIK_GetDoubleByPath(doc.m_h, "x\\y", "h", -1.0));
    EXPECT_EQ(1, NORVIK_SetIntByPath(doc.m_h, "input\\BaseData", "num", 13));
    EXPECT_EQ(13, NORVIK_GetInt(base, "num"));
    EXPECT_EQ(1, NORVIK_SetIntByPath(doc.m_h, "input\\New\\Deep", "n", 5)) << "missing levels are added";
    EXPECT_EQ(5, NORVIK_GetIntByPath(doc.m_h, "input\\New\\Deep", "n", 0));
    EXPECT_EQ(1, NORVIK_SetIntByPath(doc.m_h, "", "top", 1));
    EXPECT_EQ(1, NORVIK_GetInt(doc.m_hRoot, "top"));
    EXPECT_EQ(0, NORVIK_SetIntByPath(0, "input", "n", 1));
}

TEST(NorvikApiTest, BinaryAttributes)
{
    CDoc doc;
    const int e = doc.m_hRoot;
    unsigned char bytes[16];
    for (int i = 0; i < 16; ++i)
        bytes[i] = static_cast<unsigned char>(i * 17);
    ASSERT_EQ(1, NORVIK_SetBinData(e, "input_fingerprint", 16, bytes, 1));
    EXPECT_EQ(16, NORVIK_GetBinDataLength(e, "input_fingerprint"));
    unsigned char out[20];
    memset(out, 0xEE, sizeof(out));
    EXPECT_EQ(16, NORVIK_GetBinData(e, "input_fingerprint", out));
    EXPECT_EQ(0, memcmp(bytes, out, 16));
    EXPECT_EQ(0xEE, out[16]);

    // Missing: buffer untouched.
    memset(out, 0xEE, sizeof(out));
    EXPECT_EQ(0, NORVIK_GetBinData(e, "missing", out));
    EXPECT_EQ(0, NORVIK_GetBinDataLength(e, "missing"));
    EXPECT_EQ(-1, NORVIK_GetBinDataN(e, "missing", out, 20));
    for (unsigned char c : out)
        EXPECT_EQ(0xEE, c);

    // Empty binary data is there, with no bytes.
    ASSERT_EQ(1, NORVIK_SetBinData(e, "empty", 0, nullptr, 1));
    EXPECT_EQ(0, NORVIK_GetBinDataN(e, "empty", out, 0));
    EXPECT_EQ(0, NORVIK_SetBinData(e, "bad", -1, bytes, 1));
    EXPECT_EQ(0, NORVIK_SetBinData(e, "bad", 4, nullptr, 1));
}

TEST(NorvikApiTest, BoundedBinaryReadsNeverOverrun)
{
    CDoc doc;
    const int e = doc.m_hRoot;
    unsigned char bytes[15] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 };
    NORVIK_SetBinData(e, "fp15", 15, bytes, 1);
    NORVIK_SetString(e, "text", "not base64!");
    NORVIK_SetString(e, "odd", "QUJD=");
    struct Case { const char* name; int bufSize; int result; const char* why; };
    const Case kCases[] = {
        { "fp15", 16, 15, "shorter than the buffer: read" },
        { "fp15", 15, 15, "exactly the buffer" },
        { "fp15", 14, -1, "longer than the buffer" },
        { "fp15", 0, -1, "no room" },
        { "fp15", -5, -1, "negative size" },
        { "text", 64, -1, "not binary" },
        { "odd", 64, -1, "broken padding" },
        { "missing", 64, -1, "missing" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        unsigned char buf[80];
        memset(buf, 0xEE, sizeof(buf));
        EXPECT_EQ(c.result, NORVIK_GetBinDataN(e, c.name, buf, c.bufSize));
        const int nWritten = c.result > 0 ? c.result : 0;
        for (int i = nWritten; i < 80; ++i)
            ASSERT_EQ(0xEE, buf[i]) << "byte " << i;
        int hAttr = 0;
        for (int h = NORVIK_GetFirstAttrHandle(e); h; h = NORVIK_GetNextAttrHandle(h)) {
            if (std::string(NORVIK_GetAttrNameByHandle(h)) == c.name)
                hAttr = h;
        }
        memset(buf, 0xEE, sizeof(buf));
        EXPECT_EQ(c.result, NORVIK_GetBinDataByHandleN(hAttr, buf, c.bufSize));
        for (int i = nWritten; i < 80; ++i)
            ASSERT_EQ(0xEE, buf[i]) << "byte " << i;
    }
    EXPECT_EQ(-1, NORVIK_GetBinDataN(e, "fp15", nullptr, 100));
    EXPECT_EQ(0, NORVIK_GetBinDataLength(e, "text"));
}

TEST(NorvikApiTest, IteratesAttributesByHandle)
{
    CDoc doc;
    const int e = NORVIK_AddChildElement(doc.m_hRoot, "record");
    NORVIK_SetInt(e, "first", 1);
    NORVIK_SetString(e, "second", "12 Stück");
    unsigned char bytes[3] = { 0xAA, 0xBB, 0xCC };
    NORVIK_SetBinData(e, "third", 3, bytes, 1);
    const int h1 = NORVIK_GetFirstAttrHandle(e);
    const int h2 = NORVIK_GetNextAttrHandle(h1);
    const int h3 = NORVIK_GetNextAttrHandle(h2);
    EXPECT_EQ(0, NORVIK_GetNextAttrHandle(h3));
    EXPECT_STREQ("first", NORVIK_GetAttrNameByHandle(h1));
    EXPECT_EQ(1, NORVIK_GetIntByHandle(h1));
    EXPECT_EQ(0, NORVIK_GetIntByHandle(h2)) << "a text that only starts with a number is none";
    EXPECT_STREQ("12 Stück", NORVIK_GetStringByHandle(h2));
    EXPECT_EQ(3, NORVIK_GetBinDataLengthByHandle(h3));
    unsigned char out[3] = {};
    EXPECT_EQ(3, NORVIK_GetBinDataByHandle(h3, out));
    EXPECT_EQ(0xBB, out[1]);
    EXPECT_EQ(h1, NORVIK_GetFirstAttrHandle(e)) << "the same attribute keeps its handle";
    // Deleting the middle one: the others keep their handles and order.
    NORVIK_DeleteAttr(e, "second");
    EXPECT_STREQ("", NORVIK_GetAttrNameByHandle(h2));
    EXPECT_EQ(0, NORVIK_GetNextAttrHandle(h2));
    EXPECT_EQ(h3, NORVIK_GetNextAttrHandle(h1));
}

TEST(NorvikApiTest, RefusesTreesDeeperThanTheLimit)
{
    CDoc doc;
    int h = doc.m_hRoot;
    int nDepth = 1;
    while (int hChild = NORVIK_AddChildElement(h, "level")) {
        h = hChild;
        ++nDepth;
        ASSERT_LT(nDepth, 100000);
    }
    EXPECT_EQ(256, nDepth);
    EXPECT_EQ(1, NORVIK_SetIntByPath(doc.m_h, "a\\b", "n", 1)) << "shallow paths still work";
    // A copy of the whole chain below its own deepest element would pass the limit.
    const int hTop = NORVIK_FindFirstChild(doc.m_hRoot, "level");
    EXPECT_EQ(0, NORVIK_CloneElementTree(h, hTop));
    EXPECT_EQ(0, NORVIK_GetFirstChild(h));
    CDoc other;
    EXPECT_EQ(1, NORVIK_CloneElementTree(other.m_hRoot, hTop)) << "fits below a root";
}

TEST(NorvikApiTest, LargeDocumentCloseFreesEverything)
{
    const int nBefore = NORVIK_GetOpenDocCount();
    std::vector<int> handles;
    {
        CDoc doc;
        for (int i = 0; i < 20000; ++i) {
            const int e = NORVIK_AddChildElement(doc.m_hRoot, "row");
            NORVIK_SetDouble(e, "z", i * 0.5);
            if (i % 1000 == 0)
                handles.push_back(e);
        }
    }
    EXPECT_EQ(nBefore, NORVIK_GetOpenDocCount());
    for (int h : handles)
        EXPECT_STREQ("", NORVIK_GetElementName(h));
}

// The name is read after the first element of that name is freed unless the call copies it.
// A name this long lives in memory of its own, which is given back to the system when freed.
TEST(NorvikApiTest, DeletesAllByTheNameOfOneOfThem)
{
    CDoc doc;
    const std::string strLongName = "Ergebnis_" + std::string(1 << 20, 'x');
    const char* const kLongName = strLongName.c_str();
    const int first = NORVIK_AddChildElement(doc.m_hRoot, kLongName);
    NORVIK_AddChildElement(doc.m_hRoot, "other");
    NORVIK_AddChildElement(doc.m_hRoot, kLongName);
    NORVIK_AddChildElement(doc.m_hRoot, kLongName);
    EXPECT_EQ(3, NORVIK_DeleteAllElements(doc.m_hRoot, NORVIK_GetElementName(first)));
    EXPECT_EQ(0, NORVIK_FindFirstChild(doc.m_hRoot, kLongName));
    EXPECT_STREQ("other", NORVIK_GetElementName(NORVIK_GetFirstChild(doc.m_hRoot)));

    // The same for an attribute deleted by its own name, and a name made by the library.
    ASSERT_NE(0, NORVIK_SetString(doc.m_hRoot, kLongName, "1"));
    NORVIK_SetString(doc.m_hRoot, "rest", "2");
    EXPECT_EQ(1, NORVIK_DeleteAttr(doc.m_hRoot, NORVIK_GetAttrNameByHandle(NORVIK_GetFirstAttrHandle(doc.m_hRoot))));
    EXPECT_EQ("rest=2;", AttrNames(doc.m_hRoot));
    EXPECT_STREQ("_1_2", NORVIK_MakeValidElementName(NORVIK_MakeValidElementName("1 2")));
}

TEST(NorvikApiTest, FailingPathLeavesTheDocumentUnchanged)
{
    CDoc doc;
    const int input = NORVIK_AddChildElement(doc.m_hRoot, "input");
    NORVIK_SetInt(input, "n", 1);
    unsigned char before[16], after[16];
    ASSERT_EQ(1, NORVIK_GetFingerPrint(doc.m_hRoot, before));
    std::string tooDeep = "input";
    for (int i = 0; i < 300; ++i)
        tooDeep += "\\level";
    struct Case { const char* pszPath; const char* pszName; const char* why; };
    const Case kCases[] = {
        { "input\\neu\\zwei\\2nd", "n", "a level that is no name, after two that could be made" },
        { "neu\\a b", "n", "a blank in a level name" },
        { tooDeep.c_str(), "n", "deeper than a document may be" },
        { "input\\neu", "1st", "an attribute name that is no name" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(0, NORVIK_SetIntByPath(doc.m_h, c.pszPath, c.pszName, 5));
        ASSERT_EQ(1, NORVIK_GetFingerPrint(doc.m_hRoot, after));
        EXPECT_EQ(0, memcmp(before, after, sizeof before));
        EXPECT_EQ(0, NORVIK_FindFirstChild(input, "neu"));
        EXPECT_EQ(0, NORVIK_FindFirstChild(doc.m_hRoot, "neu"));
    }
}

// A handle of a deleted element must never address a later element, however many came after.
TEST(NorvikApiTest, StaleHandleStaysDeadAfterAMillionHandOuts)
{
    CDoc doc;
    const int stale = NORVIK_AddChildElement(doc.m_hRoot, "alt");
    NORVIK_SetString(stale, "v", "alt");
    const int staleAttr = NORVIK_GetFirstAttrHandle(stale);
    NORVIK_DeleteElement(stale);
    for (int i = 0; i < 1000000; ++i) {
        const int h = NORVIK_AddChildElement(doc.m_hRoot, "neu");
        ASSERT_NE(stale, h) << "after " << i << " hand-outs";
        NORVIK_SetString(h, "v", "neu");
        ASSERT_NE(staleAttr, NORVIK_GetFirstAttrHandle(h)) << "after " << i << " hand-outs";
        NORVIK_DeleteElement(h);
    }
    EXPECT_STREQ("", NORVIK_GetElementName(stale));
    EXPECT_STREQ("", NORVIK_GetStringByHandle(staleAttr));
}

// Opening and walking the attributes of one element take time in proportion to their number.
TEST(NorvikApiTest, ElementWithManyAttributesOpensInLinearTime)
{
    CTestFolder folder;
    const auto write = [&](int nCount) {
        std::string text = "<root><big";
        for (int i = 0; i < nCount; ++i)
            text += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
        text += "/></root>";
        const std::string name = "big" + std::to_string(nCount) + ".kvx";
        folder.WriteFile(name, text);
        return folder.Path(name);
    };
    const int kSmall = 25000;
    const int kLarge = 4 * kSmall;
    const std::string small = write(kSmall);
    const std::string large = write(kLarge);
    const auto openAndWalk = [&](int nCount) {
        const int h = NORVIK_OpenDoc((nCount == kSmall ? small : large).c_str());
        ASSERT_NE(0, h);
        const int big = NORVIK_GetFirstChild(NORVIK_GetRootElement(h));
        int n = 0;
        for (int a = NORVIK_GetFirstAttrHandle(big); a; a = NORVIK_GetNextAttrHandle(a))
            ASSERT_EQ(n++, NORVIK_GetIntByHandle(a));
        EXPECT_EQ(nCount, n);
        NORVIK_CloseDoc(h);
    };
    // Four times the attributes take about four times as long; quadratic work (a duplicate
    // check or a handle lookup that scans the element) takes sixteen times as long. Other work on
    // a busy machine can crowd the large document out of the caches once: then it is measured
    // again.
    double dRatio = ScalingRatio(openAndWalk, kSmall, kLarge);
    if (dRatio >= 8.0)
        dRatio = std::min(dRatio, ScalingRatio(openAndWalk, kSmall, kLarge));
    EXPECT_LT(dRatio, 8.0) << "open and walk";

    // Deleting attributes keeps every other handle on its attribute.
    const int h = NORVIK_OpenDoc(small.c_str());
    ASSERT_NE(0, h);
    const int big = NORVIK_GetFirstChild(NORVIK_GetRootElement(h));
    const int h5 = NORVIK_GetNextAttrHandle(NORVIK_GetNextAttrHandle(NORVIK_GetNextAttrHandle(
        NORVIK_GetNextAttrHandle(NORVIK_GetNextAttrHandle(NORVIK_GetFirstAttrHandle(big))))));
    EXPECT_STREQ("a5", NORVIK_GetAttrNameByHandle(h5));
    EXPECT_EQ(1, NORVIK_DeleteAttr(big, "a1"));
    EXPECT_EQ(1, NORVIK_DeleteAttr(big, "a3"));
    EXPECT_STREQ("a5", NORVIK_GetAttrNameByHandle(h5));
    EXPECT_STREQ("a6", NORVIK_GetAttrNameByHandle(NORVIK_GetNextAttrHandle(h5)));
    EXPECT_STREQ("a2", NORVIK_GetAttrNameByHandle(NORVIK_GetNextAttrHandle(NORVIK_GetFirstAttrHandle(big))));
    NORVIK_CloseDoc(h);
}

// Another program that opens a position again and again while it is saved again and again finds
// it every time, and whole: the old content or the new one, never a missing name or a mix.
TEST(NorvikApiTest, ASavedDocumentIsNeverMissingNorTornForAnotherProgram)
{
    CTestFolder folder;
    const std::string strUnix = UnixPathOf(folder.Path());
    ASSERT_FALSE(strUnix.empty());
    const int hDoc = NORVIK_CreateDoc(folder.Path("pos.kvx").c_str());
    const int hInput = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "input");
    // Two contents of several blocks each, of different lengths.
    const std::string kTexts[2] = { std::string(70000, 'a'), std::string(90000, 'b') };
    for (int i = 0; i < 2; ++i) {
        NORVIK_SetString(hInput, "text", kTexts[i].c_str());
        ASSERT_EQ(1, NORVIK_SaveDoc(hDoc));
        folder.WriteFile(i == 0 ? "a.ref" : "b.ref", CTestFolder::ReadFile(folder.Path("pos.kvx")));
    }

    // The reader, a Linux program: each try reads the file once, for its checksum and size,
    // which are those of one of the two contents; nothing read is a file not found.
    const int kReads = 150;
    char szScript[1024];
    std::snprintf(szScript, sizeof szScript,
                  "cd '%s' || exit 1; a=$(cksum <a.ref); b=$(cksum <b.ref); n=0; miss=0; torn=0; "
                  "while [ $n -lt %d ]; do c=$(cksum <pos.kvx 2>/dev/null); "
                  "case $c in '') miss=$((miss+1));; $a|$b) ;; *) torn=$((torn+1));; esac; n=$((n+1)); done; "
                  "echo $n $miss $torn >result.part && mv result.part result",
                  strUnix.c_str(), kReads);
    ASSERT_TRUE(StartLinuxProgram(std::string("Z:\\bin\\sh -c \"") + szScript + "\""));
    // Saved, one content after the other, until the reader has done all its reads.
    const DWORD dwStart = GetTickCount();
    int nSaves = 0;
    int nFailed = 0;
    while (GetFileAttributesA(folder.Path("result").c_str()) == INVALID_FILE_ATTRIBUTES &&
           GetTickCount() - dwStart < kHangGuardMs) {
        NORVIK_SetString(hInput, "text", kTexts[nSaves % 2].c_str());
        if (NORVIK_SaveDoc(hDoc) != 1)
            ++nFailed;
        ++nSaves;
    }
    NORVIK_CloseDoc(hDoc);
    int nRead = 0;
    int nMissing = -1;
    int nTorn = -1;
    ASSERT_EQ(3, std::sscanf(CTestFolder::ReadFile(folder.Path("result")).c_str(), "%d %d %d", &nRead, &nMissing, &nTorn))
        << "the reader did not end";
    EXPECT_EQ(kReads, nRead);
    EXPECT_EQ(0, nMissing) << "tries that found no file, of " << nRead << " during " << nSaves << " saves";
    EXPECT_EQ(0, nTorn) << "tries that found neither content, of " << nRead;
    EXPECT_EQ(0, nFailed) << "saves that failed, of " << nSaves;
    EXPECT_GT(nSaves, 10) << "the reads were made while the file was saved";
}

namespace {

// The reader below: its folder, handed down by the test that starts it.
const char kReaderFolderVariable[] = "TRX_NORVIK_READER_FOLDER";
// The two contents the position holds in turn: its "input" with a text of so many letters.
const std::string kSavedTexts[2] = { std::string(70000, 'a'), std::string(90000, 'b') };

}  // namespace

// Not a test of its own: another process of this program, started by the test below, opens the
// position "Ablage\pos.kvx" of the folder named as the suite's modules do, again and again
// until the file "stop" appears. It counts the opens that failed and the documents that hold
// neither content, and writes the counts to "result".
TEST(NorvikApiTest, DISABLED_ReadsThePositionUntilStopped)
{
    char szFolder[MAX_PATH] = "";
    ASSERT_NE(0u, GetEnvironmentVariableA(kReaderFolderVariable, szFolder, sizeof szFolder));
    const std::string strFolder = szFolder;
    const std::string strPosition = strFolder + "\\Ablage\\pos.kvx";
    int nOpens = 0;
    int nFailed = 0;
    int nTorn = 0;
    DWORD dwLastError = 0;
    while (GetFileAttributesA((strFolder + "\\stop").c_str()) == INVALID_FILE_ATTRIBUTES) {
        ++nOpens;
        SetLastError(0);
        const int hDoc = NORVIK_OpenDoc(strPosition.c_str());
        if (hDoc == 0) {
            ++nFailed;
            dwLastError = GetLastError();
        } else {
            const std::string strText =
                NORVIK_GetString(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "input"), "text");
            if (strText != kSavedTexts[0] && strText != kSavedTexts[1])
                ++nTorn;
            NORVIK_CloseDoc(hDoc);
        }
        if (nOpens == 1)
            CloseHandle(CreateFileA((strFolder + "\\reading").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr));
    }
    char szResult[128];
    std::snprintf(szResult, sizeof szResult, "%d %d %d %lu", nOpens, nFailed, nTorn, dwLastError);
    const HANDLE hResult = CreateFileA((strFolder + "\\result.part").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                       0, nullptr);
    DWORD nWritten = 0;
    WriteFile(hResult, szResult, static_cast<DWORD>(std::strlen(szResult)), &nWritten, nullptr);
    CloseHandle(hResult);
    MoveFileA((strFolder + "\\result.part").c_str(), (strFolder + "\\result").c_str());
}

// The same with the reader another module of the suite under Wine, which opens the position as
// the modules do (and so asks for its sharing): saved again and again, by NORVIK_SaveDoc and
// NORVIK_SaveDocAs in turn, for some seconds while the other process opens and reads it in a
// loop. No open fails and none finds a document of neither content, no save fails, and nothing
// is left beside the position.
TEST(NorvikApiTest, ASavedDocumentIsNeverMissingNorTornForAnotherModule)
{
    CTestFolder folder;
    folder.MakeFolder("Ablage");
    const std::string strPosition = folder.Path("Ablage\\pos.kvx");
    const int hDoc = NORVIK_CreateDoc(strPosition.c_str());
    const int hInput = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "input");
    NORVIK_SetString(hInput, "text", kSavedTexts[0].c_str());
    ASSERT_EQ(1, NORVIK_SaveDoc(hDoc));

    // The reader: this program again, running the one test above, its output in a file.
    const HANDLE hReader = StartOwnTestProcess("NorvikApiTest.DISABLED_ReadsThePositionUntilStopped",
                                               folder.Path("reader.log"), kReaderFolderVariable, folder.Path());
    ASSERT_NE(nullptr, hReader);
    EXPECT_TRUE(WaitUntil([&]() { return GetFileAttributesA(folder.Path("reading").c_str()) != INVALID_FILE_ATTRIBUTES; },
                          static_cast<int>(kHangGuardMs / 50)))
        << "the reader did not start: " << CTestFolder::ReadFile(folder.Path("reader.log"));

    // Saved, one content after the other, for some seconds of reading (a span for the reader to
    // meet many saves, not a measure of either).
    const DWORD kSavingMs = 5000;
    const DWORD dwStart = GetTickCount();
    int nSaves = 0;
    int nFailed = 0;
    DWORD dwSaveError = 0;
    while (GetTickCount() - dwStart < kSavingMs) {
        NORVIK_SetString(hInput, "text", kSavedTexts[(nSaves + 1) % 2].c_str());
        const int nSaved = nSaves % 2 == 0 ? NORVIK_SaveDoc(hDoc) : NORVIK_SaveDocAs(hDoc, strPosition.c_str());
        if (nSaved != 1) {
            ++nFailed;
            dwSaveError = NORVIK_GetSaveError();
        }
        ++nSaves;
    }
    NORVIK_CloseDoc(hDoc);
    folder.WriteFile("stop", "");
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(hReader, kHangGuardMs));
    CloseHandle(hReader);

    int nOpens = 0;
    int nFailedOpens = -1;
    int nTorn = -1;
    unsigned long dwOpenError = 0;
    ASSERT_EQ(4, std::sscanf(CTestFolder::ReadFile(folder.Path("result")).c_str(), "%d %d %d %lu", &nOpens,
                             &nFailedOpens, &nTorn, &dwOpenError))
        << "the reader did not end: " << CTestFolder::ReadFile(folder.Path("reader.log"));
    EXPECT_EQ(0, nFailedOpens) << "opens that failed, of " << nOpens << " during " << nSaves
                               << " saves (the last with error " << dwOpenError << ")";
    EXPECT_EQ(0, nTorn) << "opens that found neither content, of " << nOpens;
    EXPECT_EQ(0, nFailed) << "saves that failed, of " << nSaves << " (the last with error " << dwSaveError << ")";
    EXPECT_GT(nSaves, 20) << "the position was saved while it was read";
    EXPECT_GT(nOpens, 20) << "the position was read while it was saved";
    EXPECT_EQ(std::vector<std::string>{ "pos.kvx" }, CTestFolder::NamesIn(folder.Path("Ablage")))
        << "nothing left beside the position";
    const std::string strSaved = CTestFolder::ReadFile(strPosition);
    EXPECT_NE(std::string::npos, strSaved.find(kSavedTexts[nSaves % 2])) << "the last save's content";
}
