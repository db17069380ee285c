// Formula parser: variables with paths and units, linked parsers, warnings, variable lists.
#include "CTRXParser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Value a result variable starts with, so a test can see that a failed evaluation left the result
// untouched.
const double kSentinel = -12345.0;

// Joins all warnings as "code:text" pieces separated by " | ", so a whole warning list compares as
// one string and an empty list gives "". For example, codes 32 and 64 give "32:'q' nicht definiert
// | 64:Division durch Null.".
std::string Warnings(const CTRXParser& parser)
{
    std::string text;
    for (int i = 0; i < parser.m_warnings.GetSize(); ++i) {
        char code[16];
        // Sixteen bytes hold any int in decimal plus the colon and the terminator.
        snprintf(code, sizeof(code), "%d:", parser.m_warnings[i].m_nCode);
        text += (i ? " | " : "") + std::string(code) + (LPCSTR)parser.m_warnings[i].m_strText;
    }
    return text;
}

// Evaluates a formula that must succeed. If it fails, the test fails with the formula and its
// warnings, and the sentinel comes back.
double Value(CTRXParser& parser, const char* formula)
{
    double value = kSentinel;
    EXPECT_TRUE(parser.Evaluate(formula, &value)) << formula << ": " << Warnings(parser);
    return value;
}

// Parallel copies of the four output arrays of GetVariables as std types, so gtest can compare and
// print them whole.
struct Listed
{
    std::vector<std::string> paths, descriptions, units;
    std::vector<double> values;
};

// Copies what GetVariables fills in and checks that its returned count equals the number of paths.
Listed List(CTRXParser& parser)
{
    CStringArray paths, descriptions, units;
    CArray<double, double> values;
    const int count = parser.GetVariables(paths, descriptions, units, values);
    Listed listed;
    EXPECT_EQ(count, paths.GetSize());
    for (int i = 0; i < paths.GetSize(); ++i) {
        listed.paths.push_back((LPCSTR)paths[i]);
        listed.descriptions.push_back((LPCSTR)descriptions[i]);
        listed.units.push_back((LPCSTR)units[i]);
        listed.values.push_back(values[i]);
    }
    return listed;
}

// Converts a CStringArray so a whole array can be compared against a braced list.
std::vector<std::string> ToVector(const CStringArray& texts)
{
    std::vector<std::string> result;
    for (int i = 0; i < texts.GetSize(); ++i)
        result.push_back((LPCSTR)texts[i]);
    return result;
}

}  // namespace

// Only the part of the path after the last backslash is the name a formula uses. Here
// "Geometrie\\L" is read as L, so 2*5 = 10 with no warning.
TEST(CTRXParserTest, VariableWithPathIsSeenByItsShortName)
{
    CTRXParser parser;
    parser.SetVariable("Geometrie\\L", "Länge", "m", 5.0);
    EXPECT_EQ(10.0, Value(parser, "2*L"));
    EXPECT_EQ("", Warnings(parser));
}

// A second path with the same short name replaces the first and adds warning code 1, which shows
// the new value with two decimals. The third call differs by less than 1e-8, so it adds no
// warning, yet the list still shows that newest value exactly.
TEST(CTRXParserTest, RedefinitionWithAnotherValueIsReported)
{
    CTRXParser parser;
    parser.SetVariable("Geometrie\\L", "Länge", "m", 5.0);
    parser.SetVariable("Lasten\\L", "Last", "kN", 6.0);
    EXPECT_EQ("1:L wird überschrieben mit 6.00", Warnings(parser));
    parser.SetVariable("Lasten\\L", "Last", "kN", 6.000000001);
    EXPECT_EQ(1, parser.m_warnings.GetSize()) << "a difference up to 1e-8 is no redefinition";

    const Listed listed = List(parser);
    ASSERT_EQ(1u, listed.paths.size()) << "one variable per short name";
    EXPECT_EQ("Lasten\\L", listed.paths[0]);
    EXPECT_EQ("Last", listed.descriptions[0]);
    EXPECT_EQ("kN", listed.units[0]);
    EXPECT_EQ(6.000000001, listed.values[0]);
}

