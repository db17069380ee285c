#pragma once

#include <afx.h>
#include <afxtempl.h>

#include <stdio.h>

#include <initializer_list>
#include <vector>

#include "CDouble.h"
#include "CLKData.h"
#include "CLoad.h"

class CBaseData;
class CSourceJudgements;

// One load transfer: the support reactions that another position (the source) calculated for
// one of its supports, taken over as loads of this position, with the actions they belong to.
// Stored as a "lu" child of the position's "lastUebernahme" element; the loads are recalculated
// from the source's current document whenever the position is read.
class CLUDataObj
{
public:
    // One support reaction of the source for one direction and one source action. Forces in kN
    // (line reactions kN/m), moments in kNm (kNm/m).
    class LastDef
    {
    public:
        LastDef();
        LastDef(const LastDef& other) = default;
        LastDef& operator=(const LastDef& other);

        // Sets the eccentricities and the ten force and moment values to 0.
        void ResetValues();
        // One of the ten values exceeds 0.001 in magnitude.
        bool HasValues() const;
        // Multiplies the five forces; a factor of magnitude 0.001 or less does nothing.
        void ScaleForces(double dFactor);
        // The load it starts: action, type, node 1, direction, start, length, eccentricities,
        // description and load cases.
        CLoad ToLoad() const;

        int iRichtg;            // direction of the force: 0 x, 1 y, 2 z
        int iRichtgM;           // axis of the moment; -1 follows the force
        int iEinw;              // source action; 0 the envelope ("extremal")
        LoadCaseList lcList;
        int iLastTyp;           // 10 point load with moment, 13 line load with moment
        CString desc;
        CString EinwDesc;
        CDouble xa, xl;         // m
        CDouble ey, ez;         // m
        CDouble Amax, Amin, Ag, AmaxG, AminG;
        CDouble Mmax, Mmin, Mg, MmaxG, MminG;
    };

    CLUDataObj();
    // A full copy (the list moves its elements this way).
    CLUDataObj(const CLUDataObj& other);
    ~CLUDataObj();
    // Copies the settings, the loads, the maps and the envelopes; what a calculation reads again
    // (reactions, source kind, direction texts, log) stays.
    CLUDataObj& operator=(const CLUDataObj& other);

    // The defaults; both action maps, the groups and the envelopes are emptied.
    void Reset();

    // Document. Reads the first "lu" child of the parent, or with bFirst FALSE the one after
    // the element read last; FALSE when there is none.
    BOOL ReadXml(int hParent, BOOL bFirst);
    void WriteXml(int hParent);

    // Calculation: recalculates the loads from the source's current document. Nothing changes
    // when the source cannot be read; loads naming actions that are gone are then dropped. A
    // source whose stored result gives nothing (JudgeSourceResult) keeps the loads as they are,
    // and says why; the source is judged by the pass given (once for all transfers of a source),
    // or here.
    void Calc(CSourceJudgements* pJudgements = NULL);
    // Appends the values of the transfer that may be formulas: its start and length, and those
    // of the loads it gives.
    void FormulaValues(std::vector<const CDouble*>& values) const;
    // Drops the loads whose action the target no longer has (a note goes to the developer log).
    void DropLoadsOfMissingActions();
    // The program codes and actions of the source; read once per calculation.
    void ReadSourcePosition();

    // Queries for a dialog that chooses source, support, direction and load kind.
    // The "desc" of every support folder of a position's exports, in document order.
    static void GetSupportNames(const CString& strFileName, CStringArray& names);
    // Position files of the project folder that may deliver support reactions, ascending.
    void ListSourcePositions(CStringArray& files);
    BOOL IsSourceCandidate(const CString& strFile);
    void GetDirectionTexts(CStringArray& texts);
    BOOL CanChooseLoadKind();
    BOOL PrepareReaction(LastDef& reaction);
    void ResetCreatedGroups();
    int GetFreeAlternativeGroup() const;
    // -1 for numbers below 1, beyond the map or another flag.
    int GetDestAction(int nSourceAction, int nMinimum) const;
    void ReloadLoads();
    void ReadFolderDirection(int hFolder);
    static void CopyLoadValues(CDouble* pTarget, const CDouble* pSource);
    void SortLoads();

    // The path of the source document: a relative position is taken in the folder of the
    // target document. Empty without position.
    CString GetSourcePath() const;
    // Program code of a document: "progname" and "modulename", trailing blanks removed, lower case.
    static CString GetProgramCode(int hRoot);

