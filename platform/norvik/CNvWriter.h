#pragma once

#include <string>

class CNvElement;

// Writes an element tree as the bytes of an XML file: UTF-8 with a declaration, no byte-order
// mark, one element per line, attributes in their order.
class CNvWriter
{
public:
    static std::string Write(const CNvElement* pRoot);

private:
    static void WriteElement(std::string& out, const CNvElement* pElem, int nLevel);
    static void AppendEscaped(std::string& out, const std::string& str);
};
