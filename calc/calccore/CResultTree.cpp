/*
 * Builds the "result" element of the NORVIK tree. The constructor replaces old result elements,
 * and the static helpers add groups, curve leaves and warning children under any handle, with
 * curves packed as binary float pairs.
 */
#include "CResultTree.h"

#include "ResultForm.h"
#include "norvik.h"

#include <cstdint>
#include <cstring>

CResultTree::CResultTree(int hRoot)
    : m_hResult(0)
{
    // Elements under both names are deleted, so the root is left with just the new one.
    NORVIK_DeleteAllElements(hRoot, "result");
    NORVIK_DeleteAllElements(hRoot, "results");
    m_hResult = NORVIK_AddChildElement(hRoot, "result");
    MarkResultForm(m_hResult);
}

void CResultTree::SetStatus(int nAbbruch, const std::string& strMessage, int nNode, int nElem)
{
    NORVIK_SetInt(m_hResult, "abbruch", nAbbruch);
    NORVIK_SetString(m_hResult, "message", strMessage.c_str());
    NORVIK_SetInt(m_hResult, "nNode", nNode);
    NORVIK_SetInt(m_hResult, "nElem", nElem);
}

int CResultTree::AddGroup(int hParent, const char* pszName, const std::string& strTitle)
{
    const int hGroup = NORVIK_AddChildElement(hParent, pszName);
    NORVIK_SetString(hGroup, "title", strTitle.c_str());
    return hGroup;
}

int CResultTree::AddCurve(int hParent, const char* pszName, const CCurve& curve)
{
    // Only as many points as both arrays hold are written: 10 positions and 8 values give 8 pairs.
    const size_t n = curve.positions.size() < curve.values.size() ? curve.positions.size() : curve.values.size();
    // Position and value are interleaved and narrowed to float.
    std::vector<float> data(2 * n);
    for (size_t i = 0; i < n; ++i) {
        data[2 * i] = static_cast<float>(curve.positions[i]);
        data[2 * i + 1] = static_cast<float>(curve.values[i]);
    }
    // Little-endian float32 pairs and int32 markers, byte for byte as the reader copies them.
    std::vector<unsigned char> bytes(data.size() * 4);
    // memcpy is skipped for an empty curve, whose data pointer may be null.
    if (!data.empty())
        memcpy(bytes.data(), data.data(), bytes.size());

    const int hLeaf = NORVIK_AddChildElement(hParent, pszName);
    NORVIK_SetInt(hLeaf, "type", 0);
    NORVIK_SetInt(hLeaf, "default", 0);
    NORVIK_SetInt(hLeaf, "nDigits", curve.nDigits);
    NORVIK_SetString(hLeaf, "title", curve.strTitle.c_str());
    // An empty unit is written as "-".
    NORVIK_SetString(hLeaf, "unit", curve.strUnit.empty() ? "-" : curve.strUnit.c_str());
    NORVIK_SetInt(hLeaf, "bAbsolut", curve.bAbsolut ? 1 : 0);
    // dataLength counts pairs, not bytes, and is set before "data", the order the reader needs.
    NORVIK_SetInt(hLeaf, "dataLength", static_cast<int>(n));
    if (n > 0)
        NORVIK_SetBinData(hLeaf, "data", static_cast<int>(bytes.size()), bytes.data(), 0);
    // Markers are written only when there is exactly one per point; any other length leaves "poi"
    // out.
    if (curve.poi.size() == n && n > 0) {
        // Converted to int32_t so that each marker takes the 4 bytes that n * 4 counts.
        std::vector<int32_t> poi(curve.poi.begin(), curve.poi.end());
        NORVIK_SetBinData(hLeaf, "poi", static_cast<int>(n * 4), poi.data(), 0);
    }
    NORVIK_SetInt(hLeaf, "lkNr", curve.nLkNr);
    NORVIK_SetInt(hLeaf, "resType", curve.nResType);
    return hLeaf;
}

void CResultTree::AddWarnings(int hParent, const std::vector<std::string>& warnings)
{
    for (const std::string& str : warnings)
        NORVIK_SetString(NORVIK_AddChildElement(hParent, "warnung"), "text", str.c_str());
}
