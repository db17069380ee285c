#pragma once

#include <afx.h>
#include <afxtempl.h>

#include <windows.h>

// The program's one way into the Windows registry: one root key, at most one open key below
// it, and the Win32 error code of the last call. Nothing is thrown or shown; every call
// answers TRUE or FALSE and leaves the error code in the object.
class CRegistry : public CObject
{
    DECLARE_DYNAMIC(CRegistry)
public:
    // All access; the settings keys are opened with it also for reading.
    static const REGSAM kAllAccess = 0xF003F;

    CRegistry();
    virtual ~CRegistry();

    CRegistry(const CRegistry&) = delete;
    CRegistry& operator=(const CRegistry&) = delete;

    // One text value of a key below the root key, as Open and GetStringValue read it, without
    // what Connect and Open ask besides (the computer's name, the key's information).
    static BOOL ReadStringValue(HKEY hKeyRoot, LPCSTR pszSubKey, LPCSTR pszName, CString& strValue,
                                REGSAM access = kAllAccess);

    virtual BOOL Close();
    // HKEY_CLASSES_ROOT and HKEY_CURRENT_USER take no computer name (error 6).
    virtual BOOL Connect(HKEY hKeyRoot, LPCSTR pszComputerName = NULL);
    virtual BOOL Create(LPCSTR pszSubKey, LPCSTR pszClass = NULL, DWORD dwOptions = 0,
                        REGSAM access = kAllAccess, LPSECURITY_ATTRIBUTES pSecurity = NULL,
                        DWORD* pdwDisposition = NULL);
    // A path with backslashes is deleted below its parent, which stays open afterwards.
    virtual BOOL DeleteKey(LPCSTR pszSubKey);
    virtual BOOL DeleteValue(LPCSTR pszName);
    virtual BOOL EnumerateKeys(DWORD dwIndex, CString& strName, CString& strClass);
    virtual BOOL EnumerateValues(DWORD dwIndex, CString& strName, DWORD& dwType, LPBYTE pData,
                                 DWORD& dwSize);
    virtual BOOL Flush();
    virtual BOOL GetBinaryValue(LPCSTR pszName, CByteArray& bytes);
    virtual CString GetClassName() const;
    virtual CString GetComputerName() const;
    virtual BOOL GetDWordValue(LPCSTR pszName, DWORD& dwValue);
    virtual LONG GetErrorCode() const;
    virtual CString GetKeyName() const;
    virtual DWORD GetNumberOfSubkeys() const;
    virtual DWORD GetNumberOfValues() const;
    virtual CString GetRootKeyName() const;
    virtual BOOL GetSecurity(SECURITY_INFORMATION info, PSECURITY_DESCRIPTOR pDescriptor, DWORD& dwSize);
    virtual BOOL GetStringValue(LPCSTR pszName, CString& strValue);
    virtual BOOL GetStringArrayValue(LPCSTR pszName, CStringArray& values);
    virtual BOOL GetValue(LPCSTR pszName, CStringArray& values);
    virtual BOOL GetValue(LPCSTR pszName, CString& strValue);
    virtual BOOL GetValue(LPCSTR pszName, DWORD& dwValue);
    virtual BOOL GetValue(LPCSTR pszName, CByteArray& bytes);
    virtual BOOL LoadKey(LPCSTR pszSubKey, LPCSTR pszFile);
    virtual BOOL NotifyChange(HANDLE hEvent, DWORD dwFilter, BOOL bWatchSubtree, BOOL bAsynchronous);
    virtual BOOL Open(LPCSTR pszSubKey, REGSAM access = kAllAccess);
    virtual BOOL QueryInfo();
    virtual BOOL QueryValue(LPCSTR pszName, DWORD& dwType, LPBYTE pData, DWORD& dwSize);
    virtual BOOL ReplaceKey(LPCSTR pszSubKey, LPCSTR pszNewFile, LPCSTR pszOldFile);
    virtual BOOL RestoreKey(LPCSTR pszFile, DWORD dwFlags);
    virtual BOOL SaveKey(LPCSTR pszFile, LPSECURITY_ATTRIBUTES pSecurity);
    virtual BOOL SetBinaryValue(LPCSTR pszName, const CByteArray& bytes);
    virtual BOOL SetDWordValue(LPCSTR pszName, DWORD dwValue);
    virtual BOOL SetSecurity(SECURITY_INFORMATION& info, PSECURITY_DESCRIPTOR pDescriptor);
    virtual BOOL SetStringValue(LPCSTR pszName, LPCSTR pszValue);
    virtual BOOL SetStringArrayValue(LPCSTR pszName, const CStringArray& values);
    virtual BOOL SetTypedValue(LPCSTR pszName, DWORD dwType, const BYTE* pData, DWORD dwSize);
    virtual BOOL SetValue(LPCSTR pszName, LPCSTR pszValue);
    virtual BOOL SetValue(LPCSTR pszName, const CStringArray& values);
    virtual BOOL SetValue(LPCSTR pszName, DWORD dwValue);
    virtual BOOL SetValue(LPCSTR pszName, const CByteArray& bytes);
    virtual BOOL UnloadKey(LPCSTR pszSubKey);