// All rows run in order on one parser, so each row also checks that the previous row's warnings
// are gone. An undefined name counts as success with value 0 and warning 32. A failure leaves the
// sentinel. The rows after "L = 7; L" show that neither an assignment nor an undefined name
// persists past its evaluation.
TEST(CTRXParserTest, WarningsOfAnEvaluation)
{
    const struct
    {
        const char* formula;
        BOOL ok;
        double value;
        const char* warnings;
    } cases[] = {
        { "x",                TRUE,  0.0,       "32:'x' nicht definiert" },
        { "sqrt(-1)",         FALSE, kSentinel, "4:Fehler in sqrt" },
        { "y + sqrt(-1)",     FALSE, kSentinel, "32:'y' nicht definiert" },
        { "mod(1; 0)",        FALSE, kSentinel, "4:Divide by zero in mod" },
        { "1/0",              FALSE, kSentinel, "64:Division durch Null." },
        { "q + 1/0",          FALSE, kSentinel, "32:'q' nicht definiert | 64:Division durch Null." },
        { "2 * L",            TRUE,  10.0,      "" },
        { "L = 7; L",         TRUE,  7.0,       "" },
        { "L",                TRUE,  5.0,       "" },   // assignments are not written back
        { "x",                TRUE,  0.0,       "32:'x' nicht definiert" },   // nor undefined names
        { "",                 FALSE, kSentinel, "128:Unerwartetes Symbol: <end of expression>" },
        { "2*1e-3",           TRUE,  0.002,     "" },
        { "3#4",              FALSE, kSentinel, "8:Unerlaubtes Zeichen ('#')" },
    };
    CTRXParser parser;
    parser.SetVariable("Geometrie\\L", "Länge", "m", 5.0);
    for (const auto& c : cases) {
        // Names the formula of a failing row in the gtest output.
        SCOPED_TRACE(c.formula);
        double value = kSentinel;
        EXPECT_EQ(c.ok, parser.Evaluate(c.formula, &value));
        EXPECT_DOUBLE_EQ(c.value, value);
        EXPECT_EQ(c.warnings, Warnings(parser));
    }
}

// Warnings from SetVariable survive Clear and are dropped only when the next Evaluate starts.
TEST(CTRXParserTest, RedefinitionWarningStaysUntilTheNextEvaluation)
{
    CTRXParser parser;
    parser.SetVariable("a", "", "", 1.0);
    EXPECT_EQ(1.0, Value(parser, "a"));
    parser.SetVariable("a", "", "", 2.0);
    EXPECT_EQ("1:a wird überschrieben mit 2.00", Warnings(parser));
    parser.Clear();
    EXPECT_EQ("1:a wird überschrieben mit 2.00", Warnings(parser)) << "Clear keeps the warnings";
    EXPECT_EQ(0.0, Value(parser, "1 - 1"));
    EXPECT_EQ("", Warnings(parser));
}

// Clear removes the parser's own variables but not m_pLinkedParser. Afterwards a is undefined (0,
// warning 32) while b still comes through the link: 0 + 2 = 2.
TEST(CTRXParserTest, ClearRemovesVariablesButKeepsLink)
{
    CTRXParser linked, parser;
    linked.SetVariable("b", "", "", 2.0);
    parser.m_pLinkedParser = &linked;
    parser.SetVariable("a", "", "", 1.0);
    EXPECT_EQ(3.0, Value(parser, "a + b"));
    parser.Clear();
    EXPECT_EQ(&linked, parser.m_pLinkedParser);
    EXPECT_EQ(2.0, Value(parser, "a + b"));
    EXPECT_EQ("32:'a' nicht definiert", Warnings(parser));
}

// Lookups go through the link at evaluation time, so a value changed in the linked parser, or a
// different parser linked, shows in the next result.
TEST(CTRXParserTest, ChangesOfLinkedParsersAreSeen)
{
    CTRXParser first, second, parser;
    first.SetVariable("G\\a", "", "", 1.0);
    second.SetVariable("G\\a", "", "", 2.0);
    parser.m_pLinkedParser = &first;
    EXPECT_EQ(1.0, Value(parser, "a"));
    first.SetVariable("G\\a", "", "", 3.0);
    EXPECT_EQ(3.0, Value(parser, "a")) << "value changed in the linked parser";
    parser.m_pLinkedParser = &second;
    EXPECT_EQ(2.0, Value(parser, "a")) << "another parser linked";
    second.m_pLinkedParser = &first;
    first.SetVariable("H\\c", "", "", 4.0);
    // Through second and then first, a resolves to first's 3 and c to 4, giving 7.
    EXPECT_EQ(7.0, Value(parser, "a + c")) << "two levels of links; of two a the later sort key wins";
    // Once first is cleared, c is undefined. Evaluate still succeeds and yields 0.
    first.Clear();
    double value = kSentinel;
    EXPECT_TRUE(parser.Evaluate("c", &value));
    EXPECT_EQ(0.0, value);
    // With no link left, a is undefined again: success, value 0 and warning 32.
    parser.m_pLinkedParser = nullptr;
    EXPECT_TRUE(parser.Evaluate("a", &value));
    EXPECT_EQ("32:'a' nicht definiert", Warnings(parser));
}

// Each new parser may be allocated at the address of the one just deleted. The expected value i
// shows that a parser at a reused address is read with its new contents.
TEST(CTRXParserTest, NewParserAtTheAddressOfAnOldOneIsSeen)
{
    CTRXParser parser;
    for (int i = 1; i <= 20; ++i) {
        CTRXParser* pLinked = new CTRXParser;
        pLinked->SetVariable("k", "", "", i);
        parser.m_pLinkedParser = pLinked;
        EXPECT_EQ(static_cast<double>(i), Value(parser, "k"));
        // The link is cleared before delete, so parser never points at freed memory.
        parser.m_pLinkedParser = nullptr;
        delete pLinked;
    }
}

