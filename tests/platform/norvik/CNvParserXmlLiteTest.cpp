// The library's own parser against Windows' XML reader (xmllite): both read the same corpus of
// documents, and where both accept one they must find the same elements and attributes.
#include "CNvParser.h"

#include "CNvCodepage.h"
#include "CNvElement.h"

#include <windows.h>
#include <objbase.h>
#include <shlwapi.h>
#include <xmllite.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Signatures of CreateXmlReader and CreateXmlWriter, which are looked up at run time from
// xmllite.dll rather than linked.
typedef HRESULT (WINAPI *CreateXmlReaderFn)(REFIID, void**, IMalloc*);
typedef HRESULT (WINAPI *CreateXmlWriterFn)(REFIID, void**, IMalloc*);

FARPROC XmlLiteProc(const char* pszName)
{
    // The DLL is loaded once per process on first use and kept. When it is missing, every lookup
    // returns null.
    static HMODULE hXml = LoadLibraryA("xmllite.dll");
    return hXml ? GetProcAddress(hXml, pszName) : nullptr;
}

// Unicode text to the library's 1252, as the library converts: characters 1252 lacks become
// cMissing.
std::string To1252(const WCHAR* psz, UINT nLength, char cMissing)
{
    std::string out;
    for (UINT i = 0; i < nLength; ++i) {
        unsigned cp = psz[i];
        // A high surrogate followed by another unit is combined into one code point. For example,
        // 0xD83D then 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A high surrogate at
        // the end is passed on alone.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < nLength) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (psz[i + 1] - 0xDC00);
            ++i;
        }
        // FromUnicode gives a negative result for code points that 1252 has no byte for, and those
        // become cMissing.
        const int b = CNvCodepage::FromUnicode(cp);
        out += static_cast<char>(b >= 0 ? b : cMissing);
    }
    return out;
}

