// Automation calls: argument marshalling of the dispatch driver, results, failures, and how a
// window object finds its control (a control window, a windowless binding, none).
#include "afxdisp.h"
#include "afxwin.h"

#include <oleauto.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Converts into at most 255 bytes of code page 1252, so the last byte of the zeroed buffer stays a
// terminator.
std::string Narrow(BSTR bstr)
{
    char buffer[256] = "";
    ::WideCharToMultiByte(1252, 0, bstr, -1, buffer, sizeof(buffer) - 1, nullptr, nullptr);
    return buffer;
}

// A dispatch interface that writes down what reaches it and answers as it is told.
class CRecordingDispatch : public IDispatch
{
public:
    // One line per Invoke: the dispid, "method" or "other", each argument as type:value in call
    // order, then the named dispids.
    std::vector<std::string> calls;
    // Copied into the result only on success; hrAnswer is returned from every Invoke.
    VARIANT answer = {};
    HRESULT hrAnswer = S_OK;
    std::string failure;   // with DISP_E_EXCEPTION: the description
    // refs starts at 1 for the stack object, and AddRef and Release only count and never delete,
    // so a test can check that a caller gave its reference back.
    ULONG refs = 1;

    // Answers itself for any interface ID and adds a reference.
    STDMETHODIMP QueryInterface(REFIID, void** ppv) override
    {
        *ppv = this;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++refs; }
    STDMETHODIMP_(ULONG) Release() override { return --refs; }
    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD wFlags, DISPPARAMS* p, VARIANT* pResult, EXCEPINFO* pInfo,
                        UINT*) override
    {
        std::string line = std::to_string(id) + (wFlags == DISPATCH_METHOD ? " method" : " other");
        // DISPPARAMS stores the arguments last first, so walking down from the top index prints
        // them first to last.
        for (UINT i = p->cArgs; i-- > 0;) {   // first argument last in the list
            const VARIANT& v = p->rgvarg[i];
            switch (v.vt) {
            case VT_I2: line += " I2:" + std::to_string(v.iVal); break;
            case VT_I4: line += " I4:" + std::to_string(v.lVal); break;
            case VT_R4: line += " R4:" + std::to_string(v.fltVal); break;
            case VT_R8: line += " R8:" + std::to_string(v.dblVal); break;
            case VT_BOOL: line += " BOOL:" + std::to_string(v.boolVal); break;
            case VT_BSTR: line += " BSTR:" + (v.bstrVal ? Narrow(v.bstrVal) : std::string("null")); break;
            // A by-reference double is printed and then overwritten with 42.5, so the test can see
            // the write reach the caller's variable.
            case VT_BYREF | VT_R8:
                line += " PR8:" + std::to_string(*v.pdblVal);
                *v.pdblVal = 42.5;
                break;
            // Prints pfltVal[1], the second element of the caller's array.
            case VT_BYREF | VT_R4: line += " PR4:" + std::to_string(v.pfltVal[1]); break;
            // A by-reference long is overwritten with 7.
            case VT_BYREF | VT_I4:
                line += " PI4";
                *v.plVal = 7;
                break;
            default: line += " vt" + std::to_string(v.vt); break;
            }
        }
        for (UINT i = 0; i < p->cNamedArgs; ++i)
            line += " named:" + std::to_string(p->rgdispidNamedArgs[i]);
        calls.push_back(line);
        // For DISP_E_EXCEPTION, the description, code 12 and E_FAIL are filled into the EXCEPINFO
        // for the caller.
        if (hrAnswer == DISP_E_EXCEPTION && pInfo != nullptr) {
            wchar_t text[128] = L"";
            ::MultiByteToWideChar(1252, 0, failure.c_str(), -1, text, 127);
            pInfo->bstrDescription = ::SysAllocString(text);
            pInfo->wCode = 12;
            pInfo->scode = E_FAIL;
        }
        // The result is written only on success, which lets the failure test see its sentinel
        // unchanged.
        if (SUCCEEDED(hrAnswer) && pResult != nullptr)
            *pResult = answer;
        return hrAnswer;
    }
};

// A window that answers the control message with its dispatch interface.
LRESULT CALLBACK ControlProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The registered control message is answered with the dispatch pointer from the window's user
    // data; AddRef gives the receiver a reference that it releases after its call.
    if (message == COleControlSite::GetDispatchMessage()) {
        auto* pDispatch = reinterpret_cast<CRecordingDispatch*>(::GetWindowLongPtrA(hWnd, GWLP_USERDATA));
        pDispatch->AddRef();
        return reinterpret_cast<LRESULT>(static_cast<IDispatch*>(pDispatch));
    }
    return ::DefWindowProcA(hWnd, message, wParam, lParam);
}

}  // namespace