// a and b link to each other. Each still evaluates, sees both variables, and lists each of them
// once (two entries). A parser linked to itself still finds its own x.
TEST(CTRXParserTest, LinksInACircleAreFollowedOnce)
{
    CTRXParser a, b;
    a.SetVariable("x", "", "", 1.0);
    b.SetVariable("y", "", "", 2.0);
    a.m_pLinkedParser = &b;
    b.m_pLinkedParser = &a;
    EXPECT_EQ(3.0, Value(a, "x + y"));
    EXPECT_EQ(3.0, Value(b, "x + y"));
    EXPECT_EQ(2u, List(a).paths.size());
    a.m_pLinkedParser = &a;
    EXPECT_EQ(1.0, Value(a, "x"));
}

// Each parser of a chain builds its table from the one it links to; whatever order the parsers
// are asked in and whatever changes in between, each sees exactly the variables up its links.
TEST(CTRXParserTest, EveryParserOfAChainSeesItsOwnScope)
{
    const int rows = 40;
    std::vector<CTRXParser> parsers(rows);
    for (int i = 0; i < rows; ++i) {
        parsers[i].SetVariable(("v" + std::to_string(i)).c_str(), "", "", i);
        if (i > 0)
            parsers[i].m_pLinkedParser = &parsers[i - 1];
    }
    // Row i evaluates v0 + vi. While v0 is 0, the result is i.
    const auto Sum = [&](int i) { return Value(parsers[i], ("v0 + v" + std::to_string(i)).c_str()); };
    for (int i = 0; i < rows; ++i)
        EXPECT_EQ(static_cast<double>(i), Sum(i)) << "in order, row " << i;
    // Asks the rows from the bottom up, the reverse of the loop above.
    for (int i = rows - 1; i >= 0; --i)
        EXPECT_EQ(static_cast<double>(i), Sum(i)) << "backwards, row " << i;
    double value = kSentinel;
    // Row 10 reaches only rows 9 to 0 through its link, so v11 is undefined: success, value 0 and
    // warning 32.
    EXPECT_TRUE(parsers[10].Evaluate("v11", &value));
    EXPECT_EQ("32:'v11' nicht definiert", Warnings(parsers[10])) << "a row never sees one below it";

    // With v0 = 100, row 39 gives 100 + 39 = 139 and row 5 gives 105.
    parsers[0].SetVariable("v0", "", "", 100.0);
    EXPECT_EQ(139.0, Sum(39)) << "change at the top";
    EXPECT_EQ(105.0, Sum(5));
    // Row 20 now gives 100 - 20 = 80. Row 39 still sees -20 for v20. Row 19 lies above the change
    // and keeps 100 + 19 = 119.
    parsers[20].SetVariable("v20", "", "", -20.0);
    EXPECT_EQ(80.0, Sum(20));
    EXPECT_EQ(139.0, Sum(39)) << "a change of another variable leaves the sum as it was";
    EXPECT_EQ(-20.0, Value(parsers[39], "v20"));
    EXPECT_EQ(119.0, Sum(19)) << "above the change";

    // Relinking in the middle: row 30 skips rows 21 to 29.
    parsers[30].m_pLinkedParser = &parsers[20];
    EXPECT_TRUE(parsers[35].Evaluate("v25", &value));
    EXPECT_EQ("32:'v25' nicht definiert", Warnings(parsers[35]));
    EXPECT_EQ(-20.0, Value(parsers[35], "v20"));
    parsers[30].m_pLinkedParser = &parsers[29];
    EXPECT_EQ(25.0, Value(parsers[35], "v25"));

    // Two parsers linked to one: each keeps its own variable.
    CTRXParser left, right;
    left.SetVariable("x", "", "", 1.0);
    right.SetVariable("x", "", "", 2.0);
    left.m_pLinkedParser = &parsers[39];
    right.m_pLinkedParser = &parsers[39];
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(40.0, Value(left, "x + v39"));
        EXPECT_EQ(41.0, Value(right, "x + v39"));
    }
}

TEST(CTRXParserTest, LongChainOfLinkedParsers)
{
    // A variable sheet links each row's parser to the one of the row before.
    const int rows = 300;
    // Each row links to the row before it, so the last parser reaches all 300 variables through
    // 299 links.
    std::vector<CTRXParser> parsers(rows);
    for (int i = 0; i < rows; ++i) {
        parsers[i].SetVariable(("v" + std::to_string(i)).c_str(), "", "", i);
        if (i > 0)
            parsers[i].m_pLinkedParser = &parsers[i - 1];
    }
    CTRXParser& last = parsers[rows - 1];
    // Values 0, 1 and 299 give a sum of 300.
    EXPECT_EQ(0.0 + 1.0 + 299.0, Value(last, "v0 + v1 + v299"));
    EXPECT_EQ(static_cast<size_t>(rows), List(last).paths.size());
    parsers[0].SetVariable("v0", "", "", 1000.0);
    EXPECT_EQ(1000.0, Value(last, "v0")) << "change at the far end of the chain";
}

