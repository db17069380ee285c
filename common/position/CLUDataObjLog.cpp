// CLUDataObj: the developer's log of a calculation, in the temporary folder.
#include "CLUDataObj.h"

#include <fcntl.h>
#include <io.h>

#include "CBaseData.h"
#include "FileHelpers.h"
#include "SystemFolders.h"

namespace
{
// %d is filled with m_nCalcCount, so each calculation count gets its own log name.
const char* const kLogName = "LuData_%d.log";
const char* const kRule = "##########################################################################\n";

// The log made anew: an earlier log of that name goes first, a link under the name as a link
// (what it leads to stays), and the new file is made only where no file of that name is.
FILE* OpenTempFile(const CString& strName)
{
    // No log file is opened when GetTempDir returns nothing.
    const CString strFolder = GetTempDir();
    if (strFolder.IsEmpty())
        return NULL;
    const CString strPath = strFolder + "\\" + strName;
    // The old entry is removed first, because CREATE_NEW fails on any existing file or link at
    // that path instead of opening it.
    RemoveFileEntry(strPath);
    const HANDLE hFile = CreateFileA(strPath, GENERIC_WRITE, FILE_SHARE_READ, NULL, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return NULL;
    // After this call the descriptor owns the handle. On failure the handle is still separate and
    // must be closed here.
    const int nFile = _open_osfhandle(reinterpret_cast<intptr_t>(hFile), _O_WRONLY | _O_TEXT);
    if (nFile < 0) {
        CloseHandle(hFile);
        return NULL;
    }
    FILE* pFile = _fdopen(nFile, "w");
    // Closing the descriptor also closes the handle it took over.
    if (pFile == NULL)
        _close(nFile);
    return pFile;
}

// Writes one line per action. Source and target differ only in the spacing of the description
// format.
void LogActions(FILE* pFile, const CLKData& lk, const char* pszDescFormat)
{
    for (INT_PTR i = 0; i < lk.einwirkungen.GetSize(); ++i) {
        const CLKData::LK_EinwType& action = lk.einwirkungen[i];
        fprintf(pFile, "i=%2d, EinwNr=%2d, GruppeHHHH=%d, Kategorie=%2d,  AlternativGrp=%d,  indexLuda=%d,  ",
                static_cast<int>(i), action.einw, action.indexGruppeHHHH, action.indexKategorie,
                action.alternativgruppe, action.indexLuda);
        fprintf(pFile, pszDescFormat, (LPCSTR)action.desc);
    }
}
}

// Opens the log at most once while diagnostics are on. Later calls keep the file that is already
// open.
void CLUDataObj::OpenLog()
{
    if (!m_bDiagnostics || m_pLogFile != NULL)
        return;
    CString strName;
    strName.Format(kLogName, m_nCalcCount);
    m_pLogFile = OpenTempFile(strName);
}

void CLUDataObj::LogTransfer(const char* pszTitle)
{
    FILE* pFile = m_pLogFile;
    // Writes nothing unless OpenLog has opened a file.
    if (pFile == NULL)
        return;
    fprintf(pFile, "%s\n\n", pszTitle);
    fprintf(pFile, "PosName=%s,  AuflName=%s\n", (LPCSTR)position, (LPCSTR)auflager);
    fprintf(pFile, "ProgModusl=%s,  ProgModulDest=%s\n", (LPCSTR)progModul, (LPCSTR)ProgModulDest);
    fprintf(pFile, "m_bEinwIsOK=%d\n", m_bEinwIsOK ? 1 : 0);
    fprintf(pFile, "iRichtg= %d, iEinwModus=%d, iEinwKatModus=%d, m_iEinwModusHHHH=%d \n", richtung, einwModus,
            einwKatModus, m_iEinwModusHHHH ? 1 : 0);
    fprintf(pFile, "Einwirkung-Source\n");
    fprintf(pFile, "Norm Lastüberlagerung (source) lknorm=%d\n", m_lkSource.lknorm);
    LogActions(pFile, m_lkSource, "desc=%s\n");
    fprintf(pFile, "\nEinwirkung-Dest\n");
    // The target's actions are listed only when m_pOwner is set.
    if (m_pOwner != NULL) {
        fprintf(pFile, "Norm Lastüberlagerung (dest) lknorm=%d\n", TargetLk().lknorm);
        LogActions(pFile, TargetLk(), "desc =%s\n");
    }
    fprintf(pFile, "\nEinwirkung-Max/Min\n");
    fprintf(pFile, "Index==EinwNrSrc,  Inhalt(Index)=EinwNrDestMax/Min\n");
    // The min column shows -1 wherever the min map is shorter than the max map.
    for (size_t i = 0; i < EinwSrc2DestMax.size(); ++i)
        fprintf(pFile, "i=%2d,  EinwMax=%2d,  EinwMin=%2d\n", static_cast<int>(i), EinwSrc2DestMax[i],
                i < EinwSrc2DestMin.size() ? EinwSrc2DestMin[i] : -1);
    LogReactions(pFile, "angelesen Lasten");
    fprintf(pFile, "\nWeggeschriebene Lasten m_load\n");
    for (INT_PTR i = 0; i < m_load.GetSize(); ++i) {
        const CLoad& load = m_load[i];
        fprintf(pFile,
                "Einw=%2d, Typ=%2d, Richtung=%d, xa=%6.2lf, xl=%6.2lf, val0=%7.2lf, val1=%7.2lf, val2=%7.2lf, "
                "val3=%7.2lf, val4=%7.2lf, val5=%7.2lf\n",
                load.lc, load.ltype, load.direction, load.offset.GetValue(), load.length.GetValue(),
                load.val0.GetValue(), load.val1.GetValue(), load.val2.GetValue(), load.val3.GetValue(),
                load.val4.GetValue(), load.val5.GetValue());
    }
    // Two rules close each transfer, so consecutive entries in one log stay apart.
    fputs(kRule, pFile);
    fputs(kRule, pFile);
}

void CLUDataObj::LogReactions(FILE* pFile, const char* pszTitle) const
{
    fprintf(pFile, "\n%s\n", pszTitle);
    fprintf(pFile, "Position=%s, Auflager=%s\n", (LPCSTR)position, (LPCSTR)auflager);
    for (const LastDef& r : m_lastDef) {
        fprintf(pFile, "\n");
        fprintf(pFile, "desc=%s,  EinwDesc=%s\n", (LPCSTR)r.desc, (LPCSTR)r.EinwDesc);
        fprintf(pFile, "iEinw=%2d, iRichtg=%d, iRichtgM=%d, iLastTyp=%d\n", r.iEinw, r.iRichtg, r.iRichtgM,
                r.iLastTyp);
        fprintf(pFile, "Amax=%8.2lf, Amin=%8.2lf, Ag=%8.2lf, Amax-g=%8.2lf, Amin-g=%8.2lf\n", r.Amax.GetValue(),
                r.Amin.GetValue(), r.Ag.GetValue(), r.AmaxG.GetValue(), r.AminG.GetValue());
        fprintf(pFile, "Mmax=%8.2lf, Mmin=%8.2lf, Mg=%8.2lf, Mmax-g=%8.2lf, Mmin-g=%8.2lf\n", r.Mmax.GetValue(),
                r.Mmin.GetValue(), r.Mg.GetValue(), r.MmaxG.GetValue(), r.MminG.GetValue());
    }
}

// Writes the reactions to a separate file, created anew and closed on each call, independent of
// m_pLogFile.
void CLUDataObj::WriteReactionLog(const char* pszFile, const char* pszTitle) const
{
    if (!m_bDiagnostics)
        return;
    FILE* pFile = OpenTempFile(pszFile);
    if (pFile == NULL)
        return;
    LogReactions(pFile, pszTitle);
    fclose(pFile);
}