TEST(COleDispatchDriverTest, PassesEveryArgumentTypeInOrder)
{
    CRecordingDispatch target;
    COleDispatchDriver driver(&target, FALSE);
    // Ten parameter types match the ten values passed; the null const char* becomes a null BSTR,
    // and TRUE arrives as VARIANT_BOOL -1.
    static const BYTE params[] = VTS_I2 VTS_I4 VTS_R4 VTS_R8 VTS_BOOL VTS_BSTR VTS_BSTR VTS_PR8 VTS_PR4 VTS_PI4;
    double value = 1.5;
    float floats[] = { 0.0f, 2.5f };
    long count = 0;
    driver.InvokeHelper(17, DISPATCH_METHOD, VT_EMPTY, nullptr, params, static_cast<short>(-3), 70000L, 0.25f,
                        -1.125, TRUE, "Größe", static_cast<const char*>(nullptr), &value, floats, &count);
    ASSERT_EQ(1u, target.calls.size());
    // Floats and doubles print with six decimals through std::to_string.
    EXPECT_EQ("17 method I2:-3 I4:70000 R4:0.250000 R8:-1.125000 BOOL:-1 BSTR:Größe BSTR:null PR8:1.500000 "
              "PR4:2.500000 PI4",
              target.calls[0]);
    EXPECT_EQ(42.5, value) << "written through the reference";
    EXPECT_EQ(7, count);
}

TEST(COleDispatchDriverTest, PropertyPutsNameTheirValue)
{
    CRecordingDispatch target;
    COleDispatchDriver driver(&target, FALSE);
    static const BYTE oneText[] = VTS_BSTR;
    static const BYTE indexAndValue[] = VTS_I2 VTS_I4;
    driver.InvokeHelper(-517, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, oneText, "Ausgabe");
    driver.InvokeHelper(40, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, indexAndValue, static_cast<short>(2), 9L);
    driver.InvokeHelper(-517, DISPATCH_METHOD, VT_EMPTY, nullptr, oneText, "Ausgabe");
    ASSERT_EQ(3u, target.calls.size());
    // For DISPATCH_PROPERTYPUT the driver adds the named argument -3, which marks the last
    // argument as the value.
    EXPECT_EQ("-517 other BSTR:Ausgabe named:-3", target.calls[0]) << "DISPID_PROPERTYPUT";
    EXPECT_EQ("40 other I2:2 I4:9 named:-3", target.calls[1]) << "the value is the last argument";
    EXPECT_EQ("-517 method BSTR:Ausgabe", target.calls[2]) << "methods name no argument";
}

TEST(COleDispatchDriverTest, ConvertsTheResultToTheAskedType)
{
    CRecordingDispatch target;
    COleDispatchDriver driver(&target, FALSE);
    target.answer.vt = VT_R8;
    target.answer.dblVal = 3.75;
    double dResult = 0.0;
    // A null parameter list means no arguments; the VT_R8 answer is converted to the requested
    // type, so asking for VT_I4 rounds 3.75 to 4.
    driver.InvokeHelper(31, DISPATCH_METHOD, VT_R8, &dResult, nullptr);
    EXPECT_EQ(3.75, dResult);
    long nResult = -1;
    driver.InvokeHelper(30, DISPATCH_METHOD, VT_I4, &nResult, nullptr);
    EXPECT_EQ(4, nResult) << "3.75 as a long";
}

