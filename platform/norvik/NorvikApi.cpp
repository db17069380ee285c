// Exported calls of the document library. Each call takes the library's lock, checks its
// handles and arguments before it changes anything, and lets no exception out.
#include "norvik.h"

#include "CFileReplacer.h"
#include "CNvBase64.h"
#include "CNvCodepage.h"
#include "CNvDocument.h"
#include "CNvElement.h"
#include "CNvFile.h"
#include "CNvFingerPrint.h"
#include "CNvLibrary.h"
#include "CNvNumber.h"
#include "CNvParser.h"
#include "CNvWriter.h"

#include <windows.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char kRootName[] = "root";

// Told once when the process has used up its handles (German, for the user).
const char kExhaustedCaption[] = "NORVIK";
const char kExhaustedText[] =
    "Die Dokumentbibliothek kann keine weiteren Dokumente, Elemente oder Attribute mehr "
    "ansprechen. Ergebnisse, die jetzt gelesen oder geschrieben werden, sind unvollständig.\n\n"
    "Bitte speichern Sie nichts mehr und starten Sie das Programm neu.";
// When this environment variable is set, ReportExhausted may write to stderr instead of showing a
// box.
const char kBatchVariable[] = "TRX_STANDIN_BATCH";

// Initialized on attach; every NORVIK_ call holds it through Guarded.
CRITICAL_SECTION g_lock;
// Created on attach and used only under g_lock; deleted only when the library is freed.
CNvLibrary* g_pLib = nullptr;
// What the last save that failed in place left to be told: where the last whole content lies,
// or where its copy could not be made.
CFileReplacer::Outcome g_saveOutcome;
// The system's error of the last save that could not write its file; 0 after any other.
DWORD g_dwSaveError = 0;

// Holds g_lock for one scope, so a return or an exception inside Guarded still releases it.
class CNvLock
{
public:
    CNvLock() { EnterCriticalSection(&g_lock); }
    ~CNvLock() { LeaveCriticalSection(&g_lock); }
    CNvLock(const CNvLock&) = delete;
    CNvLock& operator=(const CNvLock&) = delete;
};

