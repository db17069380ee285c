/*
 * Turns a file's bytes into a CNvElement tree in one forward pass of m_p toward m_pEnd. Parse
 * picks the encoding from a byte-order mark, turning UTF-16 into UTF-8 first. ParseDocument then
 * reads the declaration, the prolog, the element tree and what follows it, and requires the whole
 * input to be used. ParseElements walks the tags with an explicit stack of open elements instead
 * of recursion, while names and attribute values are stored as windows-1252 bytes. Characters 1252
 * lacks are recorded in m_lost and kept as written text. Each step returns false at the first
 * flaw, and the partial tree is then deleted as a whole.
 */
#include "CNvParser.h"

#include "CNvCodepage.h"
#include "CNvElement.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Characters of what may stand between "&" and ";".
bool IsReferenceChar(char c)
{
    // The scan for ';' stops at any other character, so "& amp;" or "&a b;" fails instead of
    // searching further on.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '#';
}

// Only a is folded to lower case, so b must be given in lower case: "UTF-8" matches "utf-8".
bool EqualNoCase(const std::string& a, const char* b)
{
    if (a.size() != std::strlen(b))
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != b[i])
            return false;
    }
    return true;
}

// UTF-16 files (with byte-order mark) are turned into UTF-8 first; false when malformed.
bool Utf16ToUtf8(const unsigned char* p, size_t nSize, bool bBigEndian, std::string& out)
{
    // An odd count leaves half a code unit, which is malformed.
    if (nSize % 2 != 0)
        return false;
    out.reserve(nSize);
    for (size_t i = 0; i < nSize; i += 2) {
        // Each unit is two bytes in the order the mark gave.
        unsigned u = bBigEndian ? (p[i] << 8) | p[i + 1] : p[i] | (p[i + 1] << 8);
        // A high surrogate needs a low one after it; with i + 4 > nSize two more bytes are not
        // there. Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 4 > nSize)
                return false;
            i += 2;
            const unsigned low = bBigEndian ? (p[i] << 8) | p[i + 1] : p[i] | (p[i + 1] << 8);
            if (low < 0xDC00 || low > 0xDFFF)
                return false;
            u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            // A low surrogate with no high one before it is malformed.
            return false;
        }
        CNvCodepage::AppendUtf8(out, u);
    }
    return true;
}

} // namespace

CNvElement* CNvParser::Parse(const char* pData, size_t nSize, int nMaxElements)
{
    // nSize 0 goes on to ParseDocument, which finds no root and gives nullptr.
    if (!pData)
        return nullptr;
    const unsigned char* u = reinterpret_cast<const unsigned char*>(pData);
    // FF FE is little-endian and FE FF big-endian; the mark itself is not passed on.
    if (nSize >= 2 && ((u[0] == 0xFF && u[1] == 0xFE) || (u[0] == 0xFE && u[1] == 0xFF))) {
        std::string utf8;
        if (!Utf16ToUtf8(u + 2, nSize - 2, u[0] == 0xFE, utf8))
            return nullptr;
        // The parser reads the converted copy; the tree's names and values are std::string copies,
        // so utf8 may go when this returns.
        CNvParser parser(utf8.data(), utf8.size(), nMaxElements);
        // A document read from UTF-16 ignores any encoding name in its declaration.
        parser.m_bUtf16Source = true;
        return parser.ParseDocument();
    }
    // A UTF-8 mark is skipped. m_bUtf8 starts true, so bytes with neither mark are UTF-8 unless
    // the declaration names a 1252 encoding.
    if (nSize >= 3 && u[0] == 0xEF && u[1] == 0xBB && u[2] == 0xBF)
        return CNvParser(pData + 3, nSize - 3, nMaxElements).ParseDocument();
    return CNvParser(pData, nSize, nMaxElements).ParseDocument();
}

