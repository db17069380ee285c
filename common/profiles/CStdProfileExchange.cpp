/*
 * Turns catalogue profiles into other forms: document elements holding their section values, a
 * value table computed by an external library, copies in other profile databases, and an editing
 * session in an external section editor. WriteProfileXml is the shared step that fills one element
 * from GetSectionValues through WriteProfileRecord, and both WriteFolderXmlSorted and
 * GetSectionValueTable go through it. The area sort needs two file-level globals, the catalogue
 * and the folder, because a qsort comparator gets no context; they are set only around the qsort
 * call. The database copies open a target, add the section object as a project, save, close and
 * delete the object. EditInSectionEditor unloads the catalogue before the editor runs and calls
 * EnsureCurrent after it returns.
 */
#include "CStdProfile.h"

#include <stdlib.h>

#include <numeric>
#include <vector>

#include <afxwin.h>

#include <dorn.h>
#include <norvik.h>

#include "CProfileDbCache.h"
#include "ProcessStart.h"
#include "ProfileHelpers.h"
#include "ProfileRecord.h"
#include "SystemFolders.h"

// The folder index AreaOf reads while a sort runs; it is -1 whenever no sort is running.
int g_nSortedProfileFolder = -1;

namespace {

// The catalogue whose folder is being sorted.
CStdProfile* g_pSortedCatalogue = nullptr;

// One row of the value table. The description, symbol and unit are the text shown to the user, and
// the symbol and unit carry rich-text control words for sub- and superscripts. The attribute is
// the name read from the result element.
struct STableRow
{
    const char* pszDescription;
    const char* pszSymbol;
    const char* pszAttribute;
    const char* pszUnit;
};

// GetSectionValueTable appends these rows in this order to all four of its arrays, so one index
// names the same quantity in each array.
const STableRow kTableRows[] = {
    { "Querschnittsfläche", "A", "A", "cm\\super 2\\nosupersub " },
    { "Trägheitsmoment y", "I\\sub y\\nosupersub ", "Iy", "cm\\super 4\\nosupersub " },
    { "Trägheitsmoment z", "I\\sub z\\nosupersub ", "Iz", "cm\\super 4\\nosupersub " },
    { "Widerstandsmoment y", "W\\sub y\\nosupersub ", "Wy", "cm\\super 3\\nosupersub " },
    { "Widerstandsmoment z", "W\\sub z\\nosupersub ", "Wz", "cm\\super 3\\nosupersub " },
    { "Breite oben", "b\\sub o\\nosupersub ", "bo", "mm" },
    { "Breite unten", "b\\sub u\\nosupersub ", "bu", "mm" },
    { "Höhe", "h", "h", "mm" },
    { "Flanschdicke oben", "t\\sub o\\nosupersub ", "to", "mm" },
    { "Flanschdicke unten", "t\\sub u\\nosupersub ", "tu", "mm" },
    { "Stegdicke", "s", "s", "mm" },
    { "Torsionswiderstand", "I\\sub t\\nosupersub ", "It", "cm\\super 4\\nosupersub " },
    { "Plastisches Moment y", "M\\sub ply\\nosupersub ", "Mply", "kNm" },
    { "Plastisches Moment z", "M\\sub plz\\nosupersub ", "Mplz", "kNm" },
    { "Plastische Normalkraft", "N\\sub pl\\nosupersub ", "Npl", "kN" },
    { "Plastische Querkraft y", "Q\\sub ply\\nosupersub ", "Qply", "kN" },
    { "Plastische Querkraft z", "Q\\sub plz\\nosupersub ", "Qplz", "kN" },
};

// Takes two %s arguments: the profile name first, then its folder's name, in the order
// EditInSectionEditor passes them.
const char* const kEditQuestion =
    "Es wird jetzt die Benutzer-Profildatenbank mit\ndem Querschnittseditor TR-SEKTAR geöffnet.\n\n"
    "Soll eine Kopie des Profils '%s' aus\nder Reihe '%s' angelegt werden?";

// The signature CallFardex expects of the exported function: a document handle and a flag, which
// is passed as 0.
typedef int(__cdecl* PFNFARDEX)(int hDoc, int nFlag);

// Reads the area A from the folder being sorted. The zero-initialised Gqs gives 0 when no
// catalogue is set or when GetSectionValues returns early for a missing or uncomputable profile.
double AreaOf(int nProfile)
{
    Gqs gqs = {};
    if (g_pSortedCatalogue)
        g_pSortedCatalogue->GetSectionValues(g_nSortedProfileFolder, nProfile, &gqs, nullptr, nullptr);
    return gqs.A;
}

// Equal areas keep the order of the folder.
int CompareAreaThenIndex(const void* pFirst, const void* pSecond)
{
    const int nResult = CompareProfileArea(pFirst, pSecond);
    if (nResult != 0)
        return nResult;
    // qsort is not stable, so the profile index breaks ties. For example, profiles 3 and 1 that
    // both have A = 12.5 compare as 1 here, which puts 1 before 3.
    const int a = *static_cast<const int*>(pFirst), b = *static_cast<const int*>(pSecond);
    return a < b ? -1 : a > b ? 1 : 0;
}

// Adds the project to the open target, saves and closes it and deletes the section object.
// The save's answer: 0, or -1 when the file could not be written.
int StoreProject(int hDb, const CString& strProject, int hObj)
{
    // Deleting first means a project already stored at the same path gives way to the new object.
    DORN_DB_DeleteProject(hDb, strProject);
    DORN_DB_AddProject(hDb, strProject, hObj);
    DORN_PRO_Delete(hObj);
    const int nSaved = DORN_DB_Save(hDb, nullptr);
    DORN_DB_Close(hDb);
    // Any nonzero answer from the save is reported as -1. The close and the delete of the object
    // have already happened, whatever the save's result was.
    return nSaved == 0 ? 0 : -1;
}

}  // namespace

