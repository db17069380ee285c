#pragma once

#include <afx.h>
#include <afxtempl.h>

#include <map>
#include <string>
#include <vector>

// Formula context of a position: named variables (with group path, description, unit) and the
// one entry that evaluates a formula text against them, collecting the problems as warnings.
class CTRXParser
{
public:
    // One variable; the short name (text after the last backslash of the path) is its key.
    class CVariable
    {
    public:
        CString m_strName;          // short name
        CString m_strPath;          // full name as given, groups joined by backslashes
        CString m_strDescription;
        CString m_strUnit;
        double m_dValue = 0.0;

        // "path|description|unit|value", as the sorted list orders; made when first asked for.
        const std::string& SortKey() const;
        // The fields above changed: the key is made anew when next asked for.
        void ForgetSortKey() { m_bSortKey = false; }

    private:
        mutable std::string m_sortKey;
        mutable bool m_bSortKey = false;
    };

    // One message of the last evaluation or of a variable redefined since.
    class CParserWarning
    {
    public:
        CParserWarning() = default;
        CParserWarning(const CString& text, int code) : m_nCode(code), m_strText(text) {}
        CParserWarning(const CParserWarning& other) = default;
        CParserWarning& operator=(const CParserWarning& other);
        ~CParserWarning() = default;

        int m_nCode = 0;    // single bit: 1 variable redefined, else the engine's message code
        CString m_strText;
    };

    // Warning code of a variable redefined with another value; a failed evaluation that left no
    // message of its own gets the code of a bad number.
    enum { WARNING_REDEFINED = 1, WARNING_FAILED = 4 };

    CTRXParser();
    CTRXParser(const CTRXParser& other);
    virtual ~CTRXParser();

    CTRXParser& operator=(const CTRXParser& other);

    // Deletes every variable; the warnings and the linked parser stay.
    void Clear();

    // Defines or redefines the variable named by the text after the last backslash of strPath.
    // A redefinition with a value that differs by more than 1e-8 adds a warning (code 1).
    void SetVariable(const CString& strPath, const CString& strDescription, const CString& strUnit,
                     double dValue);

    // Evaluates a formula against the variables of this parser and its linked parsers.
    // TRUE and *pResult set on success; FALSE with *pResult untouched on failure. The warnings
    // are replaced by this evaluation's messages in both cases. Never throws.
    BOOL Evaluate(const CString& strFormula, double* pResult);

    // Whether a warning of the last evaluation leaves its value none (a name nothing defines, a
    // failure): every warning but that of the angle unit's setting, under which the value stands.
    BOOL HasValueWarnings() const;
    // Whether the last evaluation took an angle in radians because the setting "angleUnit" names
    // no unit (a warning of the engine's code WARN_ANGLE_UNIT).
    BOOL TookAngleInRadians() const;

    // Appends all variables (of the linked parsers too), ordered by full name, description, unit
    // and value; returns their number.
    int GetVariables(CStringArray& paths, CStringArray& descriptions, CStringArray& units,
                     CArray<double, double>& values);
    // Appends the linked parser's sorted list, then this parser's own variables unsorted.
    int AppendVariables(CStringArray& paths, CStringArray& descriptions, CStringArray& units,
                        CArray<double, double>& values);

    // Menu entries "label\t(name=value unit)" and short names, one per distinct short name.
    void GetVariableMenu(CStringArray& texts, CStringArray& shortNames);
    // Two-level form of the menu: the groups (or ungrouped variables) ...
    void GetVariableGroups(CStringArray& texts, CStringArray& keys);
    // ... and the variables of one group key (ending in a backslash).
    void GetGroupVariables(const CString& strGroupKey, CStringArray& texts, CStringArray& shortNames);

    // A link to another parser that reads and is assigned like a pointer; assigning another
    // parser counts as a change of the owner for the parsers that see its variables.
    class CLink
    {
    public:
        explicit CLink(CTRXParser* pOwner) : m_pOwner(pOwner) {}
        CLink(const CLink&) = delete;
        CLink& operator=(const CLink& other) { return *this = other.m_pParser; }
        CLink& operator=(CTRXParser* pParser);
        operator CTRXParser*() const { return m_pParser; }
        CTRXParser* operator->() const { return m_pParser; }

    private:
        CTRXParser* const m_pOwner;
        CTRXParser* m_pParser = nullptr;
    };

    // Parser whose variables every evaluation sees too (not owned); may be null.
    CLink m_pLinkedParser{ this };
    // Messages of the last evaluation, plus redefinitions since.
    CArray<CParserWarning, const CParserWarning&> m_warnings;

private:
    // One entry of the sorted variable list.
    struct SortedVariable
    {
        CString strPath;
        CString strDescription;
        CString strUnit;
        double dValue;
        std::string shortName;
    };

    // The sorted list (and, for links in a circle, the values the engine sees), kept until a
    // variable of this parser or of a parser linked to it changes, or another parser is linked.
    struct ListCache
    {
        std::vector<std::pair<const CTRXParser*, unsigned long long>> chain;   // parser, its stamp
        const CTRXParser* pEnd = nullptr;   // link after the last: null, or where a circle closes
        std::vector<SortedVariable> sorted;
        bool bSymbolsBuilt = false;
        std::map<std::string, double> symbols;
    };

    // The values the engine sees: the linked parser's, then this parser's own variables. A
    // parser built from the one it links to takes that one's table over (a variable sheet
    // evaluates its rows in order, each against the parser of the row before), so a chain of
    // n parsers costs n small steps instead of n full tables. Kept until this parser changes
    // or anything that some parser's table was built from changes (g_nSymbolEpoch).
    struct SymbolCache
    {
        bool bBuilt = false;             // the content is known and current as of nEpoch
        bool bHasTable = false;          // symbols and keys lie here, not handed on
        bool bDependedOn = false;        // another parser's table was built from this one
        unsigned long long nEpoch = 0;
        unsigned long long nOwnStamp = 0;
        const CTRXParser* pLink = nullptr;
        std::map<std::string, double> symbols;
        std::map<std::string, const CVariable*> keys;   // short name -> the winner (its sort key)
    };

    void DeleteVariables();
    void Touch();
    // Tells the parsers built from this one that it changed.
    void ChangedForDependents();
    bool IsCacheValid() const;
    bool IsSymbolCacheCurrent() const;
    // Puts the one short name of a current table right after its variable here was set.
    void UpdateSymbol(const CString& strName);
    // Adds this parser's own variables; of two with one short name the later sort key wins.
    void MergeOwnVariables(std::map<std::string, double>& symbols,
                           std::map<std::string, const CVariable*>& keys) const;
    const std::vector<SortedVariable>& GetSortedVariables();
    const std::map<std::string, double>& GetSymbols();
    // The engine's table from the sorted list, for links that run in a circle.
    const std::map<std::string, double>& GetSymbolsFromList();

    CMapStringToPtr m_variables;        // short name -> owned CVariable*
    unsigned long long m_nStamp = 0;    // changes with every change of the variables
    ListCache m_cache;
    SymbolCache m_symbols;
};

// Parser of every CDouble that was given no other; holds no variables. Its construction does
// no more than set up empty containers.
extern CTRXParser g_DefaultParser;
