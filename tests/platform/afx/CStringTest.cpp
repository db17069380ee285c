/*
 * Tests the single-byte string class: printf-style formatting as the Windows run time renders it,
 * case mapping and comparison in code page 1252, clamping of extraction and edits at the ends,
 * tokenizing, replacing, trimming, the raw buffer protocol, copy independence and string-table
 * loading. Most tests are tables whose label tags each row through SCOPED_TRACE, so a failure
 * names its case.
 */
#include "CString.h"

#include <math.h>
#include <string.h>

#include <gtest/gtest.h>

#include "CInvalidArgException.h"
#include "CMemoryException.h"

namespace {

// String-table entries of the test program (CStringTest.rc).
const UINT kIdsPlain = 31232;
const UINT kIdsUmlauts = 31233;
// No entry exists under this id, so loading it must fail.
const UINT kIdsMissing = 31240;

TEST(CStringTest, FormatFollowsWindowsRunTime)
{
    struct Case { CString text; const char* expected; const char* why; };
    CString s;
    const char* volatile pszNull = NULL;   // a literal NULL is refused at compile time
    // Each row calls Format on the shared s and copies the result through the comma operator, so
    // every row keeps its own text. The %.2lf row shows rounding from the stored binary double:
    // 2.675 is held just below its decimal value and gives 2.67.
    const Case kCases[] = {
        { (s.Format("%ld|%ld", 2147483647L, -2147483647L - 1), s), "2147483647|-2147483648", "%ld is 32-bit" },
        { (s.Format("%lu|%lx", 4294967295UL, 0xFFFFFFFFUL), s), "4294967295|ffffffff", "%lu, %lx 32-bit" },
        { (s.Format("%I64d|%lld", -9223372036854775807LL - 1, 9223372036854775807LL), s),
          "-9223372036854775808|9223372036854775807", "%I64d and %lld are 64-bit" },
        { (s.Format("%lg|%lg|%lg|%lg", 1e-7, 123456789.0, 0.5, 1e20), s), "1e-07|1.23457e+08|0.5|1e+20",
          "%lg: six digits, two-digit exponents" },
        { (s.Format("%lg", 1234567.0), s), "1.23457e+06", "%lg rounds to six significant digits" },
        { (s.Format("%.2lf|%.2lf", 2.675, 1.005), s), "2.67|1.00", "rounded from the binary value" },
        { (s.Format("%16.16le", 0.1), s), "1.0000000000000001e-01", "17 significant digits" },
        { (s.Format("%le", 12345.678), s), "1.234568e+04", "%le" },
        { (s.Format("%lg|%lf", INFINITY, -INFINITY), s), "inf|-inf", "infinities" },
        { (s.Format("%s", pszNull), s), "(null)", "%s of NULL" },
        { (s.Format("%.*lf", 3, 3.14159), s), "3.142", "precision from the arguments" },
        { (s.Format("[%-18s]", "links"), s), "[links             ]", "%-18s" },
        { (s.Format("[%9s]", "rechts"), s), "[   rechts]", "%9s" },
        { (s.Format("%02d:%02d", 5, 12), s), "05:12", "%02d" },
        { (s.Format("100%%"), s), "100%", "%%" },
        { (s.Format("%c%c", 0xE4, 'b'), s), "äb", "%c with a byte of code page 1252" },
        { (s.Format("%.3lf m", 2.0), s), "2.000 m", "display format with a unit" },
        { (s.Format("%s wird überschrieben mit %.2lf", "L", 6.0), s), "L wird überschrieben mit 6.00",
          "umlauts in the format" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_STREQ(c.expected, c.text);
    }
}

TEST(CStringTest, FormatMayUseItselfAsArgument)
{
    CString s("abc");
    // Both arguments point into s's own buffer; the expected text shows they are read intact
    // before the new text replaces it.
    s.Format("<%s|%s>", s.GetString(), s.GetString());
    EXPECT_STREQ("<abc|abc>", s);
    s.AppendFormat("%d", 7);
    EXPECT_STREQ("<abc|abc>7", s);
}

TEST(CStringTest, FormatOfLongTexts)
{
    CString strLong('x', 5000);
    CString s;
    // '[' sits at index 0, the x run at 1 to 5000 and ']' at 5001.
    s.Format("[%s]", strLong.GetString());
    EXPECT_EQ(5002, s.GetLength());
    EXPECT_EQ('x', s[4999]);
    EXPECT_EQ(']', s[5001]);
}

TEST(CStringTest, CaseMappingOfCodePage1252)
{
    CString s("Grüße aus Köln, Ärger über Öl");
    // Each mapping works on a copy so both start from the original; the umlaut letters are mapped
    // while ß stays unchanged.
    EXPECT_STREQ("GRÜßE AUS KÖLN, ÄRGER ÜBER ÖL", CString(s).MakeUpper());
    EXPECT_STREQ("grüße aus köln, ärger über öl", CString(s).MakeLower());
    CString strUpper("ÄÖÜ");
    EXPECT_STREQ("äöü", strUpper.MakeLower());
    EXPECT_STREQ("ÄÖÜ", strUpper.MakeUpper());
    CString strSharp("ß");
    EXPECT_STREQ("ß", strSharp.MakeUpper()) << "ß has no single-byte capital";
    CString strSigns("×÷1_");
    EXPECT_STREQ("×÷1_", strSigns.MakeUpper()) << "signs are no letters";
    EXPECT_STREQ("×÷1_", strSigns.MakeLower());
}

TEST(CStringTest, ComparesUnsignedBytes)
{
    struct Case { const char* a; const char* b; int compare; int noCase; };
    // Expected results are only -1, 0 or 1. Compare orders by unsigned byte, so "B" (0x42)
    // precedes "a" (0x61); CompareNoCase folds ASCII letters to lower case, so "_" (0x5F) follows
    // "A" in Compare but precedes it in CompareNoCase.
    const Case kCases[] = {
        { "A", "B", -1, -1 },
        { "B", "a", -1, 1 },
        { "a", "Ä", -1, -1 },        // 0xC4 is above every ASCII byte
        { "abc", "ABC", 1, 0 },
        { "_", "a", -1, -1 },        // folding to lower case keeps "_" before letters
        { "_", "A", 1, -1 },
        { "ab", "abc", -1, -1 },
        { "", "", 0, 0 },
        { "Ä", "ä", -1, -1 },        // only ASCII letters are folded
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(CString(c.a) + " / " + c.b);
        CString s(c.a);
        EXPECT_EQ(c.compare, s.Compare(c.b));
        EXPECT_EQ(c.noCase, s.CompareNoCase(c.b));
        // The operators must agree with Compare in both argument orders.
        EXPECT_EQ(c.compare < 0, s < c.b);
        EXPECT_EQ(c.compare == 0, s == c.b);
        EXPECT_EQ(c.compare > 0, c.b < s);
    }
}

TEST(CStringTest, ExtractionClamps)
{
    const CString s("Hallo");
    struct Case { CString got; const char* expected; const char* why; };
    // Negative starts count as 0 and counts are clamped to what remains: Mid(-2, 3) starts at 0
    // and takes "Hal", and Mid(2, 0x7FFFFFFF) gives "llo" though start plus count passes the int
    // limit. The span functions take the leading run: "Hall" stops at 'o', "Ha" stops at the first
    // 'l'.
    const Case kCases[] = {
        { s.Left(2), "Ha", "Left" },
        { s.Left(-1), "", "Left negative" },
        { s.Left(99), "Hallo", "Left beyond the end" },
        { s.Right(3), "llo", "Right" },
        { s.Right(-5), "", "Right negative" },
        { s.Right(6), "Hallo", "Right beyond the end" },
        { s.Mid(1), "allo", "Mid" },
        { s.Mid(-3), "Hallo", "Mid negative first" },
        { s.Mid(5), "", "Mid at the end" },
        { s.Mid(9), "", "Mid beyond the end" },
        { s.Mid(1, 2), "al", "Mid with count" },
        { s.Mid(1, -2), "", "Mid negative count" },
        { s.Mid(3, 100), "lo", "Mid count clamped" },
        { s.Mid(-2, 3), "Hal", "Mid negative first with count" },
        { s.Mid(2, 0x7FFFFFFF), "llo", "Mid count near the int limit" },
        { s.SpanIncluding("aHl"), "Hall", "SpanIncluding" },
        { s.SpanExcluding("lo"), "Ha", "SpanExcluding" },
        { s.SpanIncluding(""), "", "SpanIncluding of an empty set" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_STREQ(c.expected, c.got);
    }
}

TEST(CStringTest, FindEdgeCases)
{
    const CString s("a.b.c");
    struct Case { int got; int expected; const char* why; };
    // A negative start answers -1 rather than searching from 0, while an empty text is found at
    // any valid start, the end included: Find("", 5) gives 5.
    const Case kCases[] = {
        { s.Find('.'), 1, "first" },
        { s.Find('.', 2), 3, "from a start" },
        { s.Find('.', 4), -1, "none after the start" },
        { s.Find('.', 5), -1, "start at the end" },
        { s.Find('.', 99), -1, "start beyond the end" },
        { s.Find('.', -1), -1, "negative start" },
        { s.Find("b.c"), 2, "text" },
        { s.Find("c", 5), -1, "text, start at the end" },
        { s.Find("", 5), 5, "empty text at the end" },
        { s.Find("x"), -1, "missing text" },
        { s.Find("a.b.c.d"), -1, "text longer than the string" },
        { s.ReverseFind('.'), 3, "last" },
        { s.ReverseFind('x'), -1, "last, missing" },
        { CString().Find('a'), -1, "empty string" },
        { CString().Find(""), 0, "empty in empty" },
        { s.FindOneOf("cb"), 2, "one of" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.expected, c.got);
    }
}

TEST(CStringTest, TokenizeSkipsEmptyTokensAndEnds)
{
    struct Case { const char* text; const char* delimiters; const char* tokens; };
    // Empty tokens before, between and after delimiters are skipped; an empty delimiter set
    // returns the whole text as one token.
    const Case kCases[] = {
        { "a,b;c", ",;", "a|b|c|" },
        { ",,a,,b,,", ",", "a|b|" },
        { "", ",", "" },
        { ",,,", ",", "" },
        { "abc", ",", "abc|" },
        { "abc", "", "abc|" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(CString(c.text) + " / " + c.delimiters);
        CString s(c.text);
        CString strJoined;
        int nPos = 0;
        // nGuard caps the loop at 20 calls so a tokenizer that never ends fails the test instead
        // of hanging.
        for (int nGuard = 0; nGuard < 20; ++nGuard) {
            CString strToken = s.Tokenize(c.delimiters, nPos);
            // The end is signalled by nPos turning -1 together with an empty token; each earlier
            // token is joined with a '|' after it.
            if (nPos == -1) {
                EXPECT_TRUE(strToken.IsEmpty());
                break;
            }
            strJoined += strToken + "|";
        }
        EXPECT_EQ(-1, nPos);
        EXPECT_STREQ(c.tokens, strJoined);
    }
    int nPos = -1;
    EXPECT_STREQ("", CString("a").Tokenize(",", nPos)) << "an ended tokenizer stays ended";
    EXPECT_EQ(-1, nPos);
}

TEST(CStringTest, ReplaceInOnePass)
{
    struct Case { const char* text; const char* oldText; const char* newText; int count; const char* result; };
    // Replace scans once from left to right and counts non-overlapping matches; in the
    // last-but-one row the inserted "abab" is not scanned again, so the count stays 1.
    const Case kCases[] = {
        { "a.kvx b.kvx", ".kvx", ".xml", 2, "a.xml b.xml" },
        { "aaaa", "aa", "a", 2, "aa" },            // replaced text is not searched again
        { "aaa", "aa", "b", 1, "ba" },             // left to right, non-overlapping
        { "abc", "", "x", 0, "abc" },              // empty old text does nothing
        { "abcabc", "b", "", 2, "acac" },          // new text may be empty
        { "abc", "x", "y", 0, "abc" },
        { "ab", "ab", "abab", 1, "abab" },
        { "", "a", "b", 0, "" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        CString s(c.text);
        EXPECT_EQ(c.count, s.Replace(c.oldText, c.newText));
        EXPECT_STREQ(c.result, s);
    }
    CString s("a-b-c");
    EXPECT_EQ(2, s.Replace('-', '+'));
    EXPECT_STREQ("a+b+c", s);
}

TEST(CStringTest, EditingAnswersLengthsAndCounts)
{
    CString s("abc");
    // Insert and Delete answer the new length, and out-of-range indexes are clamped to the string.
    EXPECT_EQ(4, s.Insert(1, 'X'));
    EXPECT_STREQ("aXbc", s);
    EXPECT_EQ(6, s.Insert(99, "yz")) << "beyond the end appends";
    EXPECT_STREQ("aXbcyz", s);
    EXPECT_EQ(7, s.Insert(-4, "_")) << "negative inserts at the start";
    EXPECT_STREQ("_aXbcyz", s);
    // Removes "Xb" from "_aXbcyz", leaving "_acyz".
    EXPECT_EQ(5, s.Delete(2, 2));
    EXPECT_STREQ("_acyz", s);
    EXPECT_EQ(3, s.Delete(3, 100)) << "count clamped";
    EXPECT_STREQ("_ac", s);
    EXPECT_EQ(3, s.Delete(5)) << "beyond the end deletes nothing";
    EXPECT_EQ(3, s.Delete(0, 0));
    CString t("a b  c ");
    EXPECT_EQ(4, t.Remove(' '));
    EXPECT_STREQ("abc", t);
}

TEST(CStringTest, TrimsBlanksOrGivenCharacters)
{
    // Without arguments blank, tab, CR, LF, vertical tab and form feed are all trimmed; with a
    // character or set only those are.
    CString s(" \t\r\n\v\fText \t\r\n");
    EXPECT_STREQ("Text", CString(s).Trim());
    EXPECT_STREQ("Text \t\r\n", CString(s).TrimLeft());
    EXPECT_STREQ(" \t\r\n\v\fText", CString(s).TrimRight());
    EXPECT_STREQ("  x", CString("00  x").TrimLeft('0'));
    EXPECT_STREQ("x  ", CString("x  00").TrimRight('0'));
    EXPECT_STREQ(" x ", CString("-- x --").Trim('-'));
    EXPECT_STREQ("x", CString("-+x+-").Trim("+-"));
    EXPECT_STREQ("", CString("   ").Trim());
}

TEST(CStringTest, BadIndexRaisesInvalidArgument)
{
    CString s("ab");
    EXPECT_EQ('b', s[1]);
    // Index 2 equals the length and is rejected like the negative and far indexes.
    for (int nIndex : { -1, 2, 100 }) {
        SCOPED_TRACE(nIndex);
        CInvalidArgException* pCaught = NULL;
        try {
            s.GetAt(nIndex);
        } catch (CInvalidArgException* e) {
            pCaught = e;
        }
        ASSERT_NE(nullptr, pCaught);
        // Exceptions are caught by pointer and freed with Delete.
        pCaught->Delete();
        pCaught = NULL;
        try {
            s.SetAt(nIndex, 'x');
        } catch (CInvalidArgException* e) {
            pCaught = e;
        }
        ASSERT_NE(nullptr, pCaught);
        pCaught->Delete();
    }
    // The failed SetAt calls left the string unchanged.
    EXPECT_STREQ("ab", s);
}

TEST(CStringTest, BufferKeepsTextAndReleaseFindsTheEnd)
{
    CString s("Pfad");
    char* p = s.GetBuffer(260);
    EXPECT_STREQ("Pfad", p);
    strcpy(p, "C:\\Daten\\Datei.kvx");
    // Without a length ReleaseBuffer measures up to the first zero byte.
    s.ReleaseBuffer();
    EXPECT_EQ(18, s.GetLength());
    EXPECT_STREQ("C:\\Daten\\Datei.kvx", s);

    p = s.GetBuffer(2048);
    memset(p, 'y', 2048);   // the whole room, no terminator of its own
    // With no terminator in the 2048 bytes the length still stops at 2048.
    s.ReleaseBuffer();
    EXPECT_EQ(2048, s.GetLength());

    p = s.GetBufferSetLength(3);
    p[0] = 'a';
    p[1] = '\0';
    p[2] = 'c';
    s.ReleaseBuffer(3);
    EXPECT_EQ(3, s.GetLength()) << "an explicit length keeps zero bytes";
    // Measuring again stops at the zero byte after 'a'.
    s.ReleaseBuffer(-1);
    EXPECT_EQ(1, s.GetLength());

    CString strEmpty;
    strEmpty.GetBuffer(0);
    strEmpty.ReleaseBuffer();
    EXPECT_TRUE(strEmpty.IsEmpty());
}

TEST(CStringTest, CopiesAreIndependent)
{
    CString a("eins");
    CString b(a);
    b.SetAt(0, 'E');
    EXPECT_STREQ("eins", a);
    EXPECT_STREQ("Eins", b);
    // Self-assignment, self-append and assigning a.Mid(4) back to a must not lose the source text.
    a = a;
    EXPECT_STREQ("eins", a);
    a += a;
    EXPECT_STREQ("einseins", a);
    a = a.Mid(4);
    EXPECT_STREQ("eins", a);
    EXPECT_STREQ("x-eins-y", 'x' + ("-" + a + "-") + 'y');
    EXPECT_STREQ("---", CString('-', 3));
    // A null pointer gives an empty string, while the length form keeps the embedded zero byte.
    EXPECT_STREQ("", CString(static_cast<const char*>(NULL)));
    EXPECT_EQ(3, CString("a\0b", 3).GetLength());
}

TEST(CStringTest, LoadsStringsOfTheResourceModule)
{
    // Seeded with "alt" so the failed load shows it empties the string.
    CString s("alt");
    EXPECT_TRUE(s.LoadString(kIdsPlain));
    EXPECT_STREQ("Statik-Programm", s);
    EXPECT_TRUE(s.LoadString(kIdsUmlauts));
    EXPECT_STREQ("Größe über Maß", s) << "read back as Windows-1252";
    EXPECT_FALSE(s.LoadString(kIdsMissing));
    EXPECT_TRUE(s.IsEmpty());
    // A pointer made by MAKEINTRESOURCEA is read as a string-table id; a missing id gives an empty
    // string.
    EXPECT_STREQ("Statik-Programm", CString(MAKEINTRESOURCEA(kIdsPlain))) << "an id in place of a text";
    EXPECT_STREQ("", CString(MAKEINTRESOURCEA(kIdsMissing)));
}

}
