// What the script engine builds on, checked on the system's VBScript engine itself, so that a
// change of the engine shows here first.
#include "CMkScriptSite.h"
#include "MkGuids.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Creates the system's VBScript engine in-process with a CMkScriptSite, and starts it unless asked
// not to. The destructor releases in reverse order and ends the COM apartment opened here. If
// creation fails, only hrCreate tells, and script stays null.
class CEngine
{
public:
    explicit CEngine(bool bStart = true)
    {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        site = new CMkScriptSite;
        hrCreate = CoCreateInstance(kClsidVBScript, nullptr, CLSCTX_INPROC_SERVER, IID_IActiveScript,
                                    reinterpret_cast<void**>(&script));
        if (FAILED(hrCreate))
            return;
        script->QueryInterface(kIidActiveScriptParse, reinterpret_cast<void**>(&parse));
        parse->InitNew();
        script->SetScriptSite(site);
        if (bStart)
            script->SetScriptState(SCRIPTSTATE_STARTED);
    }
    ~CEngine()
    {
        if (parse)
            parse->Release();
        if (script) {
            script->Close();
            script->Release();
        }
        site->Release();
        CoUninitialize();
    }
    // Clears the site's error first, so each check sees only what this parse reported. Passes 7 as
    // the source context, which comes back as the error's nCookie. The starting line is 0, so the
    // engine counts lines from 0.
    HRESULT Run(const wchar_t* pszCode, DWORD dwFlags = 0, VARIANT* pResult = nullptr)
    {
        site->Error() = MkScriptError();
        return parse->ParseScriptText(pszCode, nullptr, nullptr, nullptr, 7, 0, dwFlags, pResult, nullptr);
    }
    // -999 marks failure, a value no check here expects. Any result is converted to a double.
    double Eval(const wchar_t* pszExpression)
    {
        VARIANT v;
        VariantInit(&v);
        if (FAILED(Run(pszExpression, SCRIPTTEXT_ISEXPRESSION, &v)))
            return -999.0;
        VARIANT r;
        VariantInit(&r);
        VariantChangeType(&r, &v, 0, VT_R8);
        VariantClear(&v);
        return V_R8(&r);
    }

    HRESULT hrCreate = E_FAIL;
    IActiveScript* script = nullptr;
    IActiveScriptParse* parse = nullptr;
    CMkScriptSite* site = nullptr;
};

TEST(VBScriptFactsTest, EvaluatesExpressionsAndCallsFunctionsDefinedBefore)
{
    CEngine engine;
    ASSERT_HRESULT_SUCCEEDED(engine.hrCreate);
    EXPECT_DOUBLE_EQ(7.0, engine.Eval(L"1+2*3"));
    ASSERT_HRESULT_SUCCEEDED(engine.Run(L"Function Twice(x)\nTwice = 2 * x\nEnd Function\n"));
    EXPECT_DOUBLE_EQ(5.0, engine.Eval(L"Twice(2.5)"));
    EXPECT_DOUBLE_EQ(5.0, engine.Eval(L"twice(2.5)"));
}

TEST(VBScriptFactsTest, DispatchFindsNamesWhateverTheCaseAndRefusesWrongArgumentCountsQuietly)
{
    CEngine engine;
    ASSERT_HRESULT_SUCCEEDED(engine.Run(L"Function Twice(x)\nTwice = 2 * x\nEnd Function\n"));
    IDispatch* pDisp = nullptr;
    ASSERT_HRESULT_SUCCEEDED(engine.script->GetScriptDispatch(nullptr, &pDisp));
    LPOLESTR pszName = const_cast<LPOLESTR>(L"TWICE");
    DISPID id = 0;
    // The name is given in upper case and still finds Twice.
    ASSERT_HRESULT_SUCCEEDED(pDisp->GetIDsOfNames(IID_NULL, &pszName, 1, 0, &id));
    VARIANT arg;
    V_VT(&arg) = VT_R8;
    V_R8(&arg) = 4.0;
    // One positional argument, no named ones.
    DISPPARAMS params = { &arg, nullptr, 1, 0 };
    VARIANT result;
    VariantInit(&result);
    ASSERT_HRESULT_SUCCEEDED(pDisp->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr));
    EXPECT_DOUBLE_EQ(8.0, V_R8(&result));
    DISPPARAMS none = { nullptr, nullptr, 0, 0 };
    engine.site->Error() = MkScriptError();
    // A call with the wrong number of arguments fails without reaching the site, so the caller
    // must check the HRESULT.
    EXPECT_TRUE(FAILED(pDisp->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr)));
    EXPECT_FALSE(engine.site->Error().bSet);
    pDisp->Release();
}

