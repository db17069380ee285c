/*
 * Serializes a CNvElement tree into UTF-8 XML text. Write emits the fixed declaration and recurses
 * through WriteElement, which indents by one tab per level and ends each line with CRLF.
 * AppendEscaped turns the stored 1252 bytes into UTF-8 and escapes them.
 */
#include "CNvWriter.h"

#include "CNvCodepage.h"
#include "CNvElement.h"

namespace {

const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";

} // namespace

std::string CNvWriter::Write(const CNvElement* pRoot)
{
    std::string out(kDeclaration);
    // A null root gives the declaration alone.
    if (pRoot)
        WriteElement(out, pRoot, 0);
    return out;
}

// Depth is bounded by the parser's and the library's limit, so recursion is safe here.
void CNvWriter::WriteElement(std::string& out, const CNvElement* pElem, int nLevel)
{
    out.append(static_cast<size_t>(nLevel), '\t');
    out += '<';
    AppendEscaped(out, pElem->m_strName);
    for (const CNvElement::Attr& attr : pElem->m_attrs) {
        out += ' ';
        AppendEscaped(out, attr.strName);
        out += "=\"";
        AppendEscaped(out, attr.strValue);
        out += '"';
    }
    // Elements keep no text, so one without children is written as an empty tag.
    if (!pElem->m_pFirstChild) {
        out += "/>\r\n";
        return;
    }
    out += ">\r\n";
    for (const CNvElement* p = pElem->m_pFirstChild; p; p = p->m_pNext)
        WriteElement(out, p, nLevel + 1);
    out.append(static_cast<size_t>(nLevel), '\t');
    out += "</";
    AppendEscaped(out, pElem->m_strName);
    out += ">\r\n";
}

// 1252 to UTF-8 with the markup characters and the blanks that attribute values would lose
// written as references.
void CNvWriter::AppendEscaped(std::string& out, const std::string& str)
{
    for (const char ch : str) {
        const unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        // As references these survive the parser turning tabs and line ends into blanks.
        case '\t': out += "&#9;"; break;
        case '\n': out += "&#10;"; break;
        case '\r': out += "&#13;"; break;
        default:
            // ASCII bytes are the same in 1252 and UTF-8; higher bytes go through the 1252 table.
            if (c < 0x80)
                out += ch;
            else
                CNvCodepage::AppendUtf8(out, CNvCodepage::ToUnicode(c));
            break;
        }
    }
}
