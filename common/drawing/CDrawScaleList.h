#pragma once

#include <afx.h>

#include <vector>

// The named measures of one sketch: entries with a fixed draw size are drawn as given, every
// other measure in proportion to a reference entry. Unknown names and indexes outside the list
// raise std::out_of_range where the list cannot answer otherwise.
class CDrawScaleList
{
public:
    struct CEntry
    {
        CString name;
        double value;       // nominal size, from which missing draw sizes are derived
        double drawValue;   // fixed draw size, or the undefined marker
    };

    CDrawScaleList();

    void Clear();
    void Add(const char* name, double value, double drawValue);
    void SetUndefinedValue(double undefined) { m_dUndefined = undefined; }
    // Index of the first entry with exactly this name (case-sensitive), -1 when none.
    int FindName(const char* name) const;
    // First entry other than exclude with value and draw value defined; when none, 0 is returned
    // and entry 0 gets its value as draw value unless it has one; -1 for an empty list.
    int FindReference(int exclude);
    // The first entry with a defined value and no draw value takes its value as draw value;
    // returns its index, -1 when there is none.
    int FixFirstDrawValue();
    // Makes the entry the reference when its draw value is defined; returns the reference in force.
    int SetReference(const char* name);
    // The same by index; returns the reference's name, empty for an index outside the list.
    CString SetReferenceAt(int index);
    // Draw size of the measure; -1.0 for an unknown name or when no reference exists.
    double GetDrawValue(const char* name, bool bScaledOnly);
    double GetDrawValueRelativeTo(const char* name, const char* referenceName, bool bScaledOnly);
    // The larger of the sizes relative to either reference.
    double GetDrawValueMax(const char* name, const char* reference1, const char* reference2);

    int GetReference() const { return m_nReference; }
    bool IsNoReferenceYet() const { return m_bNoReferenceYet; }
    const std::vector<CEntry>& GetEntries() const { return m_entries; }

private:
    bool IsDefined(double v) const { return v != m_dUndefined; }

    std::vector<CEntry> m_entries;
    int m_nReference;
    bool m_bNoReferenceYet;
    double m_dUndefined;
};
