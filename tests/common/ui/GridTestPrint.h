#pragma once

#include <ostream>

#include "CCellBlock.h"
#include "CCellID.h"

// Readable failure messages for cell addresses and blocks.
inline void PrintTo(const CCellID& cell, std::ostream* os)
{
    *os << "(" << cell.row << "," << cell.col << ")";
}

inline void PrintTo(const CCellBlock& block, std::ostream* os)
{
    *os << "(" << block.minRow << "," << block.minCol << ")-(" << block.maxRow << "," << block.maxCol << ")";
}