void ReportExhausted()
{
    const char* pszBatch = getenv(kBatchVariable);
    // Only the exact text "1" selects stderr, so that no modal box waits for a click.
    if (pszBatch && std::strcmp(pszBatch, "1") == 0) {
        fprintf(stderr, "%s: %s\n", kExhaustedCaption, kExhaustedText);
        fflush(stderr);
        return;
    }
    // Task-modal with no owner: the calling thread's windows are disabled until the box is closed.
    MessageBoxA(nullptr, kExhaustedText, kExhaustedCaption, MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

// Runs f under the lock; any exception (out of memory above all) gives the failure value.
// A message about used-up handles is shown after the lock is given back, so that a window
// that calls in while the box is open finds the library in order.
template <class R, class F>
R Guarded(R failure, F f)
{
    // result starts as the failure value, which is what an exception before the assignment leaves.
    R result = failure;
    bool bReport = false;
    {
        CNvLock lock;
        try {
            // Exceptions from the call end here; changes the call made before throwing are not
            // undone.
            result = f(*g_pLib);
        } catch (...) {
            result = failure;
        }
        // Asked inside the lock, and after an exception too, so a used-up state met by a failing
        // call is still told.
        bReport = g_pLib->TakeExhaustionReport();
    }
    if (bReport)
        ReportExhausted();
    return result;
}

// A text handed in, copied at once: it may be one the library returned (an element's name,
// an attribute's value), which the change the call makes can free.
class CNvText
{
public:
    // m_bNull keeps a null pointer apart from "", so name checks and lookups still see null.
    explicit CNvText(const char* psz) : m_bNull(psz == nullptr), m_str(psz ? psz : "") {}
    const char* c_str() const { return m_bNull ? nullptr : m_str.c_str(); }

private:
    bool m_bNull;
    std::string m_str;
};

bool Equal(const std::string& a, const char* b)
{
    return std::strcmp(a.c_str(), b) == 0;
}

// The value must match pszText exactly, case included.
bool HasAttrText(const CNvElement* p, const char* pszAttr, const char* pszText)
{
    const int i = p->FindAttr(pszAttr);
    return i >= 0 && Equal(p->m_attrs[i].strValue, pszText);
}

// Characters XML 1.0 cannot carry become blanks, so what is in memory is what a file gives back.
std::string CleanValue(const char* psz)
{
    // A null value becomes "". Tab, line feed and carriage return stay, since CNvWriter writes
    // them as references.
    std::string str(psz ? psz : "");
    for (char& c : str) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r')
            c = ' ';
    }
    return str;
}

bool SetText(CNvLibrary& lib, int hElem, const CNvText& name, const std::string& strValue)
{
    CNvElement* p = lib.Elem(hElem);
    // The name is checked for validity before anything changes; strValue is set as given.
    if (!p || !CNvCodepage::IsValidName(name.c_str()))
        return false;
    p->SetAttr(name.c_str(), strValue);
    return true;
}

bool RemoveAttr(CNvLibrary& lib, int hElem, const CNvText& name)
{
    CNvElement* p = lib.Elem(hElem);
    // A bad handle or a null name gives -1, so nothing is removed and false comes back.
    const int i = p && name.c_str() ? p->FindAttr(name.c_str()) : -1;
    if (i < 0)
        return false;
    lib.DeleteAttr(p, i);
    return true;
}

const char* GetValue(CNvLibrary& lib, int hElem, const char* pszName)
{
    const CNvElement* p = lib.Elem(hElem);
    if (!p || !pszName)
        return nullptr;
    const int i = p->FindAttr(pszName);
    // The pointer is into the attribute's own string and stays valid only until that attribute
    // changes or goes.
    return i >= 0 ? p->m_attrs[i].strValue.c_str() : nullptr;
}

int FindAttrOf(const CNvElement* p, const char* pszName)
{
    return (p && pszName) ? p->FindAttr(pszName) : -1;
}

// A number attribute's value (attribute i of p; dMissing when there is none): a text that is
// no number as a whole is noted in a watched document and reads as 0, never as the number it
// starts with.
double ReadDoubleAttr(CNvLibrary& lib, const CNvElement* p, int i, double dMissing)
{
    if (i < 0)
        return dMissing;
    double d = 0.0;
    if (CNvNumber::ReadDouble(p->m_attrs[i].strValue.c_str(), d))
        return d;
    // The document records the element, attribute and text, which NORVIK_GetBadNumber gives back
    // later.
    lib.NoteBadNumber(p, p->m_attrs[i]);
    return 0.0;
}

long long ReadIntAttr(CNvLibrary& lib, const CNvElement* p, int i, long long nMin, long long nMax, long long nMissing)
{
    if (i < 0)
        return nMissing;
    long long n = 0;
    if (CNvNumber::ReadInt(p->m_attrs[i].strValue.c_str(), nMin, nMax, n))
        return n;
    lib.NoteBadNumber(p, p->m_attrs[i]);
    return 0;
}

int ReadIntAttr(CNvLibrary& lib, const CNvElement* p, int i, int nMissing)
{
    // The int range makes "99999999999" a bad number read as 0, so the cast never truncates.
    return static_cast<int>(ReadIntAttr(lib, p, i, INT_MIN, INT_MAX, nMissing));
}

const std::string* GetValueByHandle(CNvLibrary& lib, int hAttr)
{
    CNvElement* p = nullptr;
    int i = -1;
    // lib.Attr turns the handle into an element and an index, and gives false when the handle
    // names no attribute.
    if (!lib.Attr(hAttr, p, i))
        return nullptr;
    return &p->m_attrs[i].strValue;
}

// The element at path below the root ("a\\b\\c", each level the first child of that name).
// With bCreate the missing levels are added, but only when all of them can be: a path that
// cannot be made whole (a level that is no name, too deep) changes nothing.
CNvElement* ResolvePath(CNvLibrary& lib, int hDoc, const std::string& strPath, bool bCreate)
{
    const CNvDocument* pDoc = lib.Doc(hDoc);
    if (!pDoc)
        return nullptr;
    std::vector<std::string> levels;
    size_t nStart = 0;
    // Empty levels are dropped, so doubled, leading or trailing backslashes name the same levels,
    // and an empty path gives the root itself.
    while (nStart <= strPath.size()) {
        size_t nEnd = strPath.find('\\', nStart);
        if (nEnd == std::string::npos)
            nEnd = strPath.size();
        if (nEnd > nStart)
            levels.push_back(strPath.substr(nStart, nEnd - nStart));
        nStart = nEnd + 1;
    }
    CNvElement* p = pDoc->m_pRoot;
    size_t i = 0;
    for (; i < levels.size(); ++i) {
        CNvElement* pChild = p->m_pFirstChild;
        while (pChild && pChild->m_strName != levels[i])
            pChild = pChild->m_pNext;
        if (!pChild)
            break;
        p = pChild;
    }
    // Every level existed, so nothing is created even with bCreate.
    if (i == levels.size())
        return p;
    // Example: from an element at depth 10 with 3 levels still missing, the new bottom lands at
    // depth 13, which is allowed up to kMaxDepth.
    if (!bCreate || p->Depth() + static_cast<int>(levels.size() - i) > CNvParser::kMaxDepth)
        return nullptr;
    // All names are checked before any element is made, so a bad later level leaves the tree
    // untouched.
    for (size_t j = i; j < levels.size(); ++j) {
        if (!CNvCodepage::IsValidName(levels[j].c_str()))
            return nullptr;
    }
    // The new levels are made as a chain first and hung in at the end.
    CNvElement* pTop = new CNvElement(levels[i]);
    CNvElement* pBottom = pTop;
    try {
        for (size_t j = i + 1; j < levels.size(); ++j) {
            CNvElement* pChild = new CNvElement(levels[j]);
            pBottom->AppendChild(pChild);
            pBottom = pChild;
        }
    } catch (...) {
        // An allocation failure frees the unattached chain and passes on to Guarded, which returns
        // the failure value.
        CNvElement::DeleteTree(pTop);
        throw;
    }
    // Only this one link touches the document, so the path appears whole or not at all.
    p->AppendChild(pTop);
    return pBottom;
}

bool BinValue(const std::string* pValue, long long& nLength)
{
    if (!pValue)
        return false;
    nLength = CNvBase64::DecodedLength(*pValue);
    // A negative length is refused, and so is one beyond INT_MAX, which the int results could not
    // carry.
    return nLength >= 0 && nLength <= INT_MAX;
}

int ReadBin(const std::string* pValue, void* pBuffer, long long nBufSize)
{
    long long nLength = 0;
    // -1 when the value is missing or cannot be decoded, when no buffer is given, or when the data
    // is longer than nBufSize.
    if (!BinValue(pValue, nLength) || !pBuffer || nLength > nBufSize)
        return -1;
    CNvBase64::Decode(*pValue, static_cast<unsigned char*>(pBuffer));
    return static_cast<int>(nLength);
}

// Copies source's children below target, as copies made before anything is attached, so a
// source that lies inside the target is copied as it was.
CNvElement* CopyTree(const CNvElement* pSource)
{
    // The recursion is as deep as the source subtree; an exception frees the copy made so far and
    // passes on.
    CNvElement* pCopy = new CNvElement(pSource->m_strName);
    try {
        // In the copy the third field starts at 0, as it does for parsed attributes.
        for (const CNvElement::Attr& attr : pSource->m_attrs)
            pCopy->m_attrs.push_back(CNvElement::Attr{ attr.strName, attr.strValue, 0, attr.strWritten });
        for (const CNvElement* p = pSource->m_pFirstChild; p; p = p->m_pNext)
            pCopy->AppendChild(CopyTree(p));
    } catch (...) {
        CNvElement::DeleteTree(pCopy);
        throw;
    }
    return pCopy;
}

int NewDocument(CNvLibrary& lib, CNvElement* pRoot, const std::string& strPath, int nEvent)
{
    CNvDocument* pDoc = new CNvDocument;
    pDoc->m_pRoot = pRoot;
    pDoc->m_strPath = strPath;
    const int h = lib.AddDocument(pDoc);
    // Notify runs only for a document that got a handle; otherwise h is 0.
    if (h)
        lib.Notify(nEvent, pDoc);
    return h;
}

} // namespace

BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID pReserved)
{
    // The lock and the library exist from attach on, before any exported call can use them.
    if (dwReason == DLL_PROCESS_ATTACH) {
        InitializeCriticalSection(&g_lock);
        g_pLib = new CNvLibrary;
    } else if (dwReason == DLL_PROCESS_DETACH && !pReserved) {
        // Unloaded by FreeLibrary: give back what is still open. At process end Windows does.
        delete g_pLib;
        g_pLib = nullptr;
        CNvFingerPrint::ReleaseProvider();
        DeleteCriticalSection(&g_lock);
    }
    return TRUE;
}

// Documents

int NORVIK_CreateDoc(const char* pszName)
{
    // Nothing is written: the document exists in memory, with an empty root named "root", until a
    // save.
    return Guarded(0, [&](CNvLibrary& lib) {
        // When FullPath gives an empty path, SaveDoc refuses and only SaveDocAs can store the
        // document.
        const std::string strPath = CNvFile::FullPath(pszName);
        return NewDocument(lib, new CNvElement(kRootName), strPath, NORVIK_HOOK_CREATE);
    });
}

int NORVIK_OpenDoc(const char* pszPath)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        const std::string strPath = CNvFile::FullPath(pszPath);
        std::string data;
        // A file that cannot be read or does not parse gives 0 and adds no document.
        if (strPath.empty() || !CNvFile::ReadAll(strPath.c_str(), data))
            return 0;
        // The default element limit applies.
        CNvElement* pRoot = CNvParser::Parse(data.data(), data.size());
        if (!pRoot)
            return 0;
        return NewDocument(lib, pRoot, strPath, NORVIK_HOOK_OPEN);
    });
}

int NORVIK_SaveDoc(int hDoc)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        // Both outcomes are reset first, so the save getters always describe the last save.
        g_saveOutcome = CFileReplacer::Outcome();
        g_dwSaveError = 0;
        CNvDocument* pDoc = lib.Doc(hDoc);
        if (!pDoc || pDoc->m_strPath.empty())
            return 0;
        if (!CNvFile::WriteReplacing(pDoc->m_strPath.c_str(), CNvWriter::Write(pDoc->m_pRoot), g_saveOutcome)) {
            // Taken straight after the failing write, before another system call can change the
            // thread's last error.
            g_dwSaveError = GetLastError();
            return 0;
        }
        // Notify runs only after a successful write.
        lib.Notify(NORVIK_HOOK_SAVE, pDoc);
        return 1;
    });
}

