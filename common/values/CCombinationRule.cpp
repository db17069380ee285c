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
const char* const kSituation2 = "; daneben auch ";
const char* const kSituation3 = "; danach auch ";
const char* const kSituation4 = ").";
const char* const kWithoutRule = "\" ohne Regel";
const char* const kSetting1 = "\": der Nachweis nennt die Bemessungssituation ";
const char* const kSetting2 = ", die Position ist aber auf ";
const char* const kSetting3 = " eingestellt (zu ändern ist der Nachweis oder die Bemessungssituation der Steuerwerte).";
const char* const kSettingPersistent = "\"Ständig/vorübergehend\" (BS-P, LF1)";
const char* const kSettingTransient = "\"Zeitlich befristet\" (BS-T, LF2)";
const char* const kUltimate = "GZT";
const char* const kServiceability = "GZG";

// The words a proof of the ultimate limit state holds after "GZT" as the codes and engineers
// name the situations (the generator's, those of the older codes' LF 1 to 3, the setting's
// "zeitlich befristet"), the situation each stands for and the setting it names; STR, GEO and
// their variants name the kind of the limit state only. "ständig" and "vorübergehend" name the
// fundamental combination, which the generator writes "ständig/vorübergehend" at either setting:
// only the codes' marks and "zeitlich befristet" name one of the two. An adjective is read with
// the endings German gives it. One list for the calculation and for the proof typed into the
// combinations table.
struct SituationWord
{
    const char* pszWord;
    CCombinationRule::ESituation eSituation;   // situationUnknown: a kind of the limit state
    CCombinationRule::ESetting eSetting;
    bool bAdjective;
};
typedef CCombinationRule R;
const SituationWord kUltimateWords[] = {
    { "ständig", R::situationPersistent, R::settingEither, true },
    { "vorübergehend", R::situationPersistent, R::settingEither, true },
    { "BS-P", R::situationPersistent, R::settingPersistent, false },
    { "LF1", R::situationPersistent, R::settingPersistent, false },
    { "BS-T", R::situationPersistent, R::settingTransient, false },
    { "LF2", R::situationPersistent, R::settingTransient, false },
    { "zeitlich befristet", R::situationPersistent, R::settingTransient, true },
    { "außergewöhnlich", R::situationAccidental, R::settingEither, true },
    { "BS-A", R::situationAccidental, R::settingEither, false },
    { "LF3", R::situationAccidental, R::settingEither, false },
    { "Erdbeben", R::situationSeismic, R::settingEither, false },
    { "Brand", R::situationFire, R::settingEither, false },
    { "Lagesicherheit", R::situationNotOfThePile, R::settingEither, false },
    { "EQU", R::situationNotOfThePile, R::settingEither, false },
    { "Auftrieb", R::situationNotOfThePile, R::settingEither, false },
    { "UPL", R::situationNotOfThePile, R::settingEither, false },
    { "STR", R::situationUnknown, R::settingEither, false },
    { "GEO", R::situationUnknown, R::settingEither, false },
    { "GEO-2", R::situationUnknown, R::settingEither, false },
    { "GEO-3", R::situationUnknown, R::settingEither, false },
};
// The combinations of the serviceability limit state the codes name after "GZG": the generator's
// characteristic, frequent and quasi-permanent ones, and "selten", the older codes' name of the
// characteristic one.
const SituationWord kServiceabilityWords[] = {
    { "charakteristisch", R::situationServiceability, R::settingEither, true },
    { "selten", R::situationServiceability, R::settingEither, true },
    { "häufig", R::situationServiceability, R::settingEither, true },
    { "quasi-ständig", R::situationServiceability, R::settingEither, true },
};
// The endings of an adjective ("außergewöhnliche", "außergewöhnlicher", ...), the bare word first.
const char* const kAdjectiveEndings[] = { "", "e", "er", "es", "en", "em" };
const int kNoEnding = -1;
// What the codes call a situation, one of which may follow its words ("GZT außergewöhnliche
// Situation"): the design situation, the older codes' Lastfall (LF 1 to 3) and the combination of
// a situation's actions.
const char* const kSituationNouns[] = { "Situation", "Bemessungssituation", "Kombination", "Lastfall" };

