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
    // Writes the transfers into the input element, then the position's load combinations again
    // (the transfers may have added actions); without element or transfers an existing
    // "lastUebernahme" element stays as it is.
    void WriteLoadTransfers(int hInput);
    // Removes the actions that transfers created, then recalculates every active transfer from
    // the current document of its source position.
    void RecalcLoadTransfers();

    // For a dialog: position, support, start and length (m, as stored) of transfer nIndex and
    // whether its loads act in x, y and z; TRUE when it is an active, complete transfer with
    // loads.
    BOOL GetTransferSummary(int nIndex, CString& strPosition, CString& strSupport, double& dXa, double& dXl,
                            BOOL& bHasX, BOOL& bHasY, BOOL& bHasZ) const;

    CBaseData* m_pOwner;    // the position, set after the transfers were read
    bool m_bDiagnostics;    // the transfers write the developer's logs
};
