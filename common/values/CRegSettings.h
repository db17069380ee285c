#pragma once

#include <afx.h>
#include <afxtempl.h>

#include <windows.h>

#include "CTraceFile.h"

// The user settings of the suite as the plug-in sees them: read from the registry of the
// current user, the output library's settings and the project-centre file when the module is
// loaded, and the typed readers and writers through which every other option goes.
class CRegSettings
{
public:
    // Reads everything; start-up progress and failures go to startup.log, never to the user.
    CRegSettings();
    virtual ~CRegSettings();

    CRegSettings(const CRegSettings&) = delete;
    CRegSettings& operator=(const CRegSettings&) = delete;

    // Typed options below the base key; the section is a sub-key ("" = the base key itself).
    // Numbers are stored as texts ("%ld", "%lg"). A reader keeps the caller's default when the
    // key or value is missing or the text does not begin with a number; readers never create
    // keys or write defaults.
    void GetInt(LPCSTR pszSection, LPCSTR pszName, int* pnOut, int nDefault);
    void GetDouble(LPCSTR pszSection, LPCSTR pszName, double* pdOut, double dDefault);
    // pszOtherBaseKey replaces the base key for this call (e.g. "software\TRX").
    void GetString(LPCSTR pszSection, LPCSTR pszName, CString* pstrOut, LPCSTR pszDefault,
                   LPCSTR pszOtherBaseKey = NULL);
    // Writers create the key when needed; a key that can be neither opened nor created is
    // reported ("Fehler beim Anlegen des Registry-Schlüssels ...") and nothing is stored.
    void SetInt(LPCSTR pszSection, LPCSTR pszName, int nValue);
    void SetDouble(LPCSTR pszSection, LPCSTR pszName, double dValue);
    void SetString(LPCSTR pszSection, LPCSTR pszName, LPCSTR pszValue, LPCSTR pszOtherBaseKey = NULL);

    // Writes the fields read at construction back; failures are ignored.
    void Save();

    // Replaces the first registry placeholder "[$HLM\key\value]" or "[$HCU\key\value]" of the
    // text, and every equal one, by the text value it names (empty when it cannot be read).
    void ExpandRegistryValues(CString& strText);
    // Removes the project folder and its "\" from the start of the path; TRUE when it did.
    BOOL MakeProjectRelative(CString& strPath);
    BOOL MakeProjectAbsolute(CString& strPath);
    void AddToProjectLRU(const CString& strPath);
    int GetProjectLRU(CStringArray& out);
    // The project folder: the stored one when it exists, else the machine's, else the one the
    // user chooses (or the personal documents folder).
    CString GetProjectDir();
    // Appends the names of the files that make up a support package.
    void CollectSupportFiles(CStringArray& out);

    // Lets the user choose the project folder for GetProjectDir; FALSE when cancelled. The
    // dialog layer installs its folder browser here.
    typedef BOOL (*PFNCHOOSEFOLDER)(const CString& strTitle, CString& strFolder);
    static void SetProjectFolderChooser(PFNCHOOSEFOLDER pfnChooser);

    // The module's start-up sequence builds g_RegSettings with BuildGlobal and destroys it
    // with DestroyGlobal when the module is unloaded.
    static void BuildGlobal();
    static void DestroyGlobal();

    // Data, in the order of the registry table.
    CString m_strProjectDir;
    CString m_strBaseKey;           // public: callers may point it elsewhere for a while
    CString m_strLister;            // document viewer
    CString m_strVorlage;           // output template file
    CString m_strCustomer[5];
    CString m_strLastProject;
    CString m_strUserName;
    CString m_strUserMatDoc;
    CString m_strDefaultNorm;
    CStringArray m_projectLRU;
    int m_nMainWinRectX1;
    int m_nMainWinRectY1;
    int m_nMainWinRectX2;
    int m_nMainWinRectY2;
    int m_nMainSplitterPos;
    int m_nLeftSplitterPos;
    int m_nLeftTopSplitterPos;
    DWORD m_dwDispFlags;
    DWORD m_dwAnimFlag;
    DWORD m_dwPosListCol;
    DWORD m_dwCreatePosWithVText;
    bool m_bSaveOnDestruction;
    bool m_bShowInfoScreen;
    double m_dProgVersion;

private:
    CString KeyPath(LPCSTR pszSection, LPCSTR pszOtherBaseKey) const;
    void ReportKeyFailure(LPCSTR pszName, const CString& strKeyPath);
    void StoreText(LPCSTR pszSection, LPCSTR pszName, LPCSTR pszText, LPCSTR pszOtherBaseKey);
    void ReadCommonKey();
    void ReadBaseKey();
    void ReadOutputSettings();
    void ReadProgramVersion();

    CTraceFile m_trace;
    bool m_bConstructing;
};

// The module's one settings object; valid between CRegSettings::BuildGlobal and DestroyGlobal.
extern CRegSettings& g_RegSettings;

// Appends a listing of the folder tree: the folder, then a line per file ("\t" time, size,
// name), then each sub-folder the same way.
void ListFolderTree(const CString& strFolder, CStringArray& out);
