// Exported calls of the document library.
#include "norvik.h"

int NORVIK_CreateDoc(const char* pszName)
{
    return 0;
}

int NORVIK_OpenDoc(const char* pszPath)
{
    return 0;
}

int NORVIK_SaveDoc(int hDoc)
{
    return 0;
}

int NORVIK_SaveDocAs(int hDoc, const char* pszPath)
{
    return 0;
}

void NORVIK_CloseDoc(int hDoc)
{
    
}

const char* NORVIK_GetCompleteFileName(int hDoc)
{
    return "";
}

int NORVIK_GetDocument(int hElem)
{
    return 0;
}

int NORVIK_GetRootElement(int hDoc)
{
    return 0;
}

int NORVIK_AddChildElement(int hParent, const char* pszName)
{
    return 0;
}

int NORVIK_FindFirstChild(int hParent, const char* pszName)
{
    return 0;
}

int NORVIK_FindNextChild(int hElem, const char* pszName)
{
    return 0;
}

int NORVIK_FindFirstChildWithAttr(int hParent, const char* pszAttr, const char* pszText)
{
    return 0;
}

int NORVIK_FindNextChildWithAttr(int hElem, const char* pszAttr, const char* pszText)
{
    return 0;
}

int NORVIK_GetFirstChild(int hParent)
{
    return 0;
}

int NORVIK_GetNextChild(int hElem)
{
    return 0;
}

int NORVIK_GetParentElement(int hElem)
{
    return 0;
}

const char* NORVIK_GetElementName(int hElem)
{
    return "";
}

int NORVIK_DeleteElement(int hElem)
{
    return 0;
}

int NORVIK_DeleteAllElements(int hParent, const char* pszName)
{
    return 0;
}

int NORVIK_CloneElementTree(int hTarget, int hSource)
{
    return 0;
}

const char* NORVIK_MakeValidElementName(const char* pszText)
{
    return "";
}

const char* NORVIK_GetString(int hElem, const char* pszName)
{
    return "";
}

int NORVIK_GetInt(int hElem, const char* pszName)
{
    return 0;
}

double NORVIK_GetDouble(int hElem, const char* pszName)
{
    return 0.0;
}

int NORVIK_GetIntWithDefault(int hElem, const char* pszName, int nDefault, int nFlag)
{
    return 0;
}

double NORVIK_GetDoubleWithDefault(int hElem, const char* pszName, double dDefault, int nFlag)
{
    return 0.0;
}

int NORVIK_SetString(int hElem, const char* pszName, const char* pszValue)
{
    return 0;
}

int NORVIK_SetInt(int hElem, const char* pszName, int nValue)
{
    return 0;
}

int NORVIK_SetDouble(int hElem, const char* pszName, double dValue)
{
    return 0;
}

int NORVIK_DeleteAttr(int hElem, const char* pszName)
{
    return 0;
}

int NORVIK_GetIntByPath(int hDoc, const char* pszPath, const char* pszName, int nDefault)
{
    return 0;
}

double NORVIK_GetDoubleByPath(int hDoc, const char* pszPath, const char* pszName, double dDefault)
{
    return 0.0;
}

int NORVIK_SetIntByPath(int hDoc, const char* pszPath, const char* pszName, int nValue)
{
    return 0;
}

int NORVIK_SetInt64(int hElem, const char* pszName, long long nValue)
{
    return 0;
}

long long NORVIK_GetInt64(int hElem, const char* pszName)
{
    return 0;
}

int NORVIK_GetFirstAttrHandle(int hElem)
{
    return 0;
}

int NORVIK_GetNextAttrHandle(int hAttr)
{
    return 0;
}

const char* NORVIK_GetAttrNameByHandle(int hAttr)
{
    return "";
}

const char* NORVIK_GetStringByHandle(int hAttr)
{
    return "";
}

int NORVIK_GetIntByHandle(int hAttr)
{
    return 0;
}

int NORVIK_SetBinData(int hElem, const char* pszName, int nBytes, const void* pData, int nFlag)
{
    return 0;
}

int NORVIK_GetBinDataLength(int hElem, const char* pszName)
{
    return 0;
}

int NORVIK_GetBinData(int hElem, const char* pszName, void* pBuffer)
{
    return 0;
}

int NORVIK_GetBinDataN(int hElem, const char* pszName, void* pBuffer, int nBufSize)
{
    return 0;
}

int NORVIK_GetBinDataLengthByHandle(int hAttr)
{
    return 0;
}

int NORVIK_GetBinDataByHandle(int hAttr, void* pBuffer)
{
    return 0;
}

int NORVIK_GetBinDataByHandleN(int hAttr, void* pBuffer, int nBufSize)
{
    return 0;
}

int NORVIK_StoreFileInAttr(int hElem, const char* pszName, const char* pszPath, int nFlag)
{
    return 0;
}

int NORVIK_GetFingerPrint(int hElem, void* pBuffer16)
{
    return 0;
}

int NORVIK_GetFingerPrintOfFile(const char* pszPath, void* pBuffer16)
{
    return 0;
}

void NORVIK_SetTestHook(NORVIK_TESTHOOK pfnHook, void* pContext)
{
    
}

int NORVIK_GetOpenDocCount(void)
{
    return 0;
}
