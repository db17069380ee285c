#include "CRegSettings.h"

#include <AfxDecimal.h>
#include <shlobj.h>
#include <stdio.h>
#include <string.h>

#include <new>
#include <string>
#include <vector>

#include <norvik.h>
#include <quarnel.h>
#include <tervan.h>

#include "CFileSystem.h"
#include "CRegistry.h"
#include "FileHelpers.h"
#include "ProcessStart.h"
#include "SystemFolders.h"

namespace {

// Texts of the translation section "RegSettings".
const char* const kApp = "TRX Eingabe";
const char* const kFile = "kalvon_i_common";
const char* const kSection = "RegSettings";
const char* const kKeyFailure = "Fehler beim Anlegen des Registry-Schlüssels '%s' in '%s'";
const char* const kChooseProjectDir =
    "Wählen Sie bitte das Verzeichnis, unter dem Ihre Projekte abgelegt werden sollen";
const char* const kCollectingInfo =
    "Es werden zunächst einige Systeminformationen ermittelt.\nDies kann einen Moment dauern.";
const char* const kCannotSaveSupport = "Die Datei %s kann nicht gespeichert werden.";
const char* const kCannotSaveSupportWhy = "Die Datei %s kann nicht gespeichert werden (%s).";

// Registry keys and values.
const char* const kCommonKey = "software\\TRX\\RuzedODI";
const char* const kDefaultBaseKey = "software\\TRX\\Kalvon2005";

// The maker's address block, the default of the output's customer lines.
const char* const kDefaultCustomer[5] = {
    "TRX Software GmbH",
    "Hafenstraße 12",
    "20457 Hamburg",
    "Tel. 040 1234560",
    "info@trx-software.de",
};

CRegSettings::PFNCHOOSEFOLDER g_pfnChooseFolder = nullptr;

// A new, empty folder of the caller's own in the temporary folder; "" when none can be made.
CString MakeOwnTempFolder()
{
    char szTemp[MAX_PATH + 1] = "";
    const DWORD n = GetTempPathA(sizeof szTemp, szTemp);
    if (n == 0 || n > MAX_PATH)
        return CString();
    static LONG s_nCount = 0;
    for (int nTry = 0; nTry < 16; ++nTry) {
        CString strFolder;
        strFolder.Format("%strx-support-%08lx", szTemp,
                         static_cast<unsigned long>(GetCurrentProcessId() * 0x9E3779B1u ^ GetTickCount() ^
                                                    static_cast<unsigned long>(InterlockedIncrement(&s_nCount)) *
                                                        0x85EBCA6Bu));
        // Made anew or not at all: an entry of that name, a link among them, is never taken.
        if (CreateDirectoryA(strFolder, NULL))
            return strFolder;
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    return CString();
}

// Writes a support file of the current folder whole (WriteFileReplacing); when it cannot be
// written, a message names it, with its full path, and says why.
void WriteSupportFile(const char* pszFile, const std::string& data)
{
    CString strNote;
    CString strReason;
    if (WriteFileReplacing(pszFile, data, &strNote, &strReason))
        return;
    char szFull[MAX_PATH] = "";
    const DWORD n = GetFullPathNameA(pszFile, sizeof szFull, szFull, NULL);
    const CString strPath = n > 0 && n < sizeof szFull ? CString(szFull) : CString(pszFile);
    CString strText;
    if (strReason.IsEmpty())
        strText.Format(kCannotSaveSupport, (LPCSTR)strPath);
    else
        strText.Format(kCannotSaveSupportWhy, (LPCSTR)strPath, (LPCSTR)strReason);
    AfxMessageBox(strText + strNote, MB_OK | MB_ICONEXCLAMATION);
}

// Exports a registry key into the file of that name in the current folder. The registry editor
// would write through a link left under the name, and make the file at the end of one that
// leads nowhere: it writes into a folder of this call's own, and the export then takes the name
// as a file of its own (WriteSupportFile), before which a link there gives way. An old export
// goes first, so that one that fails leaves none.
void ExportRegistryKey(const char* pszFile, const char* pszKey)
{
    RemoveFileEntry(pszFile);
    const CString strFolder = MakeOwnTempFolder();
    if (strFolder.IsEmpty())
        return;
    const CString strExport = strFolder + "\\" + pszFile;
    CString strCommand;
    strCommand.Format("regedit.exe /e \"%s\" %s", (LPCSTR)strExport, pszKey);
    RunProgramAndWait(strCommand, SW_HIDE);
    std::vector<BYTE> bytes;
    if (ReadFileBytes(strExport, bytes))
        WriteSupportFile(pszFile, std::string(bytes.begin(), bytes.end()));
    RemoveFileEntry(strExport);
    RemoveDirectoryA(strFolder);
}

alignas(CRegSettings) unsigned char g_settingsStorage[sizeof(CRegSettings)];
bool g_bSettingsBuilt = false;

// Puts the values into a translated message text. The translation comes from outside the
// program, so it is not used as a format: only its "%s" places are filled, in order.
CString FillPlaceholders(const char* pszText, const char* pszFirst, const char* pszSecond)
{
    const char* const args[2] = { pszFirst, pszSecond };
    int nArg = 0;
    CString strResult;
    for (const char* p = pszText ? pszText : ""; *p; ++p) {
        if (p[0] == '%' && p[1] == 's' && nArg < 2) {
            strResult += args[nArg++];
            ++p;
        } else if (p[0] == '%' && p[1] == '%') {
            strResult += '%';
            ++p;
        } else {
            strResult += *p;
        }
    }
    return strResult;
}

CString Translate(const char* pszText)
{
    const char* pszTranslated = TERVAN_Translate(kApp, kFile, kSection, pszText);
    return CString(pszTranslated ? pszTranslated : pszText);
}

BOOL OpenOrCreate(CRegistry& reg, const CString& strPath)
{
    if (reg.Open(strPath, CRegistry::kAllAccess))
        return TRUE;
    return reg.Create(strPath, "", 0, CRegistry::kAllAccess, NULL, NULL);
}

// Reads a text value of a key of the current user; FALSE when the key or the value is missing.
// Readers never create keys.
BOOL ReadText(const CString& strKeyPath, LPCSTR pszName, CString& strText)
{
    if (!pszName)
        return FALSE;
    return CRegistry::ReadStringValue(HKEY_CURRENT_USER, strKeyPath, pszName, strText);
}

// Reads a REG_DWORD into the field only when the read succeeds.
template <typename T>
void ReadDWord(CRegistry& reg, LPCSTR pszName, T& field)
{
    DWORD dwValue = 0;
    if (reg.GetValue(pszName, dwValue))
        field = static_cast<T>(dwValue);
}

// Asks the output library for one setting; the buffer holds the default before the call and
// the library leaves it alone for a setting it does not have.
CString QuarnelSetting(const char* pszCommand, const CString& strDefault)
{
    std::vector<char> buf(static_cast<size_t>(strDefault.GetLength()) + 1 > 260 ? strDefault.GetLength() + 1 : 260, '\0');
    memcpy(buf.data(), static_cast<LPCSTR>(strDefault), strDefault.GetLength());
    Quarnel_Settings(pszCommand, buf.data(), 255);
    buf.back() = '\0';
    return CString(buf.data());
}

}  // namespace

CRegSettings& g_RegSettings = *reinterpret_cast<CRegSettings*>(g_settingsStorage);

void CRegSettings::BuildGlobal()
{
    if (g_bSettingsBuilt)
        return;
    new (g_settingsStorage) CRegSettings();
    g_bSettingsBuilt = true;
}

void CRegSettings::DestroyGlobal()
{
    if (!g_bSettingsBuilt)
        return;
    g_bSettingsBuilt = false;
    reinterpret_cast<CRegSettings*>(g_settingsStorage)->~CRegSettings();
}

void CRegSettings::SetProjectFolderChooser(PFNCHOOSEFOLDER pfnChooser)
{
    g_pfnChooseFolder = pfnChooser;
}

CRegSettings::CRegSettings()
    : m_strProjectDir("C:"),
      m_strBaseKey(kDefaultBaseKey),
      m_strUserName("unbekannt"),
      m_strUserMatDoc("user.material.dat"),
      m_strDefaultNorm("DIN"),
      m_nMainWinRectX1(0),
      m_nMainWinRectY1(0),
      m_nMainWinRectX2(0),
      m_nMainWinRectY2(0),
      m_nMainSplitterPos(200),
      m_nLeftSplitterPos(540),
      m_nLeftTopSplitterPos(210),
      m_dwDispFlags(127),
      m_dwAnimFlag(0),
      m_dwPosListCol(31),
      m_dwCreatePosWithVText(0),
      m_bSaveOnDestruction(false),
      m_bShowInfoScreen(true),
      m_dProgVersion(2.42),
      m_bConstructing(true)
{
    // Runs while the host loads the module: nothing may be shown and nothing may escape.
    try {
        m_trace = CTraceFile::Startup();
        m_trace.WriteLine("CRegSettings():29");
        m_strVorlage = GetDataDir() + "\\Standard Vorlage.rtf";
        for (int i = 0; i < 5; ++i)
            m_strCustomer[i] = kDefaultCustomer[i];
        m_trace.WriteLine("CRegSettings():50");
    } catch (...) {
        m_trace.WriteLine("CRegSettings(): Fehler beim Setzen der Vorgaben");
    }
    try {
        ReadCommonKey();
    } catch (...) {
        m_trace.WriteLine("CRegSettings(): Fehler beim Lesen von software\\TRX\\RuzedODI");
    }
    m_trace.WriteLine("CRegSettings():66");
    try {
        ReadBaseKey();
    } catch (...) {
        m_trace.WriteLine("CRegSettings(): Fehler beim Lesen von software\\TRX\\Kalvon2005");
    }
    m_trace.WriteLine("CRegSettings():86");
    try {
        ReadOutputSettings();
    } catch (...) {
        m_trace.WriteLine("CRegSettings(): Fehler beim Lesen der Ausgabeeinstellungen");
    }
    m_trace.WriteLine("CRegSettings():121");
    try {
        ReadProgramVersion();
    } catch (...) {
        m_trace.WriteLine("CRegSettings(): Fehler beim Lesen von pi\\Orvahall.pi");
    }
    m_bConstructing = false;
}

CRegSettings::~CRegSettings()
{
    if (m_bSaveOnDestruction) {
        try {
            Save();
        } catch (...) {
            // Unloading goes on; the settings are simply not written.
        }
    }
}

void CRegSettings::ReadCommonKey()
{
    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    if (OpenOrCreate(reg, kCommonKey)) {
        m_strProjectDir = reg.ReadString("ProjectDir", m_strProjectDir);
        m_strLastProject = reg.ReadString("LastProject2005", m_strLastProject);
        m_strUserName = reg.ReadString("Name", m_strUserName);
        m_strUserMatDoc = reg.ReadString("usermatdoc", m_strUserMatDoc);
        ReadDWord(reg, "CreatePosWithVText", m_dwCreatePosWithVText);
        m_strDefaultNorm = reg.ReadString("defaultNorm", "");
        if (m_strDefaultNorm.IsEmpty())
            m_strDefaultNorm = "DIN";
    }
    reg.Close();
}

void CRegSettings::ReadBaseKey()
{
    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    const BOOL bOpen = OpenOrCreate(reg, m_strBaseKey);
    DWORD dwLeftTop = 0;
    BOOL bLeftTopRead = FALSE;
    if (bOpen) {
        reg.GetValue("projectLRU", m_projectLRU);
        ReadDWord(reg, "dispFlags", m_dwDispFlags);
        ReadDWord(reg, "mainWinRectX1", m_nMainWinRectX1);
        ReadDWord(reg, "mainWinRectY1", m_nMainWinRectY1);
        ReadDWord(reg, "mainWinRectX2", m_nMainWinRectX2);
        ReadDWord(reg, "mainWinRectY2", m_nMainWinRectY2);
        ReadDWord(reg, "mainSplitterPos", m_nMainSplitterPos);
        ReadDWord(reg, "leftSplitterPos", m_nLeftSplitterPos);
        bLeftTopRead = reg.GetValue("leftTopSplitterPos", dwLeftTop);
    }
    // Without a stored layout (also when the key is not there at all) the splitters take
    // their defaults and the orientation is written; a key that cannot be made shows up in
    // the start-up trace.
    if (bLeftTopRead) {
        m_nLeftTopSplitterPos = static_cast<int>(dwLeftTop);
    } else {
        m_nMainSplitterPos = 200;
        m_nLeftSplitterPos = 540;
        m_nLeftTopSplitterPos = 210;
        SetInt("", "bLeftSplitterVertical", 0);
    }
    if (bOpen) {
        ReadDWord(reg, "animFlag", m_dwAnimFlag);
        ReadDWord(reg, "posListCol", m_dwPosListCol);
    }
    reg.Close();
    int nShowInfoScreen = 1;
    GetInt("", "bShowInfoScreen", &nShowInfoScreen, 1);
    m_bShowInfoScreen = nShowInfoScreen != 0;
}

void CRegSettings::ReadOutputSettings()
{
    m_strLister = QuarnelSetting("gets/Lister", CString());
    for (int i = 0; i < 5; ++i) {
        CString strCommand;
        strCommand.Format("gets/Customer%d", i);
        m_strCustomer[i] = QuarnelSetting(strCommand, m_strCustomer[i]);
    }
    m_strVorlage = QuarnelSetting("gets/Vorlage", GetDataDir() + "\\Standard Vorlage.rtf");
}

void CRegSettings::ReadProgramVersion()
{
    m_dProgVersion = 2.42;
    const CString strPath = GetInstallDir() + "\\pi\\Orvahall.pi";
    const int hDoc = NORVIK_OpenDoc(strPath);
    if (!hDoc)
        return;
    const int hRoot = NORVIK_GetRootElement(hDoc);
    // A file without the attribute, or with one that is no number, keeps the built-in version
    // rather than reading as 0.
    double dVersion = 0.0;
    if (hRoot && NORVIK_ReadDouble(hRoot, "progVersion", &dVersion) > 0)
        m_dProgVersion = dVersion;
    NORVIK_CloseDoc(hDoc);
}

CString CRegSettings::KeyPath(LPCSTR pszSection, LPCSTR pszOtherBaseKey) const
{
    CString strPath = pszOtherBaseKey ? CString(pszOtherBaseKey) : m_strBaseKey;
    if (pszSection && *pszSection)
        strPath += CString("\\") + pszSection;
    return strPath;
}

void CRegSettings::ReportKeyFailure(LPCSTR pszName, const CString& strKeyPath)
{
    const CString strMessage = FillPlaceholders(Translate(kKeyFailure), pszName, strKeyPath);
    if (m_bConstructing) {
        // The host is loading the module: no message box may appear now.
        m_trace.WriteLine(CString("CRegSettings(): ") + strMessage);
        return;
    }
    AfxMessageBox(strMessage, MB_OK);
}

void CRegSettings::GetInt(LPCSTR pszSection, LPCSTR pszName, int* pnOut, int nDefault)
{
    if (!pnOut)
        return;
    *pnOut = nDefault;
    CString strText;
    if (!ReadText(KeyPath(pszSection, NULL), pszName, strText))
        return;
    long lValue = 0;
    if (sscanf(strText, "%ld", &lValue) == 1)
        *pnOut = static_cast<int>(lValue);
}

void CRegSettings::GetDouble(LPCSTR pszSection, LPCSTR pszName, double* pdOut, double dDefault)
{
    if (!pdOut)
        return;
    *pdOut = dDefault;
    CString strText;
    if (!ReadText(KeyPath(pszSection, NULL), pszName, strText))
        return;
    // The leading decimal number; a text that does not begin with one leaves the default.
    AfxScanDecimal(strText, pdOut);
}

void CRegSettings::GetString(LPCSTR pszSection, LPCSTR pszName, CString* pstrOut, LPCSTR pszDefault,
                             LPCSTR pszOtherBaseKey)
{
    if (!pstrOut)
        return;
    *pstrOut = pszDefault;
    CString strText;
    if (ReadText(KeyPath(pszSection, pszOtherBaseKey), pszName, strText))
        *pstrOut = strText;
}

void CRegSettings::StoreText(LPCSTR pszSection, LPCSTR pszName, LPCSTR pszText, LPCSTR pszOtherBaseKey)
{
    const CString strPath = KeyPath(pszSection, pszOtherBaseKey);
    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    if (!OpenOrCreate(reg, strPath)) {
        ReportKeyFailure(pszName, strPath);
        return;
    }
    reg.SetStringValue(pszName, pszText);
    reg.Close();
}

void CRegSettings::SetInt(LPCSTR pszSection, LPCSTR pszName, int nValue)
{
    CString strText;
    strText.Format("%ld", static_cast<long>(nValue));
    StoreText(pszSection, pszName, strText, NULL);
}

void CRegSettings::SetDouble(LPCSTR pszSection, LPCSTR pszName, double dValue)
{
    CString strText;
    strText.Format("%lg", dValue);
    StoreText(pszSection, pszName, strText, NULL);
}

void CRegSettings::SetString(LPCSTR pszSection, LPCSTR pszName, LPCSTR pszValue, LPCSTR pszOtherBaseKey)
{
    StoreText(pszSection, pszName, pszValue ? pszValue : "", pszOtherBaseKey);
}

void CRegSettings::Save()
{
    CRegistry reg;
    reg.Connect(HKEY_CURRENT_USER);
    if (reg.Open(kCommonKey, CRegistry::kAllAccess)) {
        reg.SetValue("ProjectDir", m_strProjectDir);
        reg.SetValue("LastProject2005", m_strLastProject);
        reg.SetValue("Name", m_strUserName);
        reg.SetValue("defaultNorm", m_strDefaultNorm);
        reg.SetValue("CreatePosWithVText", m_dwCreatePosWithVText);
    }
    reg.Close();
    reg.Connect(HKEY_CURRENT_USER);
    if (reg.Open(m_strBaseKey, CRegistry::kAllAccess)) {
        reg.SetValue("dispFlags", m_dwDispFlags);
        reg.SetValue("projectLRU", m_projectLRU);
        reg.SetValue("mainWinRectX1", static_cast<DWORD>(m_nMainWinRectX1));
        reg.SetValue("mainWinRectY1", static_cast<DWORD>(m_nMainWinRectY1));
        reg.SetValue("mainWinRectX2", static_cast<DWORD>(m_nMainWinRectX2));
        reg.SetValue("mainWinRectY2", static_cast<DWORD>(m_nMainWinRectY2));
        reg.SetValue("mainSplitterPos", static_cast<DWORD>(m_nMainSplitterPos));
        reg.SetValue("leftSplitterPos", static_cast<DWORD>(m_nLeftSplitterPos));
        reg.SetValue("leftTopSplitterPos", static_cast<DWORD>(m_nLeftTopSplitterPos));
        reg.SetValue("animFlag", m_dwAnimFlag);
        reg.SetValue("posListCol", m_dwPosListCol);
        SetInt("", "bShowInfoScreen", m_bShowInfoScreen ? 1 : 0);
    }
    reg.Close();
    Quarnel_Settings("sets/Lister", const_cast<char*>(static_cast<LPCSTR>(m_strLister)), 0);
    for (int i = 0; i < 5; ++i) {
        CString strCommand;
        strCommand.Format("sets/Customer%d", i);
        Quarnel_Settings(strCommand, const_cast<char*>(static_cast<LPCSTR>(m_strCustomer[i])), 0);
    }
    Quarnel_Settings("sets/Vorlage", const_cast<char*>(static_cast<LPCSTR>(m_strVorlage)), 0);
}

void CRegSettings::ExpandRegistryValues(CString& strText)
{
    const int nStart = strText.Find("[$");
    if (nStart < 0)
        return;
    const int nEnd = strText.Find(']', nStart + 2);
    if (nEnd < 0)
        return;
    const CString strPlaceholder = strText.Mid(nStart, nEnd - nStart + 1);
    CString strInner = strText.Mid(nStart + 2, nEnd - nStart - 2);

    HKEY hRoot = strInner.Find("HLM\\") >= 0 ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    strInner.Replace("HLM\\", "");
    strInner.Replace("HCU\\", "");
    const int nLast = strInner.ReverseFind('\\');
    const CString strKey = nLast < 0 ? CString() : strInner.Left(nLast);
    const CString strName = strInner.Mid(nLast + 1);

    CString strValue;
    CRegistry reg;
    if (reg.Connect(hRoot) && reg.Open(strKey, KEY_READ))
        reg.GetStringValue(strName, strValue);
    reg.Close();
    // Whole placeholders only: the same text elsewhere, outside brackets, stays as it is.
    strText.Replace(strPlaceholder, strValue);
}

BOOL CRegSettings::MakeProjectRelative(CString& strPath)
{
    CString strFolder = m_strProjectDir;
    if (!strFolder.IsEmpty() && strFolder[strFolder.GetLength() - 1] == '\\')
        strFolder = strFolder.Left(strFolder.GetLength() - 1);
    const int nLen = strFolder.GetLength();
    // Only at a folder boundary: "C:\Proj" is not the start of "C:\Projekte\a.kvx".
    if (nLen == 0 || strPath.GetLength() <= nLen || strPath[nLen] != '\\')
        return FALSE;
    if (strPath.Left(nLen).CompareNoCase(strFolder) != 0)
        return FALSE;
    strPath = strPath.Mid(nLen + 1);
    return TRUE;
}

BOOL CRegSettings::MakeProjectAbsolute(CString& strPath)
{
    strPath = m_strProjectDir + "\\" + strPath;
    return TRUE;
}

void CRegSettings::AddToProjectLRU(const CString& strPath)
{
    if (m_projectLRU.GetSize() == 0) {
        m_projectLRU.Add(strPath);
        return;
    }
    m_projectLRU.InsertAt(0, strPath);
    for (INT_PTR i = m_projectLRU.GetSize() - 1; i >= 1; --i) {
        if (m_projectLRU[i].CompareNoCase(strPath) == 0)
            m_projectLRU.RemoveAt(i);
    }
}

int CRegSettings::GetProjectLRU(CStringArray& out)
{
    out.Copy(m_projectLRU);
    return static_cast<int>(out.GetSize());
}

CString CRegSettings::GetProjectDir()
{
    CFileSystem fs;
    if (!m_strProjectDir.IsEmpty() && fs.FolderExists(m_strProjectDir))
        return m_strProjectDir;

    // The machine-wide default is only read: users may not write below HKEY_LOCAL_MACHINE.
    CRegistry reg;
    if (reg.Connect(HKEY_LOCAL_MACHINE) && reg.Open(kCommonKey, KEY_READ)) {
        if (!reg.GetStringValue("ProjectDir", m_strProjectDir))
            m_strProjectDir.Empty();
        if (!m_strProjectDir.IsEmpty() && fs.FolderExists(m_strProjectDir)) {
            reg.Close();
            return m_strProjectDir;
        }
    }
    reg.Close();

    CString strChosen;
    if (g_pfnChooseFolder && g_pfnChooseFolder(Translate(kChooseProjectDir), strChosen)) {
        m_strProjectDir = strChosen;
    } else {
        char szDocuments[MAX_PATH + 1] = {};
        if (SUCCEEDED(SHGetFolderPathA(NULL, CSIDL_PERSONAL | CSIDL_FLAG_CREATE, NULL, SHGFP_TYPE_CURRENT,
                                       szDocuments)))
            m_strProjectDir = szDocuments;
    }
    return m_strProjectDir;
}

void CRegSettings::CollectSupportFiles(CStringArray& out)
{
    // The library leaves the buffer alone for a template it was never told; it then holds the
    // one this object uses, so the list never gets an empty name.
    char szTemplate[261] = {};
    lstrcpynA(szTemplate, m_strVorlage, sizeof(szTemplate));
    Quarnel_Settings("vorlage", szTemplate, 260);
    out.Add(szTemplate);
    out.Add(m_strUserMatDoc);

    CString strUserProfile = GetInstallDir() + "\\userProfil.vfx";
    {
        CRegistry reg;
        CString strStored;
        if (reg.Connect(HKEY_CURRENT_USER) && reg.Open("Software\\TRX\\RuzedOdi", CRegistry::kAllAccess) &&
            reg.GetStringValue("userProfil", strStored))
            strUserProfile = strStored;
        reg.Close();
    }
    out.Add(strUserProfile);

    int nAddInfo = 1;
    GetInt("", "bAddInfo", &nAddInfo, 1);
    if (nAddInfo == 0)
        return;

    AfxMessageBox(Translate(kCollectingInfo), MB_OK | MB_ICONINFORMATION);
    HCURSOR hOldCursor = SetCursor(LoadCursor(NULL, IDC_WAIT));
    ExportRegistryKey("localMachine.reg", "HKEY_LOCAL_MACHINE\\SOFTWARE\\TRX");
    out.Add("localMachine.reg");
    ExportRegistryKey("currentUser.reg", "HKEY_CURRENT_USER\\SOFTWARE\\TRX");
    out.Add("currentUser.reg");

    out.Add(GetWindowsDir() + "\\trx.ini");

    CStringArray listing;
    ListFolderTree(GetInstallDir(), listing);
    std::string strListing;
    for (INT_PTR i = 0; i < listing.GetSize(); ++i)
        strListing += std::string(static_cast<LPCSTR>(listing[i])) + "\r\n";
    WriteSupportFile("version.dat", strListing);
    out.Add("version.dat");
    SetCursor(hOldCursor);
}

void ListFolderTree(const CString& strFolder, CStringArray& out)
{
    CFileSystem fs;
    CString strPattern = strFolder;
    if (strPattern.IsEmpty() || strPattern[strPattern.GetLength() - 1] != '\\')
        strPattern += '\\';
    strPattern += "*.*";

    out.Add(strFolder);
    CStringList* pEntries = fs.GetFileList(strPattern, 0);
    for (POSITION pos = pEntries->GetHeadPosition(); pos;) {
        const CString strPath = pEntries->GetNext(pos);
        CFileStatus status;
        if (!fs.GetFileStatus(strPath, status) || (status.m_attribute & FILE_ATTRIBUTE_DIRECTORY))
            continue;
        __time64_t tModified = 0;
        fs.GetModifiedTime(strPath, tModified);
        DWORD dwLength = 0;
        fs.GetFileLength(strPath, dwLength);
        CString strSize;
        strSize.Format("%ld", static_cast<long>(dwLength));
        CString strLine;
        strLine.Format("\t%-18s%9s %s", static_cast<LPCSTR>(CTime(tModified).Format("%d/%m/%y %H:%M:%S")),
                       static_cast<LPCSTR>(strSize), static_cast<LPCSTR>(fs.GetFileName(strPath)));
        out.Add(strLine);
    }
    delete pEntries;

    CStringList* pFolders = fs.GetFolderList(strFolder, TRUE);
    for (POSITION pos = pFolders->GetHeadPosition(); pos;)
        ListFolderTree(pFolders->GetNext(pos), out);
    delete pFolders;
}