// Canonical text of a tree: names, attributes in order with their values, children.
void AppendQuoted(std::string& out, const std::string& text)
{
    out += '"';
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        // Control characters, quotes and backslashes are written as \xHH (a tab becomes \x09), so
        // the quoted text cannot be confused with its delimiters.
        if (c < 0x20 || c == '"' || c == '\\') {
            char buf[8];
            snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    out += '"';
}

std::string Canonical(const CNvElement* pTop)
{
    std::string out;
    // Walks the tree without recursion. Each element writes "<name a="v">", then its children,
    // then "</>". A childless element therefore gives "<x></>" whether it was self-closed or not,
    // which matches XmlLiteTree.
    const CNvElement* p = pTop;
    while (p) {
        out += "<" + p->m_strName;
        for (const CNvElement::Attr& attr : p->m_attrs) {
            out += " " + attr.strName + "=";
            AppendQuoted(out, attr.strValue);
        }
        out += ">";
        if (p->m_pFirstChild) {
            p = p->m_pFirstChild;
            continue;
        }
        out += "</>";
        // After a childless element, the walk climbs while there is no next sibling, closing each
        // parent. It stops at pTop, so pTop's own siblings are never visited. For
        // <root><a/></root> this yields <root><a></></>.
        while (p && p != pTop && !p->m_pNext) {
            p = p->m_pParent;
            out += "</>";
        }
        p = (p && p != pTop) ? p->m_pNext : nullptr;
    }
    return out;
}

// "refused", or the canonical tree NORVIK reads from the bytes.
std::string NorvikTree(const std::string& bytes)
{
    CNvElement* pRoot = CNvParser::Parse(bytes.data(), bytes.size());
    // A refused document becomes the same "refused" string that XmlLiteTree returns, so a refusal
    // by both readers compares equal.
    if (!pRoot)
        return "refused";
    const std::string text = Canonical(pRoot);
    CNvElement::DeleteTree(pRoot);
    return text;
}

// The same from Windows' reader (no document type processing, as NORVIK).
std::string XmlLiteTree(const std::string& bytes)
{
    const CreateXmlReaderFn pfnCreate = reinterpret_cast<CreateXmlReaderFn>(
        reinterpret_cast<void*>(XmlLiteProc("CreateXmlReader")));
    IXmlReader* pReader = nullptr;
    if (!pfnCreate || FAILED(pfnCreate(__uuidof(IXmlReader), reinterpret_cast<void**>(&pReader), nullptr)))
        return "no reader";
    IStream* pStream = SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    // Document type declarations are prohibited, as the library refuses an internal subset.
    pReader->SetProperty(XmlReaderProperty_DtdProcessing, DtdProcessing_Prohibit);
    pReader->SetInput(pStream);
    std::string out;
    int nOpen = 0;
    XmlNodeType type;
    HRESULT hr;
    while ((hr = pReader->Read(&type)) == S_OK) {
        const WCHAR* psz = nullptr;
        UINT n = 0;
        if (type == XmlNodeType_Element) {
            // Queried first, while the reader is on the element node, before the attribute loop
            // moves it.
            const bool bEmpty = pReader->IsEmptyElement() != FALSE;
            pReader->GetQualifiedName(&psz, &n);
            // For characters 1252 lacks, names use '_' and values use '?'.
            out += "<" + To1252(psz, n, '_');
            for (HRESULT a = pReader->MoveToFirstAttribute(); a == S_OK; a = pReader->MoveToNextAttribute()) {
                pReader->GetQualifiedName(&psz, &n);
                out += " " + To1252(psz, n, '_') + "=";
                pReader->GetValue(&psz, &n);
                AppendQuoted(out, To1252(psz, n, '?'));
            }
            out += ">";
            // An empty element is closed at once. Any other element is counted in nOpen until its
            // EndElement node arrives.
            if (bEmpty)
                out += "</>";
            else
                ++nOpen;
        } else if (type == XmlNodeType_EndElement) {
            out += "</>";
            --nOpen;
        }
    }
    pReader->Release();
    pStream->Release();
    // Read returns S_FALSE at the end of input. An error result, unclosed elements or no element
    // at all count as refusal, and any partial output is dropped.
    return (FAILED(hr) || nOpen != 0 || out.empty()) ? "refused" : out;
}

std::string Utf16(const std::string& utf8, bool bBigEndian)
{
    // The first call only measures the UTF-16 length, and the second fills the buffer.
    std::wstring w(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &w[0], static_cast<int>(w.size()));
    // The byte-order mark comes first, then each unit in the chosen byte order: 0x20AC becomes 20
    // AC big-endian or AC 20 little-endian.
    std::string out = bBigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const wchar_t c : w) {
        const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
        out += bBigEndian ? hi : lo;
        out += bBigEndian ? lo : hi;
    }
    return out;
}

// A document both read alike. Wine's reader knows no windows-1252, ISO-8859-1 or big-endian
// UTF-16: it gets the same document in an encoding it reads.
struct Case
{
    // The document as the library reads it.
    std::string bytes;
    const char* why;
    std::string forReader;   // "" for the same bytes
};

