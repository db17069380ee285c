#pragma once

#include <windows.h>

class CBaseData;

// The load-combination data of a position: design code, load cases, actions and the generated
// combinations, stored as the "lastUeberlagerung" child of the position's "input" element.
class CLKData
{
public:
    CLKData();

    // The "lastUeberlagerung" child of the input element.
    void ReadXml(int hInput);
    void WriteXml(int hInput);
    // Takes the design code (0 "DIN 1055-100", 1 "DIN 18800", 2 "SIA 260:2003", 3 "EC",
    // 4 "EC_NAD", 5 "EC_NAF") and marks the data as in use.
    void SetNorm(int nCode);
    // Stores the protocols of the factors and of the combination rules in the position
    // document's "rtfFiles" for the output routine; nothing while the data is not in use.
    void StoreProtocols();

    // Data, in declaration order.
    CBaseData* m_pOwner;    // the position, set by its constructor; gives the document handle
    int lknorm;             // design code
    int modus;              // generation mode 1 to 3
    int version;            // version of the element last read
    BYTE bLKActive;         // set by SetNorm; nothing clears it
};
