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
const char* const kKind2 = "\": der Nachweis ist unbekannt, ";
const char* const kKind3 = " (erwartet ist \"GZT ...\" für die Tragfähigkeit oder \"GZG ...\" für die Gebrauchstauglichkeit).";
const char* const kEmptyProof = "er ist leer";
const char* const kBlankFirst = "er beginnt mit einem Leerzeichen";

const char* const kSituation1 = "\": die Bemessungssituation ist unbekannt, ";
const char* const kServiceSituation1 = "\": die Kombination ist unbekannt, ";
const char* const kSituation2 = " (erwartet ist nach \"";
const char* const kSituation3 = "\" eines von: ";
const char* const kSituationKinds = "; daneben auch ";
const char* const kSituationNounsAfter = "; danach auch ";
const char* const kSituation4 = ").";
const char* const kTwoSituations = "\": der Nachweis nennt zwei Bemessungssituationen: \"";
const char* const kTwoCombinations = "\": der Nachweis nennt zwei Kombinationen: \"";
const char* const kTwoAnd = "\" und \"";
const char* const kTwoEnd = "\".";
const char* const kWithoutRule = "\" ohne Regel";
const char* const kSetting1 = "\": der Nachweis nennt mit \"";
const char* const kSetting2 = "\" die Bemessungssituation ";
const char* const kSetting3 = ", die Position ist aber auf ";
const char* const kSetting4 = " eingestellt (zu ändern ist der Nachweis oder die Bemessungssituation der Steuerwerte).";
const char* const kSettingPersistent = "\"Ständig/vorübergehend\" (BS-P, LF1)";
const char* const kSettingTransient = "\"Zeitlich befristet\" (BS-T, LF2)";
const char* const kUltimate = "GZT";
const char* const kServiceability = "GZG";

// What was not understood, each a clause after the refusal's first words ('"Unfall" wird nicht
// verstanden'): the word or bracket as written comes between them.
const char* const kNotUnderstood = " wird nicht verstanden";
const char* const kNounWithout1 = " steht ohne ";
const char* const kNounWithout2 = " davor";
const char* const kAfterNoun1 = "nach \"";
const char* const kAfterNoun2 = "\" wird \"";
const char* const kOnlyInBrackets = "\" nur in Klammern verstanden";
const char* const kAfterNounNot = "\" nicht verstanden";
const char* const kKindAndSituation = " verbindet eine Art des Grenzzustands mit einer Bemessungssituation";
const char* const kTwoEndings1 = "in \"";
const char* const kTwoEndings2 = "\" haben die Wörter verschiedene Endungen";
const char* const kNestedBracket = "\"(\" steht in einer Klammer";
const char* const kOpenBracket = "\"(\" wird nicht geschlossen";
const char* const kEmptyBracket = "die Klammer \"()\" ist leer";
const char* const kLoneBracket = "\")\" schließt keine Klammer";
const char* const kLoneJoiner = " verbindet keine zwei Wörter";
const char* const kNothingAfter1 = "nach \"";
const char* const kNothingAfter2 = "\" steht keine Kombination";
const char* const kOfUltimate = "Bemessungssituation";
const char* const kOfServiceability = "Art der Kombination";

typedef CCombinationRule R;

// How a word of the lists is written: an adjective with the endings German gives it, a name
// without endings, one of the codes' abbreviations (which may follow a noun of a situation in
// brackets: "GZT ständige Situation (BS-P)"), or a kind of the limit state.
enum EForm
{
    formAdjective,
    formName,
    formAbbreviation,
    formKind,
};

