#include "CCombinationRule.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {

const char* const kRule1 = "Lastkombination \"";
const char* const kRule2 = "\": die Regel \"";
const char* const kUnreadable = "\" ist nicht lesbar (erwartet sind Faktoren mit Dezimalpunkt mal Lastfall, "
                                "etwa \"1.35*(1) + 1.50*(2)\").";
const char* const kMissingCase1 = "\" nennt Lastfall ";
const char* const kMissingCase2 = ", den die Position nicht hat.";
const char* const kKind1 = "\" mit der Regel \"";
const char* const kKind2 = "\": der Nachweis ist unbekannt (erwartet ist \"GZT ...\" für die Tragfähigkeit oder "
                           "\"GZG ...\" für die Gebrauchstauglichkeit).";

const char* const kSituation1 = "\": die Bemessungssituation ist unbekannt (erwartet ist nach \"GZT\" eines von: ";
const char* const kServiceSituation1 = "\": die Kombination ist unbekannt (erwartet ist nach \"GZG\" eines von: ";
const char* const kSituation2 = "; davor auch ";
const char* const kSituation3 = "; danach auch ";
const char* const kSituation4 = ").";
const char* const kUltimate = "GZT";
const char* const kServiceability = "GZG";

// The words a proof of the ultimate limit state holds after "GZT", as the program's codes name
// them (the generator, and the situations LF 1 to 3 of the older codes), and the situation each
// stands for; GEO and STR name the kind of the limit state only. An adjective is read with the
// endings German gives it, on each part of a pair ("ständige/vorübergehende"). One list for the
// calculation and for the proof typed into the combinations table.
struct SituationWord
{
    const char* pszWord;
    CCombinationRule::ESituation eSituation;
    bool bAdjective;
};
const SituationWord kUltimateWords[] = {
    { "ständig/vorübergehend", CCombinationRule::situationPersistent, true },
    { "BS-P", CCombinationRule::situationPersistent, false },
    { "BS-T", CCombinationRule::situationPersistent, false },
    { "LF1", CCombinationRule::situationPersistent, false },
    { "LF2", CCombinationRule::situationPersistent, false },
    { "außergewöhnlich", CCombinationRule::situationAccidental, true },
    { "BS-A", CCombinationRule::situationAccidental, false },
    { "LF3", CCombinationRule::situationAccidental, false },
    { "Erdbeben", CCombinationRule::situationSeismic, false },
    { "Brand", CCombinationRule::situationFire, false },
    { "Lagesicherheit", CCombinationRule::situationNotOfThePile, false },
    { "Auftrieb", CCombinationRule::situationNotOfThePile, false },
    { "GEO", CCombinationRule::situationUnknown, false },
    { "STR", CCombinationRule::situationUnknown, false },
};
// The combinations of the serviceability limit state the codes name after "GZG": the generator's
// characteristic, frequent and quasi-permanent ones, and "selten", the older codes' name of the
// characteristic one.
const SituationWord kServiceabilityWords[] = {
    { "charakteristisch", CCombinationRule::situationServiceability, true },
    { "selten", CCombinationRule::situationServiceability, true },
    { "häufig", CCombinationRule::situationServiceability, true },
    { "quasi-ständig", CCombinationRule::situationServiceability, true },
};
typedef std::vector<std::pair<std::string, CCombinationRule::ESituation>> Forms;
// The endings of an adjective ("außergewöhnliche", "außergewöhnlicher", ...), the bare word first.
const char* const kAdjectiveEndings[] = { "", "e", "er", "es", "en", "em" };
// What the codes call a situation, one of which may follow its words as the last word
// ("GZT außergewöhnliche Situation"): the design situation, the older codes' Lastfall (LF 1 to
// 3) and the combination of a situation's actions.
const char* const kSituationNouns[] = { "Situation", "Bemessungssituation", "Kombination", "Lastfall" };

// The text compared: lower case, the umlauts and "ß" (Windows-1252) spelt out.
std::string Folded(const std::string& str)
{
    std::string strFolded;
    for (const char ch : str) {
        switch (static_cast<unsigned char>(ch)) {
        case 0xC4: case 0xE4: strFolded += "ae"; break;
        case 0xD6: case 0xF6: strFolded += "oe"; break;
        case 0xDC: case 0xFC: strFolded += "ue"; break;
        case 0xDF: strFolded += "ss"; break;
        default: strFolded += static_cast<char>(tolower(static_cast<unsigned char>(ch))); break;
        }
    }
    return strFolded;
}

// Whether the text begins with the word (folded), alone or before a blank.
bool BeginsWithWord(const std::string& strFolded, const char* pszWord)
{
    const std::string strWord = Folded(pszWord);
    return strFolded.compare(0, strWord.size(), strWord) == 0 &&
           (strFolded.size() == strWord.size() || strFolded[strWord.size()] == ' ' || strFolded[strWord.size()] == '\t');
}

