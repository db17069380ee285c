/*
 * Brings position files of older programs to current program and module names. CPosConverter maps
 * each key, the old program name followed by the old module name, to a converter object it owns.
 * Convert finds the converter for a file's names, hands it the file's version and lets it rewrite
 * the file. Most converters go through Rewrite, which opens the document, applies one change and
 * saves only when that change reports one and every number it read was a number. The one global
 * converter lives in raw storage: BuildGlobal constructs it and DestroyGlobal destroys it, and
 * g_PosConverter may only be used between those two calls.
 */
#include "CPosConverter.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#include <norvik.h>

#include "FileHelpers.h"
#include "SystemFolders.h"

namespace
{
// Document names.
const char* const kProgName   = "progname";
const char* const kModuleName = "modulename";
const char* const kInfo       = "info";
const char* const kNorm       = "norm";
const char* const kModularisieren = "bModularisieren";

// Value of an int that the file does not hold.
const int kMissing = -999999;
// Design codes of the European code and of the European code with a national annex.
const int kNormEc = 9;
const int kNormEcNa = 10;

// Hash table size of the converter map.
const UINT kMapHashSize = 87;

// The 1988 roof program: its plug-in decides whether roof positions move to it.
const char* const kKepz1988Library = "\\prog\\DlgKepz1988.dll";
const char* const kKepz1988 = "KEPZ1988";
const int kKepz1988Norm = 5;

// Crane-runway girders before this version get the German code in their module name.
const double kBixuLastOldVersion = 2012.019;

// Storage of the global converter: built by the start-up sequence, not by a static constructor.
alignas(CPosConverter) unsigned char g_converterStorage[sizeof(CPosConverter)];
bool g_bConverterBuilt = false;

bool FileExists(const CString& strPath)
{
    // Any entry counts, a directory as much as a file, so a name already taken in any way blocks
    // the corbel split.
    const DWORD dwAttr = GetFileAttributesA(strPath);
    return dwAttr != INVALID_FILE_ATTRIBUTES;
}

// Module name by a value of the file: the row whose value matches, else an empty name.
struct ModuleByValue
{
    int nValue;
    const char* pszModule;
};

// A linear search whose first matching row wins. A value found in no row gives an empty module
// name, and the converter still writes that name.
const char* ModuleFor(int nValue, const ModuleByValue* pRows, size_t nRows)
{
    for (size_t i = 0; i < nRows; ++i) {
        if (pRows[i].nValue == nValue)
            return pRows[i].pszModule;
    }
    return "";
}

const ModuleByValue kJoxuForms[] = { { 0, "G3" }, { 1, "G4" }, { 2, "G2" }, { 3, "G1" } };
const ModuleByValue kUvraSystems[] = { { 0, "G7" }, { 1, "G9" }, { 2, "G8" } };
// Retaining walls: kind 3 gives "G2"; kinds 0, 1, 2 and 4 give "G1".
const ModuleByValue kCefoKinds[] = { { 3, "G2" }, { 0, "G1" }, { 1, "G1" }, { 2, "G1" }, { 4, "G1" } };
const ModuleByValue kKepzRoofs[] = { { 0, "H4" }, { 1, "H2" }, { 2, "H3" }, { 3, "H1" }, { 4, "H1" },
                                     { 5, "H5" }, { 6, "H6" } };
const ModuleByValue kLojuKinds[] = { { 0, "M2" }, { 1, "M1" } };

struct ModuleRename
{
    const char* pszOld;
    const char* pszNew;
};
const ModuleRename kTegyModules[] = { { "AH", "H1" }, { "BL", "H2" }, { "DK", "H3" }, { "LA", "H4" },
                                      { "SB", "H5" }, { "VE", "H6" }, { "ZA", "H7" } };

// Roof positions: program "KEPZ1988" with its design code, module by the roof type.
void ConvertToKepz1988(int hDoc, int hRoot)
{
    NORVIK_SetString(hRoot, kProgName, kKepz1988);
    NORVIK_SetIntByPath(hDoc, kInfo, kNorm, kKepz1988Norm);
    // The roof type picks the module. For example, dachtyp 4 gives "H1", and a file without
    // dachtyp gets an empty module name.
    NORVIK_SetString(hRoot, kModuleName,
                     ModuleFor(NORVIK_GetIntByPath(hDoc, "input\\steu", "dachtyp", kMissing), kKepzRoofs,
                               sizeof(kKepzRoofs) / sizeof(kKepzRoofs[0])));
}
}

