#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

class CNvElement;

// Reads an XML file's bytes into an element tree (UTF-8, UTF-16 with byte-order mark,
// windows-1252 and ISO-8859-1). Only elements and attributes are kept; text, comments and
// processing instructions are checked and dropped. Anything not well-formed fails as a whole.
class CNvParser
{
public:
    static const int kMaxDepth = 256;   // deeper trees are refused, so no walk can overflow the stack
    // Documents with more elements are refused: the process has handles for a few million
    // elements, and a position holds thousands.
    static const int kMaxElements = 1000000;

    // The root of the new tree (owned by the caller), nullptr when the bytes are not a document
    // or hold more than nMaxElements elements.
    static CNvElement* Parse(const char* pData, size_t nSize, int nMaxElements = kMaxElements);

private:
    CNvParser(const char* pData, size_t nSize, int nMaxElements);
    CNvElement* ParseDocument();
    bool ParseDeclaration();
    bool SkipMisc(bool bAllowDoctype);
    bool ParseElements(CNvElement*& pRoot);
    bool ParseStartTag(CNvElement*& pElem, bool& bEmpty);
    static bool HasDuplicateAttr(const CNvElement* pElem);
    bool ParseName(std::string& strName);
    // The characters of the last attribute value that 1252 lacks: where each "?" stands in the
    // value, and its code point.
    bool ParseAttrValue(std::string& strValue);
    static std::string WrittenText(const std::string& strValue, const std::vector<std::pair<size_t, unsigned>>& lost);
    bool ParseReference(std::string& out);
    bool SkipText();
    bool SkipComment();
    bool SkipProcessingInstruction();
    static bool IsVersion(const std::string& strValue);
    bool SkipPast(const char* pszEnd);
    void SkipBlanks();
    bool StartsWith(const char* psz) const;

    std::vector<std::pair<size_t, unsigned>> m_lost;
    const char* m_p;
    const char* m_pEnd;
    bool m_bUtf8;
    bool m_bUtf16Source;
    int m_nMaxElements;
};
