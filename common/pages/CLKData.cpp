/*
 * Reads a position's load-combination settings from the "lastUeberlagerung" child of the input
 * element. SetNorm sets the design code and marks the data as in use.
 */
#include "CLKData.h"

#include <norvik.h>

namespace
{
// Document names.
const char* const kElement = "lastUeberlagerung";
const char* const kModus   = "modus";
const char* const kLkNorm  = "lknorm";
const char* const kVersion = "version";
}

CLKData::CLKData() : m_pOwner(NULL), lknorm(1), modus(3), version(0), bLKActive(0)
{
}

void CLKData::ReadXml(int hInput)
{
    // Reset before the search, so without the element the code is 1, while modus and version keep
    // their values.
    lknorm = 1;
    const int hElement = NORVIK_FindFirstChild(hInput, kElement);
    if (hElement == 0)
        return;
    modus = NORVIK_GetInt(hElement, kModus);
    lknorm = NORVIK_GetInt(hElement, kLkNorm);
    version = NORVIK_GetInt(hElement, kVersion);
}

void CLKData::WriteXml(int hInput)
{
}

void CLKData::SetNorm(int nCode)
{
    lknorm = nCode;
    bLKActive = 1;
}

void CLKData::StoreProtocols()
{
}