CNvParser::CNvParser(const char* pData, size_t nSize, int nMaxElements)
    : m_p(pData), m_pEnd(pData + nSize), m_bUtf8(true), m_bUtf16Source(false), m_nMaxElements(nMaxElements)
{
}

CNvElement* CNvParser::ParseDocument()
{
    // Only "<?xml" followed by a blank is the declaration. "<?xml?>" reaches SkipMisc as an
    // instruction with target "xml" and is refused, while "<?xml-foo ...?>" passes as an
    // instruction.
    if (StartsWith("<?xml") && m_pEnd - m_p > 5 && IsBlank(m_p[5])) {
        if (!ParseDeclaration())
            return nullptr;
    }
    // One document type may stand among the blanks, comments and instructions before the root.
    if (!SkipMisc(true))
        return nullptr;
    CNvElement* pRoot = nullptr;
    // After the root only comments, instructions and blanks may follow, and the input must end
    // there. ParseElements leaves ownership in pRoot, so the tree built so far is deleted here on
    // any failure.
    if (!ParseElements(pRoot) || !SkipMisc(false) || m_p != m_pEnd) {
        CNvElement::DeleteTree(pRoot);
        return nullptr;
    }
    return pRoot;
}

// The declaration, "<?xml" and a blank already seen: "version", then optionally "encoding"
// and "standalone", in this order, each once.
bool CNvParser::ParseDeclaration()
{
    // Past "<?xml"; the blank after it is taken as the separator before the first name.
    m_p += 5;
    static const char* const kNames[] = { "version", "encoding", "standalone" };
    int nNext = 0;                       // index of the first name still allowed
    std::string strEncoding;
    for (;;) {
        // pBefore lets the loop demand at least one blank before every name.
        const char* pBefore = m_p;
        SkipBlanks();
        if (StartsWith("?>")) {
            m_p += 2;
            break;
        }
        std::string strName, strValue;
        if (m_p == pBefore || !ParseName(strName))
            return false;
        // The search starts at nNext, so an earlier name or a repeated one is not found. Example:
        // version then standalone leaves nNext at 3, and a later encoding ends with i == 3.
        int i = nNext;
        while (i < 3 && strName != kNames[i])
            ++i;
        if (i == 3 || (nNext == 0 && i != 0))
            return false;                // unknown, out of order, twice, or no version first
        nNext = i + 1;
        SkipBlanks();
        if (m_p == m_pEnd || *m_p != '=')
            return false;
        ++m_p;
        SkipBlanks();
        if (!ParseAttrValue(strValue))
            return false;
        if (i == 0 && !IsVersion(strValue))
            return false;
        if (i == 1)
            strEncoding = strValue;
        if (i == 2 && strValue != "yes" && strValue != "no")
            return false;
    }
    // A declaration closed with no attribute at all has no version.
    if (nNext == 0)
        return false;
    if (strEncoding.empty() || m_bUtf16Source)
        return true;                     // UTF-8 by default; a byte-order mark decides over the name
    // US-ASCII is a subset of UTF-8 and reads the same way.
    if (EqualNoCase(strEncoding, "utf-8") || EqualNoCase(strEncoding, "utf8")
        || EqualNoCase(strEncoding, "us-ascii")) {
        m_bUtf8 = true;
        return true;
    }
    if (EqualNoCase(strEncoding, "windows-1252") || EqualNoCase(strEncoding, "cp1252")
        || EqualNoCase(strEncoding, "iso-8859-1") || EqualNoCase(strEncoding, "latin1")
        || EqualNoCase(strEncoding, "iso_8859-1")) {
        // The ISO-8859-1 names are read with the 1252 table too: value bytes are kept as they are,
        // and ToUnicode maps them for names.
        m_bUtf8 = false;
        return true;
    }
    return false;                        // an encoding we cannot read
}

