#pragma once

#include <afx.h>
#include <afxcoll.h>

// Brings position files of older versions of the suite's programs to the module codes of the
// modular program set: looked up by the file's program and module name, a converter rewrites
// the file in place (new module name, sometimes a new program name and design code, the mark
// "bModularisieren"). Every save replaces the file as a whole, so a failed one leaves the old
// file; nothing is reported. One global object lives while the module is loaded.
class CPosConverter
{
public:
    // Converts one kind of position file; the base changes nothing.
    class CBaseConverter
    {
    public:
        CBaseConverter();
        virtual ~CBaseConverter();
        virtual void Convert(const char* pszPath);

        CString m_strVersion;       // version text of the file being converted

    protected:
        // Opens the file and hands its document and root to fnChange; saves it in place when
        // fnChange answers true. Nothing for a file that cannot be opened.
        template <typename TChange>
        static void Rewrite(const char* pszPath, TChange fnChange);
        // Sets the module name and, unless NULL, the program name.
        static void SetNames(int hRoot, const char* pszModule, const char* pszProgram = NULL);
        // "bModularisieren" = 1 in "info".
        static void MarkModular(int hDoc);
        // Whether "info" "bModularisieren" reads 0 (a missing value does not).
        static bool IsUnmarked(int hDoc);
        // An int below the root by path ("input\geom"); -999999 when missing.
        static int ReadInt(int hDoc, const char* pszPath, const char* pszName);
        // Marks the file and sets its module name.
        static void MarkAndSetModule(const char* pszPath, const char* pszModule);
        // Marks the file and sets its module name only when it is not marked yet.
        static void MarkUnmarked(const char* pszPath, const char* pszModule);
    };

    class CMufyGaxoSTConverter;
    class CJoxuConverter;
    class CJoxuKRConverter;
    class CJoxuMSConverter;
    class CUvraConverter;
    class CCefoConverter;
    class CXamuConverter;
    class CKepzConverter;
    class CKepz88Converter;
    class CDizuConverter;
    class CLojuConverter;
    class CPelkConverter;
    class CGaxoSBConverter;
    class CGaxoHOConverter;
    class CMufySBConverter;
    class CMufyHOConverter;
    class CGaxoB1Converter;
    class CGaxoH1Converter;
    class CGaxoS1Converter;
    class CLojuB1Converter;
    class CRuxoConverter;
    class CHazuConverter;
    class CZuveConverter;
    class CEbzuConverter;
    class CTegyConverter;
    class CBixuConverter;

    CPosConverter();
    virtual ~CPosConverter();

    CPosConverter(const CPosConverter&) = delete;
    CPosConverter& operator=(const CPosConverter&) = delete;

    // Lets the converter of program + module name convert the file; TRUE when there is one
    // (also when it changed nothing).
    BOOL Convert(const char* pszPath, const char* pszProgName, const char* pszModuleName, const char* pszVersion);

    // "bModularisieren" = 1 in the "info" element of an open position document (added when
    // missing); nothing without a document.
    static void MarkDocumentModular(int hDoc);
    // Sets "info" "norm" of a position file to 9 unless it is 9 or 10 already, and saves the
    // file as a whole (a failed save leaves the old file). TRUE when the file holds norm 9 or
    // 10 afterwards; FALSE when it cannot be read or saved.
    static BOOL SetNormToEc(const char* pszPath);

    // The module's start-up sequence builds g_PosConverter and destroys it at unload.
    static void BuildGlobal();
    static void DestroyGlobal();
    static bool IsGlobalBuilt();

private:
    void Add(const char* pszKey, CBaseConverter* pConverter);

    CMapStringToPtr m_converters;   // key -> CBaseConverter*, owned
};

// The module's one converter; valid between CPosConverter::BuildGlobal and DestroyGlobal.
extern CPosConverter& g_PosConverter;