// Each entry is compared as canonical text. The library must match whatever the Windows reader
// gives for forReader (when set) or for bytes, whether that is a tree or "refused".
const Case kCorpus[] = {
    { "<root/>", "smallest" },
    { "<?xml version=\"1.0\"?><root a=\"1\"/>", "declaration" },
    { "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<root/>\r\n", "full declaration" },
    { "<?xml version='1.1' encoding='utf-8' ?><root/>", "single quotes, lower case, blank at the end" },
    { "<?xml version = \"1.0\"?><root/>", "blanks around =" },
    { "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><root/>", "byte-order mark" },
    { "<root a='1' b=\"2\" c='\"' d=\"'\"/>", "both quote styles" },
    { "<root a = \"1\"\r\n\tb\t=\t'2'\n/>", "blanks around and between attributes" },
    { "<root a=\"x\ty\nz\r\nw\rv\"/>", "blanks inside a value" },
    { "<root a=\"&lt;&gt;&amp;&quot;&apos;\"/>", "predefined entities" },
    { "<root a=\"&#228;&#xE4;&#xe4;&#8364;&#947;&#x1F600;\"/>", "character references" },
    { "<root a=\"&#0000000000000065;\"/>", "reference with many leading zeros" },
    { "<root a=\"a>b]]>c\"/>", "> and ]]> in a value" },
    { "<root><!-- comment --><a/><!----><b/><!-- - a- --></root>", "comments" },
    { "<root><?pi some data?><?pi?><?xml-stylesheet x?><a/></root>", "processing instructions" },
    { "<root><![CDATA[<a/> & ]]]]><![CDATA[>]]><b/></root>", "CDATA" },
    { "<root>text &amp; &#65;&#x41; ]] ]> more<a>x</a>tail</root>", "text and references" },
    { "<!-- before --><?pi x?>\r\n<root/>\r\n<!-- after --><?pi y?>\r\n\r\n", "misc around the root" },
    { "<root><a><b><c/></b></a><a/></root>", "nesting" },
    { "<root></root >", "blank in the end tag" },
    { "<Gr\xC3\xB6\xC3\x9F" "e L\xC3\xA4nge=\"\xC3\xA4\"><_x.y-z x1=\"\" a\xC2\xB7=\"\"/></Gr\xC3\xB6\xC3\x9F" "e>",
      "names with umlauts, points, hyphens and a middle dot" },
    { "<r\xCE\xB3 a\xCE\xB3=\"\xCE\xB3\" b=\"\xF0\x9F\x98\x80\"/>", "characters outside 1252" },
    { "<a:b xmlns:a=\"urn:x\" c:=\"1\"/>", "prefixes" },
    { "<?xml version=\"1.0\" encoding=\"US-ASCII\"?><root a=\"x\"/>", "US-ASCII" },
    { Utf16("<?xml version=\"1.0\" encoding=\"UTF-16\"?><root a=\"\xC3\xA4\"/>", false), "UTF-16" },
    { "<?xml version=\"1.0\" encoding=\"windows-1252\"?><root a=\"\xE4\x80\"/>", "windows-1252",
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><root a=\"\xC3\xA4\xE2\x82\xAC\"/>" },
    { "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><root a=\"\xE4\"/>", "ISO-8859-1",
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><root a=\"\xC3\xA4\"/>" },
    { Utf16("<root a=\"\xE2\x82\xAC\"><b/></root>", true), "UTF-16, big-endian",
      Utf16("<root a=\"\xE2\x82\xAC\"><b/></root>", false) },
    // Not well-formed: both refuse.
    { "", "empty" },
    { "<root>", "not closed" },
    { "<root><a></root>", "crossed" },
    { "<root/><root/>", "two roots" },
    { "<root a=1/>", "unquoted" },
    { "<root a=\"<\"/>", "< in a value" },
    { "<root a=\"&nbsp;\"/>", "undeclared entity" },
    { "<root a=\"&#1;\"/>", "reference to a control character" },
    { "<root a=\"&#xFFFE;\"/>", "reference to a non-character" },
    { "<root a=\"&#65\"/>", "reference without ; in a value" },
    { "<root>a]]>b</root>", "]]> in text" },
    { "<root><!-- a -- b --></root>", "-- in a comment" },
    { "<root><!-- a ---></root>", "comment ending in --->" },
    { " <?xml version=\"1.0\"?><root/>", "declaration after a blank" },
    { "<!-- x --><?xml version=\"1.0\"?><root/>", "declaration after a comment" },
    { "<root/><?xml version=\"1.0\"?>", "declaration after the root" },
    { "<root><?xml x?></root>", "declaration inside" },
    { "<?xml encoding=\"UTF-8\"?><root/>", "declaration without version" },
    { "<?xml version=\"2.0\"?><root/>", "version not 1.x" },
    { "<?xml version=\"1.0\" standalone=\"maybe\"?><root/>", "bad standalone" },
    { "<?xml version=\"1.0\" encoding=\"UTF-8\" version=\"1.0\"?><root/>", "version twice" },
    { "<?xml version=\"1.0\" standalone=\"yes\" encoding=\"UTF-8\"?><root/>", "standalone before encoding" },
    { "<?xml version=\"1.0\" foo=\"bar\"?><root/>", "unknown pseudo-attribute" },
    { "<?xml version=\"1.0\"encoding=\"UTF-8\"?><root/>", "no blank in the declaration" },
    { "<root><? x?></root>", "blank before a target" },
    { "<root><?1x?></root>", "target starting with a digit" },
    { "<root><?x:y z?></root>", "target with a colon" },
    { "<:a/>", "name starting with a colon" },
    { "<\xC2\xB7" "a/>", "name starting with a middle dot" },
    { "<root/>\x01", "control character after the root" },
    { "<root><a/></root><!-- x", "comment not closed after the root" },
    { "<!DOCTYPE root [<!ENTITY e \"x\">]><root>&e;</root>", "internal document type" },
};

