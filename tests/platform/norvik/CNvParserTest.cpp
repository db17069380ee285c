/*
 * Tests CNvParser::Parse against well-formedness rules, encoding handling and size limits by
 * inspecting the CNvElement tree it returns. ParseText wraps each result in a unique_ptr whose
 * deleter calls CNvElement::DeleteTree, so each test frees the whole tree, and a null result means
 * the document was refused. Table-driven cases, a truncation sweep and a seeded mutation loop
 * cover refusal. The remaining tests check names, attribute order, decoded values, and the depth,
 * element-count and duplicate-attribute rules.
 */
#include "CNvParser.h"

#include "CNvElement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct TreeDeleter
{
    // Releases a parsed tree through DeleteTree rather than plain delete.
    void operator()(CNvElement* p) const { CNvElement::DeleteTree(p); }
};
using Tree = std::unique_ptr<CNvElement, TreeDeleter>;

Tree ParseText(const std::string& text)
{
    return Tree(CNvParser::Parse(text.data(), text.size()));
}

std::string Attr(const CNvElement* p, const char* pszName)
{
    // A negative index means the attribute is absent. "<missing>" then shows up in the failed
    // comparison instead of m_attrs being indexed out of range.
    const int i = p->FindAttr(pszName);
    return i >= 0 ? p->m_attrs[i].strValue : "<missing>";
}

} // namespace

