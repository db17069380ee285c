/*
 * Keeps one cross-section database open as a NORVIK document whose root carries a format marker,
 * with folders and projects as nested folder and project elements named by a name attribute.
 * Backslash paths are split by SplitPath and resolved level by level with case-insensitive name
 * matches. The enumeration keeps the last member handed out in m_hCursor, so GetFirstMember must
 * come before GetNextMember. Projects are read into a scratch CDnSection and written back by
 * replacing their attributes and wline children. Changes reach the file only through Save, and
 * each changing call refuses unless the database was opened for writing.
 */
#include "CDnDatabase.h"

#include "CDnSection.h"
#include "dorn.h"

#include <norvik.h>

#include <windows.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Names of the database document.
const char* const kFormatAttr = "format";
const char* const kFormat = "DORN-VFX";
const char* const kVersionAttr = "version";
const char* const kFolder = "folder";
const char* const kProject = "project";
const char* const kWLine = "wline";
const char* const kName = "name";
const char* const kKind = "kind";
const char* const kKindRolledI = "rolledI";
const char* const kKindWLines = "wlines";
// The order matches the arguments of SetRolledI and the values array in WriteProject, so an index
// means the same dimension when reading and when writing.
const char* const kRolledAttrs[] = { "h", "b", "tw", "tf", "r" };
// The order matches pValues in ReadProject and values in WriteProject; indices 6 to 9 are the
// optional p1..p4.
const char* const kWLineAttrs[] = { "y1", "z1", "y2", "z2", "t1", "t2", "p1", "p2", "p3", "p4" };
const char* const kGroup = "group";
const char* const kGroupKind = "groupKind";
const char* const kParam = "param";

// A number of the database, read whole: "1e-400" is none, never 0.
bool ReadNumber(int hElem, const char* pszName, double& d)
{
    // Only a positive result from NORVIK_ReadDouble counts as success.
    return NORVIK_ReadDouble(hElem, pszName, &d) > 0;
}

// An optional integer: 0 when missing; false for a text that is no whole number ("", "2.5").
bool ReadOptionalInt(int hElem, const char* pszName, int& n)
{
    n = 0;
    return NORVIK_ReadInt(hElem, pszName, &n) >= 0;
}

