// Opens the database import dialog until it is shown and idle, the entry chosen last time
// (a profile, whose section values are computed) selected: on the shipped standard material and
// profile databases, with user databases beside them, and on a catalogue of 1,000 profiles in
// 10 folders. Prints the best and the median of 10 openings each; goal 300 ms.
#include <afxwin.h>

#include <cstdio>
#include <string>

#include <stoffel.h>

#include "AfxTestHooks.h"
#include "BenchTiming.h"
#include "CMateHandler.h"
#include "CProfileDbCache.h"
#include "CRegistry.h"
#include "CStdProfile.h"
#include "CVexaMatDlg.h"
#include "CVexaSubData.h"
#include "CRegSettings.h"
#include "InstalledProgDir.h"
#include "SystemFolders.h"

namespace
{
// Openings per configuration; the best and median are taken from these.
const int kRuns = 10;
// Registry key under HKEY_CURRENT_USER whose "userProfil" value names the user profile database.
const char* const kKey = "software\\TRX\\RuzedODI";

// Working folder; the process id in its name keeps concurrent runs apart.
std::string g_strTemp;

// Writes the bytes unchanged; if the file cannot be opened it returns without writing.
void WriteText(const std::string& strPath, const std::string& strText)
{
    FILE* pFile = std::fopen(strPath.c_str(), "wb");
    if (pFile == nullptr)
        return;
    std::fwrite(strText.data(), 1, strText.size(), pFile);
    std::fclose(pFile);
}

// A non-null path creates the key and sets the value; null deletes only the value, and only when
// the key opens, leaving the key itself.
void SetUserProfileValue(const char* pszValue)
{
    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    if (pszValue != nullptr) {
        reg.Create(kKey);
        reg.SetStringValue("userProfil", pszValue);
    } else if (reg.Open(kKey)) {
        reg.DeleteValue("userProfil");
    }
}

// Folders are named "Reihe 1" onwards and profiles "R<folder>-<profile>", both counted from 1; h
// grows by 0.5 from 10 and b is h/2, so p = 2 gives h = 11, b = 5.5. Profiles(10, 100) ends with
// R10-100 in Reihe 10.
std::string Profiles(int nFolders, int nPerFolder)
{
    std::string str = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<root format=\"DORN-VFX\" version=\"1\">";
    char szProject[300];
    for (int f = 0; f < nFolders; ++f) {
        str += "<folder name=\"Reihe " + std::to_string(f + 1) + "\">";
        for (int p = 0; p < nPerFolder; ++p) {
            const double h = 10.0 + p * 0.5;
            std::snprintf(szProject, sizeof szProject,
                          "<project name=\"R%d-%d\" kind=\"rolledI\" h=\"%g\" b=\"%g\" tw=\"0.6\" tf=\"0.9\" r=\"1\"/>",
                          f + 1, p + 1, h, h / 2);
            str += szProject;
        }
        str += "</folder>";
    }
    return str + "</root>";
}

// A user material database with two timber grades, each with one bending strength value.
const char* const kUserMaterials = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<root>"
    "<Kategorie Name=\"Holz\" Prioritaet=\"1\"><Unterkategorie Name=\"Nadelholz\"><Norm Name=\"EC5\">"
    "<Objekt Name=\"C24\"><Eigenschaft Name=\"Biegefestigkeit\" Kurzname=\"fmk\" Wert01=\"24\" Einheit=\"N/mm²\"/></Objekt>"
    "<Objekt Name=\"C30\"><Eigenschaft Name=\"Biegefestigkeit\" Kurzname=\"fmk\" Wert01=\"30\" Einheit=\"N/mm²\"/></Objekt>"
    "</Norm></Unterkategorie></Kategorie></root>";

// One configuration: program folder (its parent holds "profil.vfx"), user profile folder and
// user material database; the dialog opened kRuns times on a sub-document that chose the
// profile last time.
void Time(const char* pszWhat, const std::string& strProgDir, const std::string& strUserFolder,
          const std::string& strUserMaterials, const char* pszLastPath, const char* pszLastObject)
{
    // The overrides and hooks are set before the globals are built so that building reads them;
    // after timing they are undone in reverse order.
    SetProgDirOverride(strProgDir.c_str());
    SetUserProfileValue((strUserFolder + "\\userProfil.vfx").c_str());
    const std::string strStandard = InstalledProgDir() + "\\..\\stoffel\\standard.kvx";
    STOFFEL_SetTestHook(strStandard.c_str(), strUserMaterials.c_str());
    CMateHandler::BuildGlobal();
    CProfileDbCache::BuildGlobal();
    CStdProfile::BuildGlobal();

    // One sub-document serves all openings; its last path and object are set again before each
    // opening.
    CVexaSubData sub;
    int nItems = 0;
    int nRows = 0;
    const BenchFigures figures = BenchTime(kRuns, [&] {
        sub.m_strLastPath = pszLastPath;
        sub.m_strLastObj = pszLastObject;
        // The hook runs once the dialog is up; it records the tree's item count and the grid's row
        // count less one, then cancels, so DoModal returns and the timing covers everything up to
        // that point.
        AfxSetModalHook([&](CDialog* pDlg) {
            CVexaMatDlg* pMat = static_cast<CVexaMatDlg*>(pDlg);
            nItems = static_cast<int>(pMat->m_tree.GetCount());
            nRows = pMat->m_grid.GetRowCount() - 1;
            pDlg->EndDialog(IDCANCEL);
        });
        CVexaMatDlg dlg;
        dlg.m_pSubData = &sub;
        dlg.DoModal();
        // Resets the hook to an empty one so that later dialogs are not ended by it.
        AfxSetModalHook(AFX_MODAL_HOOK());
    });
    char szWhat[200];
    // The counts printed are those of the last opening.
    std::snprintf(szWhat, sizeof szWhat, "open on %s (%d tree items, %d values)", pszWhat, nItems, nRows);
    BenchPrint(szWhat, figures, "   goal < 300 ms");

    // The globals are destroyed in the reverse order of building.
    CStdProfile::DestroyGlobal();
    CProfileDbCache::DestroyGlobal();
    CMateHandler::DestroyGlobal();
    STOFFEL_SetTestHook(nullptr, nullptr);
    SetUserProfileValue(nullptr);
}
}