int NORVIK_SaveDocAs(int hDoc, const char* pszPath)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        g_saveOutcome = CFileReplacer::Outcome();
        g_dwSaveError = 0;
        CNvDocument* pDoc = lib.Doc(hDoc);
        const std::string strPath = CNvFile::FullPath(pszPath);
        if (!pDoc || strPath.empty())
            return 0;
        if (!CNvFile::WriteReplacing(strPath.c_str(), CNvWriter::Write(pDoc->m_pRoot), g_saveOutcome)) {
            g_dwSaveError = GetLastError();
            return 0;
        }
        // The document takes the new path only once the file is written, so a failed SaveAs keeps
        // the old path.
        pDoc->m_strPath = strPath;
        lib.Notify(NORVIK_HOOK_SAVE, pDoc);
        return 1;
    });
}

void NORVIK_CloseDoc(int hDoc)
{
    Guarded(0, [&](CNvLibrary& lib) {
        if (CNvDocument* pDoc = lib.Doc(hDoc))
            lib.CloseDocument(pDoc);
        return 0;
    });
}

const char* NORVIK_GetCompleteFileName(int hDoc)
{
    return Guarded("", [&](CNvLibrary& lib) -> const char* {
        const CNvDocument* pDoc = lib.Doc(hDoc);
        // The pointer is into the document's path, valid while the document stays open and is not
        // saved under another name.
        return pDoc ? pDoc->m_strPath.c_str() : "";
    });
}

int NORVIK_GetBadNumber(int hDoc, const char** ppszElement, const char** ppszAttr, const char** ppszText)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        const CNvDocument* pDoc = lib.Doc(hDoc);
        // Only a watched document notes bad numbers, so for others this gives 0.
        if (!pDoc || !pDoc->m_bBadNumber)
            return 0;
        // Each out pointer is optional; the texts belong to the document and last until
        // ClearBadNumber.
        if (ppszElement)
            *ppszElement = pDoc->m_strBadElement.c_str();
        if (ppszAttr)
            *ppszAttr = pDoc->m_strBadAttr.c_str();
        if (ppszText)
            *ppszText = pDoc->m_strBadText.c_str();
        return 1;
    });
}

void NORVIK_ClearBadNumber(int hDoc)
{
    Guarded(0, [&](CNvLibrary& lib) {
        if (CNvDocument* pDoc = lib.Doc(hDoc)) {
            pDoc->m_bBadNumber = false;
            pDoc->m_strBadElement.clear();
            pDoc->m_strBadAttr.clear();
            pDoc->m_strBadText.clear();
        }
        return 0;
    });
}

void NORVIK_WatchNumbers(int hDoc, int bWatch)
{
    Guarded(0, [&](CNvLibrary& lib) {
        // Any nonzero bWatch turns watching on.
        if (CNvDocument* pDoc = lib.Doc(hDoc))
            pDoc->m_bWatchNumbers = bWatch != 0;
        return 0;
    });
}

const char* NORVIK_GetSaveOldCopy(void)
{
    return Guarded("", [&](CNvLibrary& lib) -> const char* {
        // Copied into the library's shared return string, so the pointer outlives the lock until
        // the next call that fills m_strReturn.
        lib.m_strReturn = g_saveOutcome.strOldCopy;
        return lib.m_strReturn.c_str();
    });
}

const char* NORVIK_GetSaveCopyFolder(void)
{
    return Guarded("", [&](CNvLibrary& lib) -> const char* {
        lib.m_strReturn = g_saveOutcome.strCopyFolder;
        return lib.m_strReturn.c_str();
    });
}

unsigned long NORVIK_GetSaveCopyError(void)
{
    // The lock keeps this read from overlapping a save that is resetting or filling the outcome.
    return Guarded(0ul, [&](CNvLibrary&) { return static_cast<unsigned long>(g_saveOutcome.dwCopyError); });
}

unsigned long NORVIK_GetSaveError(void)
{
    // 0 unless the last save failed to write its file.
    return Guarded(0ul, [&](CNvLibrary&) { return static_cast<unsigned long>(g_dwSaveError); });
}

int NORVIK_GetDocument(int hElem)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        const CNvDocument* pDoc = lib.DocumentOf(lib.Elem(hElem));
        return pDoc ? pDoc->m_nHandle : 0;
    });
}

int NORVIK_GetRootElement(int hDoc)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        CNvDocument* pDoc = lib.Doc(hDoc);
        return pDoc ? lib.ElemHandle(pDoc->m_pRoot) : 0;
    });
}

// Elements

int NORVIK_AddChildElement(int hParent, const char* pszName)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        const CNvText name(pszName);
        CNvElement* pParent = lib.Elem(hParent);
        // The depth is checked on the parent, so the new child lands at most at depth kMaxDepth.
        if (!pParent || !CNvCodepage::IsValidName(name.c_str()) || pParent->Depth() >= CNvParser::kMaxDepth)
            return 0;
        CNvElement* pChild = new CNvElement(name.c_str());
        pParent->AppendChild(pChild);
        const int h = lib.ElemHandle(pChild);
        // When no handle can be had, the child is handed to DeleteTree and 0 is returned.
        if (!h)
            CNvElement::DeleteTree(pChild);
        return h;
    });
}

