/*
 * Keeps a position's load transfers as an MFC array and moves them between memory and the
 * position's input element. Reading lets each CLUDataObj find the next "lu" child itself; writing
 * also writes the owner's load combinations again. RecalcLoadTransfers needs m_pOwner set: it
 * strips the actions that transfers created, clears alternative groups left with a single member,
 * then recalculates each active transfer with one shared CSourceJudgements.
 */
#include "CLUDataList.h"

#include <math.h>

#include <vector>

#include <norvik.h>

#include "CBaseData.h"
#include "CSourceJudgements.h"
#include "DocumentElements.h"

namespace
{
// Document names.
const char* const kElement = "lastUebernahme";

// Alternative groups counted when the user's actions are tidied.
const int kMaxGroup = CLUDataObj::MAX_GROUP;
// Load components of at most 0.01 in magnitude count as none in GetTransferSummary.
const double kZero = 0.01;
}

CLUDataList::CLUDataList() : m_pOwner(NULL), m_bDiagnostics(false)
{
}

void CLUDataList::ReadLoadTransfers(int hInput)
{
    // A zero handle keeps the list as it is, while an input without the element leaves it empty.
    if (hInput == 0)
        return;
    RemoveAll();
    const int hElement = NORVIK_FindFirstChild(hInput, kElement);
    if (hElement == 0)
        return;
    int hCurrent = 0;
    // Each transfer starts from the "lu" handle its predecessor stopped at, so ReadXml continues
    // after it; only the first pass searches from the element's first child.
    for (BOOL bFirst = TRUE;; bFirst = FALSE) {
        CLUDataObj transfer;
        transfer.m_hCurLu = hCurrent;
        if (!transfer.ReadXml(hElement, bFirst))
            break;
        hCurrent = transfer.m_hCurLu;
        Add(transfer);
    }
}

void CLUDataList::WriteLoadTransfers(int hInput)
{
    if (hInput == 0 || GetSize() == 0)
        return;
    const int hElement = ResetChildElement(hInput, kElement);
    for (INT_PTR i = 0; i < GetSize(); ++i)
        ElementAt(i).WriteXml(hElement);
    if (m_pOwner != NULL)
        m_pOwner->m_lkData.WriteXml(hInput);
}

void CLUDataList::RecalcLoadTransfers()
{
    if (m_pOwner == NULL)
        return;
    CLKData& lk = m_pOwner->m_lkData;
    // Kept for a transfer whose source cannot be read: its loads stay, and so do their actions.
    std::vector<CLKData::LK_EinwType> removed;
    // Walks backwards so that RemoveAt shifts only entries already visited, and inserting at the
    // front keeps the removed actions in order. An indexLuda above zero names the 1-based transfer
    // that created the action.
    for (INT_PTR i = lk.einwirkungen.GetSize() - 1; i >= 0; --i) {
        if (lk.einwirkungen[i].indexLuda > 0) {
            removed.insert(removed.begin(), lk.einwirkungen[i]);
            lk.einwirkungen.RemoveAt(i);
        }
    }

    // Groups 1..kMaxGroup with fewer than two remaining actions are cleared, e.g. groups 3, 3, 5
    // keep 3 and turn 5 into 0.
    int users[kMaxGroup + 1] = {};
    for (INT_PTR i = 0; i < lk.einwirkungen.GetSize(); ++i) {
        const int nGroup = lk.einwirkungen[i].alternativgruppe;
        if (nGroup >= 1 && nGroup <= kMaxGroup)
            ++users[nGroup];
    }
    for (INT_PTR i = 0; i < lk.einwirkungen.GetSize(); ++i) {
        const int nGroup = lk.einwirkungen[i].alternativgruppe;
        if (nGroup >= 1 && nGroup <= kMaxGroup && users[nGroup] < 2)
            lk.einwirkungen[i].alternativgruppe = 0;
    }

    const CString strTargetCode = CLUDataObj::GetProgramCode(NORVIK_GetRootElement(m_pOwner->m_hDoc));
    // Each source judged once, however many of its supports are taken.
    CSourceJudgements judgements;
    for (INT_PTR k = 0; k < GetSize(); ++k) {
        CLUDataObj& transfer = ElementAt(k);
        // An inactive transfer is skipped, so its removed actions do not come back.
        if (!transfer.aktiv)
            continue;
        transfer.m_pOwner = m_pOwner;
        transfer.m_nIndex = static_cast<int>(k) + 1;
        transfer.m_bEinwIsOK = true;
        transfer.m_bDiagnostics = m_bDiagnostics;
        // The target's code decides the load type the transfer writes, calculated or not.
        transfer.ProgModulDest = strTargetCode;
        if (!transfer.position.IsEmpty() && !transfer.auflager.IsEmpty())
            transfer.Calc(&judgements);
        // When IsSourceRefused holds, this transfer's removed actions are added back in their old
        // order, so its loads keep their actions.
        if (transfer.IsSourceRefused()) {
            for (const CLKData::LK_EinwType& action : removed) {
                if (action.indexLuda == transfer.m_nIndex)
                    lk.einwirkungen.Add(action);
            }
        }
        transfer.DropLoadsOfMissingActions();
    }
}

BOOL CLUDataList::GetTransferSummary(int nIndex, CString& strPosition, CString& strSupport, double& dXa,
                                     double& dXl, BOOL& bHasX, BOOL& bHasY, BOOL& bHasZ) const
{
    if (nIndex < 0 || nIndex >= GetSize())
        return FALSE;
    const CLUDataObj& transfer = GetAt(nIndex);
    strPosition = transfer.position;
    strSupport = transfer.auflager;
    dXa = transfer.xa.m_dValue;
    dXl = transfer.xl.m_dValue;
    bHasX = bHasY = bHasZ = FALSE;
    // Components 0 and 3 count for x, 1 and 4 for y, 2 and 5 for z; e.g. val4 = -0.02 sets bHasY.
    for (INT_PTR i = 0; i < transfer.m_load.GetSize(); ++i) {
        const CLoad& load = transfer.m_load[i];
        bHasX = bHasX || fabs(load.val0.m_dValue) > kZero || fabs(load.val3.m_dValue) > kZero;
        bHasY = bHasY || fabs(load.val1.m_dValue) > kZero || fabs(load.val4.m_dValue) > kZero;
        bHasZ = bHasZ || fabs(load.val2.m_dValue) > kZero || fabs(load.val5.m_dValue) > kZero;
    }
    return !strPosition.IsEmpty() && !strSupport.IsEmpty() && transfer.aktiv && (bHasX || bHasY || bHasZ);
}