// Binds to the storage before anything is constructed there; it refers to a live object only
// between BuildGlobal and DestroyGlobal.
CPosConverter& g_PosConverter = *reinterpret_cast<CPosConverter*>(g_converterStorage);

// ----- CBaseConverter -----

CPosConverter::CBaseConverter::CBaseConverter()
{
}

CPosConverter::CBaseConverter::~CBaseConverter()
{
}

// The base converter leaves the file alone, so a key whose converter does not override this
// changes nothing, yet CPosConverter::Convert still answers TRUE for it.
void CPosConverter::CBaseConverter::Convert(const char* pszPath)
{
}

template <typename TChange>
void CPosConverter::CBaseConverter::Rewrite(const char* pszPath, TChange fnChange)
{
    // The document is closed on every path; a change that returns false, or a document without a
    // root, leaves the file on disk untouched.
    const int hDoc = NORVIK_OpenDoc(pszPath);
    // A number the change reads that is no number changes nothing: the file stays as it is.
    NORVIK_WatchNumbers(hDoc, 1);
    const int hRoot = NORVIK_GetRootElement(hDoc);
    // The change runs first, so a bad number it read is caught before the save. Its names have
    // already been set in memory but are dropped at the close.
    if (hRoot != 0 && fnChange(hDoc, hRoot) && !NORVIK_GetBadNumber(hDoc, NULL, NULL, NULL))
        NORVIK_SaveDoc(hDoc);
    NORVIK_CloseDoc(hDoc);
}

void CPosConverter::CBaseConverter::SetNames(int hRoot, const char* pszModule, const char* pszProgram)
{
    // With no program name the file keeps its program and only the module changes.
    if (pszProgram != NULL)
        NORVIK_SetString(hRoot, kProgName, pszProgram);
    NORVIK_SetString(hRoot, kModuleName, pszModule);
}

void CPosConverter::CBaseConverter::MarkModular(int hDoc)
{
    NORVIK_SetIntByPath(hDoc, kInfo, kModularisieren, 1);
}

bool CPosConverter::CBaseConverter::IsUnmarked(int hDoc)
{
    // True only for a file that holds 0 explicitly; an absent flag reads as kMissing and counts as
    // marked.
    return NORVIK_GetIntByPath(hDoc, kInfo, kModularisieren, kMissing) == 0;
}

int CPosConverter::CBaseConverter::ReadInt(int hDoc, const char* pszPath, const char* pszName)
{
    return NORVIK_GetIntByPath(hDoc, pszPath, pszName, kMissing);
}

void CPosConverter::CBaseConverter::MarkAndSetModule(const char* pszPath, const char* pszModule)
{
    // No number is read here, so the file is always saved once it has a root.
    Rewrite(pszPath, [pszModule](int hDoc, int hRoot) {
        MarkModular(hDoc);
        SetNames(hRoot, pszModule);
        return true;
    });
}

void CPosConverter::CBaseConverter::MarkUnmarked(const char* pszPath, const char* pszModule)
{
    // A file already marked, or without the flag, is skipped whole, and neither the mark nor the
    // module is written.
    Rewrite(pszPath, [pszModule](int hDoc, int hRoot) {
        if (!IsUnmarked(hDoc))
            return false;
        MarkModular(hDoc);
        SetNames(hRoot, pszModule);
        return true;
    });
}

// ----- The converters -----

