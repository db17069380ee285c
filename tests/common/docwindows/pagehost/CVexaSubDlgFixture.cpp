/*
 * Builds the editor page for each test on a visible popup host, with the page and its sub-document
 * pointing at each other, and removes it again in reverse order. Messages reach the page through
 * MFC's pre-translation; the hook found before SetUp is kept and put back in TearDown.
 * LoadDocument wraps a body in a fixed RTF header, stores it in the sub-document and pushes it
 * into the page.
 */
#include "CVexaSubDlgFixture.h"

namespace
{
const char* const kHeader = "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fcharset2 Symbol;}}"
                            "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\\f0\\fs20 ";
}

void CVexaSubDlgFixture::SetUp()
{
    m_previous = CMessageDriver::SetPreTranslate([](MSG* pMsg) { return AfxPreTranslateMessage(pMsg); });
    ASSERT_TRUE(m_host.CreateEx(0, "STATIC", "Position", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 900, 560),
                                nullptr, 0));
    m_pPage = new CVexaSubDlg(&m_host);
    m_pPage->m_pSubData = &m_position.m_subDoc;
    // The link is needed both ways: the page reads its text from the sub-document, and the
    // sub-document knows its editor page.
    m_position.m_subDoc.m_pEditorPage = m_pPage;
    ASSERT_TRUE(m_pPage->Create(CVexaSubDlg::IDD, &m_host));
    m_pPage->MoveWindow(0, 0, 900, 560);
    m_pPage->ShowWindow(SW_SHOW);
    CMessageDriver::PumpUntilIdle();
}

void CVexaSubDlgFixture::TearDown()
{
    delete m_pPage;
    m_pPage = nullptr;
    // The page has just been deleted, so the sub-document must not keep pointing at it.
    m_position.m_subDoc.m_pEditorPage = nullptr;
    if (m_host.GetSafeHwnd() != NULL)
        m_host.DestroyWindow();
    CMessageDriver::SetPreTranslate(m_previous);
}

void CVexaSubDlgFixture::LoadDocument(const std::string& body)
{
    // The closing brace ends the RTF group that the header opens.
    const std::string rtf = std::string(kHeader) + body + "}";
    m_position.m_subDoc.m_rtfText.RemoveAll();
    m_position.m_subDoc.m_rtfText.AppendCopy(rtf.data(), static_cast<int>(rtf.size()));
    // FALSE moves the data into the page; the pump lets the control finish loading before a test
    // looks at it.
    Page().ExchangeData(FALSE);
    CMessageDriver::PumpUntilIdle();
}