// "1." and digits.
bool CNvParser::IsVersion(const std::string& strValue)
{
    // At least one digit must follow "1.": "1." alone and "2.0" are refused.
    if (strValue.size() < 3 || strValue[0] != '1' || strValue[1] != '.')
        return false;
    for (size_t i = 2; i < strValue.size(); ++i) {
        if (strValue[i] < '0' || strValue[i] > '9')
            return false;
    }
    return true;
}

bool CNvParser::SkipMisc(bool bAllowDoctype)
{
    for (;;) {
        SkipBlanks();
        if (StartsWith("<!--")) {
            if (!SkipComment())
                return false;
        } else if (StartsWith("<?")) {
            if (!SkipProcessingInstruction())
                return false;
        } else if (bAllowDoctype && StartsWith("<!DOCTYPE")) {
            // Only a plain reference to a document type: an internal subset could declare
            // entities, which we do not expand.
            m_p += 9;
            while (m_p < m_pEnd && *m_p != '>') {
                // A '[' anywhere before '>' opens an internal subset and fails the document.
                if (*m_p == '[')
                    return false;
                ++m_p;
            }
            if (m_p == m_pEnd)
                return false;
            ++m_p;
            // A second document type no longer matches here. SkipMisc returns at it, and
            // ParseElements fails on its '!' as a name.
            bAllowDoctype = false;
        } else {
            return true;
        }
    }
}

bool CNvParser::ParseElements(CNvElement*& pRoot)
{
    // The root must begin right here, because SkipMisc has already passed the prolog.
    if (m_p == m_pEnd || *m_p != '<')
        return false;
    // open holds the path from the root to the element whose content is being read, and its size
    // is the current depth. Each element is linked into pRoot's tree as soon as it is made, so
    // returning false leaks nothing.
    std::vector<CNvElement*> open;
    int nElements = 0;
    for (;;) {
        // Here m_p is at '<' of a tag in the content of open.back(), or of the root.
        if (StartsWith("</")) {
            if (open.empty())
                return false;
            m_p += 2;
            std::string strName;
            // An end tag must name the innermost open element exactly; blanks may follow the name
            // but not precede it.
            if (!ParseName(strName) || strName != open.back()->m_strName)
                return false;
            SkipBlanks();
            if (m_p == m_pEnd || *m_p != '>')
                return false;
            ++m_p;
            open.pop_back();
            // Closing the root ends the tree; what follows it is left to ParseDocument.
            if (open.empty())
                return true;
        } else if (StartsWith("<!--")) {
            if (open.empty() || !SkipComment())
                return false;
        } else if (StartsWith("<![CDATA[")) {
            // The CDATA content is skipped and not kept, like text; outside the root such a
            // section fails.
            m_p += 9;
            if (open.empty() || !SkipPast("]]>"))
                return false;
        } else if (StartsWith("<?")) {
            if (open.empty() || !SkipProcessingInstruction())
                return false;
        } else {
            // Past '<'; ParseStartTag reads the name from here.
            ++m_p;
            CNvElement* pElem = nullptr;
            bool bEmpty = false;
            // pElem may exist before a flaw in its attributes is found, and it is not linked yet,
            // so it is deleted here. The count is checked before the element joins the tree.
            if (!ParseStartTag(pElem, bEmpty) || ++nElements > m_nMaxElements) {
                delete pElem;
                return false;
            }
            if (open.empty()) {
                if (pRoot) {
                    delete pElem;
                    return false;
                }
                pRoot = pElem;
            } else {
                open.back()->AppendChild(pElem);
            }
            // An empty root is the whole tree.
            if (bEmpty) {
                if (open.empty())
                    return true;
            } else {
                // The depth check comes after the element is linked, so on failure it is freed
                // along with the tree.
                if (static_cast<int>(open.size()) >= kMaxDepth)
                    return false;
                open.push_back(pElem);
            }
        }
        // Text between tags is checked for references and a stray "]]>" and then dropped; the next
        // round needs m_p back at '<'.
        if (!SkipText())
            return false;
        if (m_p == m_pEnd)
            return false;                // truncated: elements still open
    }
}

