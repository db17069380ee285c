#include "CTRXParser.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <set>
#include <unordered_set>

#include "CFormulaEngine.h"
#include "NormalizeFormula.h"

namespace {

// Texts of the warnings and the variable lists (not translated).
const char* const kRedefinedFormat = "%s wird überschrieben mit %.2lf";
const char* const kEntryFormat = "%s\t(%s=%lg %s)";
const char* const kSortKeyFormat = "%s|%s|%s|%16.16le";

const int kHashSize = 137;

// The constants the engine knows, which every variable of their name hides.
const struct
{
    const char* pszName;
    double dValue;
} kConstants[] = { { "pi", 3.141592653589793 }, { "e", 2.718281828459045 } };

void AddConstants(std::map<std::string, double>& symbols)
{
    for (const auto& constant : kConstants)
        symbols[constant.pszName] = constant.dValue;
}

// The constant of that name; false for a name of none.
bool FindConstant(const std::string& name, double& dValue)
{
    for (const auto& constant : kConstants) {
        if (name == constant.pszName) {
            dValue = constant.dValue;
            return true;
        }
    }
    return false;
}
const double kRedefinitionTolerance = 1e-8;

// Stamps are never reused, so a cache never mistakes a new parser for a destroyed one that
// lived at the same address.
unsigned long long g_nLastStamp = 0;
// Moves whenever a parser that another parser's engine table was built from changes, is
// linked elsewhere or goes: every such table is then built again when next used.
unsigned long long g_nSymbolEpoch = 1;

CString ShortName(const CString& strPath)
{
    const int backslash = strPath.ReverseFind('\\');
    return backslash < 0 ? strPath : strPath.Mid(backslash + 1);
}

bool Contains(const CStringArray& texts, const CString& text)
{
    for (int i = 0; i < texts.GetSize(); ++i) {
        if (texts.GetAt(i) == text)
            return true;
    }
    return false;
}

CString FormatEntry(const CString& strLabel, const CString& strName, double dValue, const CString& strUnit)
{
    CString text;
    text.Format(kEntryFormat, (LPCSTR)strLabel, (LPCSTR)strName, dValue, (LPCSTR)strUnit);
    return text;
}

}  // namespace

CTRXParser g_DefaultParser;

const std::string& CTRXParser::CVariable::SortKey() const
{
    if (!m_bSortKey) {
        CString key;
        key.Format(kSortKeyFormat, (LPCSTR)m_strPath, (LPCSTR)m_strDescription, (LPCSTR)m_strUnit, m_dValue);
        m_sortKey = (LPCSTR)key;
        m_bSortKey = true;
    }
    return m_sortKey;
}

CTRXParser::CParserWarning& CTRXParser::CParserWarning::operator=(const CParserWarning& other)
{
    m_nCode = other.m_nCode;
    m_strText = other.m_strText;
    return *this;
}

CTRXParser::CTRXParser()
    : m_nStamp(++g_nLastStamp)
{
    // The buckets are allocated with the first variable, so the global parser costs nothing
    // while the module is loaded.
    m_variables.InitHashTable(kHashSize, FALSE);
}

CTRXParser::CTRXParser(const CTRXParser& other)
    : CTRXParser()
{
    *this = other;
}

CTRXParser::~CTRXParser()
{
    ChangedForDependents();
    DeleteVariables();
}

CTRXParser::CLink& CTRXParser::CLink::operator=(CTRXParser* pParser)
{
    if (pParser != m_pParser) {
        m_pParser = pParser;
        m_pOwner->ChangedForDependents();
    }
    return *this;
}

void CTRXParser::ChangedForDependents()
{
    if (m_symbols.bDependedOn) {
        ++g_nSymbolEpoch;
        m_symbols.bDependedOn = false;
    }
}