// Wine's reader takes these, XML forbids them (and Windows' reader refuses them): the library
// refuses them too, its own writer never makes them.
const Case kForbidden[] = {
    { "<root a=\"1\" a=\"2\"/>", "an attribute twice" },
    { "<1a/>", "a name starting with a digit" },
    { "<root a=\"&#xD800;\"/>", "a reference to a surrogate" },
    { "<root>&#xD800;</root>", "a reference to a surrogate in text" },
    { "<root>&amp</root>", "a reference without ; in text" },
    { "<root a=\"\xC3\"/>", "broken UTF-8" },
    { "<root a=\"\xC0\x80\"/>", "overlong UTF-8" },
    { "<root a=\"\xED\xA0\x80\"/>", "a surrogate in UTF-8" },
    { "<Gr\xF6\xDF" "e/>", "windows-1252 bytes in a UTF-8 document" },
};

// Wine's reader turns references to blanks into blanks and refuses the last character of
// Unicode; XML keeps the referenced characters, and the library's writer relies on it for
// tabs and line ends in values.
const struct
{
    const char* text;
    // The canonical text NorvikTree must return. Referenced tab, line feed and carriage return
    // appear as \x09, \x0A and \x0D.
    const char* expected;
    const char* why;
} kReferences[] = {
    { "<root a=\"&#9;&#10;&#13;&#x20;&#xD;\"/>", "<root a=\"\\x09\\x0A\\x0D \\x0D\"></>", "blanks by reference" },
    { "<root a=\"&#x10FFFF;\"/>", "<root a=\"?\"></>", "the last character of Unicode" },
};