// The words a proof of the ultimate limit state holds after "GZT" as the codes and engineers
// name the situations, the situation each stands for and the setting it names. The codes name
// the persistent situation "ständig" (BS-P; LF 1 of the older ones) and the transient one
// "vorübergehend" (BS-T, LF 2, the setting's "zeitlich befristet"): each alone names its
// setting, only both together name none: the generator's "ständig/vorübergehend" at either
// setting, and so "BS-P/BS-T", "LF1/LF2", each word with its own abbreviation. One list for the
// calculation and for the proof typed into the combinations table.
//
// How the two settings are written as a pair: two words of one way ("ständig/vorübergehend",
// "BS-P/BS-T", "LF1/LF2"); one of each ("ständig/BS-T") is no pair.
enum EPairing
{
    pairingNone,
    pairingWords,
    pairingBS,
    pairingLF,
};
struct SituationWord
{
    const char* pszWord;
    R::ESituation eSituation;   // situationUnknown: a kind of the limit state
    R::ESetting eSetting;
    EForm eForm;
    EPairing ePairing;
};
const SituationWord kUltimateWords[] = {
    { "ständig", R::situationPersistent, R::settingPersistent, formAdjective, pairingWords },
    { "vorübergehend", R::situationPersistent, R::settingTransient, formAdjective, pairingWords },
    { "BS-P", R::situationPersistent, R::settingPersistent, formAbbreviation, pairingBS },
    { "LF1", R::situationPersistent, R::settingPersistent, formAbbreviation, pairingLF },
    { "BS-T", R::situationPersistent, R::settingTransient, formAbbreviation, pairingBS },
    { "LF2", R::situationPersistent, R::settingTransient, formAbbreviation, pairingLF },
    { "zeitlich befristet", R::situationPersistent, R::settingTransient, formAdjective, pairingWords },
    { "außergewöhnlich", R::situationAccidental, R::settingEither, formAdjective, pairingNone },
    { "BS-A", R::situationAccidental, R::settingEither, formAbbreviation, pairingNone },
    { "LF3", R::situationAccidental, R::settingEither, formAbbreviation, pairingNone },
    { "Erdbeben", R::situationSeismic, R::settingEither, formName, pairingNone },
    { "BS-E", R::situationSeismic, R::settingEither, formAbbreviation, pairingNone },
    { "Brand", R::situationFire, R::settingEither, formName, pairingNone },
    { "Lagesicherheit", R::situationNotOfThePile, R::settingEither, formName, pairingNone },
    { "EQU", R::situationNotOfThePile, R::settingEither, formAbbreviation, pairingNone },
    { "Auftrieb", R::situationNotOfThePile, R::settingEither, formName, pairingNone },
    { "UPL", R::situationNotOfThePile, R::settingEither, formAbbreviation, pairingNone },
    { "STR", R::situationUnknown, R::settingEither, formKind, pairingNone },
    { "GEO", R::situationUnknown, R::settingEither, formKind, pairingNone },
    { "GEO-2", R::situationUnknown, R::settingEither, formKind, pairingNone },
    { "GEO-3", R::situationUnknown, R::settingEither, formKind, pairingNone },
};
// The combinations of the serviceability limit state the codes name after "GZG": the generator's
// characteristic, frequent and quasi-permanent ones, and "selten", the older codes' name of the
// characteristic one.
const SituationWord kServiceabilityWords[] = {
    { "charakteristisch", R::situationServiceability, R::settingEither, formAdjective, pairingNone },
    { "selten", R::situationServiceability, R::settingEither, formAdjective, pairingNone },
    { "häufig", R::situationServiceability, R::settingEither, formAdjective, pairingNone },
    { "quasi-ständig", R::situationServiceability, R::settingEither, formAdjective, pairingNone },
};
// The endings of an adjective ("außergewöhnliche", "außergewöhnlicher", ...), the bare word first.
const char* const kAdjectiveEndings[] = { "", "e", "er", "es", "en", "em" };
const int kNoEnding = -1;
// What the codes call a situation, one of which may follow its words ("GZT außergewöhnliche
// Situation"): the design situation, the older codes' Lastfall (LF 1 to 3) and the combination of
// a situation's actions.
const char* const kSituationNouns[] = { "Situation", "Bemessungssituation", "Kombination", "Lastfall" };

// One form of a word of the list, folded, with its ending (kNoEnding for a word that is no
// adjective).
struct Form
{
    std::string strForm;
    const SituationWord* pWord;
    int nEnding;
};
typedef std::vector<Form> Forms;

// What a proof's text names: its situation and setting, the word (as written) that names the
// setting; or, for an unknown situation, what was not understood, or the two situations (or
// settings) its words name.
struct ProofReading
{
    R::ESituation eSituation = R::situationUnknown;
    R::ESetting eSetting = R::settingEither;
    std::string strSettingWord;
    std::string strWhy;
    std::string strFirst;
    std::string strSecond;
};

