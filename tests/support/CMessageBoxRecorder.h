#pragma once

// For test programs that link the class library: records every message box of the library's
// one message-box function and gives the queued answers (default IDOK) instead of showing it.

#include <windows.h>

#include <deque>
#include <string>
#include <vector>

#include "AfxMessageBox.h"

// Installs itself for its lifetime; boxes shown meanwhile land in Boxes().
class CMessageBoxRecorder
{
public:
    struct Box
    {
        HWND hOwner;
        std::string text;
        std::string caption;
        UINT type;
    };

    CMessageBoxRecorder() : m_pfnPrevious(AfxSetMessageBoxFunc(&Record))
    {
        Boxes().clear();
        Answers().clear();
    }
    ~CMessageBoxRecorder() { AfxSetMessageBoxFunc(m_pfnPrevious); }
    CMessageBoxRecorder(const CMessageBoxRecorder&) = delete;
    CMessageBoxRecorder& operator=(const CMessageBoxRecorder&) = delete;

    // The answer of the next box not yet shown (IDOK when none is queued).
    void QueueAnswer(int nAnswer) { Answers().push_back(nAnswer); }

    static std::vector<Box>& Boxes()
    {
        static std::vector<Box> boxes;
        return boxes;
    }

    // The texts of the boxes shown, in order.
    static std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (const Box& box : Boxes())
            texts.push_back(box.text);
        return texts;
    }

private:
    static std::deque<int>& Answers()
    {
        static std::deque<int> answers;
        return answers;
    }

    static int Record(HWND hOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
    {
        Boxes().push_back(Box{ hOwner, lpszText ? lpszText : "", lpszCaption ? lpszCaption : "", nType });
        if (Answers().empty())
            return IDOK;
        const int nAnswer = Answers().front();
        Answers().pop_front();
        return nAnswer;
    }

    AFX_MSGBOX_FUNC m_pfnPrevious;
};
