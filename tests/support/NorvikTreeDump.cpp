/*
 * Turns a NORVIK element tree into text by a depth-first walk: DumpElement writes one element's
 * line, then calls itself for each child one level deeper.
 */
#include "NorvikTreeDump.h"

#include <norvik.h>

namespace
{
void DumpElement(int hElement, int nIndent, std::string& out)
{
    out.append(static_cast<size_t>(nIndent) * 2, ' ');
    out += NORVIK_GetElementName(hElement);
    // A handle of 0 ends the attributes, and the children alike.
    for (int hAttr = NORVIK_GetFirstAttrHandle(hElement); hAttr != 0; hAttr = NORVIK_GetNextAttrHandle(hAttr)) {
        out += ' ';
        out += NORVIK_GetAttrNameByHandle(hAttr);
        out += "=\"";
        out += NORVIK_GetStringByHandle(hAttr);
        out += '"';
    }
    out += '\n';
    for (int hChild = NORVIK_GetFirstChild(hElement); hChild != 0; hChild = NORVIK_GetNextChild(hChild))
        DumpElement(hChild, nIndent + 1, out);
}
}

std::string DumpTree(int hElement)
{
    std::string out;
    if (hElement != 0)
        DumpElement(hElement, 0, out);
    return out;
}