bool CNvParser::ParseStartTag(CNvElement*& pElem, bool& bEmpty)
{
    std::string strName;
    if (!ParseName(strName))
        return false;
    // The element exists before its attributes are read, so the caller must delete it even when
    // false comes back.
    pElem = new CNvElement(strName);
    for (;;) {
        const char* pBefore = m_p;
        SkipBlanks();
        if (m_p == m_pEnd)
            return false;
        if (*m_p == '>') {
            ++m_p;
            bEmpty = false;
            // Duplicates are looked for once per tag, after all its attributes are read.
            return !HasDuplicateAttr(pElem);
        }
        if (StartsWith("/>")) {
            m_p += 2;
            bEmpty = true;
            return !HasDuplicateAttr(pElem);
        }
        // Example: a="1"b="2" fails here, as no blank follows the first value.
        if (m_p == pBefore)
            return false;                // attributes are separated by blanks
        CNvElement::Attr attr{ std::string(), std::string(), 0, std::string() };
        if (!ParseName(attr.strName))
            return false;
        SkipBlanks();
        if (m_p == m_pEnd || *m_p != '=')
            return false;
        ++m_p;
        SkipBlanks();
        if (!ParseAttrValue(attr.strValue))
            return false;
        if (!m_lost.empty())
            attr.strWritten = WrittenText(attr.strValue, m_lost);
        pElem->m_attrs.push_back(std::move(attr));
    }
}

// The same attribute twice. Many attributes are compared in name order, so that an element
// with a hundred thousand of them does not take quadratic time.
bool CNvParser::HasDuplicateAttr(const CNvElement* pElem)
{
    const std::vector<CNvElement::Attr>& attrs = pElem->m_attrs;
    // Up to 16 attributes the pairwise test costs at most 120 comparisons. Beyond that, sorting
    // pointers to the names makes equal names neighbours in n log n time.
    if (attrs.size() <= 16) {
        for (size_t i = 1; i < attrs.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                if (attrs[i].strName == attrs[j].strName)
                    return true;
            }
        }
        return false;
    }
    std::vector<const std::string*> names;
    names.reserve(attrs.size());
    for (const CNvElement::Attr& attr : attrs)
        names.push_back(&attr.strName);
    std::sort(names.begin(), names.end(), [](const std::string* a, const std::string* b) { return *a < *b; });
    for (size_t i = 1; i < names.size(); ++i) {
        if (*names[i] == *names[i - 1])
            return true;
    }
    return false;
}

bool CNvParser::ParseName(std::string& strName)
{
    strName.clear();
    bool bFirst = true;
    while (m_p < m_pEnd) {
        const unsigned char c = static_cast<unsigned char>(*m_p);
        // ASCII bytes are the same in UTF-8 and 1252 and are tested directly.
        if (c < 0x80) {
            const bool bOk = bFirst ? CNvCodepage::IsNameStartChar(c) : CNvCodepage::IsNameChar(c);
            if (!bOk)
                break;
            strName += static_cast<char>(c);
            ++m_p;
        } else {
            unsigned cp;
            const char* p = m_p;
            // p moves over the character and is copied to m_p only when the character belongs to
            // the name, so the name ends before a non-name character without consuming it.
            if (m_bUtf8) {
                // Invalid UTF-8 fails the document instead of ending the name.
                if (!CNvCodepage::DecodeUtf8(p, m_pEnd, cp))
                    return false;
            } else {
                // In 1252 mode one byte is one character.
                cp = CNvCodepage::ToUnicode(c);
                ++p;
            }
            const bool bOk = bFirst ? CNvCodepage::IsNameStartChar(cp) : CNvCodepage::IsNameChar(cp);
            if (!bOk)
                break;
            // A name character that 1252 cannot hold is kept as "_", which stays a valid name.
            const int b = CNvCodepage::FromUnicode(cp);
            strName += static_cast<char>(b >= 0 ? b : '_');
            m_p = p;
        }
        bFirst = false;
    }
    // An empty name, as when a blank or a digit comes first, is a failure for every caller.
    return !strName.empty();
}

