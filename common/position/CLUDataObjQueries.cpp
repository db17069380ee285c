// CLUDataObj: queries for a dialog that chooses source, support, direction and load kind.
#include "CLUDataObj.h"

#include <algorithm>

#include <norvik.h>

#include "CBaseData.h"
#include "CFileSystem.h"
#include "CProgDB.h"
#include "DocumentElements.h"

namespace
{
// Document names.
const char* const kExports = "exports";
const char* const kFolder  = "folder";
const char* const kDesc    = "desc";
const char* const kPositionPattern = "*.kvx";

// Programs whose positions deliver no support reactions: this system's pile modules and the
// document editor (its own code and that of its predecessor).
const char* const kNonSources[] = { "pelk", "vexa", "ebzu" };
}

// names is emptied first, so a document that does not open leaves it empty. Otherwise each
// "folder" under "exports" adds its non-empty "desc" in document order, and the document is closed
// again.
void CLUDataObj::GetSupportNames(const CString& strFileName, CStringArray& names)
{
    names.RemoveAll();
    const int hDoc = NORVIK_OpenDoc(strFileName);
    if (hDoc == 0)
        return;
    const int hExports = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), kExports);
    for (int h = NORVIK_FindFirstChild(hExports, kFolder); h != 0; h = NORVIK_FindNextChild(h, kFolder)) {
        const CString strDesc = NORVIK_GetString(h, kDesc);
        if (!strDesc.IsEmpty())
            names.Add(strDesc);
    }
    NORVIK_CloseDoc(hDoc);
}

void CLUDataObj::ListSourcePositions(CStringArray& files)
{
    files.RemoveAll();
    // Without an owner the folder is empty and the pattern "*.kvx" is searched relative to the
    // current directory. The backslash is added only after a non-empty folder.
    CString strFolder = m_pOwner != NULL ? GetDocumentFolder(NORVIK_GetRootElement(m_pOwner->m_hDoc)) : CString();
    if (!strFolder.IsEmpty())
        strFolder += "\\";
    CFileSystem fileSystem;
    // The list returned is owned here and deleted once filtered into files, which keep the sorted
    // order.
    CStringList* pList = fileSystem.GetFileList(strFolder + kPositionPattern, CFileSystem::kAllFiles);
    if (pList == NULL)
        return;
    fileSystem.SortStringList(pList, FALSE);
    for (POSITION pos = pList->GetHeadPosition(); pos != NULL;) {
        const CString strFile = pList->GetNext(pos);
        if (IsSourceCandidate(strFile))
            files.Add(strFile);
    }
    delete pList;
}

// Refuses the owner's own file (case-insensitive), files no program is known for, and programs
// whose lowercased short program plus module name starts with a code in kNonSources. For example,
// "PELK" with module "a" gives "pelka" and is refused.
BOOL CLUDataObj::IsSourceCandidate(const CString& strFile)
{
    if (m_pOwner != NULL && strFile.CompareNoCase(NORVIK_GetCompleteFileName(m_pOwner->m_hDoc)) == 0)
        return FALSE;
    const CProgDB::CProgEntry* pEntry = g_ProgDB.FindProgramForFile(strFile);
    if (pEntry == NULL)
        return FALSE;
    CString strCode = pEntry->m_strShortProgName + pEntry->m_strShortModuleName;
    strCode.MakeLower();
    for (const char* pszCode : kNonSources) {
        if (HasPrefix(strCode, { pszCode }))
            return FALSE;
    }
    return TRUE;
}

// ApplyDirectionCase runs on a throwaway LastDef; only m_directionTexts reaches the caller.
void CLUDataObj::GetDirectionTexts(CStringArray& texts)
{
    LastDef reaction;
    ApplyDirectionCase(reaction);
    texts.Copy(m_directionTexts);
}