int NORVIK_FindFirstChild(int hParent, const char* pszName)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        const CNvElement* pParent = lib.Elem(hParent);
        if (!pParent || !pszName)
            return 0;
        for (CNvElement* p = pParent->m_pFirstChild; p; p = p->m_pNext) {
            // Names compare exactly, case included.
            if (Equal(p->m_strName, pszName))
                return lib.ElemHandle(p);
        }
        return 0;
    });
}

int NORVIK_FindNextChild(int hElem, const char* pszName)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        const CNvElement* pElem = lib.Elem(hElem);
        if (!pElem || !pszName)
            return 0;
        // The search starts after hElem, so feeding each result back in walks every child of that
        // name.
        for (CNvElement* p = pElem->m_pNext; p; p = p->m_pNext) {
            if (Equal(p->m_strName, pszName))
                return lib.ElemHandle(p);
        }
        return 0;
    });
}

int NORVIK_FindFirstChildWithAttr(int hParent, const char* pszAttr, const char* pszText)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        const CNvElement* pParent = lib.Elem(hParent);
        if (!pParent || !pszAttr || !pszText)
            return 0;
        for (CNvElement* p = pParent->m_pFirstChild; p; p = p->m_pNext) {
            // Matches children whose attribute pszAttr holds exactly the text pszText.
            if (HasAttrText(p, pszAttr, pszText))
                return lib.ElemHandle(p);
        }
        return 0;
    });
}

int NORVIK_FindNextChildWithAttr(int hElem, const char* pszAttr, const char* pszText)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        const CNvElement* pElem = lib.Elem(hElem);
        if (!pElem || !pszAttr || !pszText)
            return 0;
        for (CNvElement* p = pElem->m_pNext; p; p = p->m_pNext) {
            if (HasAttrText(p, pszAttr, pszText))
                return lib.ElemHandle(p);
        }
        return 0;
    });
}

int NORVIK_GetFirstChild(int hParent)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        const CNvElement* p = lib.Elem(hParent);
        // GetFirstChild followed by GetNextChild walks the children of hParent in order.
        return p ? lib.ElemHandle(p->m_pFirstChild) : 0;
    });
}

int NORVIK_GetNextChild(int hElem)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        const CNvElement* p = lib.Elem(hElem);
        return p ? lib.ElemHandle(p->m_pNext) : 0;
    });
}

int NORVIK_GetParentElement(int hElem)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        const CNvElement* p = lib.Elem(hElem);
        return p ? lib.ElemHandle(p->m_pParent) : 0;
    });
}

const char* NORVIK_GetElementName(int hElem)
{
    return Guarded("", [&](CNvLibrary& lib) -> const char* {
        const CNvElement* p = lib.Elem(hElem);
        // The pointer is into the element's name and stays valid until the element is deleted.
        return p ? p->m_strName.c_str() : "";
    });
}

int NORVIK_DeleteElement(int hElem)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        CNvElement* p = lib.Elem(hElem);
        if (!p || !p->m_pParent)
            return 0;                    // a document keeps its root
        // The whole subtree goes, through the library.
        lib.DeleteSubtree(p);
        return 1;
    });
}

int NORVIK_DeleteAllElements(int hParent, const char* pszName)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        // The name may be that of one of the elements deleted here.
        const CNvText name(pszName);
        CNvElement* pParent = lib.Elem(hParent);
        if (!pParent || !name.c_str())
            return 0;
        int n = 0;
        CNvElement* p = pParent->m_pFirstChild;
        while (p) {
            // pNext is saved first, because DeleteSubtree frees p.
            CNvElement* pNext = p->m_pNext;
            if (Equal(p->m_strName, name.c_str())) {
                lib.DeleteSubtree(p);
                ++n;
            }
            p = pNext;
        }
        return n;
    });
}

int NORVIK_CloneElementTree(int hTarget, int hSource)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        CNvElement* pTarget = lib.Elem(hTarget);
        const CNvElement* pSource = lib.Elem(hSource);
        if (!pTarget || !pSource)
            return 0;
        // Copied children land one level below the target. Example: a target at depth 10 and a
        // source subtree of height 3 put the deepest copies at depth 12.
        if (pTarget->Depth() + pSource->SubtreeHeight() - 1 > CNvParser::kMaxDepth)
            return 0;
        // The whole copy is made before the target changes, so the source is copied as it was,
        // even when the target lies inside it.
        CNvElement* pCopy = CopyTree(pSource);
        for (const CNvElement::Attr& attr : pCopy->m_attrs)
            pTarget->m_attrs[pTarget->SetAttr(attr.strName, attr.strValue)].strWritten = attr.strWritten;
        // The children move from the copy to the end of the target's children, and the emptied
        // copy is then freed.
        while (CNvElement* p = pCopy->m_pFirstChild) {
            p->Unlink();
            pTarget->AppendChild(p);
        }
        CNvElement::DeleteTree(pCopy);
        return 1;
    });
}