// A qsort comparator over profile indices that gives ascending area, e.g. areas 10.3 and 8.1 give
// 1. It depends on g_pSortedCatalogue: without a catalogue every area reads 0 and every pair
// compares equal.
int CompareProfileArea(const void* pFirst, const void* pSecond)
{
    const double a = AreaOf(*static_cast<const int*>(pFirst));
    const double b = AreaOf(*static_cast<const int*>(pSecond));
    return a > b ? 1 : a < b ? -1 : 0;
}

// Writes nothing when the profile does not exist or hElement is 0.
void CStdProfile::WriteProfileXml(int nFolder, int nProfile, int hElement)
{
    CProfileData* pProfile = Profile(nFolder, nProfile);
    if (!pProfile || !hElement)
        return;
    Gqs gqs = {};
    Sqs sqs = {};
    // If GetSectionValues returns early, it leaves its outputs untouched, so the record then
    // carries -1 in nPtyp instead of 0.
    sqs.nPtyp = -1;
    CArray<SBlechRadien> plates;
    GetSectionValues(nFolder, nProfile, &gqs, &sqs, &plates);
    // A profile from the user database is recorded with userDbPath, and any other profile with
    // stdDbPath. The plate array is handed on as its raw storage read as doubles, together with
    // the number of plates.
    WriteProfileRecord(hElement, pProfile->name, pProfile->db == userDb ? userDbPath : stdDbPath, pProfile->folder,
                       gqs, sqs, reinterpret_cast<const double*>(plates.GetData()), static_cast<int>(plates.GetSize()));
}

void CStdProfile::WriteFolderXmlSorted(int nFolder, int hParent, const char* pszElementName)
{
    // Runs before the bounds check so that the check and the loop see the current folder list.
    EnsureCurrent();
    if (nFolder < 0 || nFolder >= folders.GetSize())
        return;
    std::vector<int> order(static_cast<size_t>(folders[nFolder]->GetSize()));
    // order becomes 0, 1, …, n-1, and qsort rearranges these folder indices rather than the
    // profiles themselves.
    std::iota(order.begin(), order.end(), 0);
    g_pSortedCatalogue = this;
    g_nSortedProfileFolder = nFolder;
    qsort(order.data(), order.size(), sizeof(int), &CompareAreaThenIndex);
    // Reset straight after the sort, so AreaOf outside a sort finds no catalogue.
    g_nSortedProfileFolder = -1;
    g_pSortedCatalogue = nullptr;
    for (int nProfile : order) {
        const int hChild = NORVIK_AddChildElement(hParent, pszElementName);
        // A child element that could not be added is skipped, and the remaining profiles are still
        // written.
        if (hChild)
            WriteProfileXml(nFolder, nProfile, hChild);
    }
}

