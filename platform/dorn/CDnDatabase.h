#pragma once

#include <string>
#include <vector>

class CDnSection;

// One open cross-section database file: a NORVIK document of our own (see dorn.h), kept open
// while the database is, walked on every question, and written back on saving.
class CDnDatabase
{
public:
    // Member kinds answered by the enumeration.
    enum { MemberEnd = -1, MemberProject = 0, MemberFolder = 1 };
    // Longest member name and path handed out (the callers' buffers hold 260 characters).
    enum { kMaxName = 259, kMaxDepth = 32 };

    // nullptr when the file cannot be opened in that mode (see DORN_DB_Open).
    static CDnDatabase* Open(const char* pszPath, int nMode);
    ~CDnDatabase();
    CDnDatabase(const CDnDatabase&) = delete;
    CDnDatabase& operator=(const CDnDatabase&) = delete;

    const std::string& GetPath() const { return m_strPath; }

    int GetFirstMember(const char* pszFolder, std::string& strName);
    int GetNextMember(std::string& strName);
    bool FindFirstMember(const char* pszName, std::string& strPath) const;

    bool LoadProject(const char* pszPath, CDnSection& section) const;
    bool DeleteProject(const char* pszPath);
    // bReplaceOnly: only an existing project is changed (DORN_DB_SetProject).
    bool StoreProject(const char* pszPath, const CDnSection& section, bool bReplaceOnly);
    bool MakeFolder(const char* pszPath);
    bool Save(const char* pszPath);

    // Reads a project element into a section; false (section untouched) for an unusable one.
    static bool ReadProject(int hProject, CDnSection& section);

private:
    CDnDatabase(int hDoc, const std::string& strPath, bool bWritable);

    // The parts of a member path; false for an empty part in the middle, a part too long or
    // too many parts.
    static bool SplitPath(const char* pszPath, std::vector<std::string>& parts);
    // The member kind of an element, or MemberEnd for an element that is none.
    static int MemberKind(int hElem, std::string& strName);
    int FindFolder(const std::vector<std::string>& parts, size_t nCount) const;
    static int FindChild(int hFolder, const char* pszElement, const std::string& strName);
    int FindProjectElement(const char* pszPath) const;
    int NextMember(int hElem, std::string& strName) const;
    bool FindInFolder(int hFolder, const std::string& strFolder, const char* pszName, int nDepth,
                      std::string& strPath) const;
    static void WriteProject(int hProject, const CDnSection& section);

    int m_hDoc;
    std::string m_strPath;
    bool m_bWritable;
    // Enumeration: the element last handed out.
    int m_hCursor;
};