TEST(CTRXParserTest, SameShortNameInLinkedParser)
{
    // The formula sees the variable whose sort key comes last, the menu the one that comes first.
    CTRXParser linked, parser;
    linked.SetVariable("A\\L", "Länge", "m", 1.0);
    parser.SetVariable("B\\L", "Länge", "m", 2.0);
    parser.m_pLinkedParser = &linked;
    // The parser's own "B\\L" sorts after the linked "A\\L", so the formula gets 2.
    EXPECT_EQ(2.0, Value(parser, "L"));

    CStringArray texts, names;
    // The menu takes the first L, "A\\L". Its text is the group path, the description, a tab, then
    // "(name=value unit)".
    parser.GetVariableMenu(texts, names);
    EXPECT_EQ(std::vector<std::string>({ "A\\Länge\t(L=1 m)" }), ToVector(texts));
    EXPECT_EQ(std::vector<std::string>({ "L" }), ToVector(names));

    // "C\\L" sorts after "B\\L", so now the linked parser's 3 wins.
    linked.SetVariable("C\\L", "Länge", "m", 3.0);
    EXPECT_EQ(3.0, Value(parser, "L"));
}

// A table the engine reads is kept as variables are set one by one (as a text defines them,
// each formula evaluated against those before): whatever is set where, every parser of a chain
// sees what its whole list says, the variable of the latest sort key of each short name (equal
// keys hold equal values) and a constant where no variable has its name.
TEST(CTRXParserTest, TablesKeptAcrossDefinitionsSeeWhatTheListSays)
{
    // pi and e are constants of the parser; a and b have no constant and are undefined unless a
    // variable names them.
    const char* const kNames[] = { "a", "b", "pi", "e" };
    const char* const kGroups[] = { "", "A\\", "B\\", "A\\B\\" };
    const char* const kTexts[] = { "", "x", "y" };
    // A fixed seed makes every run take the same steps, so a failure repeats.
    std::mt19937 random(20261215);
    for (int round = 0; round < 40; ++round) {
        CTRXParser top, middle, bottom, side;
        middle.m_pLinkedParser = &top;
        bottom.m_pLinkedParser = &middle;
        side.m_pLinkedParser = &middle;
        CTRXParser* const parsers[] = { &top, &middle, &bottom, &side };
        for (int step = 0; step < 60; ++step) {
            // About one step in 25 clears the chosen parser; the others set a variable with a
            // random group, texts and a value of 0, 1 or 2.
            CTRXParser& target = *parsers[random() % 4];
            if (random() % 25 == 0) {
                target.Clear();
            } else {
                const std::string strPath = std::string(kGroups[random() % 4]) + kNames[random() % 4];
                target.SetVariable(strPath.c_str(), kTexts[random() % 3], kTexts[random() % 3],
                                   static_cast<double>(random() % 3));
            }
            // Asked in a random order: some tables are at hand, some are handed on or built.
            for (int k = 0; k < 4; ++k) {
                CTRXParser& parser = *parsers[random() % 4];
                // The expected value comes from the parser's own list. The last listed path whose
                // part after the last backslash equals the name wins, so a list "A\\a" = 1, "B\\a"
                // = 2 expects 2 for a. A name with no entry keeps its constant, or 0 if it has
                // none.
                const Listed listed = List(parser);
                for (const char* pszName : kNames) {
                    double dExpected = strcmp(pszName, "pi") == 0 ? 3.141592653589793
                                       : strcmp(pszName, "e") == 0 ? 2.718281828459045
                                                                   : 0.0;
                    // Only pi and e start as defined, because a constant counts as a definition.
                    bool bDefined = dExpected != 0.0;
                    for (size_t i = 0; i < listed.paths.size(); ++i) {
                        const std::string& strPath = listed.paths[i];
                        const size_t nSlash = strPath.rfind('\\');
                        if (strPath.substr(nSlash == std::string::npos ? 0 : nSlash + 1) == pszName) {
                            dExpected = listed.values[i];
                            bDefined = true;
                        }
                    }
                    double dValue = kSentinel;
                    // Evaluating a bare name succeeds whether or not it is defined.
                    EXPECT_TRUE(parser.Evaluate(pszName, &dValue));
                    ASSERT_EQ(bDefined ? dExpected : 0.0, dValue)
                        << "round " << round << ", step " << step << ", name " << pszName << ": " << Warnings(parser);
                    // A defined name must leave no warning, and an undefined one at least one.
                    ASSERT_EQ(bDefined, parser.m_warnings.GetSize() == 0) << Warnings(parser);
                }
            }
        }
    }
}