namespace
{
// Sets one module name.
class CFixedModuleConverter : public CPosConverter::CBaseConverter
{
public:
    explicit CFixedModuleConverter(const char* pszModule) : m_pszModule(pszModule) {}
    void Convert(const char* pszPath) override
    {
        const char* pszModule = m_pszModule;
        // The module pointer is copied into the lambda, which needs nothing of the object.
        Rewrite(pszPath, [pszModule](int, int hRoot) {
            SetNames(hRoot, pszModule);
            return true;
        });
    }

private:
    const char* m_pszModule;
};

// Sets the module name by an int of the file (any other value: an empty name) and, unless
// NULL, a new program name.
class CModuleByValueConverter : public CPosConverter::CBaseConverter
{
public:
    // N is taken from the array's size, so the row count always matches the static table passed
    // in.
    template <size_t N>
    CModuleByValueConverter(const char* pszElement, const char* pszName, const ModuleByValue (&rows)[N],
                            const char* pszProgram)
        : m_pszElement(pszElement), m_pszName(pszName), m_pRows(rows), m_nRows(N), m_pszProgram(pszProgram)
    {
    }
    void Convert(const char* pszPath) override
    {
        Rewrite(pszPath, [this](int hDoc, int hRoot) {
            SetNames(hRoot, ModuleFor(ReadInt(hDoc, m_pszElement, m_pszName), m_pRows, m_nRows), m_pszProgram);
            return true;
        });
    }

private:
    const char* m_pszElement;
    const char* m_pszName;
    const ModuleByValue* m_pRows;
    size_t m_nRows;
    const char* m_pszProgram;
};
}

// Columns of the steel and column programs.
class CPosConverter::CMufyGaxoSTConverter : public CFixedModuleConverter
{
public:
    CMufyGaxoSTConverter() : CFixedModuleConverter("S2") {}
};

// Single footings: module by the footing's form.
class CPosConverter::CJoxuConverter : public CModuleByValueConverter
{
public:
    CJoxuConverter() : CModuleByValueConverter("input\\geom", "form", kJoxuForms, NULL) {}
};

class CPosConverter::CJoxuKRConverter : public CFixedModuleConverter
{
public:
    CJoxuKRConverter() : CFixedModuleConverter("G5") {}
};

class CPosConverter::CJoxuMSConverter : public CFixedModuleConverter
{
public:
    CJoxuMSConverter() : CFixedModuleConverter("G6") {}
};

// Strip footings become footings of program "JOXU", module by the system.
class CPosConverter::CUvraConverter : public CModuleByValueConverter
{
public:
    CUvraConverter() : CModuleByValueConverter("input\\steu", "system", kUvraSystems, "JOXU") {}
};

// Retaining walls: module by the kind of calculation.
class CPosConverter::CCefoConverter : public CModuleByValueConverter
{
public:
    CCefoConverter() : CModuleByValueConverter("input\\steu", "berart", kCefoKinds, NULL) {}
};

class CPosConverter::CXamuConverter : public CFixedModuleConverter
{
public:
    CXamuConverter() : CFixedModuleConverter("B1") {}
};

class CPosConverter::CKepzConverter : public CPosConverter::CBaseConverter
{
public:
    void Convert(const char* pszPath) override
    {
        // The roof files move only where the 1988 library is installed; without it every such file
        // stays as it is.
        FILE* pFile = fopen(GetInstallDir() + kKepz1988Library, "rb");
        if (pFile == NULL)
            return;
        fclose(pFile);
        Rewrite(pszPath, [](int hDoc, int hRoot) {
            const int nNorm = NORVIK_GetIntByPath(hDoc, kInfo, kNorm, kMissing);
            // Files carrying code 3, 4, 5 or 32 are refused and left unsaved.
            if (nNorm == 3 || nNorm == 4 || nNorm == 5 || nNorm == 32)
                return false;
            ConvertToKepz1988(hDoc, hRoot);
            return true;
        });
    }
};

class CPosConverter::CKepz88Converter : public CPosConverter::CBaseConverter
{
public:
    void Convert(const char* pszPath) override
    {
        // Unlike CKepzConverter, this converts without looking at the library or the current code.
        Rewrite(pszPath, [](int hDoc, int hRoot) {
            ConvertToKepz1988(hDoc, hRoot);
            return true;
        });
    }
};

