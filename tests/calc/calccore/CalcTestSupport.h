#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

// What the tests of both calculation libraries share: the library loaded as the plug-in loads
// it, reading the result tree, and reading an output document back through rich edit.

typedef void (*CalcRoutine)(int hDoc, int nFlag);

// The library and both routines as a program file of an installation names them, loaded from
// that installation's program folder: the installation as shipped, or the tests' installation,
// whose program files name the tests' build of the libraries, which obeys the switches the tests
// write into a position ("testCalcMode", "testResult", the call counters).
struct CCalcLibrary
{
    enum EInstallation { Shipped, Tests };
    explicit CCalcLibrary(const char* pszProgramFile, EInstallation installation = Shipped);
    ~CCalcLibrary();
    CCalcLibrary(const CCalcLibrary&) = delete;
    CCalcLibrary& operator=(const CCalcLibrary&) = delete;

    std::string strCalcDll, strCalcProc, strRtfDll, strRtfProc;
    HMODULE hModule = NULL;
    CalcRoutine calc = nullptr;
    CalcRoutine rtf = nullptr;
};

std::string TestProgramFolder();
std::vector<std::string> AttributeNames(int hElem);
bool HasAttr(int hElem, const char* pszName);
std::string Fingerprint(int hElem);
// Child at a backslash-separated path of element names; 0 when a level is missing.
int ChildAt(int hElem, const std::string& strPath);
size_t CountOf(const std::string& str, const char* pszPart);
// "\row" followed, after blanks and line ends only, by the control word "\par".
bool ParagraphAfterRow(const std::string& strRtf);
// The text a rich-edit control shows for the RTF (empty when it does not load); with a path,
// a picture of the control is saved there.
std::string RichEditText(const std::string& strRtf, const char* pszPicture);
// Runs the calculation routine with output and checks that it stopped: a "result" with
// "abbruch" 1, the message and no results below it.
void ExpectAbbruch(const CCalcLibrary& lib, int hDoc, const char* pszMessage);
// Each switch the tests' build obeys, written into a position handed on to the shipped library
// (lib): it calculates the position as the same one without the switch, counts nothing, throws
// nothing and writes the whole output document. build makes a new position of the module whose
// file is the path given.
void ExpectNoTestSwitchRead(const CCalcLibrary& lib, int (*build)(const char* pszPath));
// A bitmap file of w x h pixels of 24 bits, as the plug-in's 3D sketch.
std::string TestBitmap(int w, int h);

// The load cases' actions as the load-combination data writes them below "input" (its
// "lastUeberlagerung" found or added): one action per load case, or the load cases of one
// action number together, group 0 (permanent) or 1 (variable) with its category and alternative
// group, and psi0 per category (none: the position holds no table).
struct CTestAction
{
    int lf = 1;
    int nGroup = 0;
    int nCategory = 0;
    int nAlternative = 0;
    int nAction = 0;        // the action's number, 0: the load case's own, numbered in order
};
void AddActions(int hInput, const std::vector<CTestAction>& actions, const std::vector<double>& psi0);
// The combinations ("art", "regel") the generator makes for these actions under "EC" in the
// proofs named, the permanent actions of group 0 each on its own with bGammaInf (as the
// load-combination data passes them).
std::vector<std::pair<std::string, std::string>> GeneratedCombinations(const std::vector<CTestAction>& actions,
                                                                       const std::vector<int>& proofs,
                                                                       bool bGammaInf = false);
// Values in [-1, 1) of a fixed sequence for each seed, for tables drawn to test a choice
// against every case.
class CTestRandom
{
public:
    explicit CTestRandom(unsigned nSeed) : m_n(nSeed * 2654435761ULL + 88172645463325252ULL) {}
    double Next()
    {
        m_n ^= m_n << 13;
        m_n ^= m_n >> 7;
        m_n ^= m_n << 17;
        return static_cast<double>(m_n >> 11) / 4503599627370496.0 - 1.0;
    }
    // 0 .. k - 1.
    int Below(int k) { return static_cast<int>((Next() + 1.0) * 0.5 * k) % k; }

private:
    unsigned long long m_n;
};

// Every distinct load case as a permanent action.
void AddPermanentActions(int hInput, const std::vector<int>& loadCases);