ProofReading NotUnderstood(const std::string& strWhy)
{
    ProofReading reading;
    reading.strWhy = strWhy;
    return reading;
}

ProofReading TwoNamed(const std::string& strFirst, const std::string& strSecond)
{
    ProofReading reading;
    reading.strFirst = strFirst;
    reading.strSecond = strSecond;
    return reading;
}

std::string Quoted(const std::string& str)
{
    return "\"" + str + "\"";
}

bool IsBlankChar(char ch)
{
    return ch == ' ' || ch == '\t' || static_cast<unsigned char>(ch) == 0xA0;
}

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
        if (word.eForm != formAdjective) {
            all.push_back({ strWord, &word, kNoEnding });
            continue;
        }
        for (size_t i = 0; i < sizeof(kAdjectiveEndings) / sizeof(kAdjectiveEndings[0]); ++i)
            all.push_back({ strWord + kAdjectiveEndings[i], &word, static_cast<int>(i) });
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

// A part of a word between "/" (or "und"), as written and folded.
struct Part
{
    std::string strText;
    std::string strFolded;
};

// A word as engineers space them, as written (blanks one blank, "/" without), its parts, and
// whether it stands in brackets. A word in brackets knows the word outside them it follows
// (nOwner, -1 for none) and that word's part it then ended with (nOwnerPart); a word outside
// brackets whether a bracket stands between two of its parts ("ständig (BS-P) / vorübergehend").
struct Word
{
    std::string strText;
    std::vector<Part> parts;
    bool bBracketed;
    int nOwner;
    size_t nOwnerPart;
    bool bBracketsBetweenParts;
};

// The tokens of a text as written: a bracket and a "/" each a token of its own, non-breaking
// blanks and tabs as blanks.
std::vector<std::string> Tokens(const std::string& str)
{
    std::string strSpaced;
    for (const char c : str) {
        const char ch = IsBlankChar(c) ? ' ' : c;
        if (ch == '/' || ch == '(' || ch == ')')
            strSpaced += std::string(" ") + ch + " ";
        else
            strSpaced += ch;
    }
    std::vector<std::string> tokens;
    size_t nPos = 0;
    while ((nPos = strSpaced.find_first_not_of(' ', nPos)) != std::string::npos) {
        const size_t nEnd = std::min(strSpaced.find(' ', nPos), strSpaced.size());
        tokens.push_back(strSpaced.substr(nPos, nEnd - nPos));
        nPos = nEnd;
    }
    return tokens;
}

bool IsJoiner(const std::string& strToken)
{
    return strToken == "/" || Folded(strToken) == "und";
}