TEST(CNvParserTest, AcceptsOrRejectsTable)
{
    struct Case { const char* text; bool ok; const char* why; };
    const Case kCases[] = {
        { "<root/>", true, "smallest document" },
        { "<?xml version=\"1.0\"?><root/>", true, "declaration" },
        { "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<root a=\"1\"></root>\r\n", true, "full" },
        { "<!-- c --><root><!-- c --><a/><?pi x?><![CDATA[<x>]]>text &amp; more</root><!-- end -->", true, "misc" },
        { "<!DOCTYPE root SYSTEM \"x.dtd\"><root/>", true, "plain document type" },
        { "<root a='1' b = \"2\" />", true, "quotes and blanks" },
        { "", false, "empty file" },
        { "   ", false, "blanks only" },
        { "<root>", false, "not closed" },
        { "<root><a></root>", false, "crossed tags" },
        { "<root></Root>", false, "end tag of another name" },
        { "<root/><second/>", false, "two roots" },
        { "<root/>text", false, "text after the root" },
        { "text<root/>", false, "text before the root" },
        { "<root a=\"1\" a=\"2\"/>", false, "attribute twice" },
        { "<root a=1/>", false, "unquoted value" },
        { "<root a=\"1\"b=\"2\"/>", false, "no blank between attributes" },
        { "<root a=\"x<y\"/>", false, "< in a value" },
        { "<root a=\"&unknown;\"/>", false, "unknown entity" },
        { "<root a=\"&amp\"/>", false, "reference without ;" },
        { "<root a=\"&#0;\"/>", false, "character 0" },
        { "<root a=\"&#x110000;\"/>", false, "past Unicode" },
        { "<root>&bogus;</root>", false, "unknown entity in text" },
        { "<1root/>", false, "name starting with a digit" },
        { "<root a=\"\x01\"/>", false, "control character" },
        { "<!DOCTYPE root [<!ENTITY x \"y\">]><root/>", false, "internal subset" },
        { "<?xml version=\"1.0\" encoding=\"EBCDIC-US\"?><root/>", false, "unknown encoding" },
        { "<?xml version=\"1.0\" encoding=\"UTF-16\"?><root/>", false, "UTF-16 named, bytes are not" },
        { "<root a=\"\xC3\"/>", false, "broken UTF-8" },
        { "<root><!-- open </root>", false, "comment not closed" },
        { "<root", false, "cut in the tag" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // Only acceptance is checked here, and on failure the document text is printed next to the
        // case's reason.
        EXPECT_EQ(c.ok, ParseText(c.text) != nullptr) << c.text;
    }
}

TEST(CNvParserTest, TruncatedFileFailsAtEveryLength)
{
    // The text ends right after the root's end tag, with no trailing line end, so every shorter
    // prefix lacks part of the document and must be refused.
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<root a=\"1\">\r\n\t<input b=\"x&amp;y\">\r\n"
        "\t\t<c d=\"\xC3\xA4\"/>\r\n\t</input>\r\n</root>";
    // n runs from 0, the empty input, to one byte short of the full text. Only the whole text is
    // accepted.
    for (size_t n = 0; n < text.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(nullptr, ParseText(text.substr(0, n)));
    }
    EXPECT_NE(nullptr, ParseText(text));
}

TEST(CNvParserTest, KeepsStructureAndAttributeOrder)
{
    // The attributes are listed out of alphabetical order to show that the parser keeps them as
    // written.
    const Tree root = ParseText("<root z=\"1\" a=\"2\" m=\"3\"><x/><y k=\"v\"><z/></y><x/></root>");
    ASSERT_NE(nullptr, root);
    EXPECT_EQ("root", root->m_strName);
    ASSERT_EQ(3u, root->m_attrs.size());
    EXPECT_EQ("z", root->m_attrs[0].strName);
    EXPECT_EQ("a", root->m_attrs[1].strName);
    EXPECT_EQ("m", root->m_attrs[2].strName);
    std::string names;
    // NextInTree, bounded by the root, walks depth-first in document order and returns null after
    // the last descendant, which gives root,x,y,z,x.
    for (const CNvElement* p = root.get(); p; p = p->NextInTree(root.get()))
        names += p->m_strName + ",";
    EXPECT_EQ("root,x,y,z,x,", names);
}

TEST(CNvParserTest, DecodesValues)
{
    struct Case { const char* value; const char* expected; const char* why; };
    // Values come out as the library's single-byte text. Entities and references become their
    // characters, and a character missing from 1252 becomes '?'. Each literal tab, line feed,
    // carriage return or CR LF pair becomes one blank, while referenced blanks are kept.
    const Case kCases[] = {
        { "a&lt;b&gt;c&amp;d&quot;e&apos;f", "a<b>c&d\"e'f", "named entities" },
        { "&#65;&#x42;&#x20AC;", "AB€", "character references" },
        { "&#945;", "?", "no such character in 1252" },
        { "a\tb\nc\r\nd\re", "a b c d e", "blanks and line ends become one blank each" },
        { "&#9;&#10;&#13;", "\t\n\r", "referenced blanks stay" },
        { "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\x9F \xE2\x82\xAC", "äöüß €", "UTF-8 umlauts and euro" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const Tree root = ParseText(std::string("<root v=\"") + c.value + "\"/>");
        ASSERT_NE(nullptr, root);
        EXPECT_EQ(c.expected, Attr(root.get(), "v"));
    }
}

TEST(CNvParserTest, ReadsDeclaredEncodings)
{
    struct Case { const char* encoding; const char* bytes; };
    const Case kCases[] = {
        { "windows-1252", "Gr\xF6\xDF" "e \x80" },
        { "ISO-8859-1", "Gr\xF6\xDF" "e \x80" },
        { "UTF-8", "Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.encoding);
        // The same document is built for each encoding, with a non-ASCII attribute name and value.
        // All three encodings must yield the same decoded name and value.
        const std::string text = std::string("<?xml version=\"1.0\" encoding=\"") + c.encoding
            + "\"?><root Gr\xF6\xDF" "e=\"x\" v=\"" + c.bytes + "\"/>";
        // The name above is in 1252; for UTF-8 write it in UTF-8.
        std::string fixed = text;
        if (std::string(c.encoding) == "UTF-8")
            fixed.replace(fixed.find("Gr\xF6\xDF"), 4, "Gr\xC3\xB6\xC3\x9F");
        const Tree root = ParseText(fixed);
        ASSERT_NE(nullptr, root);
        EXPECT_EQ("Größe €", Attr(root.get(), "v"));
        EXPECT_EQ("x", Attr(root.get(), "Größe"));
    }
}

TEST(CNvParserTest, ReadsUtf16WithByteOrderMark)
{
    const std::string ascii = "<root v=\"\xE4\"/>";
    // Little-endian UTF-16 is built by appending a zero high byte to each byte, which gives the
    // code point of the same value after the FF FE byte-order mark.
    std::string le = "\xFF\xFE";
    for (char c : ascii) {
        le += c;
        le += '\0';
    }
    const Tree root = ParseText(le);
    ASSERT_NE(nullptr, root);
    EXPECT_EQ("ä", Attr(root.get(), "v"));
    // Dropping the last byte leaves half a code unit, which must be refused.
    EXPECT_EQ(nullptr, ParseText(le.substr(0, le.size() - 1))) << "odd byte count";
}

TEST(CNvParserTest, RefusesTooDeepTrees)
{
    std::string ok, deep;
    // Exactly kMaxDepth nested levels are accepted, while 100000 levels must be refused.
    for (int i = 0; i < CNvParser::kMaxDepth; ++i)
        ok += "<a>";
    for (int i = 0; i < CNvParser::kMaxDepth; ++i)
        ok += "</a>";
    EXPECT_NE(nullptr, ParseText(ok));
    for (int i = 0; i < 100000; ++i)
        deep += "<a>";
    for (int i = 0; i < 100000; ++i)
        deep += "</a>";
    EXPECT_EQ(nullptr, ParseText(deep));
}

TEST(CNvParserTest, ReadsHugeAttributeValue)
{
    // 20 MiB of 'x' (20,971,520 bytes) must come back at full length. The same value without its
    // closing quote and tag must be refused.
    const std::string big(20 * 1024 * 1024, 'x');
    const Tree root = ParseText("<root v=\"" + big + "\"/>");
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(big.size(), root->m_attrs[0].strValue.size());
    EXPECT_EQ(nullptr, ParseText("<root v=\"" + big));
}

TEST(CNvParserTest, MutatedFilesNeverCrash)
{
    const std::string valid =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<root progname=\"PelkQ\" v=\"1.5\">\r\n"
        "\t<input a=\"x&amp;y&#228;\" b='\xC3\xA4'>\r\n\t\t<!-- c --><c d=\"Zm9v\"/>\r\n\t</input>\r\n"
        "\t<![CDATA[ ]]><?pi x?>\r\n</root>\r\n";
    const char kBytes[] = "<>/=\"'&;#x!?-[]\xC3\xA4\x80\x01 a";
    unsigned seed = 12345;
    // A linear congruential generator with a fixed seed. The shift and mask keep 15 bits (0 to
    // 32767), so the same 5000 mutations run every time.
    auto next = [&seed] { seed = seed * 1103515245u + 12345u; return (seed >> 16) & 0x7FFF; };
    int nAccepted = 0;
    for (int i = 0; i < 5000; ++i) {
        std::string text = valid;
        // Each round applies 1 to 4 edits: replace a byte, erase 1 to 8 bytes, or insert a byte,
        // with the bytes drawn from kBytes.
        const int nEdits = 1 + next() % 4;
        for (int k = 0; k < nEdits; ++k) {
            const size_t pos = next() % text.size();
            switch (next() % 3) {
            // sizeof(kBytes) - 1 leaves out the string's terminating zero.
            case 0: text[pos] = kBytes[next() % (sizeof(kBytes) - 1)]; break;
            case 1: text.erase(pos, 1 + next() % 8); break;
            default: text.insert(pos, 1, kBytes[next() % (sizeof(kBytes) - 1)]); break;
            }
            // An erase can empty the text, and "<" keeps text.size() non-zero for the next modulo.
            if (text.empty())
                text = "<";
        }
        const Tree root = ParseText(text);
        if (root)
            ++nAccepted;
    }
    // With the fixed seed, at least one mutation stays acceptable and at least one is refused. The
    // main point is that no input crashes the parser.
    EXPECT_GT(nAccepted, 0) << "some edits keep the file well-formed";
    EXPECT_LT(nAccepted, 5000);
}

// Handles for elements are a process-wide resource: a document above the budget is refused
// as a whole instead of using them up for every other document.
TEST(CNvParserTest, RefusesDocumentsAboveTheElementBudget)
{
    EXPECT_GE(CNvParser::kMaxElements, 100000) << "room for any position";
    const int kBudget = 1000;
    // The root plus 999 a elements makes exactly 1000 elements, and the comments inside do not
    // count toward the budget. The second tail adds a b element, 1001 in all.
    std::string text = "<root>";
    for (int i = 1; i < kBudget; ++i)
        text += "<a><!-- --></a>";
    for (const std::string& tail : { std::string("</root>"), std::string("<b/></root>") }) {
        const std::string doc = text + tail;
        // "</root>" has 7 characters, so this picks out the first tail.
        const bool bFits = tail.size() == 7;
        SCOPED_TRACE(bFits ? "exactly the budget" : "one more");
        // The third argument sets the element budget for this parse.
        Tree root(CNvParser::Parse(doc.data(), doc.size(), kBudget));
        EXPECT_EQ(bFits, root != nullptr);
    }
}

TEST(CNvParserTest, FindsTheSameAttributeTwiceAmongMany)
{
    std::string attrs;
    // 5000 attributes named a0 to a4999, with empty values. Repeating a4711 at the end, or a4999
    // at the start, must be found as a duplicate among them, whether the element is self-closed or
    // has an end tag.
    for (int i = 0; i < 5000; ++i)
        attrs += " a" + std::to_string(i) + "=\"\"";
    EXPECT_NE(nullptr, ParseText("<root" + attrs + "/>"));
    EXPECT_EQ(nullptr, ParseText("<root" + attrs + " a4711=\"x\"/>"));
    EXPECT_EQ(nullptr, ParseText("<root a4999=\"x\"" + attrs + "></root>"));
}
