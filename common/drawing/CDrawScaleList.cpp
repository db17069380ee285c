/*
 * Keeps named values, each with an optional draw size, and turns a value into a draw size by the
 * ratio of a reference entry, one whose value and draw size are both defined. GetDrawValue picks
 * the reference index lazily, and GetDrawValueRelativeTo switches it for one lookup. Until an
 * entry with a defined draw size is added, the first lookup gives the first entry with a defined
 * value a draw size equal to that value.
 */
#include "CDrawScaleList.h"

#include <stdexcept>

CDrawScaleList::CDrawScaleList() : m_nReference(-1), m_bNoReferenceYet(true), m_dUndefined(0.0)
{
}

void CDrawScaleList::Clear()
{
    m_entries.clear();
    m_nReference = -1;
    m_bNoReferenceYet = true;
    m_dUndefined = 0.0;
}

void CDrawScaleList::Add(const char* name, double value, double drawValue)
{
    m_entries.push_back(CEntry{ CString(name), value, drawValue });
    // The flag stays set only while no added entry has a defined draw size.
    m_bNoReferenceYet = m_bNoReferenceYet && !IsDefined(drawValue);
}

int CDrawScaleList::FindName(const char* name) const
{
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int CDrawScaleList::FindReference(int exclude)
{
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const CEntry& e = m_entries[i];
        if (IsDefined(e.value) && IsDefined(e.drawValue) && static_cast<int>(i) != exclude)
            return static_cast<int>(i);
    }
    // When no other entry has both parts defined, entry 0 becomes the reference, even when it is
    // the excluded one.
    if (m_entries.empty())
        return -1;
    // A draw size the user fixed stays; only a missing one is filled in.
    if (!IsDefined(m_entries[0].drawValue))
        m_entries[0].drawValue = m_entries[0].value;
    return 0;
}

int CDrawScaleList::FixFirstDrawValue()
{
    for (size_t i = 0; i < m_entries.size(); ++i) {
        CEntry& e = m_entries[i];
        if (IsDefined(e.value) && !IsDefined(e.drawValue)) {
            e.drawValue = e.value;
            m_bNoReferenceYet = false;
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CDrawScaleList::SetReference(const char* name)
{
    const int index = FindName(name);
    // The name must exist: FindName's -1 becomes a huge index and at() throws std::out_of_range.
    // An entry without a draw size leaves the old reference.
    if (IsDefined(m_entries.at(static_cast<size_t>(index)).drawValue))
        m_nReference = index;
    return m_nReference;
}

CString CDrawScaleList::SetReferenceAt(int index)
{
    if (index < 0 || index >= static_cast<int>(m_entries.size()))
        return CString();
    if (IsDefined(m_entries[index].drawValue))
        m_nReference = index;
    // Returns the name of whichever entry is the reference afterwards, which stays the earlier one
    // when this entry has no draw size.
    return m_entries.at(static_cast<size_t>(m_nReference)).name;
}

double CDrawScaleList::GetDrawValue(const char* name, bool bScaledOnly)
{
    if (m_bNoReferenceYet)
        FixFirstDrawValue();
    const int i = FindName(name);
    if (i < 0)
        return -1.0;
    // bScaledOnly skips an entry's own draw size, so the result is always derived from a
    // reference.
    if (!bScaledOnly && IsDefined(m_entries[i].drawValue))
        return m_entries[i].drawValue;
    int r;
    if (m_nReference == -1) {
        m_nReference = FindReference(i);
        r = m_nReference;
    } else if (i == m_nReference) {
        // An entry is not scaled against itself here: for the reference, another entry is searched
        // without changing m_nReference.
        r = FindReference(i);
    } else {
        r = m_nReference;
    }
    if (r < 0)
        return -1.0;
    // A reference of value 200 drawn at 50 and an entry of 80 give 80 / 200 * 50 = 20.
    return m_entries[i].value / m_entries[r].value * m_entries[r].drawValue;
}

double CDrawScaleList::GetDrawValueRelativeTo(const char* name, const char* referenceName, bool bScaledOnly)
{
    const int remembered = m_nReference;
    const int index = FindName(referenceName);
    if (IsDefined(m_entries.at(static_cast<size_t>(index)).drawValue))
        m_nReference = index;
    const double result = GetDrawValue(name, bScaledOnly);
    // If no reference was set before, the one chosen for this lookup stays afterwards.
    if (remembered >= 0 && remembered < static_cast<int>(m_entries.size())
        && IsDefined(m_entries[remembered].drawValue))
        m_nReference = remembered;
    return result;
}

double CDrawScaleList::GetDrawValueMax(const char* name, const char* reference1, const char* reference2)
{
    const double v1 = GetDrawValueRelativeTo(name, reference1, false);
    const double v2 = GetDrawValueRelativeTo(name, reference2, false);
    // The winning reference is queried again for the result, and equal values return reference2's.
    if (v1 > v2)
        return GetDrawValueRelativeTo(name, reference1, false);
    return GetDrawValueRelativeTo(name, reference2, false);
}