// One form of a word of the list, folded: its situation, setting and ending (kNoEnding for a
// word that is no adjective).
struct Form
{
    std::string strForm;
    CCombinationRule::ESituation eSituation;
    CCombinationRule::ESetting eSetting;
    int nEnding;
};
typedef std::vector<Form> Forms;
typedef std::pair<CCombinationRule::ESituation, CCombinationRule::ESetting> ProofReading;

// The text compared: lower case, the umlauts and "ß" (Windows-1252) spelt out, a non-breaking
// blank (as the position's code page and the document give it) a blank.
std::string Folded(const std::string& str)
{
    std::string strFolded;
    for (const char ch : str) {
        switch (static_cast<unsigned char>(ch)) {
        case 0xC4: case 0xE4: strFolded += "ae"; break;
        case 0xD6: case 0xF6: strFolded += "oe"; break;
        case 0xDC: case 0xFC: strFolded += "ue"; break;
        case 0xDF: strFolded += "ss"; break;
        case 0xA0: case '\t': strFolded += ' '; break;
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
           (strFolded.size() == strWord.size() || strFolded[strWord.size()] == ' ');
}

// Whether the text, blanks before it aside, begins with the letters of "GZT" or "GZG", whatever
// follows them ("GZT: Erdrutsch", "GZT-STR"): a proof of a limit state meant as one.
bool BeginsWithLimitState(const std::string& strFolded)
{
    const size_t nStart = strFolded.find_first_not_of(' ');
    if (nStart == std::string::npos)
        return false;
    for (const char* pszKind : { kUltimate, kServiceability }) {
        const std::string strKind = Folded(pszKind);
        if (strFolded.compare(nStart, strKind.size(), strKind) == 0)
            return true;
    }
    return false;
}

// Every form of the list's words, folded.
template <size_t N>
Forms BuildForms(const SituationWord (&words)[N])
{
    Forms all;
    for (const auto& word : words) {
        const std::string strWord = Folded(word.pszWord);
        if (!word.bAdjective) {
            all.push_back({ strWord, word.eSituation, word.eSetting, kNoEnding });
            continue;
        }
        for (size_t i = 0; i < sizeof(kAdjectiveEndings) / sizeof(kAdjectiveEndings[0]); ++i)
            all.push_back({ strWord + kAdjectiveEndings[i], word.eSituation, word.eSetting, static_cast<int>(i) });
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

bool IsDigits(const std::string& str)
{
    return !str.empty() && std::all_of(str.begin(), str.end(), [](char ch) { return isdigit(static_cast<unsigned char>(ch)) != 0; });
}

// The words of a folded text as engineers space them: blanks round a "/" dropped, a bracket a
// word of its own, "lf 1" one word, "zeitlich" one word with the word after it, and two words
// joined by "und" one pair ("ständige/vorübergehende"). False where a bracket is not closed,
// holds another or nothing, or "und" stands where it joins no two words.
bool Words(const std::string& strFolded, std::vector<std::string>& words)
{
    std::string str;
    for (size_t i = 0; i < strFolded.size(); ++i) {
        if (strFolded[i] == '/') {
            while (!str.empty() && str.back() == ' ')
                str.pop_back();
            str += '/';
            while (i + 1 < strFolded.size() && strFolded[i + 1] == ' ')
                ++i;
        } else if (strFolded[i] == '(' || strFolded[i] == ')') {
            str += std::string(" ") + strFolded[i] + " ";
        } else {
            str += strFolded[i];
        }
    }
    std::vector<std::string> split;
    size_t nPos = 0;
    while ((nPos = str.find_first_not_of(' ', nPos)) != std::string::npos) {
        const size_t nEnd = std::min(str.find(' ', nPos), str.size());
        split.push_back(str.substr(nPos, nEnd - nPos));
        nPos = nEnd;
    }
    words.clear();
    bool bOpen = false;
    for (size_t i = 0; i < split.size(); ++i) {
        const std::string& strWord = split[i];
        const bool bNext = i + 1 < split.size() && split[i + 1] != "(" && split[i + 1] != ")";
        if (strWord == "(") {
            if (bOpen || !bNext)
                return false;
            bOpen = true;
        } else if (strWord == ")") {
            if (!bOpen)
                return false;
            bOpen = false;
        } else if (strWord == "lf" && bNext && IsDigits(split[i + 1])) {
            words.push_back(strWord + split[++i]);
        } else if (strWord == Folded("zeitlich") && bNext) {
            words.push_back(strWord + " " + split[++i]);
        } else if (strWord == "und") {
            if (words.empty() || !bNext || split[i - 1] == "(" || split[i - 1] == ")")
                return false;
            words.back() += "/" + split[++i];
        } else {
            words.push_back(strWord);
        }
    }
    return !bOpen;
}

// The situation and setting the words after "GZT" or "GZG" name (forms: the words of its list):
// each word one of the list, or two or more of one situation joined by "/" with one ending; one
// situation for every word that names one, settings that do not contradict, at most one noun of
// a situation after them and only kinds of the limit state after the noun. Words of the ultimate
// limit state that name no situation (none, or only kinds) are the fundamental combination.
ProofReading WordsSituation(const std::string& strWords, const Forms& forms, bool bUltimate)
{
    const ProofReading unknown(R::situationUnknown, R::settingEither);
    std::vector<std::string> words;
    if (!Words(strWords, words))
        return unknown;
    R::ESituation eSituation = R::situationUnknown;
    R::ESetting eSetting = R::settingEither;
    // Settings that do not contradict: either gives way to the one named.
    const auto joinSetting = [](R::ESetting& eTo, R::ESetting eNamed) {
        if (eTo != R::settingEither && eNamed != R::settingEither && eTo != eNamed)
            return false;
        if (eNamed != R::settingEither)
            eTo = eNamed;
        return true;
    };
    bool bNoun = false;
    for (const std::string& strWord : words) {
        if (IsSituationNoun(strWord)) {
            // No noun without a situation ("GZT Situation"), and one only.
            if (eSituation == R::situationUnknown || bNoun)
                return unknown;
            bNoun = true;
            continue;
        }
        // The parts of a pair: all kinds, or all of one situation with one ending.
        size_t nKinds = 0;
        size_t nParts = 0;
        R::ESituation eWord = R::situationUnknown;
        R::ESetting eWordSetting = R::settingEither;
        int nEnding = kNoEnding;
        size_t nPart = 0;
        while (true) {
            const size_t nSlash = std::min(strWord.find('/', nPart), strWord.size());
            const std::string strPart = strWord.substr(nPart, nSlash - nPart);
            const auto form = std::find_if(forms.begin(), forms.end(), [&](const Form& f) { return f.strForm == strPart; });
            if (form == forms.end())
                return unknown;
            ++nParts;
            if (form->eSituation == R::situationUnknown) {
                ++nKinds;
            } else {
                if (eWord != R::situationUnknown && eWord != form->eSituation)
                    return unknown;
                eWord = form->eSituation;
                if (!joinSetting(eWordSetting, form->eSetting))
                    return unknown;
                if (form->nEnding != kNoEnding) {
                    if (nEnding != kNoEnding && nEnding != form->nEnding)
                        return unknown;
                    nEnding = form->nEnding;
                }
            }
            if (nSlash == strWord.size())
                break;
            nPart = nSlash + 1;
        }
        if (nKinds > 0 && nKinds < nParts)
            return unknown;
        const bool bKind = nKinds == nParts;
        if (bKind)
            continue;
        // Nothing but kinds after the noun; two serviceability combinations ("häufig selten",
        // "häufig/selten") are each a proof of their own.
        if (bNoun || (eWord == R::situationServiceability && (nParts > 1 || eSituation != R::situationUnknown)))
            return unknown;
        if (eSituation != R::situationUnknown && eSituation != eWord)
            return unknown;
        eSituation = eWord;
        if (!joinSetting(eSetting, eWordSetting))
            return unknown;
    }
    if (eSituation == R::situationUnknown && bUltimate)
        return ProofReading(R::situationPersistent, R::settingEither);
    return ProofReading(eSituation, eSetting);
}

// The situation and setting of a proof's text.
ProofReading ReadProof(const std::string& strArt)
{
    // A list of what counts: a situation the calculation does not know would be taken for one
    // it does ("GZT Unfall" for a persistent one, "GZT AUSSERGEWÖHNLICH" too, "GZG Unfall" for a
    // serviceability one).
    const std::string strFolded = Folded(strArt);
    if (BeginsWithWord(strFolded, kServiceability))
        return WordsSituation(strFolded.substr(3), ServiceabilityForms(), false);
    if (BeginsWithWord(strFolded, kUltimate))
        return WordsSituation(strFolded.substr(3), UltimateForms(), true);
    return ProofReading(R::situationUnknown, R::settingEither);
}

// "ständig, vorübergehend, BS-P, ...; daneben auch STR, GEO, ...; danach auch Situation, ..." for
// the refusal (the kinds' part only where the list has some).
template <size_t N>
std::string WordsText(const SituationWord (&words)[N])
{
    std::string strSituations;
    std::vector<const char*> kinds;
    for (const auto& word : words) {
        if (word.eSituation == R::situationUnknown)
            kinds.push_back(word.pszWord);
        else
            strSituations += (strSituations.empty() ? "" : ", ") + std::string(word.pszWord);
    }
    const auto list = [](const std::vector<const char*>& items) {
        std::string str;
        for (size_t i = 0; i < items.size(); ++i)
            str += (i == 0 ? "" : i + 1 == items.size() ? " oder " : ", ") + std::string(items[i]);
        return str;
    };
    if (!kinds.empty())
        strSituations += kSituation2 + list(kinds);
    return strSituations + kSituation3 +
           list(std::vector<const char*>(std::begin(kSituationNouns), std::end(kSituationNouns)));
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
    return ReadProof(strArt).first;
}

CCombinationRule::ESetting CCombinationRule::Setting(const std::string& strArt)
{
    return ReadProof(strArt).second;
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
    // Left out, the rule would be calculated in no proof without a word; a proof of a limit
    // state without a rule ("GZT Erdrutsch", "GZT: Erdrutsch") was meant as one all the same.
    // Anything else without a rule is no combination.
    const std::string strFolded = Folded(strArt);
    if (Situation(strArt) != situationUnknown || (IsBlank(strRule) && !BeginsWithLimitState(strFolded)))
        return std::string();
    const std::string strWhy = BeginsWithWord(strFolded, kUltimate)
                                   ? kSituation1 + WordsText(kUltimateWords) + kSituation4
                               : BeginsWithWord(strFolded, kServiceability)
                                   ? kServiceSituation1 + WordsText(kServiceabilityWords) + kSituation4
                                   : std::string(kKind2);
    // Each reason begins by closing the quoted rule.
    if (IsBlank(strRule))
        return kRule1 + strArt + kWithoutRule + strWhy.substr(1);
    return kRule1 + strArt + kKind1 + strRule + strWhy;
}

std::string CCombinationRule::SettingRefusal(const std::string& strArt, const std::string& strRule, int nLastfall)
{
    // Designed with the factors of the position's setting, the proof would be calculated in a
    // situation it does not name, the less safe one of the two as often as the other.
    const ESetting ePosition = nLastfall == 1 ? settingTransient : settingPersistent;
    const ESetting eNamed = Setting(strArt);
    if (IsBlank(strRule) || eNamed == settingEither || eNamed == ePosition)
        return std::string();
    const auto name = [](ESetting e) { return e == settingTransient ? kSettingTransient : kSettingPersistent; };
    return kRule1 + strArt + kKind1 + strRule + kSetting1 + name(eNamed) + kSetting2 + name(ePosition) + kSetting3;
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
