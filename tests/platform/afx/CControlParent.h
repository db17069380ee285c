#pragma once

#include "afxcmn.h"

#include <string>
#include <vector>

// A visible popup that records the notification codes of its controls (tests of the controls).
class CControlParent : public CWnd
{
public:
    CControlParent()
    {
        CreateEx(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr);
    }

    std::vector<UINT> m_codes;

protected:
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        m_codes.push_back(reinterpret_cast<NMHDR*>(lParam)->code);
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
};

inline std::string Str(const CString& s)
{
    return static_cast<const char*>(s);
}

// A text far longer than any fixed buffer: "Abschnitt 0 ... Abschnitt 299 Ende".
inline std::string LongItemText()
{
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "Abschnitt " + std::to_string(i) + " ";
    return text + "Ende";
}