BOOL CStdProfile::CallFardex(int hDoc)
{
    // By full path: the current folder is a project folder and must not supply the library.
    static HMODULE hFardex = nullptr;
    // The handle is static, so a loaded library stays loaded for later calls. A failed load leaves
    // it null, and the load is tried again on the next call.
    if (!hFardex)
        hFardex = LoadLibraryA(GetProgDir() + "\\Fardex.dll");
    if (!hFardex)
        return FALSE;
    // Goes through void* to turn the FARPROC from GetProcAddress into the typed function pointer.
    const PFNFARDEX pfnFardex = reinterpret_cast<PFNFARDEX>(reinterpret_cast<void*>(GetProcAddress(hFardex, "Fardex")));
    if (!pfnFardex)
        return FALSE;
    // The function's return value is not examined: TRUE only means the library was found and the
    // function was called.
    pfnFardex(hDoc, 0);
    return TRUE;
}

// Appends to the four arrays without clearing them. Nothing is added when the profile is missing,
// the document or an element cannot be created, the call cannot be made, or the root has no
// "result" child.
void CStdProfile::GetSectionValueTable(int nFolder, int nProfile, CStringArray& descriptions, CStringArray& symbols,
                                       CArray<double>& values, CStringArray& units)
{
    if (!Profile(nFolder, nProfile))
        return;
    // Builds root/input/profile/fardex and writes the profile into the innermost element. The
    // called function's output is then looked for as a "result" child of the root.
    const int hDoc = NORVIK_CreateDoc("fardex.kvx");
    if (!hDoc)
        return;
    const int hRoot = NORVIK_GetRootElement(hDoc);
    const int hInput = hRoot ? NORVIK_AddChildElement(hRoot, "input") : 0;
    const int hProfile = hInput ? NORVIK_AddChildElement(hInput, "profile") : 0;
    const int hFardex = hProfile ? NORVIK_AddChildElement(hProfile, "fardex") : 0;
    if (hFardex) {
        WriteProfileXml(nFolder, nProfile, hFardex);
        const int hResult = CallFardex(hDoc) ? NORVIK_FindFirstChild(hRoot, "result") : 0;
        if (hResult) {
            for (const STableRow& row : kTableRows) {
                descriptions.Add(row.pszDescription);
                symbols.Add(row.pszSymbol);
                values.Add(NORVIK_GetDouble(hResult, row.pszAttribute));
                units.Add(row.pszUnit);
            }
        }
    }
    // Reached on every path once the document exists, so the document is closed whatever happened
    // in between.
    NORVIK_CloseDoc(hDoc);
}

// bCreate chooses DORN_OPEN_ALWAYS, otherwise DORN_OPEN_WRITE. The project path is the folder, a
// backslash and the name, e.g. "\\Eigene Profile" and "HEB 200" give "\\Eigene Profile\\HEB 200";
// a null folder gives "\\HEB 200". The save happens only when the add returned 0, and the result
// is TRUE only when the save returned 0.
BOOL CStdProfile::CProfileData::CopyToDatabase(const char* pszDbPath, const char* pszFolder, BOOL bCreate)
{
    const int hObj = LoadSectionObject();
    if (hObj == -1)
        return FALSE;
    const int hDb = DORN_DB_Open(pszDbPath, bCreate ? DORN_OPEN_ALWAYS : DORN_OPEN_WRITE);
    if (hDb == -1) {
        DORN_PRO_Delete(hObj);
        return FALSE;
    }
    const BOOL bAdded = DORN_DB_AddProject(hDb, CString(pszFolder ? pszFolder : "") + "\\" + name, hObj) == 0;
    const BOOL bSaved = bAdded && DORN_DB_Save(hDb, pszDbPath) == 0;
    DORN_DB_Close(hDb);
    DORN_PRO_Delete(hObj);
    return bSaved;
}

BOOL CStdProfile::CopyProfileToDatabase(int nFolder, int nProfile, const char* pszDbPath, const char* pszFolder,
                                        BOOL bCreate)
{
    CProfileData* pProfile = Profile(nFolder, nProfile);
    return pProfile ? pProfile->CopyToDatabase(pszDbPath, pszFolder, bCreate) : FALSE;
}