// Whatever is done to a set of parsers (variables set, redefined or of names differing in case,
// cleared, parsers linked anew, in a circle, assigned, destroyed and made again), every parser's
// formula sees what its whole list says: the variable of the latest sort key of each short name,
// a constant where no variable has its name, and nothing else.
TEST(CTRXParserTest, RandomChangesOfLinkedParsersSeeWhatTheListSays)
{
    // Adds names that differ only in case, a bar in a text, and values that equal others
    // numerically but not bitwise.
    const char* const kNames[] = { "a", "A", "b", "pi", "e", "Pi" };
    const char* const kGroups[] = { "", "A\\", "a\\", "B\\", "A\\B\\" };
    const char* const kTexts[] = { "", "x", "X", "y|" };
    // 0.0 and -0.0 compare equal but differ in bits. 1 + 1e-12 lies within 1e-8 of 1.0, so setting
    // it gives no warning, yet it must still be stored.
    const double kValues[] = { 0.0, -0.0, 1.0, 2.0, 1.0 + 1e-12, -3.5, 1e300 };
    const int kParsers = 6;
    std::mt19937 random(20261217);
    for (int round = 0; round < 60; ++round) {
        std::vector<std::unique_ptr<CTRXParser>> parsers;
        for (int i = 0; i < kParsers; ++i)
            parsers.emplace_back(new CTRXParser);
        for (int step = 0; step < 120; ++step) {
            const int nTarget = static_cast<int>(random() % kParsers);
            CTRXParser& target = *parsers[nTarget];
            // 0 clears, 1 to 6 relink, 7 assigns from a random parser (possibly itself), 8
            // destroys and remakes, and 9 to 39 set a variable.
            const int nWhat = static_cast<int>(random() % 40);
            if (nWhat == 0) {
                target.Clear();
            } else if (nWhat <= 6) {
                // Linked to another parser, itself or none; circles arise.
                const int nLink = static_cast<int>(random() % (kParsers + 1));
                target.m_pLinkedParser = nLink == kParsers ? nullptr : parsers[nLink].get();
            } else if (nWhat == 7) {
                target = *parsers[random() % kParsers];
            } else if (nWhat == 8) {
                // Destroyed and made again: the parsers linked to it are linked to the new one.
                CTRXParser* pOld = parsers[nTarget].get();
                std::vector<int> linked;
                for (int i = 0; i < kParsers; ++i) {
                    if (i != nTarget && parsers[i]->m_pLinkedParser == pOld) {
                        parsers[i]->m_pLinkedParser = nullptr;
                        linked.push_back(i);
                    }
                }
                parsers[nTarget].reset(new CTRXParser);
                for (int i : linked)
                    parsers[i]->m_pLinkedParser = parsers[nTarget].get();
            } else {
                const std::string strPath = std::string(kGroups[random() % 5]) + kNames[random() % 6];
                target.SetVariable(strPath.c_str(), kTexts[random() % 4], kTexts[random() % 4],
                                   kValues[random() % 7]);
            }
            // Asked in a random order: some tables are at hand, some are handed on or built.
            for (int k = 0; k < 3; ++k) {
                CTRXParser& parser = *parsers[random() % kParsers];
                const Listed listed = List(parser);
                for (const char* pszName : kNames) {
                    double dExpected = strcmp(pszName, "pi") == 0 ? 3.141592653589793
                                       : strcmp(pszName, "e") == 0 ? 2.718281828459045
                                                                   : 0.0;
                    bool bDefined = dExpected != 0.0;
                    for (size_t i = 0; i < listed.paths.size(); ++i) {
                        const std::string& strPath = listed.paths[i];
                        const size_t nSlash = strPath.rfind('\\');
                        if (strPath.substr(nSlash == std::string::npos ? 0 : nSlash + 1) == pszName) {
                            dExpected = listed.values[i];
                            bDefined = true;
                        }
                    }
                    double dValue = kSentinel;
                    EXPECT_TRUE(parser.Evaluate(pszName, &dValue));
                    // memcmp compares the bits, so a stored 0.0 for -0.0, or 1.0 for 1 + 1e-12,
                    // fails here.
                    ASSERT_EQ(0, memcmp(&dExpected, &dValue, sizeof dValue))
                        << "round " << round << ", step " << step << ", name " << pszName << ": " << dValue
                        << " instead of " << dExpected << " " << Warnings(parser);
                    ASSERT_EQ(bDefined, parser.m_warnings.GetSize() == 0) << Warnings(parser);
                }
            }
        }
    }
}

// pi starts as the constant. A variable named pi under any group path, or named e, hides the
// constant: 3 * 2 = 6.
TEST(CTRXParserTest, VariableHidesConstant)
{
    CTRXParser parser;
    EXPECT_DOUBLE_EQ(3.141592653589793, Value(parser, "pi"));
    parser.SetVariable("Konstanten\\pi", "", "", 3.0);
    parser.SetVariable("e", "", "", 2.0);
    EXPECT_EQ(6.0, Value(parser, "pi * e"));
}

