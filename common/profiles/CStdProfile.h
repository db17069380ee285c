#pragma once

#include <afx.h>
#include <afxtempl.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "CFingerPrint.h"
#include "CSectionCache.h"
#include "CTraceFile.h"
#include "SectionRecords.h"

// The catalogue of rolled and user-defined steel profiles: the standard database "profil.vfx" of
// the installation folder, the user database "userProfil.vfx" of the user profile folder and
// databases added at run time, read into memory on first use (folders breadth first) and read
// again when the user database changes on disk. Queries go by folder index and profile index
// (indexes into the folder list and the folder's profile list) or by folder display name and
// profile name. Section values are computed once per profile, from the library or from the
// database's section cache document. Indexes handed out before a reload are not valid after it.
class CStdProfile
{
public:
    // One profile of the catalogue; its values are computed on first use.
    class CProfileData
    {
    public:
        struct SBlechRadien
        {
            double r0, r1, r2, r3;
        };

        CProfileData(const CString& strName, const CString& strFolder, int hDb);
        virtual ~CProfileData();
        CProfileData(const CProfileData&) = delete;
        CProfileData& operator=(const CProfileData&) = delete;

        // The values of the section, computed when the outline is still empty; FALSE (and the
        // caller's arrays and buffers untouched) when the library yields no outline.
        BOOL GetSectionData(CSectionCache* pCache, CArray<double>& ys, CArray<double>& zs, CArray<int>& codes,
                            int& nKind, void* pGqsOut, void* pSqsOut);
        // Computes the values when the outline is still empty; TRUE when the profile has them.
        BOOL ComputeValues(CSectionCache* pCache);
        // Looks the profile up in the section cache document of its database; a null record
        // works with one of its own. TRUE with every output filled, FALSE with none changed.
        BOOL ReadSectionCache(CSectionCache* pCache, int& nKind, Gqs& gqs, SqsBlock& sqs,
                              CArray<SBlechRadien>& plates, CArray<DORNdefDrawPt>& points);

        // Outline walk: BeginOutline computes the values (with a cache record of its own) and
        // puts the cursor on the first point; GetNextSegment answers 1 for a straight edge (from
        // p1/p2 to p3/p4), 2 for an arc about p1/p2 from p3/p4 counter-clockwise to p5/p6, and 0
        // at the end or at a point that is no edge. After an arc the walk goes on behind the
        // arc's end point.
        void BeginOutline();
        int GetNextSegment(double& p1, double& p2, double& p3, double& p4, double& p5, double& p6);

        // Tqe records of the plates of a fresh section object (when it has one part) into the
        // buffer (192 bytes each, may be null); the number of plates or 0.
        int GetPlateResults(void* pBuffer);
        // Tqs of part 0 of a fresh section object into the buffer; the number of parts.
        int GetPartResult(void* pBuffer);

        // Copies the profile's project into the database file as folder + "\" + name (a new file
        // when bCreate); FALSE, touching nothing, when the profile or the file cannot be loaded,
        // and FALSE when the file could not be saved.
        BOOL CopyToDatabase(const char* pszDbPath, const char* pszFolder, BOOL bCreate);

        // The database project path: folder + "\" + name.
        CString GetProjectPath() const;

        double dblversion = 0.0;
        CString moduleName;
        int moduleType = 0, moduleVersion = 0, moduleRevision = 0;
        CString name;
        CString folder;
        int db = -1;
        CArray<double> outlineY, outlineZ;
        CArray<int> codes;
        int cursor = 0;
        int kind = -1;
        double current[2] = { 0.0, 0.0 };
        Gqs* gqs = nullptr;
        SqsBlock* sqs = nullptr;
        CArray<SBlechRadien> plates;

    private:
        // Loads the project into a new section object; -1 when it cannot be loaded.
        int LoadSectionObject() const;
    };

    typedef CArray<CProfileData*> CFolderList;
    typedef CProfileData::SBlechRadien SBlechRadien;

