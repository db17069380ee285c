/*
 * Reads a tree of material elements through the NORVIK and STOFFEL libraries from up to two roots:
 * the standard database at m_roots[0] and the user database at m_roots[1]. Level lists are merged
 * across roots with CPriorityList and laid out by Arrange. Objects are found by walking category,
 * subcategory and norm along every matching branch, searching root by root, and the last object
 * loaded is cached under its path key. Opening or closing either root clears that key. When the
 * user database fails the value check, the root of an empty in-memory document takes its place;
 * that document is created once and kept until destruction.
 */
#include "CMateHandler.h"

#include <stdlib.h>
#include <string.h>

#include <cmath>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <norvik.h>
#include <stoffel.h>

#include "CTraceFile.h"

namespace
{
const char* const kName = "Name";
const char* const kPriority = "Prioritaet";
const char* const kDefault = "default";
const char* const kCategory = "Kategorie";
const char* const kSubcategory = "Unterkategorie";
const char* const kNorm = "Norm";
const char* const kObject = "Objekt";

// Priorities come from outside files: a negative one or one beyond this counts as missing, so
// a list never reaches below its start nor grows without bound.
const int kMaxPriority = 999;

// Holds the instance that Global hands out; it is created by BuildGlobal and released by
// DestroyGlobal.
CMateHandler* g_pHandler = NULL;

// Names in the order they were first met, each with its priority.
class CPriorityList
{
public:
    // bKeepFirst: a name keeps the priority of its first occurrence, else the last one wins.
    void Set(const CString& strName, int nPriority, bool bKeepFirst)
    {
        // The map gives each name its index in m_entries, so a repeated name updates its entry in
        // place and keeps the position where it was first met.
        const std::string key(strName);
        auto it = m_index.find(key);
        if (it == m_index.end()) {
            m_index[key] = m_entries.size();
            m_entries.push_back(std::make_pair(strName, nPriority));
        } else if (!bKeepFirst) {
            m_entries[it->second].second = nPriority;
        }
    }
    const std::vector<std::pair<CString, int>>& Entries() const { return m_entries; }

private:
    std::map<std::string, size_t> m_index;
    std::vector<std::pair<CString, int>> m_entries;
};

// The "Prioritaet" of an element when it is a usable whole number, else -1 ("2.9" is none).
int PriorityOf(int hElement)
{
    // A read result of 0 or less counts as no priority, just like a value outside 0..kMaxPriority.
    int n = -1;
    if (NORVIK_ReadInt(hElement, kPriority, &n) <= 0)
        return -1;
    return n >= 0 && n <= kMaxPriority ? n : -1;
}

// Calls f for every child of hParent whose "Name" is pszName, whatever the element's name.
template <class F>
void ForNamedChildren(int hParent, const char* pszName, F f)
{
    // Visits every child whose Name matches, not only the first, so duplicate branches of one name
    // are all searched.
    for (int h = NORVIK_FindFirstChildWithAttr(hParent, kName, pszName); h != 0;
         h = NORVIK_FindNextChildWithAttr(h, kName, pszName))
        f(h);
}

// Calls f for every element named by the path of names below hRoot (category, subcategory, ...).
template <class F>
void ForPath(int hRoot, const char* const* names, int nNames, F f)
{
    // Recurses one name at a time. For example, with names {"Stahl", "Betonstahl"}, f runs on each
    // Betonstahl under each Stahl below hRoot.
    if (nNames == 0) {
        f(hRoot);
        return;
    }
    ForNamedChildren(hRoot, names[0], [&](int h) { ForPath(h, names + 1, nNames - 1, f); });
}

// Fills the list from the children with that element name of every element found.
void CollectLevel(CPriorityList& list, int hParent, const char* pszElement, int& nMax)
{
    // Children without a name are skipped, and a missing priority becomes 0. Because the first
    // occurrence keeps its priority, the standard root wins over the user root for a shared name.
    // nMax still takes the highest priority read, including that of a repeated name.
    for (int h = NORVIK_FindFirstChild(hParent, pszElement); h != 0; h = NORVIK_FindNextChild(h, pszElement)) {
        const CString strName = NORVIK_GetString(h, kName);
        if (strName.IsEmpty())
            continue;
        int nPriority = PriorityOf(h);
        if (nPriority < 0)
            nPriority = 0;
        list.Set(strName, nPriority, true);
        if (nPriority > nMax)
            nMax = nPriority;
    }
}

// The names in their priority slots; a name whose slot is taken goes after the last slot.
int Arrange(const CPriorityList& list, int nMax, CStringArray& out)
{
    // Entries are placed in list order. For example, A:0, B:2, C:0 with nMax 2 give ["A", "", "B",
    // "C"] and a return of 4.
    out.RemoveAll();
    out.SetSize(nMax + 1);
    std::vector<bool> taken(static_cast<size_t>(nMax) + 1, false);
    for (const auto& entry : list.Entries()) {
        const size_t nSlot = static_cast<size_t>(entry.second);
        if (!taken[nSlot]) {
            out[static_cast<INT_PTR>(nSlot)] = entry.first;
            taken[nSlot] = true;
        } else {
            out.Add(entry.first);
        }
    }
    return static_cast<int>(out.GetSize());
}

// A null pointer compares as the empty text.
bool Equal(const char* a, const char* b)
{
    return strcmp(a ? a : "", b ? b : "") == 0;
}

// No material property comes near this magnitude; a value beyond it (or "nan", "inf") is a
// damaged file, whose formulas would only pass on overflows.
const double kMaxPropertyMagnitude = 1e15;

// Whether every number-like "Wert01" below the element is a finite value of a plausible size.
bool HoldsUsableValues(int hElement)
{
    // Checks children recursively to any depth. A Wert01 that does not begin like a number is
    // skipped, so "12.5" passes, "text" is ignored, and "1e20" or "inf" fails the whole tree.
    for (int h = NORVIK_GetFirstChild(hElement); h != 0; h = NORVIK_GetNextChild(h)) {
        const char* pszValue = NORVIK_GetString(h, "Wert01");
        char* pszEnd = NULL;
        const double dValue = strtod(pszValue, &pszEnd);
        if (pszEnd != pszValue && !(std::isfinite(dValue) && std::fabs(dValue) < kMaxPropertyMagnitude))
            return false;
        if (!HoldsUsableValues(h))
            return false;
    }
    return true;
}
}