// Byte order puts 'B' (0x42) before '_' (0x5F) before 'a' (0x61) before 'b'. The linked parser's
// entry falls into that one order rather than into a block of its own.
TEST(CTRXParserTest, ListIsOrderedByFullNameByteByByte)
{
    CTRXParser linked, parser;
    parser.SetVariable("b", "kleines b", "", 0.1);
    parser.SetVariable("B", "großes B", "kN", -2.5);
    linked.SetVariable("a\\c", "", "m", 1e-300);
    parser.SetVariable("_x", "", "", 7.0);
    parser.m_pLinkedParser = &linked;

    const Listed listed = List(parser);
    EXPECT_EQ(std::vector<std::string>({ "B", "_x", "a\\c", "b" }), listed.paths);
    EXPECT_EQ(std::vector<std::string>({ "großes B", "", "", "kleines b" }), listed.descriptions);
    EXPECT_EQ(std::vector<std::string>({ "kN", "", "m", "" }), listed.units);
    // The values are compared exactly, down to 1e-300.
    EXPECT_EQ(std::vector<double>({ -2.5, 7.0, 1e-300, 0.1 }), listed.values) << "values exactly";
}

// A bar in a description or unit splits no field. Each field comes back whole, and the values
// still add to 1.5 + 2.5 = 4.
TEST(CTRXParserTest, BarInDescriptionOrUnitKeepsEveryField)
{
    CTRXParser parser;
    parser.SetVariable("G\\a", "Breite|innen", "m|s", 1.5);
    parser.SetVariable("G\\b", "x", "|", 2.5);
    const Listed listed = List(parser);
    ASSERT_EQ(2u, listed.paths.size());
    EXPECT_EQ("G\\a", listed.paths[0]);
    EXPECT_EQ("Breite|innen", listed.descriptions[0]);
    EXPECT_EQ("m|s", listed.units[0]);
    EXPECT_EQ(1.5, listed.values[0]);
    EXPECT_EQ("G\\b", listed.paths[1]);
    EXPECT_EQ("|", listed.units[1]);
    EXPECT_EQ(4.0, Value(parser, "a + b"));
}

// AppendVariables puts the linked parser's entries, sorted as y then z, before the parser's own a,
// and returns all three.
TEST(CTRXParserTest, AppendVariablesPutsLinkedListFirst)
{
    CTRXParser linked, parser;
    linked.SetVariable("z", "", "", 1.0);
    linked.SetVariable("y", "", "", 2.0);
    parser.SetVariable("a", "", "", 3.0);
    parser.m_pLinkedParser = &linked;
    CStringArray paths, descriptions, units;
    CArray<double, double> values;
    EXPECT_EQ(3, parser.AppendVariables(paths, descriptions, units, values));
    EXPECT_EQ(std::vector<std::string>({ "y", "z", "a" }), ToVector(paths));
}

// Entries follow the list order. A variable without a unit still gets the space before ")", as in
// "(n=3 )", and 5 prints without decimals.
TEST(CTRXParserTest, VariableMenuHasOneEntryPerShortName)
{
    CTRXParser parser;
    parser.SetVariable("Geometrie\\L", "Länge", "m", 5.0);
    parser.SetVariable("Geometrie\\Querschnitt\\b", "Breite", "cm", 0.25);
    parser.SetVariable("n", "Anzahl", "", 3.0);
    CStringArray texts, names;
    parser.GetVariableMenu(texts, names);
    EXPECT_EQ(std::vector<std::string>({ "Geometrie\\Länge\t(L=5 m)",
                                         "Geometrie\\Querschnitt\\Breite\t(b=0.25 cm)",
                                         "Anzahl\t(n=3 )" }),
              ToVector(texts));
    EXPECT_EQ(std::vector<std::string>({ "L", "b", "n" }), ToVector(names));
}

// Variables that share a first group collapse into one entry keyed "Geometrie\\". A variable with
// no group gets its own entry keyed by its name. GetGroupVariables takes such a key and lists that
// group's variables in byte order, L before h.
TEST(CTRXParserTest, GroupsAndTheirVariables)
{
    CTRXParser parser;
    parser.SetVariable("Geometrie\\L", "Länge", "m", 5.0);
    parser.SetVariable("Geometrie\\h", "Höhe", "m", 2.0);
    parser.SetVariable("Lasten\\F", "Kraft", "kN", 10.0);
    parser.SetVariable("n", "Anzahl", "", 3.0);

    CStringArray texts, keys;
    parser.GetVariableGroups(texts, keys);
    EXPECT_EQ(std::vector<std::string>({ "Geometrie", "Lasten", "Anzahl\t(n=3 )" }), ToVector(texts));
    EXPECT_EQ(std::vector<std::string>({ "Geometrie\\", "Lasten\\", "n" }), ToVector(keys));

    CStringArray groupTexts, names;
    parser.GetGroupVariables("Geometrie\\", groupTexts, names);
    EXPECT_EQ(std::vector<std::string>({ "Länge\t(L=5 m)", "Höhe\t(h=2 m)" }), ToVector(groupTexts));
    EXPECT_EQ(std::vector<std::string>({ "L", "h" }), ToVector(names));
}