    // Database paths from the installation folder and the user profile folder; opens nothing.
    CStdProfile();
    // Unloads (closing the section cache documents) and releases the databases.
    virtual ~CStdProfile();
    CStdProfile(const CStdProfile&) = delete;
    CStdProfile& operator=(const CStdProfile&) = delete;

    // The folder of the user database: the installation folder unless the registry value
    // "userProfil" of HKEY_CURRENT_USER "software\TRX\RuzedODI" is set; "\userProfil.vfx" is
    // removed from it, so the value may name the folder or the database file.
    static CString GetUserProfileFolder();

    // Loading.
    void EnsureCurrent();
    void Load(BOOL bIncludeRoot);
    void Unload();
    BOOL IsUserDatabaseChanged();
    int EnsureLoaded(int, int, int, int);
    BOOL IsLoaded() const { return loaded != 0; }

    // Databases added at run time (listed after the standard and the user database).
    int AddDatabase(const char* pszPath, BOOL bIncludeRoot);
    int RemoveDatabase(int hDb);
    int RemoveDatabaseByPath(const char* pszPath);

    // Folders and names.
    void GetFolderNames(CStringArray& names);
    void FindProfile(const char* pszFolder, const char* pszProfile, int& nFolder, int& nProfile);
    int GetFolderIndex(const char* pszFolder);
    BOOL ProfileExists(const char* pszFolder, const char* pszProfile);
    void GetProfileNamesByIndex(int nFolder, CStringArray& names, int nKind);
    void GetProfileNames(const char* pszFolder, CStringArray& names, int nKind);
    int GetProfileCount(int nFolder);
    void GetFolderAndProfileName(int nFolder, int nProfile, CString& strFolder, CString& strProfile);
    void GetFolderNamesOfKind(CStringArray& names, int nKind, BOOL bAny);

    // Section values, outlines and section objects of a profile.
    // The profile type; -1 for indexes out of range or a profile without values.
    int GetProfileKind(int nFolder, int nProfile, CString* pDbPath = nullptr);
    // Gqs (136 bytes) and Sqs (152 bytes) into the buffers that are not null; the plate radii
    // appended to the array.
    void GetSectionValues(int nFolder, int nProfile, void* pGqsOut, void* pSqsOut, CArray<SBlechRadien>* pPlates);
    void GetOutline(int nFolder, int nProfile, CArray<double>& ys, CArray<double>& zs, CArray<int>& codes);
    // Start points (code 1) and line points (code 2) only, each arc replaced by its chord.
    void GetOutlinePath(int nFolder, int nProfile, CArray<double>& ys, CArray<double>& zs, CArray<int>& codes);
    // The outline with its arcs flattened into arcPoints points each.
    void GetOutlinePolyline(int nFolder, int nProfile, CArray<double>& ys, CArray<double>& zs, int nArcPoints);
    // A calculated section object of the library for the profile (the caller deletes it), or -1.
    int CreateSectionObject(const char* pszFolder, const char* pszProfile, int hDb, int nIgnored = 0);
    int CreateSectionObjectAt(int nFolder, int nProfile, int hDb, int nIgnored = 0);
    static BOOL DeleteSectionObject(int hObj);
    void CloseSectionCache();
    int GetPlateResults(int nFolder, int nProfile, void* pBuffer);
    int GetPartResult(int nFolder, int nProfile, void* pBuffer);