CMateHandler::CMateHandler() : m_bUserFlag(FALSE), m_nTreeReads(0), m_hStandInDoc(0), m_bUserUnreadable(FALSE)
{
    m_roots[0] = m_roots[1] = m_roots[2] = 0;
    const CTraceFile trace = CTraceFile::Startup();
    trace.WriteLine("CMateHandler():110");
    m_roots[0] = STOFFEL_OpenStandard();
    m_strCacheKey.Empty();
    trace.WriteLine("CMateHandler():115");
    if (m_bUserFlag) {
        CloseUser();
        m_roots[1] = OpenUser();
    } else if (m_roots[1] == 0) {
        m_roots[1] = OpenUser();
    }
    m_strCacheKey.Empty();
    trace.WriteLine("CMateHandler():117");
}

CMateHandler::~CMateHandler()
{
    CloseStandard();
    CloseUser();
    NORVIK_CloseDoc(m_hStandInDoc);
    m_strCacheKey.Empty();
}

// Builds the handler lazily; after DestroyGlobal, the next call builds a new one.
CMateHandler& CMateHandler::Global()
{
    if (g_pHandler == NULL)
        BuildGlobal();
    return *g_pHandler;
}

void CMateHandler::BuildGlobal()
{
    if (g_pHandler == NULL)
        g_pHandler = new CMateHandler;
}

void CMateHandler::DestroyGlobal()
{
    delete g_pHandler;
    g_pHandler = NULL;
}

// Counting stops at the first closed root. With the standard root closed, the count is 0 and no
// lookup reaches the user root, even when it is open.
int CMateHandler::RootCount() const
{
    int n = 0;
    while (n < 2 && m_roots[n] != 0)
        ++n;
    return n;
}

void CMateHandler::CloseStandard()
{
    if (m_roots[0] != 0)
        STOFFEL_Close(m_roots[0]);
    m_roots[0] = 0;
}