// After the assignment the target holds the source's link and "G\\a" = 2. It keeps its own b = 3,
// holds no "H\\a" of the same short name, and has no warnings.
TEST(CTRXParserTest, AssignmentCopiesLinkAndVariablesNotWarnings)
{
    CTRXParser linked, source, target;
    source.m_pLinkedParser = &linked;
    source.SetVariable("G\\a", "neu", "m", 1.0);
    source.SetVariable("G\\a", "neu", "m", 2.0);   // leaves a warning in the source
    target.SetVariable("H\\a", "alt", "cm", 9.0);
    target.SetVariable("b", "", "", 3.0);

    target = source;
    EXPECT_EQ(&linked, target.m_pLinkedParser);
    EXPECT_EQ(0, target.m_warnings.GetSize());
    const Listed listed = List(target);
    EXPECT_EQ(std::vector<std::string>({ "G\\a", "b" }), listed.paths);
    EXPECT_EQ(std::vector<double>({ 2.0, 3.0 }), listed.values);

    // A later change to the source does not reach the target. A self-assignment keeps both
    // variables: 2 + 3 = 5.
    source.SetVariable("G\\a", "neu", "m", 4.0);
    EXPECT_EQ(2.0, Value(target, "a")) << "the copy is independent";
    target = target;
    EXPECT_EQ(5.0, Value(target, "a + b"));
}

// Without a result pointer, Evaluate still reports success or failure.
TEST(CTRXParserTest, NullResultPointerIsAllowed)
{
    CTRXParser parser;
    EXPECT_TRUE(parser.Evaluate("1 + 1", nullptr));
    EXPECT_FALSE(parser.Evaluate("1 +", nullptr));
}

// Robustness: whatever is typed, an evaluation ends with a value or with at least one warning.
namespace {

// Up to 40 characters from the alphabet, about one in eight replaced by a random byte from 1 to
// 255. No byte is zero, so c_str ends where the text ends.
std::string RandomCharacters(std::mt19937& random)
{
    static const char kAlphabet[] = "0123456789.,eE+-*/^()!;<=>&|# \t\r\nabxyzLpi_$\"'\\~?:";
    std::uniform_int_distribution<int> length(0, 40);
    // Minus 2 because the last array element is the terminating NUL.
    std::uniform_int_distribution<int> pick(0, sizeof(kAlphabet) - 2);
    std::uniform_int_distribution<int> anyByte(1, 255);
    std::string text;
    for (int i = length(random); i > 0; --i)
        text += random() % 8 == 0 ? static_cast<char>(anyByte(random)) : kAlphabet[pick(random)];
    return text;
}

// Up to 30 tokens glued together without separators, mixing valid pieces with near-valid ones such
// as "1e", "1.2.3" and calls that are never closed.
std::string RandomTokens(std::mt19937& random)
{
    static const char* const kTokens[] = {
        "1", "2,5", "0", ".5", "1e-3", "3E+2", "1e", "1.2.3", "L", "b", "x", "pi", "e", "u_1",
        "+", "-", "*", "/", "^", "!", "(", ")", ";", "=", "==", "!=", "<", "<=", ">", ">=",
        "&&", "||", "+=", "-=", "*=", "/=", ".GT.", ".and.", ".TRUE.", " ",
        "sin(", "cos(", "min(", "max(", "mod(", "if(", "ndate(", "sqrt(", "log(", "int(", "rand(",
        "percent(", "roll(", "pow(", "acos(", "SIN(", "foo(", "1e308", "1e-320", "2147483648",
    };
    std::uniform_int_distribution<int> length(0, 30);
    std::uniform_int_distribution<size_t> pick(0, sizeof(kTokens) / sizeof(kTokens[0]) - 1);
    std::string text;
    for (int i = length(random); i > 0; --i)
        text += kTokens[pick(random)];
    return text;
}

// A formula of the language, built from its grammar.
std::string RandomFormula(std::mt19937& random, int depth)
{
    static const char* const kOperands[] = { "1", "2,5", "0", ".5", "1e-3", "3E+2", "L", "b", "x", "pi", "e" };
    static const char* const kOperators[] = { "+", "-", "*", "/", "^", "<", "<=", ">", ">=", "==", "!=", "&&",
                                              "||", ".GT.", ".and." };
    static const char* const kFunctions1[] = { "sin", "cos", "tan", "sqrt", "log", "abs", "int", "rand", "exp" };
    static const char* const kFunctions2[] = { "min", "max", "mod", "pow", "roll" };
    auto pick = [&random](size_t count) { return static_cast<size_t>(random() % count); };

    std::string text;
    // One to three terms joined by binary operators.
    const int terms = 1 + static_cast<int>(pick(3));
    for (int t = 0; t < terms; ++t) {
        if (t > 0)
            text += kOperators[pick(sizeof(kOperators) / sizeof(kOperators[0]))];
        // Past depth 2 only plain operands are chosen, which ends the recursion.
        const size_t kind = depth > 2 ? 0 : pick(6);
        switch (kind) {
        case 1:
            text += std::string(kFunctions1[pick(sizeof(kFunctions1) / sizeof(kFunctions1[0]))]) + "("
                  + RandomFormula(random, depth + 1) + ")";
            break;
        case 2:
            text += std::string(kFunctions2[pick(sizeof(kFunctions2) / sizeof(kFunctions2[0]))]) + "("
                  + RandomFormula(random, depth + 1) + "; " + RandomFormula(random, depth + 1) + ")";
            break;
        case 3:
            text += "if(" + RandomFormula(random, depth + 1) + "; " + RandomFormula(random, depth + 1) + "; "
                  + RandomFormula(random, depth + 1) + ")";
            break;
        case 4:
            text += "(" + RandomFormula(random, depth + 1) + ")";
            break;
        case 5:
            text += pick(2) ? "-" : "!";
            text += kOperands[pick(sizeof(kOperands) / sizeof(kOperands[0]))];
            break;
        default:
            text += kOperands[pick(sizeof(kOperands) / sizeof(kOperands[0]))];
            break;
        }
    }
    return text;
}

// A formula with one character deleted, doubled or replaced.
std::string Mutated(std::mt19937& random, std::string text)
{
    if (text.empty())
        return text;
    const size_t at = random() % text.size();
    switch (random() % 3) {
    case 0: text.erase(at, 1); break;
    case 1: text.insert(at, 1, text[at]); break;
    // The replacement byte is 1 to 255, never NUL, so it cannot cut the text short.
    default: text[at] = static_cast<char>(1 + random() % 255); break;
    }
    return text;
}

}  // namespace