    // Exchange: profile records, the section-value table, copies and the section editor.
    void WriteProfileXml(int nFolder, int nProfile, int hElement);
    void WriteFolderXmlSorted(int nFolder, int hParent, const char* pszElementName);
    void GetSectionValueTable(int nFolder, int nProfile, CStringArray& descriptions, CStringArray& symbols,
                              CArray<double>& values, CStringArray& units);
    // FALSE, touching nothing, when the profile cannot be loaded or the target cannot be opened.
    BOOL CopyProfileToDatabase(int nFolder, int nProfile, const char* pszDbPath, const char* pszFolder, BOOL bCreate);
    // Both copies answer 0 when the profile was stored and the file saved, -1 when the profile
    // or the target cannot be opened or the file could not be saved.
    int CopyProfileToFile(const char* pszFolder, const char* pszProfile, const char* pszTargetDbPath, int hDb,
                          const char* pszTargetPath);
    int CopyProfileToNewFile(const char* pszFolder, const char* pszProfile, const char* pszTargetDbPath);
    void EditInSectionEditor(int nFolder, int nProfile, BOOL bAskCopy, BOOL bAskAlways, const char* pszDbPath);

    const CString& GetStdDbPath() const { return stdDbPath; }
    const CString& GetUserDbPath() const { return userDbPath; }
    int GetStdDb() const { return stdDb; }
    int GetUserDb() const { return userDb; }
    // The section-value table's rows come from this library function, loaded from the program
    // folder; FALSE when the library or its function is missing.
    static BOOL CallFardex(int hDoc);

    // The profile at the indexes; null when out of range (no reload).
    CProfileData* GetProfileAt(int nFolder, int nProfile) const;

    // Writes the per-profile lines of the section cache lookup to the trace file (off unless
    // switched on, e.g. for a debug user): they would grow the start-up log with every profile.
    static void SetTraceLookups(BOOL bTrace);
    static BOOL IsTracingLookups();

    // The module's start-up sequence builds g_StdProfile with BuildGlobal (after the database
    // cache) and destroys it with DestroyGlobal when the module is unloaded.
    static void BuildGlobal();
    static void DestroyGlobal();
    static bool IsGlobalBuilt();

private:
    struct SExtraDb
    {
        int hDb;
        CString strPath;
    };

    // The section cache record of the profile's database.
    CSectionCache* CacheFor(int hDb);
    // The display name of a database's root folder: its path without ".vfx".
    CString RootDisplayName(int hDb) const;
    void ReadDatabase(int hDb, BOOL bIncludeRoot);
    CProfileData* Profile(int nFolder, int nProfile);
    // The kind without looking at the user database first: the lists stay as they are.
    int KindAt(int nFolder, int nProfile);
    void Trace(const char* pszText) const;
    static std::string NameKey(const char* pszName);
    // Size and time of the user database, to spare the fingerprint when the file is as it was.
    bool UserDbStampChanged(unsigned long long stamp[2]) const;
    void TakeUserDbFingerprint();
    // Whether a millisecond has passed since the user database was last looked at.
    bool UserDbLookDue();

    CTraceFile trace;
    int loaded = 0;
    CArray<CFolderList*> folders;
    CStringArray folderNames;
    CString stdDbPath;
    CString userDbPath;
    int stdDb = -1;
    int userDb = -1;
    CFingerPrint userDbFingerprint;
    std::vector<SExtraDb> extraDbs;
    CSectionCache* sectionCache = nullptr;
    // Records of the section cache documents of the other databases (the first record serves
    // the database whose profile was looked up first).
    std::vector<CSectionCache*> m_otherCaches;
    // Number of databases (standard, user, added ones in order) whose folders have been read.
    int m_nDatabasesRead = 0;
    // Case-blind name indexes: folder name to its first index, per folder profile name to its
    // last index.
    std::unordered_map<std::string, int> m_folderIndex;
    std::vector<std::unordered_map<std::string, int>> m_profileIndex;
    unsigned long long m_userDbStamp[2] = { 0, 0 };
    bool m_bUserDbStamped = false;
    long long m_nLastLook = 0;
};

// Compares the areas of two profiles of the folder being sorted (its index in
// g_nSortedProfileFolder): 1 when the first is larger, -1 when smaller, 0 when equal.
int CompareProfileArea(const void* pFirst, const void* pSecond);
extern int g_nSortedProfileFolder;

// The module's one profile catalogue; valid between CStdProfile::BuildGlobal and DestroyGlobal.
extern CStdProfile& g_StdProfile;