int CMateHandler::OpenUser()
{
    int hRoot = STOFFEL_OpenUser(m_bUserFlag);
    // A user database that opens but holds unusable values is closed again and handled as
    // unreadable.
    if (hRoot != 0 && !HoldsUsableValues(hRoot)) {
        STOFFEL_Close(hRoot);
        hRoot = 0;
    }
    m_bUserUnreadable = hRoot == 0;
    if (hRoot != 0)
        return hRoot;
    // The file is never written over; what positions bring in is held in memory for the session
    // instead, so their materials stay as they are.
    if (m_hStandInDoc == 0)
        m_hStandInDoc = NORVIK_CreateDoc("");
    return NORVIK_GetRootElement(m_hStandInDoc);
}

void CMateHandler::CloseUser()
{
    const bool bStandIn = m_hStandInDoc != 0 && m_roots[1] == NORVIK_GetRootElement(m_hStandInDoc);
    if (!bStandIn && (m_roots[1] != 0 || m_bUserFlag))
        STOFFEL_Close(m_roots[1]);
    m_roots[1] = 0;
}

int CMateHandler::GetCategories(CStringArray& out)
{
    CPriorityList list;
    int nMax = 0;
    for (int i = 0; i < RootCount(); ++i)
        CollectLevel(list, m_roots[i], kCategory, nMax);
    return Arrange(list, nMax, out);
}

int CMateHandler::GetSubcategories(const char* pszCategory, CStringArray& out)
{
    CPriorityList list;
    int nMax = 0;
    const char* names[] = { pszCategory };
    for (int i = 0; i < RootCount(); ++i)
        ForPath(m_roots[i], names, 1, [&](int h) { CollectLevel(list, h, kSubcategory, nMax); });
    return Arrange(list, nMax, out);
}

int CMateHandler::GetNorms(const char* pszCategory, const char* pszSubcategory, CStringArray& out)
{
    CPriorityList list;
    int nMax = 0;
    const char* names[] = { pszCategory, pszSubcategory };
    for (int i = 0; i < RootCount(); ++i)
        ForPath(m_roots[i], names, 2, [&](int h) { CollectLevel(list, h, kNorm, nMax); });
    return Arrange(list, nMax, out);
}

int CMateHandler::GetObjectNames(const char* pszCategory, const char* pszSubcategory, const char* pszNorm,
                                 CStringArray& out)
{
    const CString strNorm = NormalizedNorm(pszNorm);
    CPriorityList list;
    int n = 0;
    const char* names[] = { pszCategory, pszSubcategory, strNorm };
    for (int i = 0; i < RootCount(); ++i) {
        // Unlike the other levels, a later occurrence overrides the priority. Objects with the
        // same priority overwrite each other's slot below, and the one placed last stays. For
        // example, X with priority 3 followed by Y without one gives Y slot 4, n = 5, and slots 0
        // to 2 are left empty.
        ForPath(m_roots[i], names, 3, [&](int hNorm) {
            for (int h = NORVIK_FindFirstChild(hNorm, kObject); h != 0; h = NORVIK_FindNextChild(h, kObject)) {
                const CString strName = NORVIK_GetString(h, kName);
                if (strName.IsEmpty())
                    continue;
                int p = PriorityOf(h);
                // Objects without a usable priority are numbered on: the list grows by at most
                // one slot per object.
                if (p < 0)
                    p = n;
                list.Set(strName, p, false);
                if (p + 1 > n)
                    n = p + 1;
            }
        });
    }
    out.RemoveAll();
    out.SetSize(n);
    for (const auto& entry : list.Entries())
        out[entry.second] = entry.first;
    return n;
}

CString CMateHandler::GetDefaultObjectName(const char* pszCategory, const char* pszSubcategory, const char* pszNorm)
{
    const CString strNorm = NormalizedNorm(pszNorm);
    CString strResult;
    const char* names[] = { pszCategory, pszSubcategory, strNorm };
    for (int i = 0; i < RootCount(); ++i) {
        ForPath(m_roots[i], names, 3, [&](int hNorm) {
            for (int h = NORVIK_FindFirstChild(hNorm, kObject); h != 0; h = NORVIK_FindNextChild(h, kObject)) {
                // Any object marked default replaces the result, so the last default found wins.
                // Without one, the first object met is kept, because later ones only fill an empty
                // result.
                if (NORVIK_GetInt(h, kDefault) != 0 || strResult.IsEmpty())
                    strResult = NORVIK_GetString(h, kName);
            }
        });
    }
    return strResult;
}