bool CNvParser::ParseAttrValue(std::string& strValue)
{
    strValue.clear();
    // m_lost describes this value only; ParseStartTag reads it right after.
    m_lost.clear();
    if (m_p == m_pEnd || (*m_p != '"' && *m_p != '\''))
        return false;
    const char quote = *m_p++;
    for (;;) {
        const char* pRun = m_p;
        while (m_p < m_pEnd) {
            const unsigned char c = static_cast<unsigned char>(*m_p);
            // The run stops at the quote, at markup, at a control byte, or at any non-ASCII byte
            // in UTF-8 mode. In 1252 mode such bytes are already what is stored, so they stay in
            // the run.
            if (c == static_cast<unsigned char>(quote) || c == '<' || c == '&' || c < 0x20
                || (c >= 0x80 && m_bUtf8))
                break;
            ++m_p;
        }
        strValue.append(pRun, m_p);
        if (m_p == m_pEnd)
            return false;
        const unsigned char c = static_cast<unsigned char>(*m_p);
        if (c == static_cast<unsigned char>(quote)) {
            ++m_p;
            return true;
        }
        // '<' is never allowed inside an attribute value.
        if (c == '<')
            return false;
        if (c == '&') {
            if (!ParseReference(strValue))
                return false;
        } else if (c == '\r') {
            // A line end counts as one blank, whatever its form.
            ++m_p;
            if (m_p < m_pEnd && *m_p == '\n')
                ++m_p;
            strValue += ' ';
        } else if (c == '\n' || c == '\t') {
            ++m_p;
            strValue += ' ';
        } else if (c < 0x20) {
            return false;
        } else {
            unsigned cp;
            // DecodeUtf8 moves m_p past the character; a code point XML does not allow fails the
            // document.
            if (!CNvCodepage::DecodeUtf8(m_p, m_pEnd, cp) || !CNvCodepage::IsXmlChar(cp))
                return false;
            const int b = CNvCodepage::FromUnicode(cp);
            // The "?" goes at the value's length before it is appended, and that length is what is
            // recorded.
            if (b < 0)
                m_lost.emplace_back(strValue.size(), cp);
            strValue += static_cast<char>(b >= 0 ? b : '?');
        }
    }
}

std::string CNvParser::WrittenText(const std::string& strValue, const std::vector<std::pair<size_t, unsigned>>& lost)
{
    // Rebuilds the value with each "?" of lost replaced by "<U+XXXX>", relying on lost being in
    // rising order as ParseAttrValue appends it. Example: value "a?b" with lost {(1, 0x100)} gives
    // "a<U+0100>b".
    std::string str;
    size_t nFrom = 0;
    for (const std::pair<size_t, unsigned>& c : lost) {
        str.append(strValue, nFrom, c.first - nFrom);
        char szCode[16];
        snprintf(szCode, sizeof szCode, "<U+%04X>", c.second);
        str += szCode;
        // Skips the "?" itself.
        nFrom = c.first + 1;
    }
    str.append(strValue, nFrom, std::string::npos);
    return str;
}