// ReadSourcePosition comes first so progModul is current. With a "mufy" target the result is TRUE
// for any source starting "kepz" or "mufy": "mufyh5" via the line-load branch, "mufyh2" via
// beam-to-beam. Any other target gives FALSE.
BOOL CLUDataObj::CanChooseLoadKind()
{
    ReadSourcePosition();
    const bool bTargetBeam = HasPrefix(ProgModulDest, { "mufy" });
    const bool bLongBeam = HasPrefix(progModul, { "mufyh4", "mufyh5", "mufyh6", "mufyh7" });
    const bool bGivesBeamLineLoad = bTargetBeam && (HasPrefix(progModul, { "kepz" }) || bLongBeam);
    const bool bBeamToBeam = bTargetBeam && HasPrefix(progModul, { "mufy" }) && !bLongBeam;
    return bGivesBeamLineLoad || bBeamToBeam;
}

BOOL CLUDataObj::PrepareReaction(LastDef& reaction)
{
    reaction.xa = xa;
    reaction.xl = xl;
    ApplyDirectionCase(reaction);
    SetLoadKind(reaction);
    return TRUE;
}

// Actions keep their groups when there is no owner, but the list of created groups is cleared
// either way.
void CLUDataObj::ResetCreatedGroups()
{
    if (m_pOwner != NULL) {
        CLKData& lk = TargetLk();
        for (INT_PTR i = 0; i < lk.einwirkungen.GetSize(); ++i) {
            if (std::find(m_createdGroups.begin(), m_createdGroups.end(), lk.einwirkungen[i].alternativgruppe) !=
                m_createdGroups.end())
                lk.einwirkungen[i].alternativgruppe = 0;
        }
    }
    m_createdGroups.clear();
}

// Returns the lowest group 1 to MAX_FREE_GROUP no action uses; groups outside that range are
// ignored. Example: used {1, 2, 4} gives 3. When every group is taken it falls back to 1, shared
// with an existing group.
int CLUDataObj::GetFreeAlternativeGroup() const
{
    std::vector<bool> used(MAX_FREE_GROUP + 1, false);
    const CLKData& lk = TargetLk();
    for (INT_PTR i = 0; i < lk.einwirkungen.GetSize(); ++i) {
        const int nGroup = lk.einwirkungen[i].alternativgruppe;
        if (nGroup >= 1 && nGroup <= MAX_FREE_GROUP)
            used[static_cast<size_t>(nGroup)] = true;
    }
    for (int g = 1; g <= MAX_FREE_GROUP; ++g) {
        if (!used[static_cast<size_t>(g)])
            return g;
    }
    return 1;
}

// The source action indexes the map directly, so entry 0 is never read. An action below 1, a flag
// other than 0 or 1, or an action past the map's end gives -1.
int CLUDataObj::GetDestAction(int nSourceAction, int nMinimum) const
{
    if (nSourceAction < 1 || (nMinimum != 0 && nMinimum != 1))
        return -1;
    const std::vector<int>& map = nMinimum ? EinwSrc2DestMin : EinwSrc2DestMax;
    return static_cast<size_t>(nSourceAction) < map.size() ? map[static_cast<size_t>(nSourceAction)] : -1;
}

// Both arrays must hold at least NUM_VALUES entries; a null pointer on either side copies nothing.
void CLUDataObj::CopyLoadValues(CDouble* pTarget, const CDouble* pSource)
{
    if (pTarget == NULL || pSource == NULL)
        return;
    for (int i = 0; i < CLoad::NUM_VALUES; ++i)
        pTarget[i] = pSource[i];
}

// A stable sort keeps loads of the same action in their existing order. The loads go through a
// vector and back into the same slots, so the array's size does not change.
void CLUDataObj::SortLoads()
{
    std::vector<CLoad> loads;
    for (INT_PTR i = 0; i < m_load.GetSize(); ++i)
        loads.push_back(m_load[i]);
    std::stable_sort(loads.begin(), loads.end(), [](const CLoad& a, const CLoad& b) { return a.lc < b.lc; });
    for (size_t i = 0; i < loads.size(); ++i)
        m_load[static_cast<INT_PTR>(i)] = loads[i];
}
