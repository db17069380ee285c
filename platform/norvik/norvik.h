// NORVIK: the suite's XML document library. Documents, elements and attributes are addressed
// by int handles (0 = none); a handle of a closed document, a deleted element or a deleted
// attribute behaves as 0 afterwards. Texts are Windows-1252; a returned text stays valid until
// the next call into the library (callers copy it at once). Functions returning int as a
// success flag return 1 on success, 0 on failure.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Documents
int         NORVIK_CreateDoc(const char* pszName);          // new document with root "root"; name may be "" or a path
int         NORVIK_OpenDoc(const char* pszPath);            // 0 when unreadable or not well-formed
int         NORVIK_SaveDoc(int hDoc);                       // to its own file; 0 for an unnamed document
int         NORVIK_SaveDocAs(int hDoc, const char* pszPath); // the document takes the new name on success
void        NORVIK_CloseDoc(int hDoc);                      // 0 and stale handles are ignored
const char* NORVIK_GetCompleteFileName(int hDoc);           // full path, "" when unnamed
// Number attributes are read only as a whole, blanks around them allowed: a decimal number is
// a finite double ("nan", "inf", "1e400" and "1e-400" are none), an integer an optionally signed
// run of digits within its type's range ("2.9", "1e3" and "99999999999" are no int); an empty
// text is no number. The getters read such a text as 0 (a missing attribute gives the default).
// While a document is watched (NORVIK_WatchNumbers(hDoc, 1) until NORVIK_WatchNumbers(hDoc, 0);
// a document is not watched when opened), the first number attribute read from it whose text
// is no number is noted, whoever reads it: NORVIK_GetBadNumber gives 1 with its element (the
// element names from the root, "/" between them), attribute and text as the file wrote it
// (a character 1252 lacks by its code point, "<U+FF11>"), valid until the next clear or the
// close; 0 when none was noted.
int         NORVIK_GetBadNumber(int hDoc, const char** ppszElement, const char** ppszAttr, const char** ppszText);
void        NORVIK_ClearBadNumber(int hDoc);
void        NORVIK_WatchNumbers(int hDoc, int bWatch);
// A number read by its reader's own rule, noting nothing: 1 with the value, 0 when the
// attribute is missing, -1 when its text is no number (the value untouched either way).
int         NORVIK_ReadDouble(int hElem, const char* pszName, double* pdValue);
int         NORVIK_ReadInt(int hElem, const char* pszName, int* pnValue);
// The element's names from the root, "/" between them ("root/input/geom"); "" for 0.
const char* NORVIK_GetElementPath(int hElem);
// An attribute's text as the file wrote it, for messages that quote it: as NORVIK_GetString,
// a character 1252 lacks by its code point ("<U+FF11>").
const char* NORVIK_GetWrittenText(int hElem, const char* pszName);
// After a save that failed writing the file in place and could not write its old content back
// (the file may be damaged): the file in the temporary folder that holds its last whole
// content; "" after any other save.
const char* NORVIK_GetSaveOldCopy(void);
// After a save that could not write the file in place because the copy of its old content could
// not be made: the folder meant for the copy ("" when the temporary folder has no name) and the
// system's error; "" and 0 after any other save.
const char* NORVIK_GetSaveCopyFolder(void);
unsigned long NORVIK_GetSaveCopyError(void);
// After a save that could not write its file: the system's error (ERROR_ACCESS_DENIED for a
// read-only file or a folder in which no file may be made, ERROR_DISK_FULL, ...); 0 after a
// save that wrote its file or failed before writing (no such document, no name).
unsigned long NORVIK_GetSaveError(void);
int         NORVIK_GetDocument(int hElem);
int         NORVIK_GetRootElement(int hDoc);

// Elements
int         NORVIK_AddChildElement(int hParent, const char* pszName);   // new last child; 0 for a bad name
int         NORVIK_FindFirstChild(int hParent, const char* pszName);
int         NORVIK_FindNextChild(int hElem, const char* pszName);       // next sibling of that name
int         NORVIK_FindFirstChildWithAttr(int hParent, const char* pszAttr, const char* pszText);
int         NORVIK_FindNextChildWithAttr(int hElem, const char* pszAttr, const char* pszText);
int         NORVIK_GetFirstChild(int hParent);
int         NORVIK_GetNextChild(int hElem);
int         NORVIK_GetParentElement(int hElem);             // 0 for the root
const char* NORVIK_GetElementName(int hElem);               // "" for 0
int         NORVIK_DeleteElement(int hElem);                // removes it with its subtree; the root cannot be deleted
int         NORVIK_DeleteAllElements(int hParent, const char* pszName);  // number of children removed
int         NORVIK_CloneElementTree(int hTarget, int hSource);  // copies the source's attributes and children into target
const char* NORVIK_MakeValidElementName(const char* pszText);