    // Empties the texts and zeroes the open key, error code and key information; keeps the root.
    void Reset();

    // The text value, or the default when it cannot be read.
    CString ReadString(LPCSTR pszName, LPCSTR pszDefault);
    BOOL ReadStringArray(LPCSTR pszName, CStringArray& values) { return GetStringArrayValue(pszName, values); }
    BOOL WriteString(LPCSTR pszName, LPCSTR pszValue) { return SetValue(pszName, pszValue); }
    BOOL WriteStringArray(LPCSTR pszName, const CStringArray& values) { return SetStringArrayValue(pszName, values); }

    // Fixed-size records kept in REG_BINARY values, bytes in memory order. A value that is
    // missing or shorter than the record gives the default.
    int ReadBinaryInt(LPCSTR pszName, int nDefault);
    int ReadBinaryLong(LPCSTR pszName, int nDefault);
    double ReadBinaryDouble(LPCSTR pszName, double dDefault);
    RECT ReadBinaryRecord16(LPCSTR pszName, const RECT& rcDefault);
    WINDOWPLACEMENT ReadBinaryRecord44(LPCSTR pszName, const WINDOWPLACEMENT& wpDefault);
    // The first nCount bytes into pBuffer; FALSE and the buffer untouched when the value is
    // missing or shorter.
    BOOL ReadBinaryBytes(LPCSTR pszName, void* pBuffer, int nCount);

    BOOL WriteBinaryInt(LPCSTR pszName, int nValue);
    BOOL WriteBinaryLong(LPCSTR pszName, int nValue);
    BOOL WriteBinaryDouble(LPCSTR pszName, double dValue);
    BOOL WriteBinaryRecord16(LPCSTR pszName, const RECT& rc);
    BOOL WriteBinaryRecord44(LPCSTR pszName, const WINDOWPLACEMENT& wp);
    BOOL WriteBinaryBytes(LPCSTR pszName, const void* pBuffer, int nCount);

protected:
    HKEY m_hKey;
    HKEY m_hRootKey;
    LONG m_lErrorCode;
    CString m_strClassName;
    CString m_strComputerName;
    CString m_strKeyName;
    CString m_strRootKeyName;
    DWORD m_dwNumberOfSubkeys;
    DWORD m_dwNumberOfValues;
    DWORD m_dwLongestSubkeyNameLength;
    DWORD m_dwLongestClassNameLength;
    DWORD m_dwLongestValueNameLength;
    DWORD m_dwLongestValueDataLength;
    DWORD m_dwSecurityDescriptorLength;
    FILETIME m_ftLastWriteTime;

private:
    // Reads a REG_BINARY or REG_MULTI_SZ value into a buffer of the longest value's size.
    BOOL ReadSizedValue(LPCSTR pszName, DWORD dwType, CByteArray& data);
};
