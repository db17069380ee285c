#pragma once

#include <string>
#include <utility>
#include <vector>

// The section values of one profile record (see fardex.h for the names and units).
class CFxSectionTable
{
public:
    // The record's values by name; false for a record that gives no table.
    bool Compute(const std::vector<std::pair<std::string, double>>& record);

    // Name and value in the order they are written.
    const std::vector<std::pair<std::string, double>>& GetValues() const { return m_values; }

    // Plastic section modulus about the strong axis of three stacked plates (cm³).
    static double PlasticModulusY(double bo, double to, double hs, double ts, double bu, double tu);

private:
    std::vector<std::pair<std::string, double>> m_values;
};