// Corbels: a position with corbel and beam becomes two positions, " (konsole)" and
// " (balken)"; the old file goes only when both were written, and no existing file is
// overwritten (such a position stays as it is).
class CPosConverter::CDizuConverter : public CPosConverter::CBaseConverter
{
public:
    void Convert(const char* pszPath) override
    {
        const int hDoc = NORVIK_OpenDoc(pszPath);
        const int hRoot = NORVIK_GetRootElement(hDoc);
        if (hRoot != 0)
            ConvertDocument(pszPath, hDoc, hRoot);
        NORVIK_CloseDoc(hDoc);
    }

private:
    static void ConvertDocument(const CString& strPath, int hDoc, int hRoot)
    {
        // Both flags read as kMissing when absent, which is not 0, so a file without them counts
        // as having corbel and beam and takes the split path.
        const bool bKonsole = ReadInt(hDoc, "input\\geom", "mitkonsole") != 0;
        const bool bBalken = ReadInt(hDoc, "input\\geom", "mitbalken") != 0;
        if (!bKonsole || !bBalken) {
            // With one part only, the module is "B1" for the corbel and "B2" for the beam; with
            // neither, the names stay and the file is saved as it is.
            if (bKonsole || bBalken)
                SetNames(hRoot, bKonsole ? "B1" : "B2");
            NORVIK_SaveDoc(hDoc);
            return;
        }
        // The split names come from the ".kvx" ending, matched regardless of case. Any other
        // ending leaves the file unchanged and unsaved.
        if (strPath.GetLength() < 4 || strPath.Right(4).CompareNoCase(".kvx") != 0)
            return;
        const CString strBase = strPath.Left(strPath.GetLength() - 4);
        // For example, "Pos 1.kvx" gives "Pos 1 (konsole).kvx" and "Pos 1 (balken).kvx".
        const CString strKonsole = strBase + " (konsole).kvx";
        const CString strBalken = strBase + " (balken).kvx";
        if (FileExists(strKonsole) || FileExists(strBalken))
            return;
        SetNames(hRoot, "B1");
        // The one document is saved twice under new names, first with "B1", then renamed to "B2".
        // The old file is removed only after both saves succeed.
        if (!NORVIK_SaveDocAs(hDoc, strKonsole))
            return;
        SetNames(hRoot, "B2");
        // Both removed as names: a link under one of them goes, what it leads to stays.
        if (!NORVIK_SaveDocAs(hDoc, strBalken)) {
            // The beam could not be written, so the corbel copy goes and the original stays, as if
            // nothing had happened.
            RemoveFileEntry(strKonsole);
            return;
        }
        RemoveFileEntry(strPath);
    }
};

// Masonry: module by the simplified method.
class CPosConverter::CLojuConverter : public CModuleByValueConverter
{
public:
    CLojuConverter() : CModuleByValueConverter("input\\nago", "vereinfacht", kLojuKinds, NULL) {}
};

// Bored piles and wall details need nothing; the file is not opened.
class CPosConverter::CPelkConverter : public CPosConverter::CBaseConverter
{
};

class CPosConverter::CGaxoSBConverter : public CPosConverter::CBaseConverter
{
public:
    void Convert(const char* pszPath) override { MarkAndSetModule(pszPath, "B2"); }
};

class CPosConverter::CGaxoHOConverter : public CPosConverter::CBaseConverter
{
public:
    void Convert(const char* pszPath) override { MarkAndSetModule(pszPath, "H2"); }
};

class CPosConverter::CMufySBConverter : public CPosConverter::CBaseConverter
{
public:
    void Convert(const char* pszPath) override { MarkAndSetModule(pszPath, "B2"); }
};

class CPosConverter::CMufyHOConverter : public CPosConverter::CBaseConverter
{
public:
    void Convert(const char* pszPath) override { MarkAndSetModule(pszPath, "H3"); }
};

class CPosConverter::CGaxoB1Converter : public CPosConverter::CBaseConverter
{
public:
    void Convert(const char* pszPath) override { MarkUnmarked(pszPath, "B1"); }
};

class CPosConverter::CGaxoH1Converter : public CPosConverter::CBaseConverter
{
public:
    void Convert(const char* pszPath) override { MarkUnmarked(pszPath, "H1"); }
};

class CPosConverter::CGaxoS1Converter : public CPosConverter::CBaseConverter
{
public:
    void Convert(const char* pszPath) override { MarkUnmarked(pszPath, "S1"); }
};

class CPosConverter::CLojuB1Converter : public CPosConverter::CBaseConverter
{
public:
    void Convert(const char* pszPath) override { MarkUnmarked(pszPath, "B1"); }
};

