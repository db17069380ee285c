#pragma once

#include <string>
#include <vector>

// A curve of the result tree: pairs (position, value), for example a value per depth of the pile.
struct CCurve
{
    std::string strTitle;            // title and path part shown by the results page
    std::string strUnit;             // "-" for none
    int nDigits = 2;
    bool bAbsolut = false;
    int nLkNr = 0;                   // combination the curve belongs to, 0 for none
    int nResType = -1;               // -1: the reader inserts the zero crossings
    std::vector<double> positions;
    std::vector<double> values;
    std::vector<int> poi;            // one marker per point, or empty
};

// Writes the calculation's "result" element under the root as the results reader expects it:
// status attributes, summary groups of plain attributes, and curve leaves whose attributes
// stand in the reader's order ("dataLength" before "data" and "poi").
class CResultTree
{
public:
    // Replaces any "result" or "results" the root holds by a new "result" element of this
    // version's form.
    explicit CResultTree(int hRoot);

    int Element() const { return m_hResult; }
    void SetStatus(int nAbbruch, const std::string& strMessage, int nNode, int nElem);

    // A group for curves: an element with a "title" only.
    static int AddGroup(int hParent, const char* pszName, const std::string& strTitle);
    static int AddCurve(int hParent, const char* pszName, const CCurve& curve);
    // One "warnung" child with its "text" per sentence: below the result what is not proven
    // besides its proofs, below a proof what it rests on and is not met.
    static void AddWarnings(int hParent, const std::vector<std::string>& warnings);

private:
    int m_hResult;
};