// Attributes
const char* NORVIK_GetString(int hElem, const char* pszName);   // "" when missing
int         NORVIK_GetInt(int hElem, const char* pszName);      // 0 when missing or no number
double      NORVIK_GetDouble(int hElem, const char* pszName);   // 0.0 when missing or no number
int         NORVIK_GetIntWithDefault(int hElem, const char* pszName, int nDefault, int nFlag);
double      NORVIK_GetDoubleWithDefault(int hElem, const char* pszName, double dDefault, int nFlag);
int         NORVIK_SetString(int hElem, const char* pszName, const char* pszValue);
int         NORVIK_SetInt(int hElem, const char* pszName, int nValue);           // plain decimal
int         NORVIK_SetDouble(int hElem, const char* pszName, double dValue);     // shortest exact text, "."; no finite value: 0, the attribute removed
int         NORVIK_DeleteAttr(int hElem, const char* pszName);
int         NORVIK_GetIntByPath(int hDoc, const char* pszPath, const char* pszName, int nDefault);
double      NORVIK_GetDoubleByPath(int hDoc, const char* pszPath, const char* pszName, double dDefault);
int         NORVIK_SetIntByPath(int hDoc, const char* pszPath, const char* pszName, int nValue); // adds missing levels

// Pointer-sized integers ("value" of parameter documents), same decimal text as SetInt.
int         NORVIK_SetInt64(int hElem, const char* pszName, long long nValue);
long long   NORVIK_GetInt64(int hElem, const char* pszName);   // 0 when missing

// Attribute iteration in document order
int         NORVIK_GetFirstAttrHandle(int hElem);
int         NORVIK_GetNextAttrHandle(int hAttr);            // 0 at the end
const char* NORVIK_GetAttrNameByHandle(int hAttr);
const char* NORVIK_GetStringByHandle(int hAttr);
int         NORVIK_GetIntByHandle(int hAttr);

// Binary attributes (base64 in the file). The unbounded reads write GetBinDataLength bytes and
// return that count (0 and the buffer untouched when missing or not binary). The bounded reads
// return the byte count when it fits into nBufSize bytes, else -1 with the buffer untouched.
int         NORVIK_SetBinData(int hElem, const char* pszName, int nBytes, const void* pData, int nFlag);
int         NORVIK_GetBinDataLength(int hElem, const char* pszName);  // 0 when missing or not binary
int         NORVIK_GetBinData(int hElem, const char* pszName, void* pBuffer);
int         NORVIK_GetBinDataN(int hElem, const char* pszName, void* pBuffer, int nBufSize);
int         NORVIK_GetBinDataLengthByHandle(int hAttr);
int         NORVIK_GetBinDataByHandle(int hAttr, void* pBuffer);
int         NORVIK_GetBinDataByHandleN(int hAttr, void* pBuffer, int nBufSize);
int         NORVIK_StoreFileInAttr(int hElem, const char* pszName, const char* pszPath, int nFlag);

// Fingerprints: 16 bytes; the buffer is untouched on failure.
int         NORVIK_GetFingerPrint(int hElem, void* pBuffer16);           // element with its subtree
int         NORVIK_GetFingerPrintOfFile(const char* pszPath, void* pBuffer16);  // the file's bytes

// Test support: a recorder called for every document created, opened, saved or closed (for a
// closed one the handle is already dead), and the number of documents open now (to catch
// documents that are never closed). NORVIK_HOOK_EXHAUSTED (document 0): a handle could not be
// given because the process has used up its handles; without a recorder the user is told
// once (in unattended runs, TRX_STANDIN_BATCH=1, on the error output).
enum { NORVIK_HOOK_CREATE = 1, NORVIK_HOOK_OPEN = 2, NORVIK_HOOK_SAVE = 3, NORVIK_HOOK_CLOSE = 4,
       NORVIK_HOOK_EXHAUSTED = 5 };
typedef void (*NORVIK_TESTHOOK)(int nEvent, int hDoc, const char* pszPath, void* pContext);
void        NORVIK_SetTestHook(NORVIK_TESTHOOK pfnHook, void* pContext);  // NULL removes it
int         NORVIK_GetOpenDocCount(void);
// Test support: the function that writes the blocks of a saved file (a device that fails),
// with WriteFile's arguments and result; NULL restores WriteFile.
typedef int (__stdcall* NORVIK_WRITEHOOK)(void* hFile, const void* pData, unsigned long nBytes,
                                          unsigned long* pnWritten, void* pOverlapped);
void        NORVIK_SetWriteHook(NORVIK_WRITEHOOK pfnWrite);

#ifdef __cplusplus
}
#endif