int CMateHandler::GetDefaultObjectIndex(const char* pszCategory, const char* pszSubcategory, const char* pszNorm)
{
    const CString strDefault = GetDefaultObjectName(pszCategory, pszSubcategory, pszNorm);
    CStringArray names;
    GetObjectNames(pszCategory, pszSubcategory, pszNorm, names);
    int nIndex = 0;
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        // The last matching slot is returned, and 0 is returned when the default name is not in
        // the list or is empty.
        if (names[i] == strDefault)
            nIndex = static_cast<int>(i);
    }
    return nIndex;
}

CMateObj& CMateHandler::GetObject(CMateObj& out, const char* pszCategory, const char* pszSubcategory,
                                  const char* pszNorm, CString& strObject)
{
    const CString strNorm = NormalizedNorm(pszNorm);
    strObject = RenamedObject(pszCategory, pszSubcategory, strNorm, strObject);
    CString strKey;
    strKey.Format("%s\\%s\\%s\\%s", pszCategory ? pszCategory : "", pszSubcategory ? pszSubcategory : "",
                  (LPCSTR)strNorm, (LPCSTR)strObject);
    // The key is built after normalising the norm and renaming the object, so "BSt 500 SA" and
    // "B500A" share one cache entry.
    if (!m_strCacheKey.IsEmpty() && strKey == m_strCacheKey) {
        out = m_cache;
        return out;
    }
    ++m_nTreeReads;
    int hCandidate = 0;
    int nFromUser = 0;
    const char* names[] = { pszCategory ? pszCategory : "", pszSubcategory ? pszSubcategory : "", strNorm };
    // The search stops at the first root holding the object, so the standard database shadows the
    // user one. Within that root, the last matching norm branch supplies the candidate. A miss is
    // cached too, as an object with handle 0 from root 0.
    for (int i = 0; i < RootCount() && hCandidate == 0; ++i) {
        ForPath(m_roots[i], names, 3, [&](int hNorm) {
            const int h = NORVIK_FindFirstChildWithAttr(hNorm, kName, strObject);
            if (h != 0)
                hCandidate = h;
        });
        if (hCandidate != 0)
            nFromUser = i;
    }
    m_cache = CMateObj(hCandidate, nFromUser);
    m_strCacheKey = strKey;
    out = m_cache;
    return out;
}

CMateObj& CMateHandler::GetObject(CMateObj& out, const char* pszCategory, const char* pszSubcategory,
                                  const char* pszNorm, char* pszObject)
{
    CString strObject = pszObject ? pszObject : "";
    GetObject(out, pszCategory, pszSubcategory, pszNorm, strObject);
    // A renamed object is never longer than the name it replaces.
    if (pszObject != NULL && strObject.GetLength() <= static_cast<int>(strlen(pszObject)))
        strcpy(pszObject, strObject);
    return out;
}

CString CMateHandler::GetPropertyValue(const char* pszCategory, const char* pszSubcategory, const char* pszNorm,
                                       const char* pszObject, const char* pszShortName)
{
    CMateObj obj;
    CString strObject = pszObject ? pszObject : "";
    GetObject(obj, pszCategory, pszSubcategory, pszNorm, strObject);
    return CMateObj::LookupValue(obj.m_values, pszShortName ? pszShortName : "");
}

BOOL CMateHandler::HasZeroProperty(const char* pszCategory, const char* pszSubcategory, const char* pszNorm,
                                   const char* pszObject)
{
    CMateObj obj;
    CString strObject = pszObject ? pszObject : "";
    GetObject(obj, pszCategory, pszSubcategory, pszNorm, strObject);
    for (INT_PTR i = 0; i < obj.m_properties.GetSize(); ++i) {
        const char* pszValue = NORVIK_GetString(obj.m_properties[i], "Wert01");
        // atof gives 0.0 for text that is not a number, so a value such as "n/a" counts as zero;
        // an empty value does not.
        if (*pszValue != '\0' && atof(pszValue) == 0.0)
            return TRUE;
    }
    return FALSE;
}

