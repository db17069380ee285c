/*
 * Reads the document's root once: its attributes as name and text, and each child element as name
 * and fingerprint, both lists sorted so that the order things stand in the file does not matter.
 * Equality compares both lists; SameElements compares only the elements of one name, keeping
 * duplicates, so a single changed one still shows.
 */
#include "CPositionSnapshot.h"

#include <algorithm>

#include <norvik.h>

CPositionSnapshot::CPositionSnapshot(int hDoc)
{
    const int hRoot = NORVIK_GetRootElement(hDoc);
    // A document without a root leaves both lists empty, so two such snapshots compare equal.
    if (hRoot == 0)
        return;
    for (int hAttr = NORVIK_GetFirstAttrHandle(hRoot); hAttr != 0; hAttr = NORVIK_GetNextAttrHandle(hAttr)) {
        // Each text is copied before the next call into the library.
        const std::string strName = NORVIK_GetAttrNameByHandle(hAttr);
        m_attributes.emplace_back(strName, NORVIK_GetStringByHandle(hAttr));
    }
    for (int h = NORVIK_GetFirstChild(hRoot); h != 0; h = NORVIK_GetNextChild(h)) {
        char fingerprint[16] = {};
        NORVIK_GetFingerPrint(h, fingerprint);
        // The string takes all 16 bytes, zeros included, so an embedded zero does not cut the
        // fingerprint short.
        m_elements.emplace_back(NORVIK_GetElementName(h), std::string(fingerprint, sizeof fingerprint));
    }
    std::sort(m_attributes.begin(), m_attributes.end());
    std::sort(m_elements.begin(), m_elements.end());
}

bool CPositionSnapshot::operator==(const CPositionSnapshot& other) const
{
    return m_attributes == other.m_attributes && m_elements == other.m_elements;
}

bool CPositionSnapshot::SameElements(const CPositionSnapshot& other, const char* pszName) const
{
    const auto named = [pszName](const Pairs& elements) {
        Pairs found;
        for (const auto& element : elements) {
            if (element.first == pszName)
                found.push_back(element);
        }
        return found;
    };
    // Filtering a sorted list keeps it sorted, so equal sets of fingerprints compare equal.
    return named(m_elements) == named(other.m_elements);
}