TEST(COleDispatchDriverTest, FailuresRaiseTheDispatchExceptionAndKeepTheResult)
{
    struct Case
    {
        HRESULT hr;
        const char* failure;
        const char* description;
        SCODE scError;
    };
    // For DISP_E_EXCEPTION the server's description is passed on; otherwise the driver builds a
    // German message with the dispid and the HRESULT in hex, and m_scError carries the HRESULT.
    const Case cases[] = {
        { DISP_E_EXCEPTION, "Ungültige Koordinate.", "Ungültige Koordinate.", E_FAIL },
        { DISP_E_TYPEMISMATCH, "", "Das Steuerelement hat den Aufruf 3 abgelehnt (Fehler 0x80020005).",
          DISP_E_TYPEMISMATCH },
        { DISP_E_MEMBERNOTFOUND, "", "Das Steuerelement hat den Aufruf 3 abgelehnt (Fehler 0x80020003).",
          DISP_E_MEMBERNOTFOUND },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        CRecordingDispatch target;
        target.hrAnswer = c.hr;
        target.failure = c.failure;
        COleDispatchDriver driver(&target, FALSE);
        long nResult = -12345;   // sentinel
        bool bThrown = false;
        try {
            driver.InvokeHelper(3, DISPATCH_METHOD, VT_I4, &nResult, nullptr);
        } catch (COleDispatchException* e) {
            bThrown = true;
            EXPECT_STREQ(c.description, e->m_strDescription);
            EXPECT_EQ(c.hr == DISP_E_EXCEPTION ? E_FAIL : c.scError, e->m_scError);
            e->Delete();
        }
        EXPECT_TRUE(bThrown);
        // The result must stay untouched when the call fails.
        EXPECT_EQ(-12345, nResult);
    }
}

TEST(COleDispatchDriverTest, WithoutAnInterfaceNothingIsCalledAndTheResultIsZero)
{
    COleDispatchDriver driver;
    double dResult = 9.0;
    // A default driver has no interface, so InvokeHelper calls nothing and sets the result to 0.
    driver.InvokeHelper(31, DISPATCH_METHOD, VT_R8, &dResult, nullptr);
    EXPECT_EQ(0.0, dResult);
}

TEST(COleControlSiteTest, WindowObjectsReachTheirControl)
{
    // Unattached: no call, result 0.
    CRecordingDispatch target;
    CWnd unattached;
    long nResult = 5;
    // A CWnd with neither a window nor a binding behaves like an empty driver and gives result 0.
    unattached.InvokeHelper(30, DISPATCH_METHOD, VT_I4, &nResult, nullptr);
    EXPECT_EQ(0, nResult);

    // A control window hands out its interface; the call's reference is given back.
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ControlProc;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    // The class is registered with ControlProc so that the window answers the dispatch message.
    wc.lpszClassName = "TrxDispatchTestControl";
    ::RegisterClassA(&wc);
    CWnd control;
    ASSERT_TRUE(control.CreateEx(0, "TrxDispatchTestControl", "", WS_POPUP, 0, 0, 120, 80, nullptr, nullptr));
    ::SetWindowLongPtrA(control.m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&target));
    static const BYTE params[] = VTS_I4;
    control.InvokeHelper(21, DISPATCH_METHOD, VT_EMPTY, nullptr, params, 8L);
    ASSERT_EQ(1u, target.calls.size());
    EXPECT_EQ("21 method I4:8", target.calls[0]);
    // refs back at 1 shows that the reference ControlProc added was released after the call.
    EXPECT_EQ(1u, target.refs);
    control.DestroyWindow();
    // After DestroyWindow the CWnd finds no control, so nothing is recorded.
    control.InvokeHelper(21, DISPATCH_METHOD, VT_EMPTY, nullptr, params, 9L);
    EXPECT_EQ(1u, target.calls.size()) << "the window is gone";

    // A windowless binding takes the calls and answers the client size.
    CWnd bound;
    // AttachWindowless binds the interface and a client rectangle to a CWnd without a window;
    // GetClientRect and SetWindowlessRect work on that rectangle until DetachWindowless, after
    // which GetClientRect fails and leaves rc empty.
    COleControlSite::AttachWindowless(&bound, &target, CRect(0, 0, 300, 200));
    bound.InvokeHelper(21, DISPATCH_METHOD, VT_EMPTY, nullptr, params, 10L);
    EXPECT_EQ("21 method I4:10", target.calls.back());
    CRect rc;
    EXPECT_TRUE(COleControlSite::GetClientRect(&bound, &rc));
    EXPECT_EQ(CRect(0, 0, 300, 200), rc);
    EXPECT_TRUE(COleControlSite::SetWindowlessRect(&bound, CRect(0, 0, 30, 20)));
    COleControlSite::GetClientRect(&bound, &rc);
    EXPECT_EQ(CRect(0, 0, 30, 20), rc);
    COleControlSite::DetachWindowless(&bound);
    EXPECT_FALSE(COleControlSite::GetClientRect(&bound, &rc));
    EXPECT_TRUE(rc.IsRectEmpty());
    bound.InvokeHelper(21, DISPATCH_METHOD, VT_EMPTY, nullptr, params, 11L);
    // Only the calls with 8 and 10 arrived; the call after detaching reaches nothing.
    EXPECT_EQ(2u, target.calls.size()) << "unbound again";
}
