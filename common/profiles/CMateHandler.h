#pragma once

#include <afx.h>

#include <stdio.h>

#include "CMateObj.h"

// The material handler: reads the building materials of the standard and the user material
// database (opened by the material library) in their priority order and loads material objects
// with their inherited properties, keeping the last object loaded. One global instance lives
// from the plug-in's load to its unload.
//
// Tree of a database: "Kategorie" > "Unterkategorie" > "Norm" > "Objekt", each with "Name" and
// "Prioritaet"; "Eigenschaft" elements on any level. The norm "DIN 1045-I" is read as
// "DIN 1045-1"; reinforcing steel under "EC2" and "EC2 NA (DE)" is renamed ("BSt 500 SA" ->
// "B500A", ...) before it is looked up.
class CMateHandler
{
public:
    CMateHandler();
    ~CMateHandler();
    CMateHandler(const CMateHandler&) = delete;
    CMateHandler& operator=(const CMateHandler&) = delete;

    // The global handler; built on first use when the plug-in's start-up has not built it.
    static CMateHandler& Global();
    static void BuildGlobal();
    static void DestroyGlobal();

    // Names of one level in priority order; slots without a name stay empty texts.
    int GetCategories(CStringArray& out);
    int GetSubcategories(const char* pszCategory, CStringArray& out);
    int GetNorms(const char* pszCategory, const char* pszSubcategory, CStringArray& out);
    int GetObjectNames(const char* pszCategory, const char* pszSubcategory, const char* pszNorm, CStringArray& out);
    // The last object marked "default", else the first object, else empty.
    CString GetDefaultObjectName(const char* pszCategory, const char* pszSubcategory, const char* pszNorm);
    int GetDefaultObjectIndex(const char* pszCategory, const char* pszSubcategory, const char* pszNorm);

    // Loads an object (empty when there is none); the steel rename is written into pszObject,
    // which must have room for the longer of its text and the new name (the new names are
    // never longer than the old).
    CMateObj& GetObject(CMateObj& out, const char* pszCategory, const char* pszSubcategory, const char* pszNorm,
                        char* pszObject);
    // The same on a text, which takes the renamed object.
    CMateObj& GetObject(CMateObj& out, const char* pszCategory, const char* pszSubcategory, const char* pszNorm,
                        CString& strObject);
    CString GetPropertyValue(const char* pszCategory, const char* pszSubcategory, const char* pszNorm,
                             const char* pszObject, const char* pszShortName);
    BOOL HasZeroProperty(const char* pszCategory, const char* pszSubcategory, const char* pszNorm,
                         const char* pszObject);

    void SetStandardOpen(BOOL bOpen);
    void SetUserOpen(BOOL bOpen);
    BOOL SetUserFlag(BOOL bFlag);
    BOOL IsStandardOpen() const { return m_roots[0] != 0; }
    BOOL IsUserOpen() const { return m_roots[1] != 0; }
    int GetStandardRoot() const { return m_roots[0]; }
    int GetUserRoot() const { return m_roots[1]; }
    // The user database's file could not be read (empty, cut, not well formed, values that are
    // not finite or beyond any material's): its place is taken by an empty database in memory,
    // which is never saved.
    BOOL IsUserUnreadable() const { return m_bUserUnreadable; }

    int FindCategoryElement(const char* pszCategory, BOOL bUser);
    int FindSubcategoryElement(const char* pszCategory, const char* pszSubcategory, BOOL bUser);
    int FindNormElement(const char* pszCategory, const char* pszSubcategory, const char* pszNorm, BOOL bUser);

    // "DIN 1045-I" becomes "DIN 1045-1"; other texts stay.
    static void NormalizeNorm(char* pszNorm);
    static CString NormalizedNorm(const char* pszNorm);
    // Reinforcing steel under EC2: the object name the databases use ("BSt 500 SA" -> "B500A").
    static CString RenamedObject(const char* pszCategory, const char* pszSubcategory, const char* pszNorm,
                                 const char* pszObject);

    // Starts the material editor on one object with the databases closed and reopens them.
    // FALSE when it was not started (a name it cannot be given, the program missing).
    BOOL StartMaterialEditor(const char* pszCategory, const char* pszSubcategory, const char* pszNorm,
                             CString& strObject, BOOL bTrxMode);
    // Takes a position's copy of a material into the user database when it is unknown there or
    // differs, after asking (bSilent: without asking, in memory only).
    void CopyEntryToUserFile(const char* pszCategory, const char* pszSubcategory, const char* pszNorm, int hObject,
                             BOOL bSilent);
    // Tells the user that a position's material is held for this session only, the user
    // database's file being unreadable.
    static void ReportUnreadableUser(const char* pszCategory, const char* pszSubcategory, const char* pszNorm,
                                     const char* pszName);
    // The norm element of that path, added with the levels it lacks.
    int EnsureUserPath(const char* pszCategory, const char* pszSubcategory, const char* pszNorm, BOOL bUser);
    // A text report of the whole tree, written whole (a failure leaves the file as it was);
    // FALSE when the file cannot be written.
    BOOL WriteMaterialReport(const char* pszPath);
    static void WritePropertyLines(FILE* pFile, int hElement, const char* pszPrefix);
    // The lines WritePropertyLines writes.
    static CString PropertyLines(int hElement, const char* pszPrefix);

    // Forgets the cached object.
    void ClearCache() { m_strCacheKey.Empty(); }
    // Number of times the tree was searched for an object (the cache missed).
    int GetTreeReadCount() const { return m_nTreeReads; }

    // The command line the material editor is started with (tests read it).
    static CString EditorCommandLine(const char* pszCategory, const char* pszSubcategory, const char* pszNorm,
                                     const char* pszObject, BOOL bTrxMode);

private:
    // The open roots, standard first, ending at the first closed one.
    int RootCount() const;
    int OpenUser();
    void CloseStandard();
    void CloseUser();

    // Data, in declaration order.
    CMateObj m_cache;
    CString m_strCacheKey;
    int m_roots[3];
    BOOL m_bUserFlag;
    int m_nTreeReads;
    int m_hStandInDoc;
    BOOL m_bUserUnreadable;
};
