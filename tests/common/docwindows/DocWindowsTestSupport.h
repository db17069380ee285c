#pragma once

#include <afxwin.h>

#include <gtest/gtest.h>

#include <string>

#include "CRtfStreamBuffer.h"
#include "COleRichEditCtrl.h"

// The document editor's windows run against the build's installation (its free text template).
class CDocWindowsEnvironment : public testing::Environment
{
public:
    void SetUp() override;
    void TearDown() override;
};

// A control of type T in a window of its own, shown on the virtual screen.
template <class T>
class CControlHost
{
public:
    bool Create(int nWidth = 700, int nHeight = 500)
    {
        if (!m_parent.CreateEx(0, "STATIC", "Dokument", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, nWidth, nHeight),
                               nullptr, 0))
            return false;
        return m_ctrl.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_NOHIDESEL,
                             CRect(0, 0, nWidth, nHeight), &m_parent, 1001) != FALSE;
    }
    ~CControlHost()
    {
        if (m_ctrl.GetSafeHwnd() != NULL)
            m_ctrl.DestroyWindow();
        if (m_parent.GetSafeHwnd() != NULL)
            m_parent.DestroyWindow();
    }

    CWnd m_parent;
    T m_ctrl;
};

// The buffer's one chunk as text.
std::string ChunkText(const CRtfStreamBuffer& buffer);
// A one-chunk buffer holding the text.
void SetChunkText(CRtfStreamBuffer& buffer, const std::string& text);

// Tests of a control of type T on a window, set up with the free text template.
template <class T>
class CEditorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_host.Create());
        m_host.m_ctrl.LoadFreeTemplate();
    }

    T& Ctrl() { return m_host.m_ctrl; }

    // Streams the RTF in, replacing the whole content.
    void Load(const std::string& rtf)
    {
        CRtfStreamBuffer buffer;
        SetChunkText(buffer, rtf);
        Ctrl().StreamIn(buffer, FALSE);
    }

    // The whole content or the selection streamed out (one chunk).
    std::string Out(BOOL bSelection = FALSE)
    {
        CRtfStreamBuffer buffer;
        Ctrl().StreamOut(buffer, bSelection);
        EXPECT_EQ(1, buffer.GetCount());
        return ChunkText(buffer);
    }

    CControlHost<T> m_host;
};
// Streams the text in (whole content) and the content out again.
std::string RoundTrip(COleRichEditCtrl& ctrl, const std::string& rtf);
// The control's plain text, paragraphs ended by "\r" as the control counts them.
std::string PlainText(const COleRichEditCtrl& ctrl);
// The paragraph format at the position as the control's GetParaFormat reports it (alignment,
// start indent and style; the selection is left at the position).
struct SParaAt
{
    WORD alignment;
    LONG startIndent;
    SHORT style;
};
SParaAt ParaFormatAt(COleRichEditCtrl& ctrl, long pos);
// A click in the middle of a control of the dialog (posted, then pumped until idle).
void ClickControl(CWnd* pDlg, UINT nId);
// Folder of the test program's installation ("...\install").
std::string InstallDir();
