/*
 * Wraps the Win32 registry calls around one root key and at most one open key below it, with the
 * result of each call kept in m_lErrorCode. Connect sets the root, either a predefined handle used
 * as is or a handle from RegConnectRegistryA; Open or Create then replaces the open key, and every
 * value, enumeration, security and hive call acts on that key. Open also runs QueryInfo, whose
 * longest value length later sizes the buffers of the binary and multi-string reads. The typed
 * GetValue and SetValue overloads end in QueryValue and SetTypedValue, and the ReadBinary and
 * WriteBinary helpers keep fixed-size records as REG_BINARY bytes. Exceptions caught inside a call
 * become ERROR_EXCEPTION_IN_SERVICE.
 */
#include "CRegistry.h"

#include <string.h>

#include <vector>

IMPLEMENT_DYNAMIC(CRegistry, CObject)

namespace {

// Text and name buffers of the registry calls.
const DWORD kTextBufferSize = 2048;

// Gives the name stored in m_strRootKeyName; any handle that is not one of the predefined roots
// gives "Unknown".
const char* RootKeyName(HKEY hKey)
{
    if (hKey == HKEY_CLASSES_ROOT)
        return "HKEY_CLASSES_ROOT";
    if (hKey == HKEY_CURRENT_USER)
        return "HKEY_CURRENT_USER";
    if (hKey == HKEY_LOCAL_MACHINE)
        return "HKEY_LOCAL_MACHINE";
    if (hKey == HKEY_USERS)
        return "HKEY_USERS";
    if (hKey == HKEY_PERFORMANCE_DATA)
        return "HKEY_PERFORMANCE_DATA";
    if (hKey == HKEY_CURRENT_CONFIG)
        return "HKEY_CURRENT_CONFIG";
    if (hKey == HKEY_DYN_DATA)
        return "HKEY_DYN_DATA";
    return "Unknown";
}

// A missing argument fails the call with ERROR_INVALID_PARAMETER.
BOOL Given(const void* pArgument, LONG& lErrorCode)
{
    if (pArgument)
        return TRUE;
    lErrorCode = ERROR_INVALID_PARAMETER;
    return FALSE;
}

// Empty when GetComputerNameA fails, for example when the name does not fit the MAX_PATH buffer;
// size is in and out for the call.
CString LocalComputerName()
{
    char buf[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    if (!::GetComputerNameA(buf, &size))
        return CString();
    return CString(buf);
}

}  // namespace

// The root is set here because Reset clears the open key but never touches m_hRootKey.
CRegistry::CRegistry() : m_hKey(NULL), m_hRootKey(NULL)
{
    Reset();
}

// Reset also runs when Close failed and returned early, so the texts and counts end empty either
// way.
CRegistry::~CRegistry()
{
    if (m_hRootKey)
        Close();
    Reset();
}

void CRegistry::Reset()
{
    m_strClassName.Empty();
    m_strComputerName.Empty();
    m_strKeyName.Empty();
    m_strRootKeyName.Empty();
    m_hKey = NULL;
    m_lErrorCode = 0;
    m_dwNumberOfSubkeys = 0;
    m_dwNumberOfValues = 0;
    m_dwLongestSubkeyNameLength = 0;
    m_dwLongestClassNameLength = 0;
    m_dwLongestValueNameLength = 0;
    // Zero until QueryInfo runs; ReadSizedValue then has room for no data and can only read empty
    // values.
    m_dwLongestValueDataLength = 0;
    m_dwSecurityDescriptorLength = 0;
    m_ftLastWriteTime.dwLowDateTime = 0;
    m_ftLastWriteTime.dwHighDateTime = 0;
}

// Closes the open key first and ignores its result; without a root there is nothing more to do and
// the call counts as a success.
BOOL CRegistry::Close()
{
    if (m_hKey) {
        RegCloseKey(m_hKey);
        m_hKey = NULL;
    }
    if (!m_hRootKey)
        return TRUE;
    m_lErrorCode = RegCloseKey(m_hRootKey);
    // On failure the root handle and all fields stay as they were, so the caller can read the
    // error and call Close again.
    if (m_lErrorCode != ERROR_SUCCESS)
        return FALSE;
    m_hRootKey = NULL;
    Reset();
    return TRUE;
}

BOOL CRegistry::Connect(HKEY hKeyRoot, LPCSTR pszComputerName)
{
    try {
        // These two roots are used directly and only on this computer; a computer name for them is
        // refused before any field changes.
        if (hKeyRoot == HKEY_CLASSES_ROOT || hKeyRoot == HKEY_CURRENT_USER) {
            if (pszComputerName) {
                m_lErrorCode = ERROR_INVALID_HANDLE;
                return FALSE;
            }
            m_hRootKey = hKeyRoot;
            m_lErrorCode = ERROR_SUCCESS;
            m_strComputerName = LocalComputerName();
        } else {
            HKEY hConnected = NULL;
            // With a NULL computer name this connects to the local registry, and the name is then
            // taken from this computer.
            m_lErrorCode = RegConnectRegistryA(pszComputerName, hKeyRoot, &hConnected);
            if (m_lErrorCode != ERROR_SUCCESS)
                return FALSE;
            m_hRootKey = hConnected;
            m_strComputerName = pszComputerName ? CString(pszComputerName) : LocalComputerName();
        }
        // Named from the argument, since a connected handle is not one of the predefined values
        // RootKeyName knows.
        m_strRootKeyName = RootKeyName(hKeyRoot);
        return TRUE;
    } catch (...) {
        m_lErrorCode = ERROR_EXCEPTION_IN_SERVICE;
        return FALSE;
    }
}

BOOL CRegistry::Create(LPCSTR pszSubKey, LPCSTR pszClass, DWORD dwOptions, REGSAM access,
                       LPSECURITY_ATTRIBUTES pSecurity, DWORD* pdwDisposition)
{
    if (!Given(pszSubKey, m_lErrorCode))
        return FALSE;
    try {
        // Only one key is open at a time, so the previous one is closed even when the create then
        // fails.
        if (m_hKey) {
            RegCloseKey(m_hKey);
            m_hKey = NULL;
        }
        DWORD dwDisposition = 0;
        char szEmpty[1] = "";
        // A missing class is passed as an empty text because the parameter is a writable LPSTR.
        m_lErrorCode = RegCreateKeyExA(m_hRootKey, pszSubKey, 0, pszClass ? const_cast<LPSTR>(pszClass) : szEmpty,
                                       dwOptions, access, pSecurity, &m_hKey, &dwDisposition);
        if (m_lErrorCode != ERROR_SUCCESS) {
            m_hKey = NULL;
            return FALSE;
        }
        if (pdwDisposition)
            *pdwDisposition = dwDisposition;
        // Unlike Open, this does not run QueryInfo, so counts and longest lengths keep their
        // earlier values.
        m_strKeyName = pszSubKey;
        return TRUE;
    } catch (...) {
        m_lErrorCode = ERROR_EXCEPTION_IN_SERVICE;
        return FALSE;
    }
}

// A plain name is deleted below the open key. A path is split at its last backslash and the parent
// opened from the root, for example "Software\A\B" opens "Software\A" and deletes "B"; the
// registry refuses a key that still has sub-keys.
BOOL CRegistry::DeleteKey(LPCSTR pszSubKey)
{
    if (!Given(pszSubKey, m_lErrorCode))
        return FALSE;
    try {
        CString strPath(pszSubKey);
        const int nLast = strPath.ReverseFind('\\');
        if (nLast < 0) {
            m_lErrorCode = RegDeleteKeyA(m_hKey, pszSubKey);
            return m_lErrorCode == ERROR_SUCCESS;
        }
        const CString strParent = strPath.Left(nLast);
        const CString strChild = strPath.Mid(nLast + 1);
        const CString strKeyName = m_strKeyName;
        // Open has already closed the previous key when it fails, so only its name comes back, not
        // an open key.
        if (!Open(strParent, kAllAccess)) {
            m_strKeyName = strKeyName;
            return FALSE;
        }
        m_lErrorCode = RegDeleteKeyA(m_hKey, strChild);
        return m_lErrorCode == ERROR_SUCCESS;
    } catch (...) {
        m_lErrorCode = ERROR_EXCEPTION_IN_SERVICE;
        return FALSE;
    }
}

BOOL CRegistry::DeleteValue(LPCSTR pszName)
{
    m_lErrorCode = RegDeleteValueA(m_hKey, pszName);
    return m_lErrorCode == ERROR_SUCCESS;
}

// Callers step dwIndex up from 0 until this returns FALSE, normally with ERROR_NO_MORE_ITEMS; the
// sub-key's last write time overwrites m_ftLastWriteTime.
BOOL CRegistry::EnumerateKeys(DWORD dwIndex, CString& strName, CString& strClass)
{
    char szName[kTextBufferSize] = {};
    char szClass[kTextBufferSize] = {};
    DWORD dwNameSize = kTextBufferSize - 1;
    DWORD dwClassSize = kTextBufferSize - 1;
    m_lErrorCode = RegEnumKeyExA(m_hKey, dwIndex, szName, &dwNameSize, NULL, szClass, &dwClassSize,
                                 &m_ftLastWriteTime);
    if (m_lErrorCode != ERROR_SUCCESS)
        return FALSE;
    strName = szName;
    strClass = szClass;
    return TRUE;
}

// dwSize is the capacity of pData going in and the data size coming out; a buffer that is too
// small gives ERROR_MORE_DATA.
BOOL CRegistry::EnumerateValues(DWORD dwIndex, CString& strName, DWORD& dwType, LPBYTE pData, DWORD& dwSize)
{
    try {
        char szName[kTextBufferSize] = {};
        DWORD dwNameSize = kTextBufferSize;
        m_lErrorCode = RegEnumValueA(m_hKey, dwIndex, szName, &dwNameSize, NULL, &dwType, pData, &dwSize);
        if (m_lErrorCode != ERROR_SUCCESS)
            return FALSE;
        strName = szName;
        return TRUE;
    } catch (...) {
        m_lErrorCode = ERROR_EXCEPTION_IN_SERVICE;
        return FALSE;
    }
}

BOOL CRegistry::Flush()
{
    m_lErrorCode = RegFlushKey(m_hKey);
    return m_lErrorCode == ERROR_SUCCESS;
}

// The buffer holds as many bytes as the longest value had when QueryInfo last ran, for example 11
// bytes for a longest value of 10; a value grown since then fails with ERROR_MORE_DATA. The stored
// type is not compared with dwType.
BOOL CRegistry::ReadSizedValue(LPCSTR pszName, DWORD dwType, CByteArray& data)
{
    if (!Given(pszName, m_lErrorCode))
        return FALSE;
    std::vector<BYTE> buffer;
    try {
        // One zero byte more than the registry may fill, so a list without its final
        // terminator still ends inside the buffer.
        buffer.assign(m_dwLongestValueDataLength + 1, 0);
    } catch (...) {
        m_lErrorCode = ERROR_NOT_ENOUGH_MEMORY;
        return FALSE;
    }
    DWORD dwSize = m_dwLongestValueDataLength;
    if (!QueryValue(pszName, dwType, buffer.data(), dwSize))
        return FALSE;
    // Only the bytes the registry reported are copied; the extra zero byte stays behind.
    data.SetSize(dwSize);
    if (dwSize > 0)
        memcpy(data.GetData(), buffer.data(), dwSize);
    return TRUE;
}

// The bytes are read aside first, so the caller's array changes only after a successful read.
BOOL CRegistry::GetBinaryValue(LPCSTR pszName, CByteArray& bytes)
{
    CByteArray data;
    if (!ReadSizedValue(pszName, REG_BINARY, data))
        return FALSE;
    bytes.RemoveAll();
    for (INT_PTR i = 0; i < data.GetSize(); ++i)
        bytes.Add(data[i]);
    return TRUE;
}

CString CRegistry::GetClassName() const
{
    return m_strClassName;
}

CString CRegistry::GetComputerName() const
{
    return m_strComputerName;
}

BOOL CRegistry::GetDWordValue(LPCSTR pszName, DWORD& dwValue)
{
    if (!Given(pszName, m_lErrorCode))
        return FALSE;
    // Read aside first: a failed or too short read must leave the caller's number alone.
    DWORD dwType = REG_DWORD;
    DWORD dwRead = 0;
    DWORD dwSize = sizeof(dwRead);
    if (!QueryValue(pszName, dwType, reinterpret_cast<LPBYTE>(&dwRead), dwSize))
        return FALSE;
    // A shorter value ends here with ERROR_INVALID_DATA; a longer one has already failed with
    // ERROR_MORE_DATA, and the stored type is not checked.
    if (dwSize != sizeof(dwRead)) {
        m_lErrorCode = ERROR_INVALID_DATA;
        return FALSE;
    }
    dwValue = dwRead;
    return TRUE;
}

LONG CRegistry::GetErrorCode() const
{
    return m_lErrorCode;
}

CString CRegistry::GetKeyName() const
{
    return m_strKeyName;
}

DWORD CRegistry::GetNumberOfSubkeys() const
{
    return m_dwNumberOfSubkeys;
}

DWORD CRegistry::GetNumberOfValues() const
{
    return m_dwNumberOfValues;
}

CString CRegistry::GetRootKeyName() const
{
    return m_strRootKeyName;
}

// dwSize is the descriptor buffer's size going in; when it is too small the call fails and the
// registry reports the size it needs.
BOOL CRegistry::GetSecurity(SECURITY_INFORMATION info, PSECURITY_DESCRIPTOR pDescriptor, DWORD& dwSize)
{
    if (!Given(pDescriptor, m_lErrorCode))
        return FALSE;
    m_lErrorCode = RegGetKeySecurity(m_hKey, info, pDescriptor, &dwSize);
    return m_lErrorCode == ERROR_SUCCESS;
}

// Opens and closes its own handle, so no object and no error code are involved; the string stays
// untouched when the key cannot be opened and is emptied when the value cannot be read.
BOOL CRegistry::ReadStringValue(HKEY hKeyRoot, LPCSTR pszSubKey, LPCSTR pszName, CString& strValue, REGSAM access)
{
    if (pszName == NULL)
        return FALSE;
    HKEY hKey = NULL;
    if (RegOpenKeyExA(hKeyRoot, pszSubKey, 0, access, &hKey) != ERROR_SUCCESS)
        return FALSE;
    char szBuffer[kTextBufferSize + 1] = {};
    DWORD dwType = REG_SZ;
    DWORD dwSize = kTextBufferSize;
    const LONG lRead = RegQueryValueExA(hKey, pszName, NULL, &dwType, reinterpret_cast<LPBYTE>(szBuffer), &dwSize);
    RegCloseKey(hKey);
    if (lRead != ERROR_SUCCESS) {
        strValue.Empty();
        return FALSE;
    }
    strValue = szBuffer;
    return TRUE;
}

// Values longer than 2048 bytes fail with ERROR_MORE_DATA and leave the string empty.
BOOL CRegistry::GetStringValue(LPCSTR pszName, CString& strValue)
{
    if (!Given(pszName, m_lErrorCode))
        return FALSE;
    // One byte more than the size passed: a value of exactly 2048 bytes without its NUL
    // still ends in a terminator.
    char szBuffer[kTextBufferSize + 1] = {};
    DWORD dwType = REG_SZ;
    DWORD dwSize = kTextBufferSize;
    if (!QueryValue(pszName, dwType, reinterpret_cast<LPBYTE>(szBuffer), dwSize)) {
        strValue.Empty();
        return FALSE;
    }
    strValue = szBuffer;
    return TRUE;
}

// Splits the bytes at each NUL until an empty entry, so "a\0bc\0\0" gives "a" and "bc"; an empty
// string in the middle ends the list there, and the size bound stops a list that lacks its
// terminator.
BOOL CRegistry::GetStringArrayValue(LPCSTR pszName, CStringArray& values)
{
    CByteArray data;
    if (!ReadSizedValue(pszName, REG_MULTI_SZ, data))
        return FALSE;
    values.RemoveAll();
    const char* p = reinterpret_cast<const char*>(data.GetData());
    const INT_PTR nSize = data.GetSize();
    INT_PTR nPos = 0;
    while (nPos < nSize && p[nPos] != '\0') {
        INT_PTR nEnd = nPos;
        while (nEnd < nSize && p[nEnd] != '\0')
            ++nEnd;
        values.Add(CString(p + nPos, static_cast<int>(nEnd - nPos)));
        nPos = nEnd + 1;
    }
    return TRUE;
}

// Each overload checks the name and forwards to the typed reader, which keeps the caller's value
// when the read fails.
BOOL CRegistry::GetValue(LPCSTR pszName, CStringArray& values)
{
    if (!Given(pszName, m_lErrorCode))
        return FALSE;
    return GetStringArrayValue(pszName, values);
}

BOOL CRegistry::GetValue(LPCSTR pszName, CString& strValue)
{
    if (!Given(pszName, m_lErrorCode))
        return FALSE;
    return GetStringValue(pszName, strValue);
}

BOOL CRegistry::GetValue(LPCSTR pszName, DWORD& dwValue)
{
    if (!Given(pszName, m_lErrorCode))
        return FALSE;
    return GetDWordValue(pszName, dwValue);
}

BOOL CRegistry::GetValue(LPCSTR pszName, CByteArray& bytes)
{
    if (!Given(pszName, m_lErrorCode))
        return FALSE;
    return GetBinaryValue(pszName, bytes);
}

// Loads the hive below the root key, not below the open key; the registry accepts this only under
// HKEY_USERS or HKEY_LOCAL_MACHINE with backup and restore privileges.
BOOL CRegistry::LoadKey(LPCSTR pszSubKey, LPCSTR pszFile)
{
    if (!pszSubKey || !pszFile) {
        m_lErrorCode = ERROR_INVALID_PARAMETER;
        return FALSE;
    }
    m_lErrorCode = RegLoadKeyA(m_hRootKey, pszSubKey, pszFile);
    return m_lErrorCode == ERROR_SUCCESS;
}

// Watches the open key; the registration ends after the first change is reported, so a caller
// waiting on hEvent registers again after each signal.
BOOL CRegistry::NotifyChange(HANDLE hEvent, DWORD dwFilter, BOOL bWatchSubtree, BOOL bAsynchronous)
{
    m_lErrorCode = RegNotifyChangeKeyValue(m_hKey, bWatchSubtree, dwFilter, hEvent, bAsynchronous);
    return m_lErrorCode == ERROR_SUCCESS;
}

BOOL CRegistry::Open(LPCSTR pszSubKey, REGSAM access)
{
    try {
        if (m_hKey) {
            RegCloseKey(m_hKey);
            m_hKey = NULL;
        }
        // The path is taken from the root key, not from the key that was open before.
        m_lErrorCode = RegOpenKeyExA(m_hRootKey, pszSubKey, 0, access, &m_hKey);
        if (m_lErrorCode != ERROR_SUCCESS) {
            m_hKey = NULL;
            return FALSE;
        }
        // Its result is not checked and the error code is set to success afterwards, so Open
        // succeeds even when the key information could not be read.
        QueryInfo();
        m_lErrorCode = ERROR_SUCCESS;
        m_strKeyName = pszSubKey;
        return TRUE;
    } catch (...) {
        m_lErrorCode = ERROR_EXCEPTION_IN_SERVICE;
        return FALSE;
    }
}

// Fills the counts and longest lengths of the open key; the class name is stored only on success.
BOOL CRegistry::QueryInfo()
{
    char szClass[kTextBufferSize] = {};
    DWORD dwClassSize = kTextBufferSize - 1;
    m_lErrorCode = RegQueryInfoKeyA(m_hKey, szClass, &dwClassSize, NULL, &m_dwNumberOfSubkeys,
                                    &m_dwLongestSubkeyNameLength, &m_dwLongestClassNameLength,
                                    &m_dwNumberOfValues, &m_dwLongestValueNameLength,
                                    &m_dwLongestValueDataLength, &m_dwSecurityDescriptorLength,
                                    &m_ftLastWriteTime);
    if (m_lErrorCode != ERROR_SUCCESS)
        return FALSE;
    m_strClassName = szClass;
    return TRUE;
}

// The type passed in is only an initial value; on success dwType holds the stored type and dwSize
// the number of bytes written to pData.
BOOL CRegistry::QueryValue(LPCSTR pszName, DWORD& dwType, LPBYTE pData, DWORD& dwSize)
{
    if (!Given(pszName, m_lErrorCode))
        return FALSE;
    DWORD dwStoredType = dwType;
    m_lErrorCode = RegQueryValueExA(m_hKey, pszName, NULL, &dwStoredType, pData, &dwSize);
    if (m_lErrorCode != ERROR_SUCCESS)
        return FALSE;
    dwType = dwStoredType;
    return TRUE;
}

// Works on the open key, unlike LoadKey, which uses the root.
BOOL CRegistry::ReplaceKey(LPCSTR pszSubKey, LPCSTR pszNewFile, LPCSTR pszOldFile)
{
    if (!pszSubKey || !pszNewFile || !pszOldFile) {
        m_lErrorCode = ERROR_INVALID_PARAMETER;
        return FALSE;
    }
    m_lErrorCode = RegReplaceKeyA(m_hKey, pszSubKey, pszNewFile, pszOldFile);
    return m_lErrorCode == ERROR_SUCCESS;
}

// Overwrites the open key's tree with the saved file; SaveKey below writes that tree to a file.
BOOL CRegistry::RestoreKey(LPCSTR pszFile, DWORD dwFlags)
{
    if (!Given(pszFile, m_lErrorCode))
        return FALSE;
    m_lErrorCode = RegRestoreKeyA(m_hKey, pszFile, dwFlags);
    return m_lErrorCode == ERROR_SUCCESS;
}

BOOL CRegistry::SaveKey(LPCSTR pszFile, LPSECURITY_ATTRIBUTES pSecurity)
{
    if (!Given(pszFile, m_lErrorCode))
        return FALSE;
    m_lErrorCode = RegSaveKeyA(m_hKey, pszFile, pSecurity);
    return m_lErrorCode == ERROR_SUCCESS;
}

// An empty array is stored as a zero-length value; kNone only gives SetTypedValue a non-null
// pointer.
BOOL CRegistry::SetBinaryValue(LPCSTR pszName, const CByteArray& bytes)
{
    if (!Given(pszName, m_lErrorCode))
        return FALSE;
    static const BYTE kNone = 0;
    const DWORD dwSize = static_cast<DWORD>(bytes.GetSize());
    return SetTypedValue(pszName, REG_BINARY, dwSize ? bytes.GetData() : &kNone, dwSize);
}

BOOL CRegistry::SetDWordValue(LPCSTR pszName, DWORD dwValue)
{
    return SetTypedValue(pszName, REG_DWORD, reinterpret_cast<const BYTE*>(&dwValue), sizeof(dwValue));
}

BOOL CRegistry::SetSecurity(SECURITY_INFORMATION& info, PSECURITY_DESCRIPTOR pDescriptor)
{
    if (!Given(pDescriptor, m_lErrorCode))
        return FALSE;
    m_lErrorCode = RegSetKeySecurity(m_hKey, info, pDescriptor);
    return m_lErrorCode == ERROR_SUCCESS;
}

// Only the value is checked here; SetTypedValue checks the name. The size includes the terminator,
// so "abc" stores 4 bytes.
BOOL CRegistry::SetStringValue(LPCSTR pszName, LPCSTR pszValue)
{
    if (!Given(pszValue, m_lErrorCode))
        return FALSE;
    return SetTypedValue(pszName, REG_SZ, reinterpret_cast<const BYTE*>(pszValue),
                         static_cast<DWORD>(strlen(pszValue) + 1));
}

// Each string is followed by a NUL and the list by one more, so {"a","bc"} gives nTotal 5 and
// stores 6 bytes "a\0bc\0\0"; an empty array stores a single NUL.
BOOL CRegistry::SetStringArrayValue(LPCSTR pszName, const CStringArray& values)
{
    if (!Given(pszName, m_lErrorCode))
        return FALSE;
    size_t nTotal = 0;
    for (INT_PTR i = 0; i < values.GetSize(); ++i)
        nTotal += values[i].GetLength() + 1;
    std::vector<BYTE> buffer;
    try {
        buffer.assign(nTotal + 1, 0);
    } catch (...) {
        m_lErrorCode = ERROR_NOT_ENOUGH_MEMORY;
        return FALSE;
    }
    size_t nPos = 0;
    for (INT_PTR i = 0; i < values.GetSize(); ++i) {
        const CString& str = values[i];
        // The buffer is zero-filled, so only the characters are copied and the separators are
        // already in place.
        memcpy(buffer.data() + nPos, static_cast<LPCSTR>(str), str.GetLength());
        nPos += str.GetLength() + 1;
    }
    return SetTypedValue(pszName, REG_MULTI_SZ, buffer.data(), static_cast<DWORD>(nTotal + 1));
}

// Every writer ends here, and the value is always written to the open key.
BOOL CRegistry::SetTypedValue(LPCSTR pszName, DWORD dwType, const BYTE* pData, DWORD dwSize)
{
    if (!pszName || !pData) {
        m_lErrorCode = ERROR_INVALID_PARAMETER;
        return FALSE;
    }
    m_lErrorCode = RegSetValueExA(m_hKey, pszName, 0, dwType, pData, dwSize);
    return m_lErrorCode == ERROR_SUCCESS;
}

BOOL CRegistry::SetValue(LPCSTR pszName, LPCSTR pszValue)
{
    if (!Given(pszName, m_lErrorCode))
        return FALSE;
    return SetStringValue(pszName, pszValue);
}

BOOL CRegistry::SetValue(LPCSTR pszName, const CStringArray& values)
{
    if (!Given(pszName, m_lErrorCode))
        return FALSE;
    return SetStringArrayValue(pszName, values);
}

BOOL CRegistry::SetValue(LPCSTR pszName, DWORD dwValue)
{
    if (!Given(pszName, m_lErrorCode))
        return FALSE;
    return SetDWordValue(pszName, dwValue);
}

BOOL CRegistry::SetValue(LPCSTR pszName, const CByteArray& bytes)
{
    if (!Given(pszName, m_lErrorCode))
        return FALSE;
    return SetBinaryValue(pszName, bytes);
}

BOOL CRegistry::UnloadKey(LPCSTR pszSubKey)
{
    if (!Given(pszSubKey, m_lErrorCode))
        return FALSE;
    m_lErrorCode = RegUnLoadKeyA(m_hKey, pszSubKey);
    return m_lErrorCode == ERROR_SUCCESS;
}

// The default is also returned when the name is NULL or no key is open.
CString CRegistry::ReadString(LPCSTR pszName, LPCSTR pszDefault)
{
    CString strValue;
    if (!GetValue(pszName, strValue))
        return CString(pszDefault);
    return strValue;
}

// Only the first nCount bytes are used, so an 8-byte value read as an int gives its first 4 bytes;
// a negative count is refused.
BOOL CRegistry::ReadBinaryBytes(LPCSTR pszName, void* pBuffer, int nCount)
{
    if (!pBuffer || nCount < 0)
        return FALSE;
    CByteArray bytes;
    if (!GetValue(pszName, bytes))
        return FALSE;
    // A value shorter than the record would leave part of it undefined.
    if (bytes.GetSize() < nCount)
        return FALSE;
    if (nCount > 0)
        memcpy(pBuffer, bytes.GetData(), nCount);
    return TRUE;
}

int CRegistry::ReadBinaryInt(LPCSTR pszName, int nDefault)
{
    int nValue = nDefault;
    return ReadBinaryBytes(pszName, &nValue, sizeof(nValue)) ? nValue : nDefault;
}

// Forwards to ReadBinaryInt, so a long here is the same 4 bytes as an int.
int CRegistry::ReadBinaryLong(LPCSTR pszName, int nDefault)
{
    return ReadBinaryInt(pszName, nDefault);
}

double CRegistry::ReadBinaryDouble(LPCSTR pszName, double dDefault)
{
    double dValue = dDefault;
    return ReadBinaryBytes(pszName, &dValue, sizeof(dValue)) ? dValue : dDefault;
}

RECT CRegistry::ReadBinaryRecord16(LPCSTR pszName, const RECT& rcDefault)
{
    // Four 4-byte LONGs; the stored layout is fixed, so a build with another size fails to compile
    // instead of reading shifted bytes.
    static_assert(sizeof(RECT) == 16, "record of 16 bytes");
    RECT rc = rcDefault;
    return ReadBinaryBytes(pszName, &rc, sizeof(rc)) ? rc : rcDefault;
}

WINDOWPLACEMENT CRegistry::ReadBinaryRecord44(LPCSTR pszName, const WINDOWPLACEMENT& wpDefault)
{
    // Three 4-byte fields, two 8-byte POINTs and a 16-byte RECT make 44 bytes.
    static_assert(sizeof(WINDOWPLACEMENT) == 44, "record of 44 bytes");
    WINDOWPLACEMENT wp = wpDefault;
    return ReadBinaryBytes(pszName, &wp, sizeof(wp)) ? wp : wpDefault;
}

// The bytes go in as REG_BINARY through SetValue; a count of zero stores an empty value.
BOOL CRegistry::WriteBinaryBytes(LPCSTR pszName, const void* pBuffer, int nCount)
{
    if (!pBuffer || nCount < 0) {
        m_lErrorCode = ERROR_INVALID_PARAMETER;
        return FALSE;
    }
    CByteArray bytes;
    bytes.SetSize(nCount);
    if (nCount > 0)
        memcpy(bytes.GetData(), pBuffer, nCount);
    return SetValue(pszName, bytes);
}

// Stores the int's raw memory bytes, which ReadBinaryInt reads back in the same order.
BOOL CRegistry::WriteBinaryInt(LPCSTR pszName, int nValue)
{
    return WriteBinaryBytes(pszName, &nValue, sizeof(nValue));
}

BOOL CRegistry::WriteBinaryLong(LPCSTR pszName, int nValue)
{
    return WriteBinaryInt(pszName, nValue);
}

BOOL CRegistry::WriteBinaryDouble(LPCSTR pszName, double dValue)
{
    return WriteBinaryBytes(pszName, &dValue, sizeof(dValue));
}

// Stores the whole RECT as 16 bytes, which ReadBinaryRecord16 takes back only when at least that
// many are present.
BOOL CRegistry::WriteBinaryRecord16(LPCSTR pszName, const RECT& rc)
{
    return WriteBinaryBytes(pszName, &rc, sizeof(rc));
}

BOOL CRegistry::WriteBinaryRecord44(LPCSTR pszName, const WINDOWPLACEMENT& wp)
{
    return WriteBinaryBytes(pszName, &wp, sizeof(wp));
}
