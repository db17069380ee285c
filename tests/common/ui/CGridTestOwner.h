#pragma once

#include <afxwin.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CGridCtrl.h"

// A visible popup that owns a grid and writes down what the grid tells it: notifications as
// "code row,col" and the WM_COMMAND it posts as "command id". Answers can be set per code.
class CGridTestOwner : public CWnd
{
public:
    explicit CGridTestOwner(int nWidth = 420, int nHeight = 300)
    {
        CreateEx(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 40, 40, nWidth, nHeight, nullptr, nullptr);
    }

    std::vector<std::string> m_events;
    std::map<int, LRESULT> m_answers;   // notification code -> result (default 0)
    // Called for every notification before it is answered (code, row, col).
    std::function<void(int, int, int)> m_onNotify;

    void Clear() { m_events.clear(); }

protected:
    virtual BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override
    {
        const NMHDR* pHdr = reinterpret_cast<const NMHDR*>(lParam);
        const int nCode = static_cast<int>(pHdr->code);
        if (nCode == CGridCtrl::NotifyCacheHintCode || nCode == CGridCtrl::NotifyGetDispInfo)
            return FALSE;
        const GridNotify* pNotify = reinterpret_cast<const GridNotify*>(lParam);
        std::ostringstream event;
        event << nCode << " " << pNotify->row << "," << pNotify->col;
        m_events.push_back(event.str());
        if (m_onNotify)
            m_onNotify(nCode, pNotify->row, pNotify->col);
        auto it = m_answers.find(nCode);
        *pResult = it != m_answers.end() ? it->second : 0;
        return TRUE;
    }

    virtual BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        std::ostringstream event;
        event << "command " << LOWORD(wParam);
        m_events.push_back(event.str());
        return TRUE;
    }
};
