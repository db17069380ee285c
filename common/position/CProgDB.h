#pragma once

#include <afx.h>
#include <afxtempl.h>

#include "CommandDoc.h"

class CWnd;
class CImageList;

// Catalogue of the suite's programs and modules, read from the program files "pi\*.pi" of the
// installation folder plus the built-in and classic programs; also the host's way to call a
// program's interface routine.
class CProgDB
{
public:
    // One program or module of the suite.
    class CProgEntry
    {
    public:
        CProgEntry();
        CProgEntry(const CProgEntry& other);
        CProgEntry& operator=(const CProgEntry& other);
        virtual ~CProgEntry();

        // Calls the interface routine with the document and closes the document. 0 with a
        // message box when the library or the routine cannot be found.
        INT_PTR CallInterface(int hDoc);

        // Host commands: each builds its parameter document and returns CallInterface's result.
        INT_PTR CallPreTranslateMessage(MSG* pMsg);
        INT_PTR CallCreateInputDlg(CWnd* pParent);
        INT_PTR CallCreatePreviewDlg(CWnd* pParent, CWnd* pInputDlg, BOOL& bFlag);
        INT_PTR CallSetData(CWnd* pInputDlg, int hDoc);
        INT_PTR CallGetData(CWnd* pInputDlg, int hDoc);
        INT_PTR CallCreateEmptyDoc(CWnd* pInputDlg);
        INT_PTR CallSilentCalc(int hDoc);
        INT_PTR CallAnnotation(CWnd* pInputDlg, CString* pText, BOOL bSet);
        INT_PTR CallPosAnnotation(CWnd* pInputDlg, CString* pText, BOOL bSet);
        INT_PTR CallRegisterShowRtfTip(TYPE_SHOWRTFTIP pfnShowTip);
        INT_PTR CallCanExportTo(vecExportToStruct* pTargets, CString* pText);
        INT_PTR CallExport(int hSource, CString* pProgName, CString* pModuleName, CString* pPath);

        CString m_strShortProgName;     // program code, first half of the key
        CString m_strProgName;          // translated
        CString m_strRawProgName;       // untranslated
        CString m_strShortModuleName;   // module code, second half of the key; may be empty
        CString m_strModuleName;        // translated
        CString m_strProgGroup;         // translated
        CString m_strProgGroupNew;      // translated; used with the setting "bProgGroupNew"
        CString m_strMaterialGroup;
        CString m_strDefaultTemplate;
        CString m_strPlugInExt;         // user plug-in: file extension with its dot
        CString m_strPlugInExe;         // user plug-in: program file
        CString m_strPlugInTemplate;    // user plug-in: template file
        CString m_strProjectPath;       // user plug-in: project folder
        CString m_strVersionDoc;
        CStringArray m_arrFileMasks;    // files of a position, "%s" = file name without extension
        CStringArray m_arrContextMenuDesc;
        CStringArray m_arrContextMenuCommand;
        CString m_strCalcDLLName;
        CString m_strCalcProcName;
        CString m_strRtfDLLName;
        CString m_strRtfProcName;
        CString m_strDLLName;           // interface library (the plug-in)
        CString m_strProcName;          // interface routine
        int m_nIconId;                  // icon resource id; -1: first icon of the plug-in program
        int m_nProgType;                // 0 plug-in, 1 "RTFPOS", 2 classic, 4 "VORRTF", 6 user plug-in
        BOOL m_bNeverDeleteWnds;
        BOOL m_bInvisiblePos;
        BOOL m_bModularisieren;
        BOOL m_bUserPlugIn;
        BOOL m_bNoQuotation;
        BOOL m_bIncSubDir;
        BOOL m_bOnlyForUpdate;
        double m_dProgVersion;
        __time64_t m_nFileTime;           // seconds since 1970 (UTC) of the program file; 0 built in
        CWnd* m_pWnd1;                  // windows of the host's use of the entry
        CWnd* m_pWnd2;
        HMODULE m_hInterfaceDLL;        // loaded on the first call, never freed
        INTERFACEFUNC m_pfnInterface;   // looked up on each call

    private:
        void CopyFrom(const CProgEntry& other);
    };

    // Reads the program files of the installation folder of the host program.
    CProgDB();
    virtual ~CProgDB();

    CProgDB(const CProgDB&) = delete;
    CProgDB& operator=(const CProgDB&) = delete;

    // Entry stored under program + module name (exact, case-sensitive); NULL when none.
    CProgEntry* FindProgram(const char* pszProgName, const char* pszModuleName) const;
    // Entry of the program a file on disk belongs to; NULL when none.
    CProgEntry* FindProgramForFile(const char* pszPath) const;

    POSITION GetStartPosition() const;
    void GetNextProgram(POSITION& pos, CProgEntry*& pEntry) const;

    CImageList* GetImageList();
    int GetImageIndex(int nIconId);
    static int GetIconIdByName(const char* pszName);
    static CString GetClassicExeName(const char* pszProgCode);
    static CString GetDisplayName(const CProgEntry* pEntry);
    static CString GetGroupName(const CProgEntry* pEntry);
    BOOL IsInstalled(const CProgEntry* pEntry) const;

    // Stores a copy of the entry, replacing one stored under the same key.
    void AddProgram(const char* pszProgName, const char* pszModuleName, const CProgEntry& entry);

    // Writes a program file for a user plug-in from the template "pi\Plugin_pi.vor" into the
    // folder "pi"; FALSE for other program types and for a name with a folder part.
    BOOL WriteUserPlugInInfo(const CProgEntry* pEntry, const char* pszFileName) const;

    // Routines inside the host ("kalvon2005.exe" as interface library): only routines the host
    // registered here are called, by name or by their address as hexadecimal text.
    static void RegisterHostRoutine(const char* pszName, INTERFACEFUNC pfn);
    static void UnregisterHostRoutines();

    // The module's start-up sequence builds g_ProgDB with BuildGlobal (reading the program
    // files) and destroys it with DestroyGlobal when the module is unloaded.
    static void BuildGlobal();
    static void DestroyGlobal();

private:
    // A text of the program database in the user's language.
    static CString Translate(const char* pszText);
    // Tells the user that a program's library or its interface routine was not found.
    static void ShowNotFound(const char* pszFormat, const CString& strLibrary);

    void LoadPlugInInfos();
    void AddClassicPrograms();
    void AddBuiltInEntry(const CProgEntry& entry);

    CMapStringToPtr m_mapPrograms;      // key -> CProgEntry*, owned
    CImageList* m_pImageList;           // built on first use
    CMap<int, int, int, int> m_mapIcons; // icon resource id -> image index
};

// The module's one program database; valid between CProgDB::BuildGlobal and DestroyGlobal.
extern CProgDB& g_ProgDB;