    // Data, in declaration order.
    std::vector<LastDef> m_lastDef;     // reactions read by the last calculation
    CArray<CLoad, const CLoad&> m_load; // the resulting loads, by action
    CString position;                   // source: the file this names followed by ".kvx"
    CString auflager;                   // support name in the source's exports
    int richtung;                       // direction case 0 to 3
    int einwKatModus;                   // 0 to 2, from einwModus
    int einwModus;                      // action assignment 0 to 3
    int einzelLast;                     // the load acts as a point load
    int streckenLast;                   // the load acts as a line load
    CDouble xa;                         // position on the target member, m
    CDouble xl;                         // length, m
    int einwMod;                        // actions assigned by hand; kept
    double e;                           // beam spacing of the source, m
    bool eModByUser;
    bool aktiv;
    bool m_bEinwIsOK;                   // the action maps are valid
    CString progModul;                  // program code of the source
    CString ProgModulDest;              // program code of the target
    double Faktor;                      // applied to every value of every load
    int m_nIndex;                       // 1-based place in the position's list
    std::vector<int> EinwSrc2DestMax;   // source action -> target action of the maximum loads; 0 none
    std::vector<int> EinwSrc2DestMin;
    int version;
    LastDef m_curLastDef;               // reaction being read
    int m_nSourceKind;                  // 1 members, 2 slabs, 3 crane runways, 0 other
    bool m_iEinwModusHHHH;              // the source numbers its actions by group kind
    CLKData m_lkSource;                 // the source's actions
    CBaseData* m_pOwner;                // the target position
    int m_hCurLu;                       // the "lu" element read last
    CStringArray m_directionTexts;
    int m_nCalcCount;
    FILE* m_pLogFile;                   // developer log of the running calculation
    int m_hTargetDoc;
    int m_hSourceDoc;
    CString m_lastSourcePosition;
    // Why the source is not taken: a number read from it is no number, or it holds an earlier
    // version's result or a refused one (empty when none of these).
    CString m_strSourceRefusal;
    std::vector<CDouble> m_groupFmax[3], m_groupFmin[3], m_groupMmax[3], m_groupMmin[3];
    std::vector<bool> m_groupMerged;
    std::vector<int> m_createdGroups;
    bool m_bDiagnostics;                // write the developer logs (set by the list)

    // Limits of numbers that come from other files.
    enum { MAX_GROUP = 199, MAX_FREE_GROUP = 99, MAX_SOURCE_ACTION = 9999, MAX_MAP_ENTRIES = 10000 };

private:
    // Whether the text (a program code) begins with one of the prefixes.
    static bool HasPrefix(const CString& str, std::initializer_list<const char*> prefixes);
    // Whether the text is one of the codes.
    static bool IsAnyOf(const CString& str, std::initializer_list<const char*> codes);
    // A text of the calculation in the user's language.
    static CString Translate(const char* pszText);

public:
    // The last calculation took nothing from the source: a number of it is no number, or its
    // result is an earlier version's or refused by its check.
    bool IsSourceRefused() const { return !m_strSourceRefusal.IsEmpty(); }
    // Why: the message the transfer showed, naming the source and the loads it keeps.
    const CString& GetSourceRefusal() const { return m_strSourceRefusal; }

private:
    // Steps of the calculation.
    // Keeps the message of a number of the source document (watched while it is read) that is
    // no number; true when there is one.
    bool NoteUnreadableSource(int hSourceDoc);
    // Tells why the source is not taken and ends the calculation as for a missing source, the
    // transfer keeping its loads and values as read.
    void RefuseSource(double dSpacingBefore, const CDouble& xlBefore);
    double GetBeamSpacing();
    bool GivesLineLoad() const;
    int GetSourceKind() const;
    static bool IsGroupKindProgram(const CString& strCode);
    void ReadSupportFolder(int hFolder, int nDepth);
    void ReadSupportValue(int hValue);
    void ReadFolderAction(int hFolder);
    int MapGaxoActionCode(int n) const;
    void SeparateMoments();
    bool ApplyDirectionCase(LastDef& reaction);
    void SetLoadKind(LastDef& reaction);
    void BuildGroupEnvelopes();
    void MapActions();
    void BuildLoads(const LastDef& reaction);
    void BuildGroupLoads();
    int CreateTargetAction(int n, int nKind, int nCategory, int nGroup, int nMinimum);
    void SetDestAction(int n, int nMinimum, int nTarget);
    void AssignAlternativeGroup(int nTarget, int nGroup);
    const CLKData::LK_EinwType* FindSourceAction(int n) const;
    std::vector<int> GetTargetActions(int nKind, int nCategory) const;
    int FindFreeGroupAction(int nKind, int nCategory, int nGroup) const;
    void HasSignedValues(int nKind, int nCategory, bool& bPositive, bool& bNegative) const;
    CString GetActionText(int nSourceAction) const;
    static void SetLoadValues(CLoad& load, int nType, int nDirection, int nMomentAxis, double dForce,
                              double dMoment);
    static bool IsValidLoad(const CLoad& load);
    void AddLoad(CLoad& load, int nAction, int nDirection, double dForce, double dMoment, int nMomentAxis);
    bool IsMergedGroupAction(int nSourceAction) const;
    CLKData& TargetLk() const;
    void FinishCalc();

    // Developer log.
    void OpenLog();
    void LogTransfer(const char* pszTitle);
    void LogReactions(FILE* pFile, const char* pszTitle) const;
    void WriteReactionLog(const char* pszFile, const char* pszTitle) const;
};