// The words of a text: "LF 1" one word, "zeitlich" one word with the word after it, and words
// joined by "/" or "und" the parts of one ("ständige und vorübergehende" as
// "ständige/vorübergehende"); after a bracket, "/" or "und" joins the next word to the one the
// bracket follows ("ständig (BS-P) und vorübergehend (BS-T)"). False, with what was not
// understood, where a bracket is not closed, holds another or nothing, or "/" or "und" stands
// where it joins no two words.
bool Words(const std::string& str, std::vector<Word>& words, std::string& strWhy)
{
    const std::vector<std::string> tokens = Tokens(str);
    const auto IsPlain = [&tokens](size_t i) {
        return i < tokens.size() && tokens[i] != "(" && tokens[i] != ")" && !IsJoiner(tokens[i]);
    };
    words.clear();
    bool bOpen = false;
    int nOwner = -1;    // the last word outside brackets
    int nJoinTo = -1;   // the word the next one is joined to
    std::string strJoiner;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string& strToken = tokens[i];
        if (strToken == "(") {
            strWhy = bOpen || (i + 1 < tokens.size() && tokens[i + 1] == "(") ? kNestedBracket
                     : i + 1 == tokens.size()                                  ? kOpenBracket
                     : tokens[i + 1] == ")"                                    ? kEmptyBracket
                                                                               : "";
            if (!strWhy.empty())
                return false;
            bOpen = true;
        } else if (strToken == ")") {
            if (!bOpen) {
                strWhy = kLoneBracket;
                return false;
            }
            bOpen = false;
        } else if (IsJoiner(strToken)) {
            const bool bAfterBracket = i > 0 && tokens[i - 1] == ")";
            const int nTo = bAfterBracket                ? words.back().nOwner
                            : i > 0 && IsPlain(i - 1) ? static_cast<int>(words.size()) - 1
                                                      : -1;
            if (nTo < 0 || !IsPlain(i + 1)) {
                strWhy = Quoted(strToken) + kLoneJoiner;
                return false;
            }
            words[nTo].bBracketsBetweenParts = words[nTo].bBracketsBetweenParts || bAfterBracket;
            nJoinTo = nTo;
            strJoiner = strToken;
        } else {
            std::string strText = strToken;
            std::string strFolded = Folded(strToken);
            if (strFolded == "lf" && IsPlain(i + 1) && IsDigits(tokens[i + 1])) {
                strText += " " + tokens[++i];
                strFolded += tokens[i];
            } else if (strFolded == Folded("zeitlich") && IsPlain(i + 1)) {
                strText += " " + tokens[++i];
                strFolded = Folded(strText);
            }
            if (nJoinTo >= 0) {
                Word& joined = words[nJoinTo];
                joined.strText += (strJoiner == "/" ? strJoiner : " " + strJoiner + " ") + strText;
                joined.parts.push_back({ strText, strFolded });
                nJoinTo = -1;
            } else {
                const size_t nOwnerPart = bOpen && nOwner >= 0 ? words[nOwner].parts.size() - 1 : 0;
                words.push_back({ strText, { { strText, strFolded } }, bOpen, bOpen ? nOwner : -1, nOwnerPart, false });
                if (!bOpen)
                    nOwner = static_cast<int>(words.size()) - 1;
            }
        }
    }
    if (bOpen) {
        strWhy = kOpenBracket;
        return false;
    }
    return true;
}

// The settings of the fundamental combination some words name, each with the word (as written)
// naming it first: bit 1 the persistent one, bit 2 the transient one.
const int kPersistentBit = 1;
const int kTransientBit = 2;
const int kBothBits = kPersistentBit | kTransientBit;
struct Named
{
    int nMask = 0;
    std::string strWords[2];
};

int BitOf(R::ESetting eSetting)
{
    return eSetting == R::settingPersistent ? kPersistentBit : eSetting == R::settingTransient ? kTransientBit : 0;
}

// The first setting of a mask, as the index of its word.
size_t FirstOf(int nMask)
{
    return (nMask & kPersistentBit) != 0 ? 0 : 1;
}

void AddNamed(Named& to, const Named& named)
{
    for (size_t i = 0; i < 2; ++i) {
        const int nBit = kPersistentBit << i;
        if ((named.nMask & nBit) != 0 && (to.nMask & nBit) == 0)
            to.strWords[i] = named.strWords[i];
    }
    to.nMask |= named.nMask;
}

// The two words of settings that contradict, the earlier's first: a setting only the later
// names against the earlier's, else one only the earlier names against the later's.
ProofReading Contradiction(const Named& earlier, const Named& later)
{
    const int nOnlyLater = later.nMask & ~earlier.nMask;
    if (nOnlyLater != 0)
        return TwoNamed(earlier.strWords[FirstOf(earlier.nMask)], later.strWords[FirstOf(nOnlyLater)]);
    return TwoNamed(earlier.strWords[FirstOf(earlier.nMask & ~later.nMask)], later.strWords[FirstOf(later.nMask)]);
}

// A word and its abbreviation in brackets name the same settings ("ständig (BS-P)", not
// "ständig (BS-T)" nor "ständig (BS-P/BS-T)"); one naming none takes the other's.
bool JoinSame(Named& to, const Named& named, ProofReading& refusal)
{
    if (named.nMask == 0 || named.nMask == to.nMask)
        return true;
    if (to.nMask == 0) {
        to = named;
        return true;
    }
    refusal = Contradiction(to, named);
    return false;
}