// Reinforced-concrete design: "B2" for the cross sections beyond the rectangle.
class CPosConverter::CRuxoConverter : public CPosConverter::CBaseConverter
{
public:
    void Convert(const char* pszPath) override
    {
        Rewrite(pszPath, [](int hDoc, int hRoot) {
            MarkModular(hDoc);
            // Querschnitt above 1 gives "B2"; 0, 1 and an absent value, which reads as kMissing,
            // give "B1".
            SetNames(hRoot, ReadInt(hDoc, "input\\system", "Querschnitt") > 1 ? "B2" : "B1");
            return true;
        });
    }
};

// Punching shear: "B1" only for type 0.
class CPosConverter::CHazuConverter : public CPosConverter::CBaseConverter
{
public:
    void Convert(const char* pszPath) override
    {
        Rewrite(pszPath, [](int hDoc, int hRoot) {
            MarkModular(hDoc);
            // Any Typ other than 0 gives "B2", an absent one (kMissing) included.
            SetNames(hRoot, ReadInt(hDoc, "input\\system", "Typ") != 0 ? "B2" : "B1");
            return true;
        });
    }
};

class CPosConverter::CZuveConverter : public CPosConverter::CBaseConverter
{
public:
    void Convert(const char* pszPath) override { MarkAndSetModule(pszPath, "B1"); }
};

class CPosConverter::CEbzuConverter : public CPosConverter::CBaseConverter
{
public:
    void Convert(const char* pszPath) override { MarkAndSetModule(pszPath, "HAND"); }
};

// The timber programs: their two-letter modules become "H1" to "H7".
class CPosConverter::CTegyConverter : public CPosConverter::CBaseConverter
{
public:
    void Convert(const char* pszPath) override
    {
        Rewrite(pszPath, [](int hDoc, int hRoot) {
            MarkModular(hDoc);
            const CString strOld = NORVIK_GetString(hRoot, kModuleName);
            for (const ModuleRename& row : kTegyModules) {
                // The comparison is exact, case included. A module name found in no row keeps its
                // name, but the file is still marked and saved.
                if (strOld == row.pszOld) {
                    SetNames(hRoot, row.pszNew);
                    break;
                }
            }
            return true;
        });
    }
};

// Crane-runway girders of versions before 2012.019 were calculated to the German code.
class CPosConverter::CBixuConverter : public CPosConverter::CBaseConverter
{
public:
    void Convert(const char* pszPath) override
    {
        // The version is the string Convert was handed. For example, "2011.5" turns module "S1"
        // into "S1DIN"; text atof cannot read gives 0 and is skipped like any version up to 1.0.
        const double dVersion = atof(m_strVersion);
        if (dVersion <= 1.0 || dVersion >= kBixuLastOldVersion)
            return;
        Rewrite(pszPath, [](int, int hRoot) {
            SetNames(hRoot, CString(NORVIK_GetString(hRoot, kModuleName)) + "DIN");
            return true;
        });
    }
};

// ----- CPosConverter -----

CPosConverter::CPosConverter()
{
    // Each Add gets its own object, even where two keys share a converter class, so the destructor
    // deletes every object exactly once.
    m_converters.InitHashTable(kMapHashSize);
    Add("MUFYST", new CMufyGaxoSTConverter);
    Add("GAXOST", new CMufyGaxoSTConverter);
    Add("JOXU", new CJoxuConverter);
    Add("JOXUKR", new CJoxuKRConverter);
    Add("JOXUMS", new CJoxuMSConverter);
    Add("UVRA", new CUvraConverter);
    Add("CEFO", new CCefoConverter);
    Add("XAMU", new CXamuConverter);
    for (const char* pszKey : { "KEPZ", "KEPZH1", "KEPZH2", "KEPZH3", "KEPZH4", "KEPZH5", "KEPZH6" })
        Add(pszKey, new CKepzConverter);
    for (const char* pszKey : { "KEPZ88", "KEPZ88H1", "KEPZ88H2", "KEPZ88H3", "KEPZ88H4", "KEPZ88H5", "KEPZ88H6" })
        Add(pszKey, new CKepz88Converter);
    Add("DIZU", new CDizuConverter);
    Add("LOJU", new CLojuConverter);
    Add("PELK", new CPelkConverter);
    Add("LOJUDE", new CPelkConverter);
    Add("GAXOSB", new CGaxoSBConverter);
    Add("GAXOHO", new CGaxoHOConverter);
    Add("MUFYSB", new CMufySBConverter);
    Add("MUFYHO", new CMufyHOConverter);
    Add("GAXOB1", new CGaxoB1Converter);
    Add("GAXOH1", new CGaxoH1Converter);
    Add("GAXOS1", new CGaxoS1Converter);
    Add("LOJUB1", new CLojuB1Converter);
    Add("RUXO", new CRuxoConverter);
    Add("HAZU", new CHazuConverter);
    Add("ZUVE", new CZuveConverter);
    Add("EBZU", new CEbzuConverter);
    for (const char* pszKey : { "TEGYAH", "TEGYBL", "TEGYDK", "TEGYLA", "TEGYSB", "TEGYVE", "TEGYZA" })
        Add(pszKey, new CTegyConverter);
    Add("BIXUS1", new CBixuConverter);
    Add("BIXUS2", new CBixuConverter);
}

