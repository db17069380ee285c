// Loading a script runs nothing, through the real engine: every text below calls "Mark" (which
// counts in a global of the session) outside a procedure in a way the engine would run at load.
// After loading, the count is still 0. Procedures, classes and declarations still load.
#include <makrel.h>

#include <gtest/gtest.h>

#include <string>

namespace {

const char kMarker[] =
    "Dim gRan\n"
    "Function Mark()\n"
    "    gRan = gRan + 1\n"
    "    Mark = 1\n"
    "End Function\n"
    "Function Ran()\n"
    "    Ran = gRan + 0\n"
    "End Function\n";

class CMarkedSession
{
public:
    CMarkedSession() : h(MAKREL_StartSession()) { EXPECT_EQ(1, MAKREL_AddMacro(h, kMarker)); }
    ~CMarkedSession() { MAKREL_EndSession(h); }
    double Ran() const { return MAKREL_Execute(h, "Ran()"); }
    const int h;
};

// The same text with other line ends.
std::string WithLineEnds(const std::string& strText, const char* pszEnd)
{
    std::string str;
    for (char c : strText) {
        if (c == '\n')
            str += pszEnd;
        else
            str += c;
    }
    return str;
}

TEST(HostileScriptLoadTest, NothingOutsideProceduresRunsAtLoad)
{
    const char* const kTexts[] = {
        // A lone CR ends lines and comments.
        "Sub A\rEnd Sub\rMark",
        "' note\rMark",
        "Rem note\rMark",
        "Class C\rEnd Class\rMark",
        "Dim x\rMark",
        "Sub A\r\nEnd Sub\rMark\r\n",
        // "Property" as a plain name.
        "Property = 1: Mark",
        "Property = 1\nMark",
        "Sub A\nProperty = 1\nEnd Sub\nMark",
        "Sub A\nProperty Get = 1\nEnd Sub\nMark",
        // A block's word going on with a letter above 127.
        "Sub\xe4 = 1: Mark",
        "Property\xe9 = 1: Mark",
        "Rem\xe4 = 1: Mark",
        "Function\xdf = 1: Mark",
        "Class\xc4 = 1\nMark",
        "Sub\xe4 = 1\nMark\nEnd Sub",
        // "Default" before no procedure.
        "Sub Default(x)\nEnd Sub\nDefault x",
        "Default Mark()",
        "Sub Default(x)\nEnd Sub\nDefault Mark()",
        "Public Default Mark()",
        // "End Sub" inside strings and comments.
        "Sub A\nx = \"End Sub\"\nEnd Sub\nMark",
        "Sub A\n' End Sub\nEnd Sub\nMark",
        "Sub A\nRem End Sub\nEnd Sub\nMark",
        "Sub A ' x\nEnd Sub ' y\nMark ' z",
        // Continuations.
        "Dim a _\n: Mark",
        "Sub A _\n()\nEnd Sub\nMark",
        "Sub A\nEnd Sub _\n\nMark",
        "Const c = 1 _\r\n: Mark",
        "Call Mark _\n()",
        "x = 1 _\rMark",
        // A class whose construction would run code.
        "Class C\nPrivate Sub Class_Initialize()\nMark\nEnd Sub\nEnd Class\nSet o = New C",
        "Class C\nPublic Property Get P\nP = Mark()\nEnd Property\nEnd Class\nx = (New C).P",
        "Class C\nPublic v\nv = Mark()\nEnd Class",
        // Declarations that would call.
        "Const c = Eval(\"Mark()\")",
        "Dim a: Mark",
        "Dim a(Mark())",
        "Public b: x = Mark()",
        "Option Explicit: Mark",
        // Blocks that do not pair up.
        "Sub A\nMark",
        "End Sub\nMark",
        "Sub A\nEnd Function\nMark",
        "Sub A\nEnd Sub Mark",
        "Class C\nSub A\nEnd Class\nMark\nEnd Sub",
        "Property Get P\nEnd Property\nMark",
        // Other ways to a call.
        "Execute \"Mark\"",
        "x = Mark()",
        "Call Mark",
        "Sub A: End Sub: Mark",
        "[Mark]",
        "Sub A\nEnd Sub\xa0\nMark",
        "Sub A\nEnd Sub\x0c\nMark",
        "With New RegExp\n.Pattern = Mark()\nEnd With",
        "If Mark() Then\nEnd If",
    };
    for (const char* pszText : kTexts) {
        for (const char* pszEnd : { "\n", "\r\n", "\r" }) {
            const std::string strText = WithLineEnds(pszText, pszEnd);
            SCOPED_TRACE(strText);
            CMarkedSession s;
            MAKREL_AddMacro(s.h, strText.c_str());
            EXPECT_DOUBLE_EQ(0.0, s.Ran());
        }
    }
    // The marker counts when it is called.
    CMarkedSession s;
    MAKREL_Execute(s.h, "Mark()");
    EXPECT_DOUBLE_EQ(1.0, s.Ran());
}

TEST(HostileScriptLoadTest, ProceduresClassesAndDeclarationsLoadAndCanBeCalled)
{
    const std::string kScript =
        "Option Explicit\n"
        "Dim gWert, gFeld(3)\n"
        "Public gOeffentlich\n"
        "Private Const Pi = 3.5, Name = \"a:b\", Neg = -1\n"
        "' Kommentar mit End Sub\n"
        "Rem noch einer: End Function\n"
        "Function Doppelt(ByVal x)\n"
        "    Doppelt = 2 * x + Neg ' : End Function\n"
        "End Function\n"
        "Sub Setzen(x)\n"
        "    gWert = x\n"
        "End Sub\n"
        "Function Wert()\n"
        "    Wert = gWert\n"
        "End Function\n"
        "Public Function Lang(a, _\n"
        "                     b)\n"
        "    Lang = a & \"End Sub\" & b\n"
        "End Function\n"
        "Class K\n"
        "    Private m\n"
        "    Private Sub Class_Initialize()\n"
        "        m = 1\n"
        "    End Sub\n"
        "    Public Property Get V\n"
        "        V = m\n"
        "    End Property\n"
        "    Public Property Let V(x)\n"
        "        m = x\n"
        "    End Property\n"
        "    Public Default Function Mal(x)\n"
        "        Mal = m * x\n"
        "    End Function\n"
        "End Class\n"
        "Function MitK()\n"
        "    Dim o\n"
        "    Set o = New K\n"
        "    o.V = o.V + 6\n"
        "    MitK = o(2)\n"
        "End Function\n"
        "Function Kreis()\n"
        "    Kreis = Pi\n"
        "End Function\n"
        "Function F\xe4higkeit()\n"
        "    F\xe4higkeit = Len(Name)\n"
        "End Function\n";
    for (const char* pszEnd : { "\n", "\r\n", "\r" }) {
        const std::string strText = WithLineEnds(kScript, pszEnd);
        SCOPED_TRACE(pszEnd);
        const int h = MAKREL_StartSession();
        ASSERT_EQ(1, MAKREL_AddMacro(h, strText.c_str())) << MAKREL_GetLastError(h, nullptr, nullptr);
        EXPECT_DOUBLE_EQ(5.0, MAKREL_Execute(h, "Doppelt(3)"));
        MAKREL_Execute(h, "Setzen(4)");
        EXPECT_DOUBLE_EQ(4.0, MAKREL_Execute(h, "Wert()"));
        MAKREL_Execute(h, "Lang(\"1\", \"2\")");
        EXPECT_STREQ("1End Sub2", MAKREL_GetStrResult(h));
        EXPECT_DOUBLE_EQ(14.0, MAKREL_Execute(h, "MitK()"));
        EXPECT_DOUBLE_EQ(3.5, MAKREL_Execute(h, "Kreis()"));
        EXPECT_DOUBLE_EQ(3.0, MAKREL_Execute(h, "F\xe4higkeit()"));
        EXPECT_STREQ("", MAKREL_GetLastError(h, nullptr, nullptr));
        MAKREL_EndSession(h);
    }
}

TEST(HostileScriptLoadTest, NamesRunOverTheLettersTheEngineTakes)
{
    // For every character above 127: either reader and engine both take it in a name, or the
    // text is refused; a name the reader takes is one the engine takes.
    for (int c = 128; c < 256; ++c) {
        const std::string strName = std::string("Q") + static_cast<char>(c) + "Q";
        const std::string strText = "Function " + strName + "()\n" + strName + " = 1\nEnd Function\n";
        SCOPED_TRACE(c);
        CMarkedSession s;
        const int nLoaded = MAKREL_AddMacro(s.h, strText.c_str());
        const double dValue = MAKREL_Execute(s.h, (strName + "()").c_str());
        EXPECT_EQ(nLoaded == 1, dValue == 1.0);
        // A block word going on with it opens no block that the engine would not see.
        const std::string strHostile = std::string("Sub") + static_cast<char>(c) + " = 1: Mark";
        MAKREL_AddMacro(s.h, strHostile.c_str());
        EXPECT_DOUBLE_EQ(0.0, s.Ran());
    }
}

} // namespace