// Words apart: the pair gives way to one setting named beside it ("ständig/vorübergehend LF2");
// two single settings must be the same ("ständig vorübergehend" is none).
bool JoinApart(Named& to, const Named& named, ProofReading& refusal)
{
    if (named.nMask == 0 || named.nMask == to.nMask || (named.nMask == kBothBits && to.nMask != 0))
        return true;
    if (to.nMask == 0 || to.nMask == kBothBits) {
        to = named;
        return true;
    }
    refusal = Contradiction(to, named);
    return false;
}

// What one word names (its parts all kinds, or all of one situation with one ending): its
// situation (situationUnknown for kinds only), the settings each part and all of them name, and
// whether every part is an abbreviation. Parts of both settings are the pair where written one
// way ("ständig/vorübergehend", "BS-P/BS-T", "LF1/LF2"); written two ways ("ständig/BS-T") they
// contradict.
struct WordReading
{
    R::ESituation eSituation = R::situationUnknown;
    std::vector<Named> parts;
    Named named;
    bool bAbbreviations = true;
    size_t nSituationParts = 0;
};

bool ReadWord(const Word& word, const Forms& forms, WordReading& read, ProofReading& refusal)
{
    size_t nKinds = 0;
    int nEnding = kNoEnding;
    std::string strSituationPart;
    std::vector<EPairing> pairings;
    for (const Part& part : word.parts) {
        const auto form = std::find_if(forms.begin(), forms.end(), [&](const Form& f) { return f.strForm == part.strFolded; });
        if (form == forms.end()) {
            refusal = NotUnderstood(Quoted(part.strText) + kNotUnderstood);
            return false;
        }
        const SituationWord& w = *form->pWord;
        Named named;
        named.nMask = BitOf(w.eSetting);
        named.strWords[FirstOf(named.nMask)] = named.nMask != 0 ? part.strText : std::string();
        read.parts.push_back(named);
        pairings.push_back(w.ePairing);
        if (w.eForm == formKind) {
            ++nKinds;
            continue;
        }
        ++read.nSituationParts;
        read.bAbbreviations = read.bAbbreviations && w.eForm == formAbbreviation;
        if (read.eSituation != R::situationUnknown && read.eSituation != w.eSituation) {
            refusal = TwoNamed(strSituationPart, part.strText);
            return false;
        }
        if (read.eSituation == R::situationUnknown)
            strSituationPart = part.strText;
        read.eSituation = w.eSituation;
        AddNamed(read.named, named);
        if (form->nEnding != kNoEnding) {
            if (nEnding != kNoEnding && nEnding != form->nEnding) {
                refusal = NotUnderstood(kTwoEndings1 + word.strText + kTwoEndings2);
                return false;
            }
            nEnding = form->nEnding;
        }
    }
    if (nKinds > 0 && read.nSituationParts > 0) {
        refusal = NotUnderstood(Quoted(word.strText) + kKindAndSituation);
        return false;
    }
    // Written two ways, two parts of two settings contradict.
    for (size_t i = 0; i < read.parts.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (read.parts[i].nMask != 0 && read.parts[j].nMask != 0 && read.parts[i].nMask != read.parts[j].nMask &&
                pairings[i] != pairings[j]) {
                refusal = TwoNamed(word.parts[j].strText, word.parts[i].strText);
                return false;
            }
        }
    }
    return true;
}

// The settings one word outside brackets that names a situation names with the brackets after
// it, up to the next such word (kinds and the noun between aside). A bracket between two of its
// parts is the abbreviation of the part before it, and then the last bracket the last part's
// ("ständig (BS-P) / vorübergehend (BS-T)"). Else brackets after the pair name both, or one of
// them, which they are then ("ständig/vorübergehend (BS-P) (BS-T)", "... (BS-P/BS-T)",
// "ständig/vorübergehend (BS-T)"), and after any other word the same setting as the word.
struct Member
{
    int nWord = -1;
    bool bBracketsBetweenParts = false;
    std::vector<Named> parts;
    Named named;
    Named bracketsOfPair;
};

Member MemberOf(int nWord, const Word& word, const WordReading& read)
{
    Member member;
    member.nWord = nWord;
    member.bBracketsBetweenParts = word.bBracketsBetweenParts;
    member.parts = read.parts;
    member.named = read.named;
    return member;
}