CPosConverter::~CPosConverter()
{
    POSITION pos = m_converters.GetStartPosition();
    while (pos != NULL) {
        CString strKey;
        void* pConverter = NULL;
        m_converters.GetNextAssoc(pos, strKey, pConverter);
        // The map stores untyped pointers; the cast to the base restores the type so the virtual
        // destructor reaches each converter class.
        delete static_cast<CBaseConverter*>(pConverter);
    }
    m_converters.RemoveAll();
}

void CPosConverter::Add(const char* pszKey, CBaseConverter* pConverter)
{
    m_converters.SetAt(pszKey, pConverter);
}

BOOL CPosConverter::Convert(const char* pszPath, const char* pszProgName, const char* pszModuleName,
                            const char* pszVersion)
{
    void* pConverter = NULL;
    // The key is the two names joined as given, with no separator and case compared. For example,
    // "KEPZ" and "H3" find "KEPZH3", a CKepzConverter.
    if (!m_converters.Lookup(CString(pszProgName) + pszModuleName, pConverter))
        return FALSE;
    CBaseConverter* pBase = static_cast<CBaseConverter*>(pConverter);
    // The converters are shared between calls, so the version is set anew before each conversion;
    // only CBixuConverter reads it.
    pBase->m_strVersion = pszVersion;
    pBase->Convert(pszPath);
    // TRUE says a converter was found, not that the file was changed or saved.
    return TRUE;
}

void CPosConverter::MarkDocumentModular(int hDoc)
{
    // Only marks the document in memory; the caller decides whether to save it.
    if (NORVIK_GetRootElement(hDoc) != 0)
        NORVIK_SetIntByPath(hDoc, kInfo, kModularisieren, 1);
}

BOOL CPosConverter::SetNormToEc(const char* pszPath)
{
    const int hDoc = NORVIK_OpenDoc(pszPath);
    if (NORVIK_GetRootElement(hDoc) == 0) {
        NORVIK_CloseDoc(hDoc);
        return FALSE;
    }
    BOOL bOk = TRUE;
    const int nNorm = NORVIK_GetIntByPath(hDoc, kInfo, kNorm, kMissing);
    // A file already on either European code stays untouched and answers TRUE. Any other code, an
    // absent one included, is set to kNormEc and the file saved.
    if (nNorm != kNormEc && nNorm != kNormEcNa) {
        NORVIK_SetIntByPath(hDoc, kInfo, kNorm, kNormEc);
        bOk = NORVIK_SaveDoc(hDoc) != 0 ? TRUE : FALSE;
    }
    NORVIK_CloseDoc(hDoc);
    return bOk;
}

void CPosConverter::BuildGlobal()
{
    if (g_bConverterBuilt)
        return;
    // Placement construction into the static storage; a second call does nothing while the object
    // lives.
    new (g_converterStorage) CPosConverter();
    g_bConverterBuilt = true;
}

void CPosConverter::DestroyGlobal()
{
    if (!g_bConverterBuilt)
        return;
    // The flag is cleared before the destructor runs, so IsGlobalBuilt already answers false
    // during the teardown and a repeated call returns at once.
    g_bConverterBuilt = false;
    reinterpret_cast<CPosConverter*>(g_converterStorage)->~CPosConverter();
}

bool CPosConverter::IsGlobalBuilt()
{
    return g_bConverterBuilt;
}
