#pragma once

#include <afx.h>
#include <afxtempl.h>

#include "CLUDataObj.h"

class CBaseData;

// The load transfers of a position, in document order, stored as the "lastUebernahme" child of
// the position's "input" element.
class CLUDataList : public CArray<CLUDataObj, const CLUDataObj&>
{
public:
    CLUDataList();

    // Empties the list and reads the transfers of the input element; nothing without element.
    void ReadLoadTransfers(int hInput);
    // Writes the transfers into the input element; without element or transfers an existing
    // "lastUebernahme" element stays as it is.
    void WriteLoadTransfers(int hInput);
    // Recalculates every active transfer from the current document of its source position.
    void RecalcLoadTransfers();

    CBaseData* m_pOwner;    // the position, set after the transfers were read
};