bool AddBracket(Member& member, const Word& bracket, const Named& named, ProofReading& refusal)
{
    if (member.bBracketsBetweenParts) {
        const size_t nPart = bracket.nOwner == member.nWord ? bracket.nOwnerPart : member.parts.size() - 1;
        return JoinSame(member.parts[nPart], named, refusal);
    }
    if (member.named.nMask == kBothBits) {
        AddNamed(member.bracketsOfPair, named);
        return true;
    }
    return JoinSame(member.named, named, refusal);
}

Named NamedOf(const Member& member)
{
    if (member.bBracketsBetweenParts) {
        Named named;
        for (const Named& part : member.parts)
            AddNamed(named, part);
        return named;
    }
    if (member.named.nMask == kBothBits && member.bracketsOfPair.nMask != 0 && member.bracketsOfPair.nMask != kBothBits)
        return member.bracketsOfPair;
    return member.named;
}

// The situation and setting the words after "GZT" or "GZG" name (forms: the words of its list):
// each word one of the list, or two or more of one situation joined by "/" or "und" with one
// ending; one situation for every word that names one, settings that do not contradict, at most
// one noun of a situation after them and after the noun only kinds of the limit state and, in
// brackets, abbreviations of the same situation. Words of the ultimate limit state that name no
// situation (none, or only kinds) are the fundamental combination.
ProofReading WordsSituation(const std::string& strWords, const Forms& forms, bool bUltimate)
{
    std::vector<Word> words;
    std::string strWhy;
    if (!Words(strWords, words, strWhy))
        return NotUnderstood(strWhy);
    ProofReading reading;
    Named settings;
    Member member;
    std::string strSituationWord;
    std::string strNoun;
    for (size_t nWord = 0; nWord < words.size(); ++nWord) {
        const Word& word = words[nWord];
        if (word.parts.size() == 1 && IsSituationNoun(word.parts[0].strFolded)) {
            // No noun without a situation ("GZT Situation"), and one only.
            if (reading.eSituation == R::situationUnknown)
                return NotUnderstood(Quoted(word.strText) + kNounWithout1 + (bUltimate ? kOfUltimate : kOfServiceability) +
                                     kNounWithout2);
            if (!strNoun.empty())
                return NotUnderstood(kAfterNoun1 + strNoun + kAfterNoun2 + word.strText + kAfterNounNot);
            strNoun = word.strText;
            continue;
        }
        WordReading read;
        ProofReading refusal;
        if (!ReadWord(word, forms, read, refusal))
            return refusal;
        if (read.eSituation == R::situationUnknown)
            continue;
        // Two serviceability combinations ("häufig selten", "häufig/selten") are each a proof of
        // their own.
        if (read.eSituation == R::situationServiceability && read.nSituationParts > 1)
            return TwoNamed(word.parts[0].strText, word.parts[1].strText);
        if (reading.eSituation != R::situationUnknown &&
            (reading.eSituation != read.eSituation || read.eSituation == R::situationServiceability))
            return TwoNamed(strSituationWord, word.strText);
        // After the noun, only the abbreviation of the situation it names, in brackets.
        if (!strNoun.empty() && !(word.bBracketed && read.bAbbreviations))
            return NotUnderstood(kAfterNoun1 + strNoun + kAfterNoun2 + word.strText +
                                 (read.bAbbreviations ? kOnlyInBrackets : kAfterNounNot));
        if (reading.eSituation == R::situationUnknown)
            strSituationWord = word.strText;
        reading.eSituation = read.eSituation;
        if (!word.bBracketed) {
            if (member.nWord >= 0 && !JoinApart(settings, NamedOf(member), refusal))
                return refusal;
            member = MemberOf(static_cast<int>(nWord), word, read);
        } else if (member.nWord >= 0 ? !AddBracket(member, word, read.named, refusal)
                                     : !JoinApart(settings, read.named, refusal)) {
            return refusal;
        }
    }
    ProofReading refusal;
    if (member.nWord >= 0 && !JoinApart(settings, NamedOf(member), refusal))
        return refusal;
    if (settings.nMask == kPersistentBit || settings.nMask == kTransientBit) {
        reading.eSetting = settings.nMask == kPersistentBit ? R::settingPersistent : R::settingTransient;
        reading.strSettingWord = settings.strWords[FirstOf(settings.nMask)];
    }
    if (reading.eSituation == R::situationUnknown && !bUltimate)
        return NotUnderstood(kNothingAfter1 + std::string(kServiceability) + kNothingAfter2);
    if (reading.eSituation == R::situationUnknown)
        reading.eSituation = R::situationPersistent;
    return reading;
}

