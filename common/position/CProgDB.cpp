/*
 * Keeps the registry of position programs the input knows, keyed by short program name followed by
 * short module name, and answers which program owns a position file. The constructor first reads
 * every plug-in description file in the install folder's pi folder, keeping only installed modular
 * programs and, per key, the highest progVersion. It then adds the built-in text programs and the
 * installed classic programs, which replace any plug-in entry of the same key. Each entry is a
 * heap copy owned by the map and freed, with the windows it holds, by the destructor. The image
 * list is built once on first request and maps icon resource ids to image indices.
 */
#include "CProgDB.h"

#include <afxwin.h>
#include <CImageList.h>
#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include <norvik.h>
#include <tervan.h>

#include "CFileSystem.h"
#include "CPosConverter.h"
#include "CRegSettings.h"
#include "PlainFileName.h"
#include "SystemFolders.h"
#include "PositionFileHeader.h"

namespace
{
// Texts, translation section "ProgDB".
const char* const kTrApp     = "TRX Eingabe";
const char* const kTrFile    = "kalvon_i_common";
const char* const kTrSection = "ProgDB";

// Program file names.
const char* const kPiPattern   = "%s\\pi\\*.pi";
// Template that WriteUserPlugInInfo fills and saves under a new name in the same pi folder.
const char* const kPiTemplate  = "%s\\pi\\Plugin_pi.vor";
const char* const kInterface   = "interface";
const char* const kIcon        = "icon";
const char* const kAddFiles    = "additionalFiles";
// Each child of this name adds one context menu description and one command to an entry.
const char* const kContextMenu = "contextmenue";

// Upper bound for the mask count read from a program file; LoadPlugInInfos clamps the count into
// 0..1000.
const int kMaxFileMasks = 1000;

// The programs of the suite before the modular set; 2: classic program files.
struct ClassicRow
{
    const char* pszCode;
    const char* pszName;
    int nIcon;
};
// Each row becomes an entry of program type 2, keyed by its code plus "classic", and is added only
// when its executable is found; the code also names that executable through GetClassicExeName.
const ClassicRow kClassicPrograms[] = {
    { "RUXO",    "Stahlbetonbemessung",                        108 },
    { "SOMU",    "Schiefe Biegung mit Längskraft",             109 },
    { "PELK",    "Bohrpfahl",                                  110 },
    { "KEPZ",    "Dachtragwerke",                              111 },
    { "HAZU",    "Durchstanznachweis",                         112 },
    { "FUQO",    "Balken auf elastischer Bettung",             113 },
    { "TIRA",    "Spannbeton-Fertigteilträger",                539 },
    { "JOXU/MS", "Mast- und Schilderfundamente",               114 },
    { "JOXU",    "Einzelfundamente",                           114 },
    { "WEPO",    "Knicklängenbeiwerte",                        115 },
    { "DIZU",    "Stahlbetonkonsolen",                         116 },
    { "LABE",    "Lastermittlung",                             537 },
    { "BIXU",    "Kranbahnträger",                             117 },
    { "GODE",    "Pfahlrost",                                  118 },
    { "RAXI",    "Hochbaustütze nach SIA",                     126 },
    { "ZUVE",    "Bodenplatte",                                119 },
    { "JOXU/KR", "Kreisfundament",                             200 },
    { "QAVE",    "Einfach verankerte Spundwand",               121 },
    { "MUFY",    "Durchlaufträger",                            122 },
    { "STAN",    "Stahlbaunachweise",                          123 },
    { "YEBU",    "Stahlbauanschlüsse",                         124 },
    { "MUFY/BT", "Räumlicher Stab (Biegung und Torsion)",      125 },
    { "MUFY/CH", "Durchlaufträger nach Schweizer Normen",      122 },
    { "GAXO",    "Hochbaustütze",                              126 },
    { "UVRA",    "Streifenfundament",                          127 },
    { "MUFY/SC", "Durchlaufträger nach SIA",                   122 },
    { "GAXO/UD", "Unbewehrtes Druckglied",                     126 },
    { "GAXO/Z2", "Stahlbetonstütze, zweiachsig",               128 },
    { "OKVA",    "Räumliches Stabwerk",                        129 },
    { "HEMI",    "Freitragende Wendeltreppe",                  130 },
    { "XAMU",    "Treppen (Podeste und Läufe)",                131 },
    { "LOJU",    "Mauerwerksnachweise",                        132 },
    { "LOJU/DE", "Wanddetails",                                132 },
    { "WIHO",    "Windnachweis für Hochhäuser",                133 },
    { "CEFO",    "Winkelstützmauer",                           134 },
};

// Program codes of the module-suffixed classic programs and the program file of each.
struct VariantRow
{
    // Program code with a module suffix, as it appears in the last seven characters of a code;
    // compared without case.
    const char* pszSuffixed;
    // Code whose last four characters give the executable's base name.
    const char* pszCode;
};
const VariantRow kClassicVariants[] = {
    { "JOXU/MS", "JOMS" },
    { "MUFY/BT", "MUBT" },
    { "MUFY/CH", "MUCH" },
    { "MUFY/SC", "MUSC" },
    { "GAXO/UD", "GAUD" },
    { "GAXO/Z2", "GAZW" },
    { "JOXU/KR", "JOKR" },
};

// Icon names of program files and their icon resources.
struct IconRow
{
    const char* pszName;
    int nId;
};
// Searched in order with an exact, case-sensitive name compare; several names may share one
// resource.
const IconRow kIconNames[] = {
    { "IDI_RUXO", 108 },   { "IDI_RUXOB1", 108 }, { "IDI_RUXOB2", 108 }, { "IDI_SOMU", 109 },
    { "IDI_PELK", 110 },   { "IDI_PELKQ", 110 },  { "IDI_KEPZ", 111 },   { "IDI_KEPZ1988", 111 },
    { "IDI_HAZU", 112 },   { "IDI_FUQO", 113 },   { "IDI_TIRA", 539 },   { "IDI_JOXU", 114 },
    { "IDI_JOXUMS", 114 }, { "IDI_JOXUKR", 200 }, { "IDI_WEPO", 115 },   { "IDI_DIZU", 116 },
    { "IDI_LABE", 537 },   { "IDI_BIXU", 117 },   { "IDI_GODE", 118 },   { "IDI_RAXI", 126 },
    { "IDI_ZUVE", 119 },   { "IDI_QAVE", 121 },   { "IDI_MUFY", 122 },   { "IDI_MUFYBT", 125 },
    { "IDI_MUFYCH", 122 }, { "IDI_MUFYSC", 122 }, { "IDI_STAN", 123 },   { "IDI_YEBU", 124 },
    { "IDI_GAXO", 126 },   { "IDI_GAXOUD", 126 }, { "IDI_GAXOZ2", 128 }, { "IDI_UVRA", 127 },
    { "IDI_OKVA", 129 },   { "IDI_HEMI", 130 },   { "IDI_XAMU", 131 },   { "IDI_LOJU", 132 },
    { "IDI_LOJUDE", 132 }, { "IDI_WIHO", 133 },   { "IDI_CEFO", 134 },   { "IDI_EBZU", 173 },
    { "IDI_EBZUHAND", 173 }, { "IDI_TEGY", 135 }, { "IDI_DOKU", 106 },   { "IDI_RTFPOS", 106 },
};
// Icon resource for any icon name not in kIconNames, an empty name included.
const int kDefaultIconId = 101;

// Programs of the exchange files of the other product family, by module type; the leading "_"
// keeps it out of their display names.
struct ExchangeProgram
{
    int nModuleType;
    const char* pszProgName;
};
// Only these module types map to a program; any other type leaves the program name empty.
const ExchangeProgram kExchangePrograms[] = {
    { 100, "_MZ-Träger" }, { 101, "_MZ-Stütze" },  { 102, "_MZ-Fundament" },
    { 200, "_MZ-Decke" },  { 600, "_MZ-Wand" },    { 650, "_MZ-Treppe" },
};

// Display names that stand for the suite's own documentation programs.
const char* const kKalvonDisplayNames[] = {
    "TR-RTFPOS", "TR-VORRTF", "TR-EBZU", "TR-EBZU/HAND", "TR-DOKU",
};

// Icons of the image list before and after the programs' own.
const int kLeadingIcons[] = { 104, 105, 106, 107, 163, 165, 169, 174 };
// Added after every program's icon, so their image indices depend on how many icons loaded before
// them.
const int kTrailingIcons[] = { 521, 519, 520, 530 };

// Extension with its dot in lower case; empty when the name has none.
CString GetExtensionWithDot(const CString& strPath)
{
    const int nBackslash = strPath.ReverseFind('\\');
    // Last separator of either kind; the dot counts only after it, so "C:\proj.v2\pos" (dot 7,
    // separator 10) has no extension while "a\b.KVX" gives ".kvx".
    const int nSlash = strPath.ReverseFind('/') > nBackslash ? strPath.ReverseFind('/') : nBackslash;
    const int nDot = strPath.ReverseFind('.');
    if (nDot < 0 || nDot < nSlash)
        return CString();
    CString strExt = strPath.Mid(nDot);
    strExt.MakeLower();
    return strExt;
}

// A file, not a folder: an empty program name must not count as the program folder itself.
bool IsExistingFile(const CString& strPath)
{
    const DWORD dwAttr = GetFileAttributesA(strPath);
    return dwAttr != INVALID_FILE_ATTRIBUTES && (dwAttr & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

CString ReadString(int hElem, const char* pszName)
{
    return CString(NORVIK_GetString(hElem, pszName));
}

// Storage of the global database: built by the start-up sequence, not by a static constructor.
alignas(CProgDB) unsigned char g_progDBStorage[sizeof(CProgDB)];
// Guards both BuildGlobal and DestroyGlobal, so repeated calls of either do nothing.
bool g_bProgDBBuilt = false;
}

// Looks the text up in the ProgDB section of the translation file; used for program, module and
// group names read from files and from the classic table.
CString CProgDB::Translate(const char* pszText)
{
    return CString(TERVAN_Translate(kTrApp, kTrFile, kTrSection, pszText));
}

// Bound to the raw storage during static start-up; it refers to a living object only between
// BuildGlobal and DestroyGlobal.
CProgDB& g_ProgDB = *reinterpret_cast<CProgDB*>(g_progDBStorage);

void CProgDB::BuildGlobal()
{
    if (g_bProgDBBuilt)
        return;
    // Placement construction runs the whole loading of program files and classic programs here.
    new (g_progDBStorage) CProgDB();
    g_bProgDBBuilt = true;
}

void CProgDB::DestroyGlobal()
{
    if (!g_bProgDBBuilt)
        return;
    // The flag drops before the destructor runs, so a second call finds nothing to destroy.
    g_bProgDBBuilt = false;
    reinterpret_cast<CProgDB*>(g_progDBStorage)->~CProgDB();
}

// ----- CProgDB::CProgEntry -----

CProgDB::CProgEntry::CProgEntry()
    : m_nIconId(0)
    , m_nProgType(0)
    , m_bNeverDeleteWnds(FALSE)
    , m_bInvisiblePos(FALSE)
    , m_bModularisieren(FALSE)
    , m_bUserPlugIn(FALSE)
    , m_bNoQuotation(FALSE)
    , m_bIncSubDir(FALSE)
    , m_bOnlyForUpdate(FALSE)
    , m_dProgVersion(0.01)
    , m_nFileTime(0)
    , m_pWnd1(NULL)
    , m_pWnd2(NULL)
    , m_hInterfaceDLL(NULL)
    , m_pfnInterface(NULL)
{
    // A default entry has one mask; the built-in entries clear it and the plug-in reading resizes
    // the array to the file's own count.
    m_arrFileMasks.Add("%s.rtf");
}

CProgDB::CProgEntry::CProgEntry(const CProgEntry& other)
{
    // CopyFrom assigns every member, so the copy needs no initialiser list.
    CopyFrom(other);
}

CProgDB::CProgEntry& CProgDB::CProgEntry::operator=(const CProgEntry& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

CProgDB::CProgEntry::~CProgEntry()
{
}

// Pointer members are copied as they are, so both entries then point at the same windows and DLL
// handle; the destructor of CProgDB therefore collects windows before deleting them.
void CProgDB::CProgEntry::CopyFrom(const CProgEntry& other)
{
    m_strShortProgName = other.m_strShortProgName;
    m_strProgName = other.m_strProgName;
    m_strRawProgName = other.m_strRawProgName;
    m_strShortModuleName = other.m_strShortModuleName;
    m_strModuleName = other.m_strModuleName;
    m_strProgGroup = other.m_strProgGroup;
    m_strProgGroupNew = other.m_strProgGroupNew;
    m_strMaterialGroup = other.m_strMaterialGroup;
    m_strDefaultTemplate = other.m_strDefaultTemplate;
    m_strPlugInExt = other.m_strPlugInExt;
    m_strPlugInExe = other.m_strPlugInExe;
    m_strPlugInTemplate = other.m_strPlugInTemplate;
    m_strProjectPath = other.m_strProjectPath;
    m_strVersionDoc = other.m_strVersionDoc;
    m_arrFileMasks.Copy(other.m_arrFileMasks);
    m_arrContextMenuDesc.Copy(other.m_arrContextMenuDesc);
    m_arrContextMenuCommand.Copy(other.m_arrContextMenuCommand);
    m_strCalcDLLName = other.m_strCalcDLLName;
    m_strCalcProcName = other.m_strCalcProcName;
    m_strRtfDLLName = other.m_strRtfDLLName;
    m_strRtfProcName = other.m_strRtfProcName;
    m_strDLLName = other.m_strDLLName;
    m_strProcName = other.m_strProcName;
    m_nIconId = other.m_nIconId;
    m_nProgType = other.m_nProgType;
    m_bNeverDeleteWnds = other.m_bNeverDeleteWnds;
    m_bInvisiblePos = other.m_bInvisiblePos;
    m_bModularisieren = other.m_bModularisieren;
    m_bUserPlugIn = other.m_bUserPlugIn;
    m_bNoQuotation = other.m_bNoQuotation;
    m_bIncSubDir = other.m_bIncSubDir;
    m_bOnlyForUpdate = other.m_bOnlyForUpdate;
    m_dProgVersion = other.m_dProgVersion;
    m_nFileTime = other.m_nFileTime;
    m_pWnd1 = other.m_pWnd1;
    m_pWnd2 = other.m_pWnd2;
    m_hInterfaceDLL = other.m_hInterfaceDLL;
    m_pfnInterface = other.m_pfnInterface;
}

// ----- CProgDB -----

CProgDB::CProgDB()
    : m_pImageList(NULL)
{
    // Plug-in files go first so that AddClassicPrograms, which replaces entries of the same key,
    // wins over a plug-in with the key RTFPOS, VORRTF or a classic code plus "classic".
    LoadPlugInInfos();
    AddClassicPrograms();
}

CProgDB::~CProgDB()
{
    // Windows are collected first: two entries may share one.
    std::vector<CWnd*> windows;
    POSITION pos = GetStartPosition();
    while (pos != NULL) {
        CProgEntry* pEntry = NULL;
        GetNextProgram(pos, pEntry);
        if (pEntry->m_bNeverDeleteWnds)
            continue;
        // An entry marked m_bNeverDeleteWnds keeps its windows; the windows of the others enter
        // the list once each.
        for (CWnd* pWnd : { pEntry->m_pWnd1, pEntry->m_pWnd2 }) {
            if (pWnd != NULL && std::find(windows.begin(), windows.end(), pWnd) == windows.end())
                windows.push_back(pWnd);
        }
    }
    // Each collected window is destroyed and freed exactly once.
    for (CWnd* pWnd : windows) {
        pWnd->DestroyWindow();
        delete pWnd;
    }
    // Only then are the entries freed; their window pointers are not touched again.
    pos = GetStartPosition();
    while (pos != NULL) {
        CProgEntry* pEntry = NULL;
        GetNextProgram(pos, pEntry);
        delete pEntry;
    }
    m_mapPrograms.RemoveAll();
    if (m_pImageList != NULL) {
        m_pImageList->DeleteImageList();
        delete m_pImageList;
    }
}

void CProgDB::LoadPlugInInfos()
{
    CString strPattern;
    // Lists the pi folder of the install folder; without a list no plug-in programs exist, and the
    // classic ones are still added by the constructor.
    strPattern.Format(kPiPattern, (LPCSTR)GetInstallDir());
    CFileSystem fs;
    CStringList* pFiles = fs.GetFileList(strPattern, 0);
    if (pFiles == NULL)
        return;

    std::unique_ptr<CRegSettings> pSettings;
    POSITION pos = pFiles->GetHeadPosition();
    while (pos != NULL) {
        const CString strFile = pFiles->GetNext(pos);
        __time64_t nFileTime = 0;
        fs.GetModifiedTime(strFile, nFileTime);

        const int hDoc = NORVIK_OpenDoc(strFile);
        // A program whose file holds a number that is no number is left out, as one whose file
        // cannot be read: its flags and version would be taken as 0.
        NORVIK_WatchNumbers(hDoc, 1);
        const int hRoot = NORVIK_GetRootElement(hDoc);
        const int hInterface = NORVIK_FindFirstChild(hRoot, kInterface);
        const int hIcon = NORVIK_FindFirstChild(hRoot, kIcon);
        const int hAddFiles = NORVIK_FindFirstChild(hRoot, kAddFiles);
        // A file whose root or any of the interface, icon or additionalFiles children is missing
        // is closed and skipped.
        if (hRoot == 0 || hInterface == 0 || hIcon == 0 || hAddFiles == 0) {
            NORVIK_CloseDoc(hDoc);
            continue;
        }

        CProgEntry* pEntry = new CProgEntry;
        pEntry->m_nFileTime = nFileTime;
        pEntry->m_strShortProgName = ReadString(hRoot, "shortProgName");
        pEntry->m_strRawProgName = ReadString(hRoot, "progName");
        // The raw name stays untranslated beside the translated one; module and group names are
        // kept only translated.
        pEntry->m_strProgName = Translate(pEntry->m_strRawProgName);
        pEntry->m_strShortModuleName = ReadString(hRoot, "shortModuleName");
        pEntry->m_strModuleName = Translate(ReadString(hRoot, "moduleName"));
        pEntry->m_strProgGroup = Translate(ReadString(hRoot, "progGroup"));
        pEntry->m_strProgGroupNew = Translate(ReadString(hRoot, "progGroupNew"));
        pEntry->m_strMaterialGroup = ReadString(hRoot, "materialGroup");
        pEntry->m_strDefaultTemplate = ReadString(hRoot, "defaultTemplate");
        pEntry->m_strVersionDoc = ReadString(hRoot, "versionDoc");
        pEntry->m_nProgType = NORVIK_GetInt(hRoot, "progType");
        pEntry->m_bNeverDeleteWnds = NORVIK_GetInt(hRoot, "bNeverDeleteWnds");
        pEntry->m_bOnlyForUpdate = NORVIK_GetInt(hRoot, "bOnlyForUpdate");
        pEntry->m_bInvisiblePos = NORVIK_GetInt(hRoot, "bInvisiblePos");
        // Read as is; only entries where it is nonzero survive the filter further down.
        pEntry->m_bModularisieren = NORVIK_GetInt(hRoot, "bModularisieren");
        pEntry->m_bUserPlugIn = NORVIK_GetInt(hRoot, "bUserPlugIn");
        pEntry->m_dProgVersion = NORVIK_GetDouble(hRoot, "progVersion");

        pEntry->m_strDLLName = ReadString(hInterface, "DLLName");
        pEntry->m_strProcName = ReadString(hInterface, "ProcName");
        pEntry->m_strCalcDLLName = ReadString(hInterface, "calcDLLName");
        pEntry->m_strCalcProcName = ReadString(hInterface, "calcProcName");
        pEntry->m_strRtfDLLName = ReadString(hInterface, "rtfDLLName");
        pEntry->m_strRtfProcName = ReadString(hInterface, "rtfProcName");

        const CString strIconName = ReadString(hRoot, "iconName");
        // "-1" asks for the icon of the plug-in's executable, taken later by GetImageList; any
        // other name goes through the table, unknown ones to kDefaultIconId.
        pEntry->m_nIconId = strIconName == "-1" ? -1 : GetIconIdByName(strIconName);

        // Only program type 6 reads the external program fields; IsInstalled and
        // FindProgramForFile use them for that type alone.
        if (pEntry->m_nProgType == 6) {
            pEntry->m_strPlugInExe = ReadString(hInterface, "plugInExe");
            pEntry->m_strPlugInExt = ReadString(hInterface, "plugInExt");
            pEntry->m_strPlugInTemplate = ReadString(hInterface, "plugInTemplate");
            pEntry->m_strProjectPath = ReadString(hInterface, "projectPath");
            pEntry->m_bNoQuotation = NORVIK_GetInt(hInterface, "bNoQuotation");
            pEntry->m_bIncSubDir = NORVIK_GetInt(hInterface, "bIncSubDir");
            // One settings object for the whole reading: each one reads the registry anew.
            if (!pSettings)
                pSettings.reset(new CRegSettings);
            // Registry references in the executable and template paths are expanded in place; the
            // extension and project path stay as written.
            pSettings->ExpandRegistryValues(pEntry->m_strPlugInExe);
            pSettings->ExpandRegistryValues(pEntry->m_strPlugInTemplate);
        }

        // Each contextmenue child adds to both arrays, so description i and command i belong
        // together.
        for (int hMenu = NORVIK_FindFirstChild(hRoot, kContextMenu); hMenu != 0;
             hMenu = NORVIK_FindNextChild(hMenu, kContextMenu)) {
            pEntry->m_arrContextMenuDesc.Add(ReadString(hMenu, "desc"));
            pEntry->m_arrContextMenuCommand.Add(ReadString(hMenu, "command"));
        }
        // A count far beyond any program's files is a broken file, not a reason to run out of memory.
        int nMasks = NORVIK_GetInt(hAddFiles, "num");
        // E.g. num 5000 gives 1000 masks and num -3 none; the names read run from mask_0 up to
        // mask_999.
        nMasks = nMasks < 0 ? 0 : (nMasks > kMaxFileMasks ? kMaxFileMasks : nMasks);
        pEntry->m_arrFileMasks.SetSize(nMasks);
        for (int i = 0; i < nMasks; ++i) {
            CString strName;
            strName.Format("mask_%ld", static_cast<long>(i));
            pEntry->m_arrFileMasks[i] = ReadString(hAddFiles, strName);
        }

        // Kept only when installed, marked modular and free of bad numbers; the bad-number check
        // comes last so it covers every value read above.
        if (!IsInstalled(pEntry) || !pEntry->m_bModularisieren || NORVIK_GetBadNumber(hDoc, NULL, NULL, NULL)) {
            delete pEntry;
        }
        else {
            // The key is plain concatenation, e.g. "MUFY" + "SB" gives "MUFYSB"; FindProgram and
            // AddProgram build it the same way.
            const CString strKey = pEntry->m_strShortProgName + pEntry->m_strShortModuleName;
            void* pOld = NULL;
            if (m_mapPrograms.Lookup(strKey, pOld)) {
                CProgEntry* pOldEntry = static_cast<CProgEntry*>(pOld);
                // Of two files with the same key the higher progVersion wins; on equal versions
                // the file read first stays.
                if (pEntry->m_dProgVersion > pOldEntry->m_dProgVersion) {
                    delete pOldEntry;
                    m_mapPrograms.SetAt(strKey, pEntry);
                }
                else {
                    delete pEntry;
                }
            }
            else {
                m_mapPrograms.SetAt(strKey, pEntry);
            }
        }
        NORVIK_CloseDoc(hDoc);
    }
    // The list returned by GetFileList is freed here.
    delete pFiles;
}

void CProgDB::AddBuiltInEntry(const CProgEntry& entry)
{
    // Keys the copy by the entry's own short names, replacing and freeing any entry already under
    // that key.
    AddProgram(entry.m_strShortProgName, entry.m_strShortModuleName, entry);
}

void CProgDB::AddClassicPrograms()
{
    // Built-in entries with an empty module name, so their keys are just RTFPOS and VORRTF; they
    // are added without an installation check and with no file masks.
    CProgEntry text;
    text.m_strShortProgName = "RTFPOS";
    text.m_strProgName = text.m_strRawProgName = "Freie Textposition";
    text.m_nIconId = 106;
    text.m_nProgType = 1;
    text.m_dProgVersion = 1.0;
    text.m_arrFileMasks.RemoveAll();
    AddBuiltInEntry(text);

    CProgEntry preText;
    preText.m_strShortProgName = "VORRTF";
    preText.m_strProgName = preText.m_strRawProgName = "Freier Text";
    preText.m_nIconId = 106;
    preText.m_nProgType = 4;
    preText.m_dProgVersion = 1.0;
    preText.m_arrFileMasks.RemoveAll();
    AddBuiltInEntry(preText);

    // IsInstalled for type 2 checks the executable named by GetClassicExeName, e.g. RUXO needs
    // RUXODW.EXE and JOXU/MS needs JOMSDW.EXE in the program folder.
    for (const ClassicRow& row : kClassicPrograms) {
        CProgEntry classic;
        classic.m_strShortProgName = row.pszCode;
        classic.m_strShortModuleName = "classic";
        classic.m_strModuleName = "classic";
        classic.m_strRawProgName = row.pszName;
        classic.m_strProgName = Translate(row.pszName);
        classic.m_nIconId = row.nIcon;
        classic.m_nProgType = 2;
        classic.m_dProgVersion = 1.0;
        classic.m_arrFileMasks.RemoveAll();
        classic.m_arrFileMasks.Add("%s.rtf");
        classic.m_arrFileMasks.Add("%s.vfx");
        classic.m_arrFileMasks.Add("%s.sdb");
        if (IsInstalled(&classic))
            AddBuiltInEntry(classic);
    }
}

CProgDB::CProgEntry* CProgDB::FindProgram(const char* pszProgName, const char* pszModuleName) const
{
    // Returns NULL when no entry has exactly this key.
    const CString strKey = CString(pszProgName) + pszModuleName;
    void* pEntry = NULL;
    if (!m_mapPrograms.Lookup(strKey, pEntry))
        return NULL;
    return static_cast<CProgEntry*>(pEntry);
}

CProgDB::CProgEntry* CProgDB::FindProgramForFile(const char* pszPath) const
{
    const CString strExt = GetExtensionWithDot(pszPath);
    CString strProg;
    CString strModule;
    // .kvx: the header names program and module; after a conversion rewrote the file, the header
    // is read again, this time without the version.
    if (strExt == ".kvx") {
        CString strVersion;
        ReadPositionHeader(pszPath, strProg, strModule, &strVersion);
        // An older position file is brought to the modular program set on the way.
        if (CPosConverter::IsGlobalBuilt() && g_PosConverter.Convert(pszPath, strProg, strModule, strVersion))
            ReadPositionHeader(pszPath, strProg, strModule, NULL);
    }
    else if (strExt == ".kv1") {
        strProg = GetClassicProgramCode(pszPath);
        // .kv1: a classic program code loses a leading "TR-", so "TR-RUXO" looks up the key
        // "RUXOclassic".
        if (strProg.Left(3) == "TR-")
            strProg = strProg.Mid(3);
        strModule = "classic";
    }
    else if (strExt == ".rtf") {
        // A .rtf file maps to RTFPOS with an empty module, i.e. the key "RTFPOS".
        strProg = "RTFPOS";
    }
    else if (strExt == ".mrvx") {
        const int nType = GetExchangeFileModuleType(pszPath);
        for (const ExchangeProgram& row : kExchangePrograms) {
            if (row.nModuleType == nType)
                strProg = row.pszProgName;
        }
    }

    // Any other extension, .kvx, .kv1 and .rtf included, may be claimed by a type 6 plug-in whose
    // plugInExt equals the extension with its dot, compared without case; the module found so far
    // stays, and of several matching plug-ins the last in map order wins.
    if (strExt != ".mrvx") {
        POSITION pos = GetStartPosition();
        while (pos != NULL) {
            CProgEntry* pEntry = NULL;
            GetNextProgram(pos, pEntry);
            if (pEntry->m_nProgType == 6 && !strExt.IsEmpty() &&
                pEntry->m_strPlugInExt.CompareNoCase(strExt) == 0)
                strProg = pEntry->m_strShortProgName;
        }
    }
    // An unknown extension ends with an empty program name, giving NULL unless an entry has the
    // empty key.
    return FindProgram(strProg, strModule);
}

POSITION CProgDB::GetStartPosition() const
{
    return m_mapPrograms.GetStartPosition();
}

void CProgDB::GetNextProgram(POSITION& pos, CProgEntry*& pEntry) const
{
    CString strKey;
    void* pValue = NULL;
    m_mapPrograms.GetNextAssoc(pos, strKey, pValue);
    pEntry = static_cast<CProgEntry*>(pValue);
}

CImageList* CProgDB::GetImageList()
{
    // Built once; later calls return the same list, whose icons reflect the programs held at the
    // first call.
    if (m_pImageList != NULL)
        return m_pImageList;

    m_pImageList = new CImageList;
    // 16x16 icons with mask, growing one image at a time.
    m_pImageList->Create(16, 16, ILC_COLOR8 | ILC_MASK, 0, 1);
    m_pImageList->SetBkColor(GetSysColor(COLOR_WINDOW));
    const HINSTANCE hRes = AfxGetResourceHandle();
    // Loads a resource icon and records its image index under the resource id; an icon that fails
    // to load gets no mapping, so GetImageIndex returns the id itself.
    auto addResourceIcon = [&](int nId) {
        HICON hIcon = static_cast<HICON>(
            LoadImageA(hRes, MAKEINTRESOURCEA(nId), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
        if (hIcon == NULL)
            return;
        const int nIndex = m_pImageList->Add(hIcon);
        DestroyIcon(hIcon);
        if (nIndex >= 0)
            m_mapIcons.SetAt(nId, nIndex);
    };

    for (int nId : kLeadingIcons)
        addResourceIcon(nId);
    POSITION pos = GetStartPosition();
    while (pos != NULL) {
        CProgEntry* pEntry = NULL;
        GetNextProgram(pos, pEntry);
        // For "-1" the first small icon of the external executable is taken, its path relative to
        // the program folder unless the second character is ':'; m_nIconId then holds the image
        // index itself, which GetImageIndex passes through unmapped.
        if (pEntry->m_nIconId == -1) {
            CString strExe = pEntry->m_strPlugInExe;
            if (strExe.GetLength() < 2 || strExe[1] != ':')
                strExe = GetProgDir() + "\\" + strExe;
            HICON hSmall = NULL;
            if (ExtractIconExA(strExe, 0, NULL, &hSmall, 1) > 0 && hSmall != NULL) {
                const int nIndex = m_pImageList->Add(hSmall);
                DestroyIcon(hSmall);
                if (nIndex >= 0)
                    pEntry->m_nIconId = nIndex;
            }
        }
        else {
            int nIndex = 0;
            // A resource icon shared by several programs is added once.
            if (!m_mapIcons.Lookup(pEntry->m_nIconId, nIndex))
                addResourceIcon(pEntry->m_nIconId);
        }
    }
    for (int nId : kTrailingIcons)
        addResourceIcon(nId);
    return m_pImageList;
}

int CProgDB::GetImageIndex(int nIconId)
{
    // Makes sure the list and the icon map exist before the lookup.
    GetImageList();
    int nIndex = 0;
    if (m_mapIcons.Lookup(nIconId, nIndex))
        return nIndex;
    // Unmapped ids come back unchanged: the image indices stored for extracted program icons, and
    // ids whose icon failed to load.
    return nIconId;
}

int CProgDB::GetIconIdByName(const char* pszName)
{
    for (const IconRow& row : kIconNames) {
        if (strcmp(row.pszName, pszName) == 0)
            return row.nId;
    }
    return kDefaultIconId;
}

CString CProgDB::GetClassicExeName(const char* pszProgCode)
{
    CString strCode = pszProgCode;
    // E.g. "JOXU/MS" maps to JOMS and gives JOMSDW; "RUXO" matches no row (Right yields the whole
    // shorter string) and gives RUXODW; OKVA gives OKVAW.
    const CString strTail = strCode.Right(7);
    for (const VariantRow& row : kClassicVariants) {
        if (strTail.CompareNoCase(row.pszSuffixed) == 0) {
            strCode = row.pszCode;
            break;
        }
    }
    const CString strLast = strCode.Right(4);
    return strLast + (strLast.CompareNoCase("OKVA") == 0 ? "W" : "DW");
}

CString CProgDB::GetDisplayName(const CProgEntry* pEntry)
{
    const CString& strProg = pEntry->m_strShortProgName;
    const CString& strModule = pEntry->m_strShortModuleName;
    CString strName;
    // Examples: RUXO/classic gives "TR-RUXO Classic", OKVA/classic gives "TR-OKVA", "_MZ-Decke"
    // gives "MZ-Decke", MUFY/SB gives "TR-MUFY/SB", and RTFPOS gives "TR-RTFPOS", which the loop
    // below turns into "TR-KALVON".
    if (strModule == "classic" && strProg != "OKVA")
        strName.Format("TR-%s Classic", (LPCSTR)strProg);
    else if (strProg.Left(1) == "_")
        strName = strProg.Mid(1);
    else if (!strModule.IsEmpty() && strProg != "OKVA")
        strName.Format("TR-%s/%s", (LPCSTR)strProg, (LPCSTR)strModule);
    else
        strName.Format("TR-%s", (LPCSTR)strProg);
    for (const char* pszKalvon : kKalvonDisplayNames) {
        if (strName == pszKalvon)
            return CString("TR-KALVON");
    }
    return strName;
}

CString CProgDB::GetGroupName(const CProgEntry* pEntry)
{
    // A new settings object reads the registry on every call; the new group name applies only when
    // bProgGroupNew is nonzero and the entry has one.
    CRegSettings settings;
    int nNew = 0;
    settings.GetInt("", "bProgGroupNew", &nNew, 0);
    if (nNew != 0 && !pEntry->m_strProgGroupNew.IsEmpty())
        return pEntry->m_strProgGroupNew;
    return pEntry->m_strProgGroup;
}

BOOL CProgDB::IsInstalled(const CProgEntry* pEntry) const
{
    const CString strBase = GetProgDir() + "\\";
    switch (pEntry->m_nProgType) {
    // Type 0 without a DLL name counts as installed; types other than 0, 2 and 6 are not checked
    // at all.
    case 0:
        return pEntry->m_strDLLName.IsEmpty() || IsExistingFile(strBase + pEntry->m_strDLLName);
    case 2:
        return IsExistingFile(strBase + GetClassicExeName(pEntry->m_strShortProgName) + ".EXE");
    case 6: {
        const CString& strExe = pEntry->m_strPlugInExe;
        // A second character ':' marks an absolute path; anything else is relative to the program
        // folder.
        if (strExe.GetLength() >= 2 && strExe[1] == ':')
            return IsExistingFile(strExe);
        return IsExistingFile(strBase + strExe);
    }
    default:
        return TRUE;
    }
}

void CProgDB::AddProgram(const char* pszProgName, const char* pszModuleName, const CProgEntry& entry)
{
    const CString strKey = CString(pszProgName) + pszModuleName;
    void* pOld = NULL;
    // A replaced entry is freed; the map always holds its own heap copy of the given entry.
    if (m_mapPrograms.Lookup(strKey, pOld))
        delete static_cast<CProgEntry*>(pOld);
    m_mapPrograms.SetAt(strKey, new CProgEntry(entry));
}

BOOL CProgDB::WriteUserPlugInInfo(const CProgEntry* pEntry, const char* pszFileName) const
{
    // The file goes into the program files' folder and nowhere else.
    if (pEntry->m_nProgType != 6 || !IsPlainFileName(pszFileName))
        return FALSE;
    CString strTemplate;
    strTemplate.Format(kPiTemplate, (LPCSTR)GetInstallDir());
    // Starts from the template so the saved file has the elements the reader requires; a template
    // without a root gives FALSE.
    const int hDoc = NORVIK_OpenDoc(strTemplate);
    const int hRoot = NORVIK_GetRootElement(hDoc);
    if (hRoot == 0) {
        NORVIK_CloseDoc(hDoc);
        return FALSE;
    }
    NORVIK_SetString(hRoot, "shortProgName", pEntry->m_strShortProgName);
    NORVIK_SetString(hRoot, "progName", pEntry->m_strProgName);
    NORVIK_SetString(hRoot, "progGroup", pEntry->m_strProgGroup);
    NORVIK_SetString(hRoot, "progGroupNew", pEntry->m_strProgGroupNew);
    NORVIK_SetString(hRoot, "materialGroup", pEntry->m_strMaterialGroup);
    // Marks the written file as a user plug-in.
    NORVIK_SetInt(hRoot, "bUserPlugIn", 1);
    const int hInterface = NORVIK_FindFirstChild(hRoot, kInterface);
    NORVIK_SetString(hInterface, "plugInExe", pEntry->m_strPlugInExe);
    NORVIK_SetString(hInterface, "plugInExt", pEntry->m_strPlugInExt);
    NORVIK_SetString(hInterface, "plugInTemplate", pEntry->m_strPlugInTemplate);
    // Target in the pi folder, where LoadPlugInInfos finds it the next time the database is built.
    const CString strTarget = GetInstallDir() + "\\pi\\" + pszFileName;
    // TRUE only when the save succeeded; the entry in memory is not changed.
    const BOOL bSaved = NORVIK_SaveDocAs(hDoc, strTarget) ? TRUE : FALSE;
    NORVIK_CloseDoc(hDoc);
    return bSaved;
}