void CMateHandler::SetStandardOpen(BOOL bOpen)
{
    // The cache key is cleared on every change, because the cached object may come from the root
    // that was just closed or shadowed.
    if (bOpen && m_roots[0] == 0) {
        m_roots[0] = STOFFEL_OpenStandard();
        m_strCacheKey.Empty();
    } else if (!bOpen && m_roots[0] != 0) {
        CloseStandard();
        m_strCacheKey.Empty();
    }
}

void CMateHandler::SetUserOpen(BOOL bOpen)
{
    // With the user flag set, the user root is always closed and, if bOpen, reopened, even when
    // its state would not change.
    if (m_bUserFlag) {
        CloseUser();
        m_roots[1] = bOpen ? OpenUser() : 0;
        m_strCacheKey.Empty();
    } else if (bOpen && m_roots[1] == 0) {
        m_roots[1] = OpenUser();
        m_strCacheKey.Empty();
    } else if (!bOpen && m_roots[1] != 0) {
        CloseUser();
        m_strCacheKey.Empty();
    }
}

BOOL CMateHandler::SetUserFlag(BOOL bFlag)
{
    // Any nonzero flag is stored as 1.
    m_bUserFlag = bFlag ? 1 : 0;
    return m_bUserFlag;
}

int CMateHandler::FindCategoryElement(const char* pszCategory, BOOL bUser)
{
    // Unlike ForPath, each Find method follows only the first element with a matching name at each
    // level, in one chosen root.
    const int hRoot = m_roots[bUser ? 1 : 0];
    return hRoot != 0 ? NORVIK_FindFirstChildWithAttr(hRoot, kName, pszCategory ? pszCategory : "") : 0;
}

int CMateHandler::FindSubcategoryElement(const char* pszCategory, const char* pszSubcategory, BOOL bUser)
{
    const int hCategory = FindCategoryElement(pszCategory, bUser);
    return hCategory != 0 ? NORVIK_FindFirstChildWithAttr(hCategory, kName, pszSubcategory ? pszSubcategory : "")
                          : 0;
}

int CMateHandler::FindNormElement(const char* pszCategory, const char* pszSubcategory, const char* pszNorm,
                                  BOOL bUser)
{
    const int hSubcategory = FindSubcategoryElement(pszCategory, pszSubcategory, bUser);
    return hSubcategory != 0 ? NORVIK_FindFirstChildWithAttr(hSubcategory, kName, NormalizedNorm(pszNorm)) : 0;
}

void CMateHandler::NormalizeNorm(char* pszNorm)
{
    // Index 9 is the "I" of "DIN 1045-I"; it is replaced in place, so the length is unchanged.
    if (pszNorm != NULL && strcmp(pszNorm, "DIN 1045-I") == 0)
        pszNorm[9] = '1';
}

CString CMateHandler::NormalizedNorm(const char* pszNorm)
{
    if (pszNorm == NULL)
        return CString();
    return strcmp(pszNorm, "DIN 1045-I") == 0 ? CString("DIN 1045-1") : CString(pszNorm);
}

CString CMateHandler::RenamedObject(const char* pszCategory, const char* pszSubcategory, const char* pszNorm,
                                    const char* pszObject)
{
    const CString strObject = pszObject ? pszObject : "";
    // The rename applies only to category Stahl and subcategory Betonstahl under norm EC2 or "EC2
    // NA (DE)"; every other object name is returned unchanged.
    if (!Equal(pszCategory, "Stahl") || !Equal(pszSubcategory, "Betonstahl") ||
        !(Equal(pszNorm, "EC2") || Equal(pszNorm, "EC2 NA (DE)")))
        return strObject;
    if (strObject == "BSt 500 SA" || strObject == "BSt 500 MA")
        return "B500A";
    if (strObject == "BSt 500 SB" || strObject == "BSt 500 MB")
        return "B500B";
    return strObject;
}
