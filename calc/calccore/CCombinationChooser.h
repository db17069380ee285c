#pragma once

#include "CCombinationEnvelope.h"

#include <vector>

// Chooses, of the program's own combinations of one design situation, those that the
// calculation keeps: those that can govern one of its proofs.
class CCombinationChooser
{
public:
    virtual ~CCombinationChooser() = default;
    // bUltimate: the ultimate combinations, else the characteristic ones.
    virtual std::vector<CCombinationEnvelope::CChoice> Choose(const CCombinationEnvelope& envelope, bool bUltimate) = 0;
};