const char* NORVIK_MakeValidElementName(const char* pszText)
{
    return Guarded("_", [&](CNvLibrary& lib) -> const char* {
        const CNvText text(pszText);          // may be the text this call returned before
        // The result lives in the shared return string, which is why the text is copied before
        // being written over.
        std::string& str = lib.m_strReturn;
        str.assign(pszText ? text.c_str() : "");
        // Each byte is judged as its 1252 character. Example: "1a:b" becomes "1a_b", then gains
        // "_" in front because a digit cannot start a name, giving "_1a_b".
        for (char& c : str) {
            // ":" is a name character for XML but separates name spaces: not in our names.
            if (c == ':' || !CNvCodepage::IsNameChar(CNvCodepage::ToUnicode(static_cast<unsigned char>(c))))
                c = '_';
        }
        // Empty input gives "_".
        if (str.empty() || !CNvCodepage::IsNameStartChar(CNvCodepage::ToUnicode(static_cast<unsigned char>(str[0]))))
            str.insert(str.begin(), '_');
        return str.c_str();
    });
}

// Attributes

const char* NORVIK_GetString(int hElem, const char* pszName)
{
    return Guarded("", [&](CNvLibrary& lib) -> const char* {
        // A missing attribute, a bad handle and an empty value all give "".
        const char* psz = GetValue(lib, hElem, pszName);
        return psz ? psz : "";
    });
}

int NORVIK_GetInt(int hElem, const char* pszName)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        const CNvElement* p = lib.Elem(hElem);
        // FindAttrOf gives -1 for a bad handle or a null name, so both read as the missing value
        // 0. A text that is no number also gives 0, but it is noted.
        return ReadIntAttr(lib, p, FindAttrOf(p, pszName), 0);
    });
}

double NORVIK_GetDouble(int hElem, const char* pszName)
{
    return Guarded(0.0, [&](CNvLibrary& lib) {
        const CNvElement* p = lib.Elem(hElem);
        return ReadDoubleAttr(lib, p, FindAttrOf(p, pszName), 0.0);
    });
}

int NORVIK_GetIntWithDefault(int hElem, const char* pszName, int nDefault, int nFlag)
{
    return Guarded(nDefault, [&](CNvLibrary& lib) {
        const CNvElement* p = lib.Elem(hElem);
        // nDefault stands only for a missing attribute or a bad handle, while a value that is no
        // number still reads as 0. Example: "15abc" with nDefault 7 gives 0.
        return ReadIntAttr(lib, p, FindAttrOf(p, pszName), nDefault);
    });
}

double NORVIK_GetDoubleWithDefault(int hElem, const char* pszName, double dDefault, int nFlag)
{
    return Guarded(dDefault, [&](CNvLibrary& lib) {
        const CNvElement* p = lib.Elem(hElem);
        // As for ints: dDefault for a missing attribute, 0.0 and a note for a text that is no
        // number.
        return ReadDoubleAttr(lib, p, FindAttrOf(p, pszName), dDefault);
    });
}

int NORVIK_ReadDouble(int hElem, const char* pszName, double* pdValue)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        const CNvElement* p = lib.Elem(hElem);
        const int i = FindAttrOf(p, pszName);
        // Gives 0 when missing, -1 when present but no number, and 1 when read. Unlike the Get
        // calls this notes nothing, and *pdValue changes only on 1.
        if (i < 0)
            return 0;
        double d = 0.0;
        if (!CNvNumber::ReadDouble(p->m_attrs[i].strValue.c_str(), d))
            return -1;
        if (pdValue)
            *pdValue = d;
        return 1;
    });
}

int NORVIK_ReadInt(int hElem, const char* pszName, int* pnValue)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        const CNvElement* p = lib.Elem(hElem);
        const int i = FindAttrOf(p, pszName);
        if (i < 0)
            return 0;
        long long n = 0;
        if (!CNvNumber::ReadInt(p->m_attrs[i].strValue.c_str(), INT_MIN, INT_MAX, n))
            return -1;
        // The cast is exact, since ReadInt kept n within the int range.
        if (pnValue)
            *pnValue = static_cast<int>(n);
        return 1;
    });
}

const char* NORVIK_GetElementPath(int hElem)
{
    return Guarded("", [&](CNvLibrary& lib) -> const char* {
        // A bad handle passes nullptr to ElementPath; whatever text it gives is copied to the
        // shared return string.
        lib.m_strReturn = CNvLibrary::ElementPath(lib.Elem(hElem));
        return lib.m_strReturn.c_str();
    });
}

const char* NORVIK_GetWrittenText(int hElem, const char* pszName)
{
    return Guarded("", [&](CNvLibrary& lib) -> const char* {
        const CNvElement* p = lib.Elem(hElem);
        const int i = FindAttrOf(p, pszName);
        if (i < 0)
            return "";
        const CNvElement::Attr& attr = p->m_attrs[i];
        // strWritten is non-empty only for values that lost characters to 1252 when read, or were
        // copied from such a value.
        return attr.strWritten.empty() ? attr.strValue.c_str() : attr.strWritten.c_str();
    });
}