// Documents as Windows' own writer makes them.
std::string WrittenByXmlLite(bool bIndent)
{
    const CreateXmlWriterFn pfnCreate = reinterpret_cast<CreateXmlWriterFn>(
        reinterpret_cast<void*>(XmlLiteProc("CreateXmlWriter")));
    IXmlWriter* pWriter = nullptr;
    if (!pfnCreate || FAILED(pfnCreate(__uuidof(IXmlWriter), reinterpret_cast<void**>(&pWriter), nullptr)))
        return std::string();
    IStream* pStream = nullptr;
    // The stream sits on a new HGLOBAL that is freed when the stream is released, so the bytes are
    // copied out before the Release at the end.
    CreateStreamOnHGlobal(nullptr, TRUE, &pStream);
    pWriter->SetProperty(XmlWriterProperty_Indent, bIndent ? TRUE : FALSE);
    pWriter->SetOutput(pStream);
    // The document gets a standalone declaration, a comment before the root, a processing
    // instruction, CDATA, text, a character reference, an empty element and three row children.
    pWriter->WriteStartDocument(XmlStandalone_Yes);
    pWriter->WriteComment(L" Position ");
    pWriter->WriteStartElement(nullptr, L"root", nullptr);
    pWriter->WriteAttributeString(nullptr, L"progname", nullptr, L"PelkQ");
    // Wine's writer does not escape "&", "<" and '"' in values: none here.
    pWriter->WriteAttributeString(nullptr, L"text", nullptr, L"x > y 'a' \x00E4\x00F6\x00FC\x00DF \x20AC \x03B3 ]]>");
    pWriter->WriteProcessingInstruction(L"pi", L"data");
    pWriter->WriteStartElement(nullptr, L"L\x00E4nge", nullptr);
    pWriter->WriteAttributeString(nullptr, L"Gr\x00F6\x00DF" L"e", nullptr, L"1,5 m");
    pWriter->WriteCData(L"<x> & ]]> y");
    pWriter->WriteString(L"Text & mehr");
    pWriter->WriteCharEntity(L'\x20AC');
    pWriter->WriteElementString(nullptr, L"leer", nullptr, nullptr);
    pWriter->WriteEndElement();
    pWriter->WriteStartElement(nullptr, L"input", nullptr);
    for (int i = 0; i < 3; ++i) {
        pWriter->WriteStartElement(nullptr, L"row", nullptr);
        pWriter->WriteAttributeString(nullptr, L"z", nullptr, i == 0 ? L"0" : i == 1 ? L"-1.5e-3" : L"12");
        pWriter->WriteEndElement();
    }
    // WriteFullEndElement writes an explicit </input> end tag instead of a self-closed form, and
    // WriteEndDocument then closes root.
    pWriter->WriteFullEndElement();
    pWriter->WriteEndDocument();
    // Flush pushes buffered output into the stream before its contents are read.
    pWriter->Flush();
    pWriter->Release();
    std::string bytes;
    HGLOBAL hGlobal = nullptr;
    if (SUCCEEDED(GetHGlobalFromStream(pStream, &hGlobal))) {
        STATSTG stat = {};
        // Stat gives the number of bytes written, which is used as the length because the HGLOBAL
        // itself may be larger.
        pStream->Stat(&stat, STATFLAG_NONAME);
        const char* p = static_cast<const char*>(GlobalLock(hGlobal));
        bytes.assign(p, static_cast<size_t>(stat.cbSize.QuadPart));
        GlobalUnlock(hGlobal);
    }
    pStream->Release();
    return bytes;
}

} // namespace

TEST(CNvParserTest, AgreesWithWindowsReaderOnCorpus)
{
    // Fails once when the reader cannot be created, instead of every case reporting "no reader".
    ASSERT_NE(nullptr, XmlLiteProc("CreateXmlReader"));
    for (const Case& c : kCorpus) {
        SCOPED_TRACE(c.why);
        // The Windows reader gets forReader when it is set, while the library always gets the
        // original bytes.
        EXPECT_EQ(XmlLiteTree(c.forReader.empty() ? c.bytes : c.forReader), NorvikTree(c.bytes));
    }
}

TEST(CNvParserTest, RefusesWhatXmlForbidsAndWinesReaderTakes)
{
    for (const Case& c : kForbidden) {
        SCOPED_TRACE(c.why);
        // The library alone must refuse each of these; no other reader is consulted.
        EXPECT_EQ("refused", NorvikTree(c.bytes));
    }
    for (const auto& c : kReferences) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.expected, NorvikTree(c.text));
    }
}

TEST(CNvParserTest, ReadsWhatWindowsWriterWrites)
{
    for (const bool bIndent : { false, true }) {
        SCOPED_TRACE(bIndent ? "indented" : "in one line");
        // Both a one-line and an indented document are tested; the indented one adds whitespace
        // text between elements.
        const std::string bytes = WrittenByXmlLite(bIndent);
        ASSERT_FALSE(bytes.empty());
        const std::string tree = NorvikTree(bytes);
        EXPECT_EQ(XmlLiteTree(bytes), tree) << bytes;
        // The tree must contain the nested element with its attribute and empty child in 1252
        // bytes, which shows that non-ASCII names and values were decoded.
        EXPECT_NE(std::string::npos, tree.find("<L\xE4nge Gr\xF6\xDF" "e=\"1,5 m\"><leer></></>")) << tree;
    }
}