void CTRXParser::DeleteVariables()
{
    POSITION pos = m_variables.GetStartPosition();
    while (pos != NULL) {
        CString key;
        void* pRecord = NULL;
        m_variables.GetNextAssoc(pos, key, pRecord);
        delete static_cast<CVariable*>(pRecord);
    }
    m_variables.RemoveAll();
}

void CTRXParser::Touch()
{
    m_nStamp = ++g_nLastStamp;
    ChangedForDependents();
}

void CTRXParser::Clear()
{
    DeleteVariables();
    m_variables.InitHashTable(kHashSize, FALSE);
    Touch();
}

CTRXParser& CTRXParser::operator=(const CTRXParser& other)
{
    if (this == &other)
        return *this;
    m_pLinkedParser = other.m_pLinkedParser;
    POSITION pos = other.m_variables.GetStartPosition();
    while (pos != NULL) {
        CString key;
        void* pOther = NULL;
        other.m_variables.GetNextAssoc(pos, key, pOther);
        const CVariable* pSource = static_cast<const CVariable*>(pOther);
        CVariable* pCopy = new CVariable(*pSource);
        void* pOld = NULL;
        if (m_variables.Lookup(pSource->m_strName, pOld))
            delete static_cast<CVariable*>(pOld);
        m_variables.SetAt(pSource->m_strName, pCopy);
    }
    Touch();
    return *this;
}

void CTRXParser::SetVariable(const CString& strPath, const CString& strDescription, const CString& strUnit,
                             double dValue)
{
    // A table that is current stays so with this one name put right: a text that defines its
    // variables one by one, each evaluated against those before, would otherwise build the
    // whole table again for every formula.
    const bool bKeepTable = m_symbols.bHasTable && IsSymbolCacheCurrent();
    const CString strName = ShortName(strPath);
    CVariable* pVariable = NULL;
    void* pRecord = NULL;
    if (m_variables.Lookup(strName, pRecord)) {
        pVariable = static_cast<CVariable*>(pRecord);
        if (std::fabs(pVariable->m_dValue - dValue) > kRedefinitionTolerance) {
            CString text;
            text.Format(kRedefinedFormat, (LPCSTR)strName, dValue);
            m_warnings.Add(CParserWarning(text, WARNING_REDEFINED));
        }
    } else {
        pVariable = new CVariable;
        m_variables.SetAt(strName, pVariable);
    }
    pVariable->m_strName = strName;
    pVariable->m_strPath = strPath;
    pVariable->m_strDescription = strDescription;
    pVariable->m_strUnit = strUnit;
    pVariable->m_dValue = dValue;
    pVariable->ForgetSortKey();
    Touch();
    if (bKeepTable)
        UpdateSymbol(strName);
}

void CTRXParser::UpdateSymbol(const CString& strName)
{
    // Links in a circle take the sorted list: the table is built anew.
    for (const CTRXParser *pSlow = this, *pFast = this; pFast != nullptr && pFast->m_pLinkedParser != nullptr;) {
        pSlow = pSlow->m_pLinkedParser;
        pFast = pFast->m_pLinkedParser->m_pLinkedParser;
        if (pSlow == pFast) {
            m_symbols.bBuilt = false;
            return;
        }
    }
    // As the whole table merges the parsers, the furthest up the links first: the variable of
    // the latest sort key, of equal keys the one further up; a constant where there is none.
    const CVariable* pWinner = nullptr;
    double dValue = 0.0;
    for (const CTRXParser* pParser = this; pParser != nullptr; pParser = pParser->m_pLinkedParser) {
        void* pRecord = NULL;
        if (!pParser->m_variables.Lookup(strName, pRecord))
            continue;
        const CVariable* pVariable = static_cast<const CVariable*>(pRecord);
        if (pWinner != nullptr && pVariable->SortKey() < pWinner->SortKey())
            continue;
        pWinner = pVariable;
        dValue = pVariable->m_dValue;
    }
    const std::string name((LPCSTR)strName);
    if (pWinner != nullptr || FindConstant(name, dValue))
        m_symbols.symbols[name] = dValue;
    else
        m_symbols.symbols.erase(name);
    if (pWinner != nullptr)
        m_symbols.keys[name] = pWinner;
    else
        m_symbols.keys.erase(name);
    m_symbols.nEpoch = g_nSymbolEpoch;
    m_symbols.nOwnStamp = m_nStamp;
}