// The target is opened for writing and is created when that fails. Without a target path the
// project is "\\" plus the profile name. With a target path, every part but the last becomes a
// folder, e.g. "Stahl\\Walz\\IPE 200" makes "\\Stahl" and then "\\Stahl\\Walz" and stores the
// project as "\\Stahl\\Walz\\IPE 200". The answer is 0 or -1.
int CStdProfile::CopyProfileToFile(const char* pszFolder, const char* pszProfile, const char* pszTargetDbPath, int hDb,
                                   const char* pszTargetPath)
{
    const int hObj = CreateSectionObject(pszFolder, pszProfile, hDb);
    if (hObj == -1)
        return -1;
    int hTarget = DORN_DB_Open(pszTargetDbPath, DORN_OPEN_WRITE);
    if (hTarget < 0)
        hTarget = DORN_DB_Open(pszTargetDbPath, DORN_OPEN_CREATE);
    if (hTarget < 0) {
        DORN_PRO_Delete(hObj);
        return -1;
    }
    const CString strTarget(pszTargetPath ? pszTargetPath : "");
    CString strProject = CString("\\") + (pszProfile ? pszProfile : "");
    if (!strTarget.IsEmpty()) {
        CStringArray parts;
        SplitAtChar(strTarget, '\\', parts);
        CString strFolder;
        for (INT_PTR i = 0; i + 1 < parts.GetSize(); ++i) {
            strFolder += "\\" + parts[i];
            DORN_DB_MakeFolder(hTarget, strFolder);
        }
        strProject = "\\" + strTarget;
    }
    return StoreProject(hTarget, strProject, hObj);
}

// Passing -1 as hDb makes CreateSectionObject search the standard database first. The target is
// opened only with DORN_OPEN_CREATE.
int CStdProfile::CopyProfileToNewFile(const char* pszFolder, const char* pszProfile, const char* pszTargetDbPath)
{
    const int hObj = CreateSectionObject(pszFolder, pszProfile, -1);
    if (hObj == -1)
        return -1;
    const int hTarget = DORN_DB_Open(pszTargetDbPath, DORN_OPEN_CREATE);
    if (hTarget < 0) {
        DORN_PRO_Delete(hObj);
        return -1;
    }
    return StoreProject(hTarget, CString("\\") + (pszProfile ? pszProfile : ""), hObj);
}

void CStdProfile::EditInSectionEditor(int nFolder, int nProfile, BOOL bAskCopy, BOOL bAskAlways, const char* pszDbPath)
{
    CProfileData* pProfile = Profile(nFolder, nProfile);
    if (!pProfile)
        return;
    // The question is asked when either flag is set and the profile is in the standard database,
    // or when bAskAlways is set and the profile is in any database other than the user database.
    // For example, bAskCopy alone with a profile from an extra database asks nothing. A profile
    // from the user database is never asked about.
    const bool bAsk = (bAskCopy || bAskAlways) && (pProfile->db == stdDb || (bAskAlways && pProfile->db != userDb));
    if (bAsk) {
        CString strQuestion;
        strQuestion.Format(kEditQuestion, static_cast<const char*>(pProfile->name),
                           static_cast<const char*>(folderNames[nFolder]));
        const int nAnswer = AfxMessageBox(strQuestion, MB_YESNOCANCEL | MB_ICONQUESTION);
        if (nAnswer == IDCANCEL)
            return;
        if (nAnswer == IDYES) {
            // The user database is written below: the catalogue lets go of it first.
            while (userDb != -1 && g_ProfileDbCache.Release(userDb) != 0) {
            }
            // The loop repeats Release until it answers 0, then the handle is dropped, so the copy
            // below writes to the user database while the cache holds no part of it.
            userDb = -1;
            pProfile->CopyToDatabase(userDbPath, "\\Eigene Profile", FALSE);
        }
    }
    // The catalogue is unloaded while the editor may change the databases, and EnsureCurrent
    // refreshes it only after RunProgramAndWait returns.
    Unload();
    // A null or empty path opens the user profile file in the user's profile folder.
    const CString strDatabase =
        pszDbPath && *pszDbPath ? CString(pszDbPath) : GetUserProfileFolder() + "\\userProfil.vfx";
    RunProgramAndWait(GetInstallDir() + "\\prog\\Sektar2.exe \"" + strDatabase + "\"", SW_SHOWNORMAL);
    EnsureCurrent();
}