int NORVIK_SetString(int hElem, const char* pszName, const char* pszValue)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        // CleanValue also turns a null value into "", so null sets the attribute to an empty text.
        const std::string strValue = CleanValue(pszValue);
        return SetText(lib, hElem, CNvText(pszName), strValue) ? 1 : 0;
    });
}

int NORVIK_SetInt(int hElem, const char* pszName, int nValue)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        return SetText(lib, hElem, CNvText(pszName), CNvNumber::FormatInt(nValue)) ? 1 : 0;
    });
}

int NORVIK_SetDouble(int hElem, const char* pszName, double dValue)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        // No text of a number holds "nan" or "inf": it would be read as none. Nor may the value
        // written before stand for it: the attribute goes.
        if (!std::isfinite(dValue)) {
            // Gives 0 even when an old attribute was removed.
            RemoveAttr(lib, hElem, CNvText(pszName));
            return 0;
        }
        return SetText(lib, hElem, CNvText(pszName), CNvNumber::FormatDouble(dValue)) ? 1 : 0;
    });
}

int NORVIK_DeleteAttr(int hElem, const char* pszName)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        return RemoveAttr(lib, hElem, CNvText(pszName)) ? 1 : 0;   // the name may be the attribute's own text
    });
}

int NORVIK_GetIntByPath(int hDoc, const char* pszPath, const char* pszName, int nDefault)
{
    return Guarded(nDefault, [&](CNvLibrary& lib) {
        // Without bCreate a path that ends early gives nullptr, which FindAttrOf turns into the
        // missing value nDefault; a null path is the root.
        const CNvElement* p = ResolvePath(lib, hDoc, pszPath ? pszPath : "", false);
        return ReadIntAttr(lib, p, FindAttrOf(p, pszName), nDefault);
    });
}

double NORVIK_GetDoubleByPath(int hDoc, const char* pszPath, const char* pszName, double dDefault)
{
    return Guarded(dDefault, [&](CNvLibrary& lib) {
        const CNvElement* p = ResolvePath(lib, hDoc, pszPath ? pszPath : "", false);
        return ReadDoubleAttr(lib, p, FindAttrOf(p, pszName), dDefault);
    });
}

int NORVIK_SetIntByPath(int hDoc, const char* pszPath, const char* pszName, int nValue)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        const CNvText path(pszPath), name(pszName);
        // The name is checked before ResolvePath may create levels, so a refused name leaves no
        // new empty elements behind.
        if (!CNvCodepage::IsValidName(name.c_str()))
            return 0;
        // path holds the copy; pszPath only tells null apart from a given text.
        CNvElement* p = ResolvePath(lib, hDoc, pszPath ? path.c_str() : "", true);
        if (!p)
            return 0;
        p->SetAttr(name.c_str(), CNvNumber::FormatInt(nValue));
        return 1;
    });
}

int NORVIK_SetInt64(int hElem, const char* pszName, long long nValue)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        return SetText(lib, hElem, CNvText(pszName), CNvNumber::FormatInt(nValue)) ? 1 : 0;
    });
}

long long NORVIK_GetInt64(int hElem, const char* pszName)
{
    return Guarded(0LL, [&](CNvLibrary& lib) {
        const CNvElement* p = lib.Elem(hElem);
        // The full long long range, so any text FormatInt wrote for SetInt64 reads back.
        return ReadIntAttr(lib, p, FindAttrOf(p, pszName), LLONG_MIN, LLONG_MAX, 0LL);
    });
}

// Attribute iteration

int NORVIK_GetFirstAttrHandle(int hElem)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        // An attribute handle stands for an element and an index; iteration starts by asking for
        // index 0.
        return lib.AttrHandle(lib.Elem(hElem), 0);
    });
}

int NORVIK_GetNextAttrHandle(int hAttr)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        CNvElement* p = nullptr;
        int i = -1;
        // The next attribute is the one at index i + 1 of the same element.
        return lib.Attr(hAttr, p, i) ? lib.AttrHandle(p, i + 1) : 0;
    });
}

const char* NORVIK_GetAttrNameByHandle(int hAttr)
{
    return Guarded("", [&](CNvLibrary& lib) -> const char* {
        CNvElement* p = nullptr;
        int i = -1;
        return lib.Attr(hAttr, p, i) ? p->m_attrs[i].strName.c_str() : "";
    });
}

const char* NORVIK_GetStringByHandle(int hAttr)
{
    return Guarded("", [&](CNvLibrary& lib) -> const char* {
        const std::string* pValue = GetValueByHandle(lib, hAttr);
        return pValue ? pValue->c_str() : "";
    });
}

int NORVIK_GetIntByHandle(int hAttr)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        CNvElement* p = nullptr;
        int i = -1;
        if (!lib.Attr(hAttr, p, i))
            return 0;
        // i comes with the handle, so no name lookup is needed.
        return ReadIntAttr(lib, p, i, 0);
    });
}

// Binary attributes

int NORVIK_SetBinData(int hElem, const char* pszName, int nBytes, const void* pData, int nFlag)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        // nBytes 0 with null data is allowed and stores an empty value.
        if (nBytes < 0 || (nBytes > 0 && !pData))
            return 0;
        const std::string strValue = CNvBase64::Encode(static_cast<const unsigned char*>(pData),
                                                       static_cast<size_t>(nBytes));
        return SetText(lib, hElem, CNvText(pszName), strValue) ? 1 : 0;
    });
}