// The four input kinds take turns. A failure must leave the sentinel and at least one warning.
// Every warning code must be a single bit with a non-empty text.
TEST(CTRXParserTest, RandomTextsGiveValueOrWarning)
{
    CTRXParser linked, parser;
    linked.SetVariable("Geometrie\\L", "Länge", "m", 4.0);
    parser.SetVariable("b", "Breite", "m", 0.5);
    parser.m_pLinkedParser = &linked;

    std::mt19937 random(20261214);
    int succeeded = 0;
    const int count = 40000;
    for (int i = 0; i < count; ++i) {
        std::string text;
        switch (i % 4) {
        case 0: text = RandomCharacters(random); break;
        case 1: text = RandomTokens(random); break;
        case 2: text = RandomFormula(random, 0); break;
        default: text = Mutated(random, RandomFormula(random, 0)); break;
        }
        double value = kSentinel;
        const BOOL ok = parser.Evaluate(text.c_str(), &value);
        if (ok) {
            ++succeeded;
        } else {
            ASSERT_GE(parser.m_warnings.GetSize(), 1) << "input #" << i << ": " << text;
            ASSERT_EQ(kSentinel, value) << "input #" << i << ": " << text;
        }
        for (int w = 0; w < parser.m_warnings.GetSize(); ++w) {
            const int code = parser.m_warnings[w].m_nCode;
            // For code > 0, code & (code - 1) is zero only when exactly one bit is set.
            ASSERT_TRUE(code > 0 && (code & (code - 1)) == 0) << "single-bit code, input #" << i;
            ASSERT_FALSE(parser.m_warnings[w].m_strText.IsEmpty()) << "input #" << i;
        }
    }
    // More than 10000 of the 40000 inputs must succeed.
    EXPECT_GT(succeeded, count / 5) << "the formulas built from the grammar should often be valid";
    // After all the inputs, L = 4 through the link plus b = 0.5 still gives 4.5.
    EXPECT_EQ(4.5, Value(parser, "L + b")) << "the variables are unchanged";
}

TEST(CTRXParserTest, ExtremeTextsGiveValueOrWarning)
{
    std::string controls;
    for (int c = 1; c < 32; ++c)
        controls += static_cast<char>(c);
    std::string highBytes;
    for (int c = 128; c < 256; ++c)
        highBytes += static_cast<char>(c);
    // "1" followed by 100000 times "+1" sums to 100001.
    std::string longSum = "1";
    for (int i = 0; i < 100000; ++i)
        longSum += "+1";

    const std::vector<std::string> texts = {
        std::string(200000, '('), std::string(200000, ')'), std::string(200000, '-'),
        std::string(100000, '-') + "1", std::string(200000, '.'), std::string(200000, ','),
        std::string(200000, '9'), std::string(200000, 'a'), controls, highBytes, "+-*/^!;<=>",
        "((((((((((1", longSum, std::string(1000, ';'), "roll(2147483647; 6)", "roll(1e12; 2)",
    };
    CTRXParser parser;
    // Each text only has to return, and a failure must leave a warning. Success is not required.
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 12));
        double value = kSentinel;
        if (!parser.Evaluate(text.c_str(), &value)) {
            EXPECT_GE(parser.m_warnings.GetSize(), 1);
        }
    }
    double value = 0.0;
    EXPECT_TRUE(parser.Evaluate(longSum.c_str(), &value));
    EXPECT_EQ(100001.0, value);
}
