#pragma once

#include <string>
#include <utility>
#include <vector>

// What a position's document holds, to tell whether a run changed it: the root's attributes and
// the fingerprint of each element of the root, by name, whatever order they stand in (a run may
// write an element anew after the others without changing what the file holds).
class CPositionSnapshot
{
public:
    explicit CPositionSnapshot(int hDoc);

    // Whether the document holds what the other snapshot saw.
    bool operator==(const CPositionSnapshot& other) const;
    bool operator!=(const CPositionSnapshot& other) const { return !(*this == other); }
    // Whether the root's elements of that name hold what the other snapshot saw of them.
    bool SameElements(const CPositionSnapshot& other, const char* pszName) const;

private:
    typedef std::vector<std::pair<std::string, std::string>> Pairs;
    Pairs m_attributes;     // name, text; sorted
    Pairs m_elements;       // name, fingerprint; sorted
};