int NORVIK_GetBinDataLength(int hElem, const char* pszName)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        const CNvElement* p = lib.Elem(hElem);
        const int i = (p && pszName) ? p->FindAttr(pszName) : -1;
        long long nLength = 0;
        // A missing, an undecodable and an empty value all give 0.
        return (i >= 0 && BinValue(&p->m_attrs[i].strValue, nLength)) ? static_cast<int>(nLength) : 0;
    });
}

int NORVIK_GetBinData(int hElem, const char* pszName, void* pBuffer)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        const CNvElement* p = lib.Elem(hElem);
        const int i = (p && pszName) ? p->FindAttr(pszName) : -1;
        // No buffer size is passed, so pBuffer must hold at least the length
        // NORVIK_GetBinDataLength gives; 0 comes back for missing, bad or empty values.
        const int n = ReadBin(i >= 0 ? &p->m_attrs[i].strValue : nullptr, pBuffer, LLONG_MAX);
        return n > 0 ? n : 0;
    });
}

int NORVIK_GetBinDataN(int hElem, const char* pszName, void* pBuffer, int nBufSize)
{
    return Guarded(-1, [&](CNvLibrary& lib) {
        const CNvElement* p = lib.Elem(hElem);
        const int i = (p && pszName) ? p->FindAttr(pszName) : -1;
        // -1 for a missing or undecodable value, a null buffer, or a buffer smaller than the data;
        // otherwise the byte count, which is 0 for an empty value.
        return ReadBin(i >= 0 ? &p->m_attrs[i].strValue : nullptr, pBuffer, nBufSize);
    });
}

int NORVIK_GetBinDataLengthByHandle(int hAttr)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        long long nLength = 0;
        return BinValue(GetValueByHandle(lib, hAttr), nLength) ? static_cast<int>(nLength) : 0;
    });
}

int NORVIK_GetBinDataByHandle(int hAttr, void* pBuffer)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        const int n = ReadBin(GetValueByHandle(lib, hAttr), pBuffer, LLONG_MAX);
        return n > 0 ? n : 0;
    });
}

int NORVIK_GetBinDataByHandleN(int hAttr, void* pBuffer, int nBufSize)
{
    return Guarded(-1, [&](CNvLibrary& lib) {
        // Same results as NORVIK_GetBinDataN, with the value found by its attribute handle.
        return ReadBin(GetValueByHandle(lib, hAttr), pBuffer, nBufSize);
    });
}

int NORVIK_StoreFileInAttr(int hElem, const char* pszName, const char* pszPath, int nFlag)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        const CNvText name(pszName);
        // The handle and the name are checked before the file is read, so a refused call reads
        // nothing.
        if (!lib.Elem(hElem) || !CNvCodepage::IsValidName(name.c_str()))
            return 0;
        std::string data;
        // Files over INT_MAX bytes are refused, because BinValue would not read them back.
        if (!CNvFile::ReadAll(pszPath, data) || data.size() > static_cast<size_t>(INT_MAX))
            return 0;
        const std::string strValue = CNvBase64::Encode(reinterpret_cast<const unsigned char*>(data.data()),
                                                       data.size());
        return SetText(lib, hElem, name, strValue) ? 1 : 0;
    });
}

// Fingerprints

int NORVIK_GetFingerPrint(int hElem, void* pBuffer16)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        unsigned char digest[16];
        // A null buffer, or an element OfElement gives no digest for, returns 0 and leaves the
        // buffer untouched.
        if (!pBuffer16 || !CNvFingerPrint::OfElement(lib.Elem(hElem), digest))
            return 0;
        std::memcpy(pBuffer16, digest, sizeof(digest));
        return 1;
    });
}

int NORVIK_GetFingerPrintOfFile(const char* pszPath, void* pBuffer16)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        unsigned char digest[16];
        // pszPath goes to OfFile as given, without FullPath.
        if (!pBuffer16 || !CNvFingerPrint::OfFile(pszPath, digest))
            return 0;
        std::memcpy(pBuffer16, digest, sizeof(digest));
        return 1;
    });
}

// Test support

void NORVIK_SetTestHook(NORVIK_TESTHOOK pfnHook, void* pContext)
{
    Guarded(0, [&](CNvLibrary& lib) {
        lib.SetHook(pfnHook, pContext);
        return 0;
    });
}

int NORVIK_GetOpenDocCount(void)
{
    return Guarded(0, [&](CNvLibrary& lib) {
        return lib.OpenDocCount();
    });
}

void NORVIK_SetWriteHook(NORVIK_WRITEHOOK pfnWrite)
{
    Guarded(0, [&](CNvLibrary&) {
        // Set under the lock, so no save is writing while the hook changes.
        CFileReplacer::SetWriteHook(reinterpret_cast<CFileReplacer::PFNWRITEFILE>(pfnWrite));
        return 0;
    });
}