bool CTRXParser::IsCacheValid() const
{
    if (m_cache.chain.empty())
        return false;
    const CTRXParser* pParser = this;
    for (const auto& link : m_cache.chain) {
        if (pParser != link.first || pParser->m_nStamp != link.second)
            return false;
        pParser = pParser->m_pLinkedParser;
    }
    return pParser == m_cache.pEnd;
}

const std::vector<CTRXParser::SortedVariable>& CTRXParser::GetSortedVariables()
{
    if (IsCacheValid())
        return m_cache.sorted;

    m_cache.chain.clear();
    m_cache.sorted.clear();
    m_cache.symbols.clear();
    m_cache.bSymbolsBuilt = false;

    // Chains are as long as a variable sheet has rows (each row's parser links to the one
    // before). One that links back to itself is followed once round.
    std::set<const CTRXParser*> seen;
    const CTRXParser* pParser = this;
    for (; pParser != nullptr && seen.insert(pParser).second; pParser = pParser->m_pLinkedParser)
        m_cache.chain.emplace_back(pParser, pParser->m_nStamp);
    m_cache.pEnd = pParser;

    std::vector<SortedVariable> all;
    for (const auto& link : m_cache.chain) {
        POSITION pos = link.first->m_variables.GetStartPosition();
        while (pos != NULL) {
            CString key;
            void* pRecord = NULL;
            link.first->m_variables.GetNextAssoc(pos, key, pRecord);
            const CVariable* pVariable = static_cast<const CVariable*>(pRecord);
            all.push_back({ pVariable->m_strPath, pVariable->m_strDescription, pVariable->m_strUnit,
                            pVariable->m_dValue, std::string((LPCSTR)ShortName(pVariable->m_strPath)) });
        }
    }

    // Ordered by the text "path|description|unit|value" compared byte by byte. The records are
    // sorted by that text, never rebuilt from it, so a "|" inside a field cannot shift the fields.
    std::vector<std::string> keys;
    keys.reserve(all.size());
    for (const SortedVariable& entry : all) {
        CString key;
        key.Format(kSortKeyFormat, (LPCSTR)entry.strPath, (LPCSTR)entry.strDescription, (LPCSTR)entry.strUnit,
                   entry.dValue);
        keys.emplace_back((LPCSTR)key);
    }
    std::vector<size_t> order(all.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
    m_cache.sorted.reserve(all.size());
    for (size_t index : order)
        m_cache.sorted.push_back(all[index]);
    return m_cache.sorted;
}

bool CTRXParser::IsSymbolCacheCurrent() const
{
    return m_symbols.bBuilt && m_symbols.nEpoch == g_nSymbolEpoch && m_symbols.nOwnStamp == m_nStamp
           && m_symbols.pLink == m_pLinkedParser;
}

void CTRXParser::MergeOwnVariables(std::map<std::string, double>& symbols,
                                   std::map<std::string, const CVariable*>& keys) const
{
    POSITION pos = m_variables.GetStartPosition();
    while (pos != NULL) {
        CString key;
        void* pRecord = NULL;
        m_variables.GetNextAssoc(pos, key, pRecord);
        const CVariable* pVariable = static_cast<const CVariable*>(pRecord);
        const std::string name((LPCSTR)pVariable->m_strName);
        // A constant has no key: every variable hides it. Of equal keys the one further up the
        // links stays, as in the sorted list.
        const auto it = keys.find(name);
        if (it != keys.end() && !(it->second->SortKey() < pVariable->SortKey()))
            continue;
        keys[name] = pVariable;
        symbols[name] = pVariable->m_dValue;
    }
}

const std::map<std::string, double>& CTRXParser::GetSymbols()
{
    if (IsSymbolCacheCurrent() && m_symbols.bHasTable)
        return m_symbols.symbols;

    // The parsers from this one up the links whose tables must be built, up to the first whose
    // table is current and at hand.
    std::vector<CTRXParser*> pending;
    std::unordered_set<const CTRXParser*> seen;
    CTRXParser* pBase = this;
    while (pBase != nullptr && (pBase == this || !(pBase->IsSymbolCacheCurrent() && pBase->m_symbols.bHasTable))) {
        if (!seen.insert(pBase).second) {
            m_symbols.bBuilt = false;
            return GetSymbolsFromList();
        }
        pending.push_back(pBase);
        pBase = pBase->m_pLinkedParser;
    }

    std::map<std::string, double> symbols;
    std::map<std::string, const CVariable*> keys;
    if (pBase != nullptr) {
        symbols.swap(pBase->m_symbols.symbols);
        keys.swap(pBase->m_symbols.keys);
        pBase->m_symbols.bHasTable = false;
        pBase->m_symbols.bDependedOn = true;
    } else {
        AddConstants(symbols);
    }
    for (size_t k = pending.size(); k-- > 0;) {
        CTRXParser* pParser = pending[k];
        pParser->MergeOwnVariables(symbols, keys);
        SymbolCache& cache = pParser->m_symbols;
        cache.bBuilt = true;
        cache.nEpoch = g_nSymbolEpoch;
        cache.nOwnStamp = pParser->m_nStamp;
        cache.pLink = pParser->m_pLinkedParser;
        if (k > 0) {
            // Handed on to the parser linked to this one.
            cache.bHasTable = false;
            cache.bDependedOn = true;
            cache.symbols.clear();
            cache.keys.clear();
        }
    }
    m_symbols.symbols.swap(symbols);
    m_symbols.keys.swap(keys);
    m_symbols.bHasTable = true;
    return m_symbols.symbols;
}

const std::map<std::string, double>& CTRXParser::GetSymbolsFromList()
{
    const std::vector<SortedVariable>& sorted = GetSortedVariables();
    if (!m_cache.bSymbolsBuilt) {
        // As the engine starts: the constants first, then every variable in sorted order, so
        // the last of several with one short name wins and a variable hides a constant.
        m_cache.symbols.clear();
        AddConstants(m_cache.symbols);
        for (const SortedVariable& entry : sorted)
            m_cache.symbols[entry.shortName] = entry.dValue;
        m_cache.bSymbolsBuilt = true;
    }
    return m_cache.symbols;
}

int CTRXParser::GetVariables(CStringArray& paths, CStringArray& descriptions, CStringArray& units,
                             CArray<double, double>& values)
{
    const std::vector<SortedVariable>& sorted = GetSortedVariables();
    for (const SortedVariable& entry : sorted) {
        paths.Add(entry.strPath);
        descriptions.Add(entry.strDescription);
        units.Add(entry.strUnit);
        values.Add(entry.dValue);
    }
    return static_cast<int>(sorted.size());
}

int CTRXParser::AppendVariables(CStringArray& paths, CStringArray& descriptions, CStringArray& units,
                                CArray<double, double>& values)
{
    int count = 0;
    if (m_pLinkedParser != nullptr && m_pLinkedParser != this)
        count = m_pLinkedParser->GetVariables(paths, descriptions, units, values);
    POSITION pos = m_variables.GetStartPosition();
    while (pos != NULL) {
        CString key;
        void* pRecord = NULL;
        m_variables.GetNextAssoc(pos, key, pRecord);
        const CVariable* pVariable = static_cast<const CVariable*>(pRecord);
        paths.Add(pVariable->m_strPath);
        descriptions.Add(pVariable->m_strDescription);
        units.Add(pVariable->m_strUnit);
        values.Add(pVariable->m_dValue);
        ++count;
    }
    return count;
}

BOOL CTRXParser::Evaluate(const CString& strFormula, double* pResult)
{
    try {
        const std::map<std::string, double>& symbols = GetSymbols();
        CFormulaEngine engine(NormalizeFormulaText(strFormula), &symbols);
        m_warnings.RemoveAll();
        try {
            const double value = engine.ParseAll();
            for (size_t i = 0; i < engine.m_messages.size(); ++i)
                m_warnings.Add(CParserWarning(engine.m_messages[i].c_str(), engine.m_codes[i]));
            if (pResult != nullptr)
                *pResult = value;
            return TRUE;
        } catch (const std::exception& error) {
            for (size_t i = 0; i < engine.m_messages.size(); ++i)
                m_warnings.Add(CParserWarning(engine.m_messages[i].c_str(), engine.m_codes[i]));
            if (engine.m_messages.empty())
                m_warnings.Add(CParserWarning(error.what(), WARNING_FAILED));
            return FALSE;
        }
    } catch (const std::exception& error) {
        // Out of memory while preparing or reporting: the caller keeps its value.
        m_warnings.RemoveAll();
        m_warnings.Add(CParserWarning(error.what(), WARNING_FAILED));
        return FALSE;
    }
}

BOOL CTRXParser::HasValueWarnings() const
{
    for (INT_PTR i = 0; i < m_warnings.GetSize(); ++i) {
        if (m_warnings[i].m_nCode != CFormulaEngine::WARN_ANGLE_UNIT)
            return TRUE;
    }
    return FALSE;
}

BOOL CTRXParser::TookAngleInRadians() const
{
    for (INT_PTR i = 0; i < m_warnings.GetSize(); ++i) {
        if (m_warnings[i].m_nCode == CFormulaEngine::WARN_ANGLE_UNIT)
            return TRUE;
    }
    return FALSE;
}

void CTRXParser::GetVariableMenu(CStringArray& texts, CStringArray& shortNames)
{
    for (const SortedVariable& entry : GetSortedVariables()) {
        const CString strName = entry.shortName.c_str();
        if (Contains(shortNames, strName))
            continue;
        const int backslash = entry.strPath.ReverseFind('\\');
        const CString strLabel = backslash < 0 ? entry.strDescription
                                               : entry.strPath.Left(backslash) + "\\" + entry.strDescription;
        texts.Add(FormatEntry(strLabel, strName, entry.dValue, entry.strUnit));
        shortNames.Add(strName);
    }
}

void CTRXParser::GetVariableGroups(CStringArray& texts, CStringArray& keys)
{
    for (const SortedVariable& entry : GetSortedVariables()) {
        const int backslash = entry.strPath.ReverseFind('\\');
        CString strKey, strText;
        if (backslash < 0) {
            strKey = entry.strPath;
            strText = FormatEntry(entry.strDescription, entry.shortName.c_str(), entry.dValue, entry.strUnit);
        } else {
            strKey = entry.strPath.Left(backslash + 1);
            strText = entry.strPath.Left(backslash);
        }
        if (!Contains(keys, strKey)) {
            texts.Add(strText);
            keys.Add(strKey);
        }
    }
}

void CTRXParser::GetGroupVariables(const CString& strGroupKey, CStringArray& texts, CStringArray& shortNames)
{
    for (const SortedVariable& entry : GetSortedVariables()) {
        const int backslash = entry.strPath.ReverseFind('\\');
        if (backslash < 0 || entry.strPath.Left(backslash + 1) != strGroupKey)
            continue;
        const CString strName = entry.shortName.c_str();
        if (Contains(shortNames, strName))
            continue;
        texts.Add(FormatEntry(entry.strDescription, strName, entry.dValue, entry.strUnit));
        shortNames.Add(strName);
    }
}