int main()
{
    CRegSettings::BuildGlobal();
    char szTemp[MAX_PATH] = "";
    ::GetTempPathA(MAX_PATH, szTemp);
    // All files and folders of the run go under this folder and are removed at the end.
    g_strTemp = std::string(szTemp) + "docimport_bench_" + std::to_string(::GetCurrentProcessId());
    const std::string strNoUser = g_strTemp + "\\leer";
    const std::string strBig = g_strTemp + "\\gross";
    ::CreateDirectoryA(g_strTemp.c_str(), nullptr);
    ::CreateDirectoryA(strNoUser.c_str(), nullptr);
    ::CreateDirectoryA(strBig.c_str(), nullptr);
    ::CreateDirectoryA((strBig + "\\prog").c_str(), nullptr);
    // 10 folders of 100 profiles give the 1,000-profile catalogue; it lies in the parent of the
    // third configuration's program folder.
    WriteText(strBig + "\\profil.vfx", Profiles(10, 100));
    const std::string strUserMaterials = g_strTemp + "\\user.material.dat";
    WriteText(strUserMaterials, kUserMaterials);
    // The third configuration's program folder also gets a copy of Fardex.dll from the installed
    // program folder.
    const std::string strProg = InstalledProgDir();
    ::CopyFileA((strProg + "\\Fardex.dll").c_str(), (strBig + "\\prog\\Fardex.dll").c_str(), FALSE);

    // The empty user folder is used, and the user material path names a file that is never
    // written.
    Time("the standard databases", strProg, strNoUser, strNoUser + "\\fehlt.dat", "Profile\\IPE", "IPE 200");
    Time("the standard and the user databases", strProg, strProg + "\\..", strUserMaterials, "Profile\\IPE",
         "IPE 300");
    // The last choice is the final profile of the big catalogue, R10-100 in Reihe 10.
    Time("1,000 profiles", strBig + "\\prog", strNoUser, strNoUser + "\\fehlt.dat", "Profile\\Reihe 10", "R10-100");

    ::DeleteFileA((strBig + "\\prog\\Fardex.dll").c_str());
    ::RemoveDirectoryA((strBig + "\\prog").c_str());
    ::DeleteFileA((strBig + "\\profil.vfx").c_str());
    ::RemoveDirectoryA(strBig.c_str());
    ::RemoveDirectoryA(strNoUser.c_str());
    ::DeleteFileA(strUserMaterials.c_str());
    ::RemoveDirectoryA(g_strTemp.c_str());
    // The program folder override is cleared before the settings are destroyed.
    SetProgDirOverride(nullptr);
    CRegSettings::DestroyGlobal();
    return 0;
}
