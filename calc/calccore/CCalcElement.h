#pragma once

#include <string>
#include <vector>

// Read access to one element of the position document for the calculation: children by name
// and attribute values with the defaults the input rules give. A handle of 0 stands for a
// missing element; every read on it gives the default. Number-or-formula values are read from
// their attribute (the evaluated number); a child element of the same name holds only the
// formula text and is not looked at.
class CCalcElement
{
public:
    explicit CCalcElement(int hElem = 0);

    int Handle() const { return m_hElem; }
    bool Exists() const { return m_hElem != 0; }

    CCalcElement Child(const char* pszName) const;                  // first child of that name
    std::vector<CCalcElement> Children(const char* pszName) const;  // in document order
    bool Has(const char* pszAttr) const;

    // A whole number of the input (an optionally signed run of digits within the range of int);
    // any other text ("2.9", "1e3", "", "99999999999") is refused with CCalcError naming the
    // element, the attribute and the text.
    int Int(const char* pszAttr, int nDefault = 0) const;
    std::string Text(const char* pszAttr) const;
    // A number of the input; a text that is no finite number as a whole ("10.9.2", "", "nan",
    // "1e400", "1e-400"), a formula whose value is missing, a value whose magnitude is beyond
    // 1e9 or a non-zero one below the normal doubles is refused with CCalcError naming pszWhat
    // (with the element, the attribute and the text where the text is none), so that it never
    // reaches the calculation.
    double Number(const char* pszAttr, const char* pszWhat, double dDefault = 0.0) const;

private:
    // "im Element "root/input/geom" ist das Attribut "laenge" mit dem Text "nan" keine Zahl".
    std::string NoNumberText(const char* pszAttr, const char* pszKind) const;

    int m_hElem;
};