TEST(VBScriptFactsTest, ScriptletsAreNotImplemented)
{
    CEngine engine;
    IActiveScriptParseProcedure* pProc = nullptr;
    IActiveScriptParse* pParse = engine.parse;
    BSTR bstrName = nullptr;
    EXCEPINFO info = {};
    // An empty text, a script and the ConsumeScriptlet strings is all it needs to show the method
    // is unimplemented.
    EXPECT_EQ(E_NOTIMPL, pParse->AddScriptlet(L"", L"x = 1", L"item", L"", L"event", L"", 0, 0, 0, &bstrName,
                                              &info));
    (void)pProc;
}

TEST(VBScriptFactsTest, ErrorsReachTheSiteWithTheirPlaceButSyntaxErrorsWithoutText)
{
    CEngine engine;
    EXPECT_TRUE(FAILED(engine.Run(L"Function F()\n  F = 1 +\nEnd Function\n")));
    ASSERT_TRUE(engine.site->Error().bSet);
    // "F = 1 +" is the second line, reported as 1 because lines count from 0.
    EXPECT_EQ(1u, engine.site->Error().nLine);
    EXPECT_EQ(7u, engine.site->Error().nCookie);
    // A syntax error arrives without a description and with E_FAIL, so the caller must supply its
    // own message text.
    EXPECT_TRUE(engine.site->Error().strDescription.empty());
    EXPECT_EQ(E_FAIL, engine.site->Error().hrCode);

    engine.Run(L"Function G()\n  G = 1 / 0\nEnd Function\n");
    VARIANT v;
    VariantInit(&v);
    EXPECT_TRUE(FAILED(engine.Run(L"G()", SCRIPTTEXT_ISEXPRESSION, &v)));
    // Division by zero comes as the dispatch code, not as the script's error number.
    EXPECT_EQ(DISP_E_DIVBYZERO, engine.site->Error().hrCode);
}

TEST(VBScriptFactsTest, ASyntaxErrorDiscardsTheWholeText)
{
    CEngine engine;
    EXPECT_TRUE(FAILED(engine.Run(L"Function A(x)\nA = x\nEnd Function\nFunction B(\n")));
    // The syntax error in B also discards the correct function A, so Eval fails and answers -999.
    EXPECT_DOUBLE_EQ(-999.0, engine.Eval(L"A(1)"));
}

TEST(VBScriptFactsTest, TopLevelCodeRunsAtStartAndThenAtParseTime)
{
    CEngine engine(false);
    // The engine is not started yet, so the assignment waits for the start.
    ASSERT_HRESULT_SUCCEEDED(engine.Run(L"Dim n\nn = 5\n"));
    engine.script->SetScriptState(SCRIPTSTATE_STARTED);
    EXPECT_DOUBLE_EQ(5.0, engine.Eval(L"n"));
    // Once started, top-level code runs at the moment it is parsed. This is why a loaded script
    // must carry no top-level statements.
    ASSERT_HRESULT_SUCCEEDED(engine.Run(L"n = n + 1\n"));
    EXPECT_DOUBLE_EQ(6.0, engine.Eval(L"n"));
}

TEST(VBScriptFactsTest, ARunningScriptCannotBeInterrupted)
{
    CEngine engine;
    // E_NOTIMPL means a script caught in an endless loop cannot be stopped from outside.
    EXPECT_EQ(E_NOTIMPL, engine.script->InterruptScriptThread(SCRIPTTHREADID_ALL, nullptr, 0));
}

TEST(VBScriptFactsTest, MessageBoxesOpenNoWindowWhenTheSiteSaysSo)
{
    CEngine engine;
    // The test expects MsgBox to answer 0 at once instead of blocking on a window.
    EXPECT_DOUBLE_EQ(0.0, engine.Eval(L"MsgBox(\"Hallo\")"));
}

} // namespace