bool CNvParser::ParseReference(std::string& out)
{
    ++m_p;                                              // '&'
    const char* pSemi = m_p;
    while (pSemi < m_pEnd && *pSemi != ';' && IsReferenceChar(*pSemi))
        ++pSemi;
    // Fails when no ';' comes before the end or before a character of another kind.
    if (pSemi == m_pEnd || *pSemi != ';')
        return false;
    const std::string strRef(m_p, pSemi);
    m_p = pSemi + 1;
    if (strRef == "lt") { out += '<'; return true; }
    if (strRef == "gt") { out += '>'; return true; }
    if (strRef == "amp") { out += '&'; return true; }
    if (strRef == "quot") { out += '"'; return true; }
    if (strRef == "apos") { out += '\''; return true; }
    // Any other name is an entity this parser does not know, and fails.
    if (strRef.size() < 2 || strRef[0] != '#')
        return false;
    // Only a lowercase 'x' marks hex, so "&#X41;" fails on the 'X' as a decimal digit.
    const bool bHex = strRef[1] == 'x';
    size_t i = bHex ? 2 : 1;
    if (i >= strRef.size())
        return false;
    unsigned cp = 0;
    for (; i < strRef.size(); ++i) {
        const char c = strRef[i];
        unsigned d;
        if (c >= '0' && c <= '9')
            d = static_cast<unsigned>(c - '0');
        else if (bHex && c >= 'a' && c <= 'f')
            d = static_cast<unsigned>(c - 'a' + 10);
        else if (bHex && c >= 'A' && c <= 'F')
            d = static_cast<unsigned>(c - 'A' + 10);
        else
            return false;
        cp = cp * (bHex ? 16 : 10) + d;
        // Checked after every digit, so a long run of digits cannot wrap cp.
        if (cp > 0x10FFFF)
            return false;
    }
    if (!CNvCodepage::IsXmlChar(cp))
        return false;
    const int b = CNvCodepage::FromUnicode(cp);
    if (b < 0)
        m_lost.emplace_back(out.size(), cp);
    out += static_cast<char>(b >= 0 ? b : '?');
    return true;
}

bool CNvParser::SkipText()
{
    // References in text are parsed only to check them; scratch takes their characters and is
    // thrown away.
    std::string scratch;
    while (m_p < m_pEnd && *m_p != '<') {
        if (*m_p == '&') {
            scratch.clear();
            if (!ParseReference(scratch))
                return false;
        } else if (*m_p == ']' && StartsWith("]]>")) {
            return false;                // only a CDATA section may end so
        } else {
            ++m_p;
        }
    }
    return true;
}

// At "<!--": a comment holds no "--" but its end.
bool CNvParser::SkipComment()
{
    // Example: "<!-- a -- b -->" fails, as the first "--" is not followed by '>'.
    m_p += 4;
    if (!SkipPast("--"))
        return false;
    if (m_p == m_pEnd || *m_p != '>')
        return false;
    ++m_p;
    return true;
}

// At "<?": the target is a name without ":", not "xml" (a declaration anywhere but at the
// start), followed by "?>" or a blank and the data.
bool CNvParser::SkipProcessingInstruction()
{
    m_p += 2;
    std::string strTarget;
    // A target that holds ':' or is exactly "xml" is refused.
    if (!ParseName(strTarget) || strTarget.find(':') != std::string::npos || strTarget == "xml")
        return false;
    if (StartsWith("?>")) {
        m_p += 2;
        return true;
    }
    // Target and data need a blank between them.
    if (m_p == m_pEnd || !IsBlank(*m_p))
        return false;
    // The data may hold anything but "?>", which ends it.
    return SkipPast("?>");
}

bool CNvParser::SkipPast(const char* pszEnd)
{
    const size_t n = std::strlen(pszEnd);
    // Tries each position while n bytes remain. On failure m_p goes to the end, and every caller
    // then returns false.
    while (static_cast<size_t>(m_pEnd - m_p) >= n) {
        if (std::memcmp(m_p, pszEnd, n) == 0) {
            m_p += n;
            return true;
        }
        ++m_p;
    }
    m_p = m_pEnd;
    return false;
}

void CNvParser::SkipBlanks()
{
    while (m_p < m_pEnd && IsBlank(*m_p))
        ++m_p;
}

bool CNvParser::StartsWith(const char* psz) const
{
    const size_t n = std::strlen(psz);
    // The length is checked first, so memcmp never reads past m_pEnd.
    return static_cast<size_t>(m_pEnd - m_p) >= n && std::memcmp(m_p, psz, n) == 0;
}