// Every form of the list's words, folded, and the situation it stands for.
template <size_t N>
Forms BuildForms(const SituationWord (&words)[N])
{
    Forms all;
    for (const auto& word : words) {
        const std::string strWord = Folded(word.pszWord);
        for (const char* pszEnding : kAdjectiveEndings) {
            std::string strForm;
            size_t nPart = 0;
            while (true) {
                const size_t nSlash = std::min(strWord.find('/', nPart), strWord.size());
                strForm += strWord.substr(nPart, nSlash - nPart) + pszEnding;
                if (nSlash == strWord.size())
                    break;
                strForm += '/';
                nPart = nSlash + 1;
            }
            all.emplace_back(strForm, word.eSituation);
            if (!word.bAdjective)
                break;
        }
    }
    return all;
}

// Built once: a position may hold thousands of combinations.
const Forms& UltimateForms()
{
    static const Forms forms = BuildForms(kUltimateWords);
    return forms;
}

const Forms& ServiceabilityForms()
{
    static const Forms forms = BuildForms(kServiceabilityWords);
    return forms;
}

bool IsSituationNoun(const std::string& strFoldedWord)
{
    static const std::vector<std::string> nouns = [] {
        std::vector<std::string> folded;
        for (const char* pszNoun : kSituationNouns)
            folded.push_back(Folded(pszNoun));
        return folded;
    }();
    return std::find(nouns.begin(), nouns.end(), strFoldedWord) != nouns.end();
}

// The situation the words after "GZT" or "GZG" name (forms: the words of its list): one of the
// list, the same for every word that names one, and at most one noun of a situation after them.
CCombinationRule::ESituation WordsSituation(const std::string& strWords, const Forms& forms)
{
    CCombinationRule::ESituation eSituation = CCombinationRule::situationUnknown;
    bool bNoun = false;
    size_t nPos = 0;
    while (true) {
        nPos = strWords.find_first_not_of(" \t", nPos);
        if (nPos == std::string::npos)
            return eSituation;
        const size_t nEnd = std::min(strWords.find_first_of(" \t", nPos), strWords.size());
        const std::string strWord = strWords.substr(nPos, nEnd - nPos);
        nPos = nEnd;
        // Nothing after the noun, and no noun without a situation ("GZT Situation").
        if (bNoun)
            return CCombinationRule::situationUnknown;
        if (IsSituationNoun(strWord)) {
            if (eSituation == CCombinationRule::situationUnknown)
                return CCombinationRule::situationUnknown;
            bNoun = true;
            continue;
        }
        const auto form = std::find_if(forms.begin(), forms.end(), [&](const auto& f) { return f.first == strWord; });
        if (form == forms.end())
            return CCombinationRule::situationUnknown;
        if (form->second == CCombinationRule::situationUnknown)
            continue;
        // Words of two situations name none; so do two serviceability combinations ("häufig
        // selten"), each a proof of its own.
        if (eSituation != CCombinationRule::situationUnknown &&
            (eSituation != form->second || form->second == CCombinationRule::situationServiceability))
            return CCombinationRule::situationUnknown;
        eSituation = form->second;
    }
}

// "ständig/vorübergehend, BS-P, ...; davor auch GEO oder STR; danach auch Situation, ..." for the
// refusal (the kinds' part only where the list has some).
template <size_t N>
std::string WordsText(const SituationWord (&words)[N])
{
    std::string strSituations;
    std::string strKinds;
    for (const auto& word : words) {
        std::string& str = word.eSituation == CCombinationRule::situationUnknown ? strKinds : strSituations;
        str += (str.empty() ? "" : &str == &strKinds ? " oder " : ", ") + std::string(word.pszWord);
    }
    if (!strKinds.empty())
        strSituations += kSituation2 + strKinds;
    std::string strNouns;
    const size_t nNouns = sizeof(kSituationNouns) / sizeof(kSituationNouns[0]);
    for (size_t i = 0; i < nNouns; ++i)
        strNouns += (i == 0 ? "" : i + 1 == nNouns ? " oder " : ", ") + std::string(kSituationNouns[i]);
    return strSituations + kSituation3 + strNouns;
}

void AddFactor(CCombinationRule::Factors& factors, int nLoadCase, double dFactor)
{
    for (auto& f : factors) {
        if (f.first == nLoadCase) {
            f.second += dFactor;
            return;
        }
    }
    factors.emplace_back(nLoadCase, dFactor);
}

} // namespace

