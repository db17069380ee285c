#pragma once

#include <afx.h>

#include <vector>

// One record of a profile-column chart. The first record of a chart holds the depths in values;
// every other record is one column with its widths at these depths. Records of a group share
// the group's scale, the largest width of the group (or its largest reference).
struct ProfileColumn
{
    int group;                   // 0 for the depth record
    CString caption;             // written under the column
    std::vector<double> values;  // depths (first record) or widths
    double offset;               // negative: the column moves right by -offset bar widths
    double reference;            // the largest reference of group 0 is the depth of the level lines
    double width;                // the largest width of a group is its scale
    double share;                // fraction of the bar width used for centring
};