bool FileExists(const std::string& strPath)
{
    const DWORD dw = GetFileAttributesA(strPath.c_str());
    // A directory of that name does not count as a file, so DORN_OPEN_ALWAYS then takes the open
    // branch instead of creating one.
    return dw != INVALID_FILE_ATTRIBUTES && !(dw & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsDatabaseDocument(int hDoc)
{
    const int hRoot = NORVIK_GetRootElement(hDoc);
    // The format attribute must equal kFormat exactly; a missing root element also fails.
    return hRoot != 0 && strcmp(NORVIK_GetString(hRoot, kFormatAttr), kFormat) == 0;
}

}  // namespace

CDnDatabase::CDnDatabase(int hDoc, const std::string& strPath, bool bWritable)
    : m_hDoc(hDoc), m_strPath(strPath), m_bWritable(bWritable), m_hCursor(0)
{
}

CDnDatabase::~CDnDatabase()
{
    NORVIK_CloseDoc(m_hDoc);
}

CDnDatabase* CDnDatabase::Open(const char* pszPath, int nMode)
{
    // Empty paths and modes outside DORN_OPEN_READ..DORN_OPEN_ALWAYS are refused before the file
    // system is touched.
    if (!pszPath || !*pszPath || nMode < DORN_OPEN_READ || nMode > DORN_OPEN_ALWAYS)
        return nullptr;
    char szFull[MAX_PATH];
    const DWORD n = GetFullPathNameA(pszPath, MAX_PATH, szFull, nullptr);
    // GetFullPathNameA returns the needed size when the buffer is too small, so n >= MAX_PATH
    // means the path does not fit, and 0 means failure.
    if (n == 0 || n >= MAX_PATH)
        return nullptr;
    const std::string strPath = szFull;
    int hDoc = 0;
    // DORN_OPEN_CREATE always takes the create branch, even when a file exists; DORN_OPEN_ALWAYS
    // creates only when no file exists.
    const bool bCreate = nMode == DORN_OPEN_CREATE || (nMode == DORN_OPEN_ALWAYS && !FileExists(strPath));
    if (bCreate) {
        hDoc = NORVIK_CreateDoc(strPath.c_str());
        const int hRoot = NORVIK_GetRootElement(hDoc);
        NORVIK_SetString(hRoot, kFormatAttr, kFormat);
        // A new document is marked with the format and version 1, so a later Open accepts it as a
        // database.
        NORVIK_SetInt(hRoot, kVersionAttr, 1);
    } else {
        hDoc = NORVIK_OpenDoc(strPath.c_str());
        // Another kind of document is no database, and is never written over.
        if (hDoc && !IsDatabaseDocument(hDoc)) {
            NORVIK_CloseDoc(hDoc);
            hDoc = 0;
        }
    }
    if (!hDoc)
        return nullptr;
    // Every mode but DORN_OPEN_READ yields a writable database.
    return new CDnDatabase(hDoc, strPath, nMode != DORN_OPEN_READ);
}

bool CDnDatabase::SplitPath(const char* pszPath, std::vector<std::string>& parts)
{
    parts.clear();
    if (!pszPath)
        return false;
    std::string str = pszPath;
    // One leading backslash is optional: "\A\B" and "A\B" both give {A, B}, while "" and "\" give
    // no parts, which means the root.
    if (!str.empty() && str[0] == '\\')
        str.erase(0, 1);
    if (str.empty())
        return true;
    size_t nStart = 0;
    for (;;) {
        const size_t nEnd = str.find('\\', nStart);
        const std::string strPart = str.substr(nStart, nEnd == std::string::npos ? std::string::npos : nEnd - nStart);
        // A doubled or trailing backslash yields an empty part and fails. Because the check comes
        // before push_back, at most kMaxDepth parts pass, and a 33rd part fails.
        if (strPart.empty() || strPart.size() > kMaxName || parts.size() >= kMaxDepth)
            return false;
        parts.push_back(strPart);
        if (nEnd == std::string::npos)
            return true;
        nStart = nEnd + 1;
    }
}

int CDnDatabase::MemberKind(int hElem, std::string& strName)
{
    const char* pszElement = NORVIK_GetElementName(hElem);
    int nKind = MemberEnd;
    if (strcmp(pszElement, kFolder) == 0)
        nKind = MemberFolder;
    else if (strcmp(pszElement, kProject) == 0)
        nKind = MemberProject;
    else
        return MemberEnd;
    // The name is read only for folder and project elements; any other element, such as wline, is
    // never a member.
    strName = NORVIK_GetString(hElem, kName);
    // A name that cannot be handed out or addressed is no member.
    if (strName.empty() || strName.size() > kMaxName || strName.find('\\') != std::string::npos)
        return MemberEnd;
    return nKind;
}

int CDnDatabase::FindChild(int hFolder, const char* pszElement, const std::string& strName)
{
    for (int h = NORVIK_FindFirstChild(hFolder, pszElement); h; h = NORVIK_FindNextChild(h, pszElement)) {
        std::string strMember;
        // Children with an unusable name are skipped even if they match. When two names differ
        // only in case, the first in document order wins.
        if (MemberKind(h, strMember) != MemberEnd && _stricmp(strMember.c_str(), strName.c_str()) == 0)
            return h;
    }
    return 0;
}

int CDnDatabase::FindFolder(const std::vector<std::string>& parts, size_t nCount) const
{
    int hFolder = NORVIK_GetRootElement(m_hDoc);
    // nCount 0 returns the root; a missing folder at any level gives 0 and ends the walk.
    for (size_t i = 0; i < nCount && hFolder; ++i)
        hFolder = FindChild(hFolder, kFolder, parts[i]);
    return hFolder;
}

int CDnDatabase::FindProjectElement(const char* pszPath) const
{
    std::vector<std::string> parts;
    if (!SplitPath(pszPath, parts) || parts.empty())
        return 0;
    // All parts but the last name folders and the last names the project, so "" and "\" find
    // nothing.
    const int hFolder = FindFolder(parts, parts.size() - 1);
    return hFolder ? FindChild(hFolder, kProject, parts.back()) : 0;
}

int CDnDatabase::NextMember(int hElem, std::string& strName) const
{
    // The search starts at hElem itself, so callers pass the first candidate and not the member
    // last handed out.
    for (; hElem; hElem = NORVIK_GetNextChild(hElem)) {
        const int nKind = MemberKind(hElem, strName);
        if (nKind != MemberEnd)
            return hElem;
    }
    return 0;
}

int CDnDatabase::GetFirstMember(const char* pszFolder, std::string& strName)
{
    // The cursor is reset first, so a failed call also ends a previous enumeration.
    m_hCursor = 0;
    std::vector<std::string> parts;
    if (!SplitPath(pszFolder, parts))
        return MemberEnd;
    const int hFolder = FindFolder(parts, parts.size());
    if (!hFolder)
        return MemberEnd;
    m_hCursor = NextMember(NORVIK_GetFirstChild(hFolder), strName);
    // NextMember returns only the element, so MemberKind is asked again for its kind; strName
    // already holds the name.
    return m_hCursor ? MemberKind(m_hCursor, strName) : MemberEnd;
}

int CDnDatabase::GetNextMember(std::string& strName)
{
    // A cursor whose element was deleted meanwhile is 0 for NORVIK: the enumeration ends.
    if (!m_hCursor)
        return MemberEnd;
    m_hCursor = NextMember(NORVIK_GetNextChild(m_hCursor), strName);
    return m_hCursor ? MemberKind(m_hCursor, strName) : MemberEnd;
}

bool CDnDatabase::FindInFolder(int hFolder, const std::string& strFolder, const char* pszName, int nDepth,
                               std::string& strPath) const
{
    for (int h = NORVIK_GetFirstChild(hFolder); h; h = NORVIK_GetNextChild(h)) {
        std::string strMember;
        const int nKind = MemberKind(h, strMember);
        // Paths are built from the root's empty prefix with a leading backslash, for example
        // "\A\P" for project P in folder A. A path longer than kMaxName is skipped together with
        // everything below it.
        const std::string strMemberPath = strFolder + "\\" + strMember;
        if (strMemberPath.size() > kMaxName)
            continue;
        // The search is depth-first in document order, so a match inside an earlier folder is
        // found before a project further along the same level. Names compare case-insensitively.
        if (nKind == MemberProject && _stricmp(strMember.c_str(), pszName) == 0) {
            strPath = strMemberPath;
            return true;
        }
        // Recursion stops after kMaxDepth levels, which matches the part limit of SplitPath, so a
        // path found here can be split again.
        if (nKind == MemberFolder && nDepth + 1 < kMaxDepth
            && FindInFolder(h, strMemberPath, pszName, nDepth + 1, strPath))
            return true;
    }
    return false;
}

bool CDnDatabase::FindFirstMember(const char* pszName, std::string& strPath) const
{
    if (!pszName || !*pszName)
        return false;
    return FindInFolder(NORVIK_GetRootElement(m_hDoc), "", pszName, 0, strPath);
}

bool CDnDatabase::ReadProject(int hProject, CDnSection& section)
{
    // Everything is read into loaded and copied out only at the end, so any failure leaves section
    // unchanged.
    CDnSection loaded;
    const std::string strKind = NORVIK_GetString(hProject, kKind);
    if (strKind == kKindRolledI) {
        double d[5];
        for (int i = 0; i < 5; ++i) {
            if (!ReadNumber(hProject, kRolledAttrs[i], d[i]))
                return false;
        }
        if (!loaded.SetRolledI(d[0], d[1], d[2], d[3], d[4]))
            return false;
    } else if (strKind == kKindWLines) {
        for (int h = NORVIK_FindFirstChild(hProject, kWLine); h; h = NORVIK_FindNextChild(h, kWLine)) {
            DORN_WLINE line;
            memset(&line, 0, sizeof line);
            double* pValues[] = { &line.y1, &line.z1, &line.y2, &line.z2, &line.t1,
                                  &line.t2, &line.p1, &line.p2, &line.p3, &line.p4 };
            for (int i = 0; i < 10; ++i) {
                // p1..p4 may be left out.
                const bool bOptional = i >= 6 && !*NORVIK_GetString(h, kWLineAttrs[i]);
                if (!bOptional && !ReadNumber(h, kWLineAttrs[i], *pValues[i]))
                    return false;
            }
            DORN_WLINEGROUP group = { 0, 0 };
            // group and groupKind default to 0, but a present value that is not a whole number
            // rejects the whole project.
            if (!ReadOptionalInt(h, kGroup, group.nGroup) || !ReadOptionalInt(h, kGroupKind, group.nKind))
                return false;
            double dParam = 0.0;
            // param is parsed only when its text is not empty; otherwise it stays 0.
            if (*NORVIK_GetString(h, kParam) && !ReadNumber(h, kParam, dParam))
                return false;
            // One wall line that the section refuses, including one past its limit, fails the
            // whole project.
            if (loaded.AddWallLine(line, group, dParam) < 0)
                return false;
        }
        // A wlines project without any wline element leaves loaded empty and is refused.
        if (loaded.GetKind() != CDnSection::KindWallLines)
            return false;
    } else {
        return false;
    }
    section = loaded;
    return true;
}

bool CDnDatabase::LoadProject(const char* pszPath, CDnSection& section) const
{
    const int hProject = FindProjectElement(pszPath);
    return hProject && ReadProject(hProject, section);
}

bool CDnDatabase::DeleteProject(const char* pszPath)
{
    if (!m_bWritable)
        return false;
    const int hProject = FindProjectElement(pszPath);
    // A read-only database or an unknown path gives false.
    return hProject && NORVIK_DeleteElement(hProject);
}

void CDnDatabase::WriteProject(int hProject, const CDnSection& section)
{
    // The old shape's attributes and wline children are removed first, so a project that changes
    // kind keeps no stale values; its name attribute stays.
    for (const char* pszAttr : kRolledAttrs)
        NORVIK_DeleteAttr(hProject, pszAttr);
    NORVIK_DeleteAllElements(hProject, kWLine);
    if (section.GetKind() == CDnSection::KindRolledI) {
        const CDnSection::RolledI& s = section.GetRolledI();
        NORVIK_SetString(hProject, kKind, kKindRolledI);
        const double values[] = { s.h, s.b, s.tw, s.tf, s.r };
        for (int i = 0; i < 5; ++i)
            NORVIK_SetDouble(hProject, kRolledAttrs[i], values[i]);
        return;
    }
    NORVIK_SetString(hProject, kKind, kKindWLines);
    for (const CDnSection::WallLine& wl : section.GetWallLines()) {
        const int h = NORVIK_AddChildElement(hProject, kWLine);
        const double values[] = { wl.line.y1, wl.line.z1, wl.line.y2, wl.line.z2, wl.line.t1,
                                  wl.line.t2, wl.line.p1, wl.line.p2, wl.line.p3, wl.line.p4 };
        for (int i = 0; i < 10; ++i)
            NORVIK_SetDouble(h, kWLineAttrs[i], values[i]);
        NORVIK_SetInt(h, kGroup, wl.group.nGroup);
        NORVIK_SetInt(h, kGroupKind, wl.group.nKind);
        // Every value is written, so the optional p1..p4 and param come back as numbers on the
        // next read.
        NORVIK_SetDouble(h, kParam, wl.param);
    }
}

bool CDnDatabase::StoreProject(const char* pszPath, const CDnSection& section, bool bReplaceOnly)
{
    // A rolled I moved away from its corner is stored with its dimensions only.
    if (!m_bWritable || section.GetKind() == CDnSection::KindEmpty)
        return false;
    std::vector<std::string> parts;
    if (!SplitPath(pszPath, parts) || parts.empty())
        return false;
    // An existing project, found case-insensitively, is overwritten in place and keeps the
    // spelling of its stored name.
    int hProject = FindProjectElement(pszPath);
    if (!hProject) {
        if (bReplaceOnly)
            return false;
        std::string strFolder;
        // Builds "\A\B" from the folder parts. A project at the root gives "", which MakeFolder
        // accepts as the root.
        for (size_t i = 0; i + 1 < parts.size(); ++i)
            strFolder += "\\" + parts[i];
        if (!MakeFolder(strFolder.c_str()))
            return false;
        // MakeFolder has just ensured every folder level, so FindFolder finds the parent for the
        // new project element.
        hProject = NORVIK_AddChildElement(FindFolder(parts, parts.size() - 1), kProject);
        NORVIK_SetString(hProject, kName, parts.back().c_str());
    }
    if (!hProject)
        return false;
    WriteProject(hProject, section);
    return true;
}

bool CDnDatabase::MakeFolder(const char* pszPath)
{
    std::vector<std::string> parts;
    if (!m_bWritable || !SplitPath(pszPath, parts))
        return false;
    int hFolder = NORVIK_GetRootElement(m_hDoc);
    for (const std::string& strPart : parts) {
        // Existing folders are reused case-insensitively and only missing levels are created, so a
        // second call with the same path adds nothing.
        int hChild = FindChild(hFolder, kFolder, strPart);
        if (!hChild) {
            hChild = NORVIK_AddChildElement(hFolder, kFolder);
            NORVIK_SetString(hChild, kName, strPart.c_str());
        }
        hFolder = hChild;
        if (!hFolder)
            return false;
    }
    return true;
}

bool CDnDatabase::Save(const char* pszPath)
{
    if (!m_bWritable)
        return false;
    if (!pszPath || !*pszPath)
        return NORVIK_SaveDocAs(m_hDoc, m_strPath.c_str()) != 0;
    char szFull[MAX_PATH];
    const DWORD n = GetFullPathNameA(pszPath, MAX_PATH, szFull, nullptr);
    if (n == 0 || n >= MAX_PATH || !NORVIK_SaveDocAs(m_hDoc, szFull))
        return false;
    // Only a successful save to a new path changes m_strPath, so later saves without a path go
    // there.
    m_strPath = szFull;
    return true;
}