bool CCombinationRule::Parse(const std::string& strRule, Factors& factors)
{
    // Read whole: a text of which only a part is terms ("1,35*(1)", "1.5O*(2)") would be
    // calculated with factors nobody wrote, or without a load case.
    Factors parsed;
    const char* p = strRule.c_str();
    auto SkipBlanks = [&p]() {
        while (*p == ' ' || *p == '\t')
            ++p;
    };
    auto ReadDigits = [&p]() {
        const char* pStart = p;
        while (isdigit(static_cast<unsigned char>(*p)))
            ++p;
        return static_cast<size_t>(p - pStart);
    };
    SkipBlanks();
    while (*p) {
        double dSign = 1.0;
        // Between terms "+" or "-"; the generator writes a negative factor after "+" ("+ -0.50").
        if (!parsed.empty()) {
            if (*p != '+' && *p != '-')
                return false;
            dSign = *p == '-' ? -1.0 : 1.0;
            ++p;
            SkipBlanks();
        }
        if (*p == '+' || *p == '-') {
            dSign *= *p == '-' ? -1.0 : 1.0;
            ++p;
            SkipBlanks();
        }
        // The factor: digits with a decimal point.
        const char* pFactor = p;
        size_t nDigits = ReadDigits();
        if (*p == '.') {
            ++p;
            nDigits += ReadDigits();
        }
        if (nDigits == 0)
            return false;
        const double dFactor = strtod(std::string(pFactor, p).c_str(), nullptr);
        SkipBlanks();
        if (*p != '*')
            return false;
        ++p;
        SkipBlanks();
        if (*p != '(')
            return false;
        ++p;
        SkipBlanks();
        const char* pLoadCase = p;
        const size_t nCaseDigits = ReadDigits();
        // A load case beyond the positions' numbers (more than nine digits) names none.
        if (nCaseDigits == 0 || nCaseDigits > 9)
            return false;
        const long nLoadCase = strtol(pLoadCase, nullptr, 10);
        SkipBlanks();
        if (*p != ')' || !std::isfinite(dFactor))
            return false;
        ++p;
        AddFactor(parsed, static_cast<int>(nLoadCase), dSign * dFactor);
        SkipBlanks();
    }
    if (parsed.empty())
        return false;
    factors = parsed;
    return true;
}

bool CCombinationRule::IsBlank(const std::string& strRule)
{
    return strRule.find_first_not_of(" \t") == std::string::npos;
}

CCombinationRule::ESituation CCombinationRule::Situation(const std::string& strArt)
{
    // A list of what counts: a situation the calculation does not know would be taken for one
    // it does ("GZT Unfall" for a persistent one, "GZT AUSSERGEWÖHNLICH" too, "GZG Unfall" for a
    // serviceability one).
    const std::string strFolded = Folded(strArt);
    if (BeginsWithWord(strFolded, kServiceability))
        return WordsSituation(strFolded.substr(3), ServiceabilityForms());
    if (BeginsWithWord(strFolded, kUltimate))
        return WordsSituation(strFolded.substr(3), UltimateForms());
    return situationUnknown;
}

bool CCombinationRule::IsUltimate(const std::string& strArt)
{
    const ESituation eSituation = Situation(strArt);
    return eSituation != situationUnknown && eSituation != situationServiceability;
}

bool CCombinationRule::IsServiceability(const std::string& strArt)
{
    return Situation(strArt) == situationServiceability;
}

std::string CCombinationRule::KindRefusal(const std::string& strArt, const std::string& strRule)
{
    // Left out, the rule would be calculated in no proof without a word.
    if (IsBlank(strRule) || Situation(strArt) != situationUnknown)
        return std::string();
    const std::string strFolded = Folded(strArt);
    if (BeginsWithWord(strFolded, kUltimate))
        return kRule1 + strArt + kKind1 + strRule + kSituation1 + WordsText(kUltimateWords) + kSituation4;
    if (BeginsWithWord(strFolded, kServiceability))
        return kRule1 + strArt + kKind1 + strRule + kServiceSituation1 + WordsText(kServiceabilityWords) + kSituation4;
    return kRule1 + strArt + kKind1 + strRule + kKind2;
}

std::string CCombinationRule::Refusal(const std::string& strArt, const std::string& strRule, const std::vector<int>& loadCases)
{
    const std::string strKind = KindRefusal(strArt, strRule);
    return strKind.empty() ? RuleRefusal(strArt, strRule, loadCases) : strKind;
}

std::string CCombinationRule::RuleRefusal(const std::string& strArt, const std::string& strRule, const std::vector<int>& loadCases)
{
    if (IsBlank(strRule))
        return std::string();
    Factors factors;
    if (!Parse(strRule, factors))
        return kRule1 + strArt + kRule2 + strRule + kUnreadable;
    // A load case the position lacks (a typing error, or one deleted or renumbered since the
    // rule was written) would add nothing, and the one meant would be left out.
    for (const auto& f : factors) {
        if (std::find(loadCases.begin(), loadCases.end(), f.first) == loadCases.end())
            return kRule1 + strArt + kRule2 + strRule + kMissingCase1 + std::to_string(f.first) + kMissingCase2;
    }
    return std::string();
}