// The situation and setting of a proof's text.
ProofReading ReadProof(const std::string& strArt)
{
    // A list of what counts: a situation the calculation does not know would be taken for one
    // it does ("GZT Unfall" for a persistent one, "GZT AUSSERGEWÖHNLICH" too, "GZG Unfall" for a
    // serviceability one).
    const std::string strFolded = Folded(strArt);
    if (BeginsWithWord(strFolded, kServiceability))
        return WordsSituation(strArt.substr(3), ServiceabilityForms(), false);
    if (BeginsWithWord(strFolded, kUltimate))
        return WordsSituation(strArt.substr(3), UltimateForms(), true);
    return ProofReading();
}

// "ständig, vorübergehend, BS-P, ...; daneben auch STR, GEO, ...; danach auch Situation, ..." for
// the refusal (the kinds' part only where the list has some).
template <size_t N>
std::string WordsText(const SituationWord (&words)[N])
{
    std::string strSituations;
    std::vector<const char*> kinds;
    for (const auto& word : words) {
        if (word.eForm == formKind)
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
        strSituations += kSituationKinds + list(kinds);
    return strSituations + kSituationNounsAfter +
           list(std::vector<const char*>(std::begin(kSituationNouns), std::end(kSituationNouns)));
}

// The first word of a text that begins neither with "GZT" nor with "GZG", as what was not
// understood.
std::string FirstWordNotUnderstood(const std::string& strArt)
{
    if (strArt.empty())
        return kEmptyProof;
    if (IsBlankChar(strArt[0]))
        return kBlankFirst;
    const auto end = std::find_if(strArt.begin(), strArt.end(), IsBlankChar);
    return Quoted(std::string(strArt.begin(), end)) + kNotUnderstood;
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
    return ReadProof(strArt).eSituation;
}

CCombinationRule::ESetting CCombinationRule::Setting(const std::string& strArt)
{
    return ReadProof(strArt).eSetting;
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
    const ProofReading reading = ReadProof(strArt);
    if (reading.eSituation != situationUnknown || (IsBlank(strRule) && !BeginsWithLimitState(strFolded)))
        return std::string();
    const bool bUltimate = BeginsWithWord(strFolded, kUltimate);
    const bool bServiceability = BeginsWithWord(strFolded, kServiceability);
    std::string strWhy;
    if (!bUltimate && !bServiceability)
        strWhy = kKind2 + FirstWordNotUnderstood(strArt) + kKind3;
    else if (reading.strWhy.empty())
        strWhy = (bUltimate ? kTwoSituations : kTwoCombinations) + reading.strFirst + kTwoAnd + reading.strSecond + kTwoEnd;
    else
        strWhy = (bUltimate ? kSituation1 : kServiceSituation1) + reading.strWhy + kSituation2 +
                 (bUltimate ? kUltimate : kServiceability) + kSituation3 +
                 (bUltimate ? WordsText(kUltimateWords) : WordsText(kServiceabilityWords)) + kSituation4;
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
    const ProofReading reading = ReadProof(strArt);
    if (IsBlank(strRule) || reading.eSetting == settingEither || reading.eSetting == ePosition)
        return std::string();
    const auto name = [](ESetting e) { return e == settingTransient ? kSettingTransient : kSettingPersistent; };
    return kRule1 + strArt + kKind1 + strRule + kSetting1 + reading.strSettingWord + kSetting2 + name(reading.eSetting) +
           kSetting3 + name(ePosition) + kSetting4;
}

std::string CCombinationRule::ProofRefusal(const std::string& strArt, const std::string& strRule, int nLastfall)
{
    const std::string strKind = KindRefusal(strArt, strRule);
    return strKind.empty() ? SettingRefusal(strArt, strRule, nLastfall) : strKind;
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
