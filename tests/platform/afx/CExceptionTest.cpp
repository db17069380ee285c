#include "CException.h"

#include <string.h>

#include <vector>

#include <gtest/gtest.h>

#include "AfxMessageBox.h"
#include "CFileException.h"
#include "CMemoryException.h"
#include "CString.h"
#include "CUserException.h"
#include "COleDispatchException.h"

namespace {

struct Box
{
    HWND hOwner;
    CString strText;
    CString strCaption;
    UINT nType;
};

std::vector<Box> g_boxes;
int g_nAnswer = IDOK;

int RecordBox(HWND hOwner, LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
{
    g_boxes.push_back(Box{ hOwner, lpszText, lpszCaption, nType });
    return g_nAnswer;
}

// Installs the recorder for one test and puts the previous function back.
class CBoxRecorder
{
public:
    CBoxRecorder() : m_pfnPrevious(AfxSetMessageBoxFunc(&RecordBox)) { g_boxes.clear(); }
    ~CBoxRecorder() { AfxSetMessageBoxFunc(m_pfnPrevious); }

private:
    AFX_MSGBOX_FUNC m_pfnPrevious;
};

CString ModuleTitle()
{
    char szPath[MAX_PATH];
    ::GetModuleFileNameA(NULL, szPath, sizeof(szPath));
    CString strName(szPath);
    strName = strName.Mid(strName.ReverseFind('\\') + 1);
    return strName.Left(strName.ReverseFind('.'));
}

class CTextException : public CException
{
public:
    explicit CTextException(LPCSTR lpszText) : m_strText(lpszText) {}
    virtual BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const
    {
        if (m_strText.IsEmpty())
            return CException::GetErrorMessage(lpszError, nMaxError, pnHelpContext);
        lstrcpynA(lpszError, m_strText, static_cast<int>(nMaxError));
        return TRUE;
    }

private:
    CString m_strText;
};

class CStackException : public CException
{
public:
    CStackException() : CException(FALSE) {}
};

TEST(CExceptionTest, SetterAnswersThePreviousFunction)
{
    AFX_MSGBOX_FUNC pfnOriginal = AfxSetMessageBoxFunc(&RecordBox);
    EXPECT_EQ(&RecordBox, AfxSetMessageBoxFunc(NULL));
    EXPECT_EQ(&AfxDefaultMessageBox, AfxSetMessageBoxFunc(pfnOriginal)) << "NULL installs the real box";
}

TEST(CExceptionTest, MessageBoxesGoThroughTheInstalledFunction)
{
    CBoxRecorder recorder;
    g_nAnswer = IDNO;
    EXPECT_EQ(IDNO, AfxMessageBox("Speichern?", MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(IDNO, AfxMessageBox(31233u, MB_OK));
    EXPECT_EQ(IDNO, AfxShowMessageBox(NULL, "Text", NULL, MB_OK));
    g_nAnswer = IDOK;
    ASSERT_EQ(3u, g_boxes.size());
    EXPECT_STREQ("Speichern?", g_boxes[0].strText);
    EXPECT_EQ(static_cast<UINT>(MB_YESNO | MB_ICONQUESTION), g_boxes[0].nType);
    EXPECT_STREQ(ModuleTitle(), g_boxes[0].strCaption) << "the application title";
    EXPECT_STREQ("Größe über Maß", g_boxes[1].strText) << "string from the resource module";
    EXPECT_STREQ(ModuleTitle(), g_boxes[2].strCaption) << "no caption gives the application title";
}

TEST(CExceptionTest, ReportErrorShowsTheMessage)
{
    CBoxRecorder recorder;
    CFileException* pFile = new CFileException(CFileException::accessDenied, ERROR_ACCESS_DENIED, "C:\\x\\a.kvx");
    pFile->ReportError();
    pFile->Delete();
    CTextException* pText = new CTextException("Registry operation failure!");
    pText->ReportError(MB_ICONERROR);
    pText->Delete();
    CTextException* pEmpty = new CTextException("");
    pEmpty->ReportError();
    pEmpty->ReportError(MB_OK, 31232);
    pEmpty->Delete();
    ASSERT_EQ(4u, g_boxes.size());
    EXPECT_STREQ("Der Zugriff auf \"C:\\x\\a.kvx\" wurde verweigert.", g_boxes[0].strText);
    EXPECT_EQ(static_cast<UINT>(MB_OK), g_boxes[0].nType);
    EXPECT_STREQ("Registry operation failure!", g_boxes[1].strText);
    EXPECT_EQ(static_cast<UINT>(MB_ICONERROR), g_boxes[1].nType);
    EXPECT_STREQ("Es ist ein unbekannter Fehler aufgetreten.", g_boxes[2].strText);
    EXPECT_STREQ("Statik-Programm", g_boxes[3].strText) << "the given string when there is no text";
}

TEST(CExceptionTest, MessagesAreCutToTheBuffer)
{
    CMemoryException memory;
    char szText[8];
    memset(szText, '#', sizeof(szText));
    UINT nHelp = 99;
    EXPECT_TRUE(memory.GetErrorMessage(szText, sizeof(szText), &nHelp));
    EXPECT_STREQ("Nicht g", szText);
    EXPECT_EQ(0u, nHelp);
    CUserException user;
    memset(szText, '#', sizeof(szText));
    EXPECT_FALSE(user.GetErrorMessage(szText, sizeof(szText)));
    EXPECT_STREQ("", szText);
    COleDispatchException dispatch("", 0, 3);
    EXPECT_FALSE(dispatch.GetErrorMessage(szText, sizeof(szText)));
}

TEST(CExceptionTest, FileMessagesNameTheFile)
{
    struct Case { int cause; const char* name; const char* text; };
    const Case kCases[] = {
        { CFileException::fileNotFound, "a.txt", "Die Datei \"a.txt\" wurde nicht gefunden." },
        { CFileException::diskFull, "b.txt", "Der Datenträger ist voll; \"b.txt\" konnte nicht geschrieben werden." },
        { CFileException::sharingViolation, "c.txt",
          "Beim Zugriff auf \"c.txt\" ist eine Freigabeverletzung aufgetreten." },
        { CFileException::genericException, NULL,
          "Beim Zugriff auf \"unbekannt\" ist ein unbekannter Fehler aufgetreten." },
        { 99, "d.txt", "Beim Zugriff auf \"d.txt\" ist ein unbekannter Fehler aufgetreten." },
    };
    for (const Case& c : kCases) {
        CFileException e(c.cause, -1, c.name);
        char szText[256];
        EXPECT_TRUE(e.GetErrorMessage(szText, sizeof(szText)));
        EXPECT_STREQ(c.text, szText);
    }
}

TEST(CExceptionTest, ThrownAsPointers)
{
    CException* pCaught = NULL;
    try {
        AfxThrowFileException(CFileException::endOfFile, 38, "x.bin");
    } catch (CException* e) {
        pCaught = e;
    }
    ASSERT_NE(nullptr, pCaught);
    ASSERT_TRUE(pCaught->IsKindOf(RUNTIME_CLASS(CFileException)));
    EXPECT_EQ(CFileException::endOfFile, static_cast<CFileException*>(pCaught)->m_cause);
    pCaught->Delete();

    CStackException onStack;
    onStack.Delete();   // not on the heap: left alone
}

}
