/*
 * Tests the library's exception classes and its message-box path. Boxes go through an installable
 * function: CMessageBoxRecorder takes its place, records each box's text, type and caption, and
 * answers from a queue in which 0 stands for no answer. Exceptions write their message into a
 * caller's buffer, cut to its size, and CFileException words the message by cause and file name.
 * Exceptions are thrown as heap pointers and released with Delete, which leaves an object on the
 * stack alone.
 */
#include "CException.h"

#include <string.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AfxMessageBox.h"
#include "CFileException.h"
#include "CMemoryException.h"
#include "CString.h"
#include "CUserException.h"
#include "COleDispatchException.h"
#include "CMessageBoxRecorder.h"

namespace {

// The expected default caption is the executable's file name without folder and extension; for
// example C:\t\afx_tests.exe gives afx_tests.
std::string ModuleTitle()
{
    char szPath[MAX_PATH];
    ::GetModuleFileNameA(NULL, szPath, sizeof(szPath));
    CString strName(szPath);
    strName = strName.Mid(strName.ReverseFind('\\') + 1);
    return static_cast<LPCSTR>(strName.Left(strName.ReverseFind('.')));
}

class CTextException : public CException
{
public:
    explicit CTextException(LPCSTR lpszText) : m_strText(lpszText) {}
    virtual BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, PUINT pnHelpContext = NULL) const
    {
        // An empty text falls back to the base message. Otherwise lstrcpynA copies at most
        // nMaxError - 1 characters plus the terminator and leaves the help context untouched.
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
    // Constructed with FALSE; calling Delete on it must leave the object alone.
    CStackException() : CException(FALSE) {}
};

// Answers IDOK without showing anything; it is only used as a pointer to install and compare.
int SilentBox(HWND, LPCSTR, LPCSTR, UINT)
{
    return IDOK;
}

TEST(CExceptionTest, SetterAnswersThePreviousFunction)
{
    // Each setter call returns the function it replaced. The last call restores the original and
    // proves that NULL installed AfxDefaultMessageBox.
    AFX_MSGBOX_FUNC pfnOriginal = AfxSetMessageBoxFunc(&SilentBox);
    EXPECT_EQ(&SilentBox, AfxSetMessageBoxFunc(NULL));
    EXPECT_EQ(&AfxDefaultMessageBox, AfxSetMessageBoxFunc(pfnOriginal)) << "NULL installs the real box";
}

TEST(CExceptionTest, MessageBoxesGoThroughTheInstalledFunction)
{
    CMessageBoxRecorder recorder;
    for (int i = 0; i < 3; ++i)
        recorder.QueueAnswer(IDNO);
    EXPECT_EQ(IDNO, AfxMessageBox("Speichern?", MB_YESNO | MB_ICONQUESTION));
    // 31233 is a string resource id, so the box shows the string loaded from the resource module.
    EXPECT_EQ(IDNO, AfxMessageBox(31233u, MB_OK));
    EXPECT_EQ(IDNO, AfxShowMessageBox(NULL, "Text", NULL, MB_OK));
    const std::vector<CMessageBoxRecorder::Box>& boxes = CMessageBoxRecorder::Boxes();
    ASSERT_EQ(3u, boxes.size());
    EXPECT_EQ("Speichern?", boxes[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_YESNO | MB_ICONQUESTION), boxes[0].type);
    EXPECT_EQ(ModuleTitle(), boxes[0].caption) << "the application title";
    EXPECT_EQ("Größe über Maß", boxes[1].text) << "string from the resource module";
    EXPECT_EQ(ModuleTitle(), boxes[2].caption) << "no caption gives the application title";
}

TEST(CExceptionTest, ABoxNobodyAnsweredGivesItsDefaultButtonAndSaysSo)
{
    const struct
    {
        UINT nType;
        int nDefault;
    } cases[] = {
        { MB_OK, IDOK },
        { MB_YESNO | MB_ICONWARNING, IDYES },
        { MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, IDNO },
        { MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL },
        { MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL },
        { MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, IDRETRY },
        { MB_RETRYCANCEL, IDRETRY },
        { MB_CANCELTRYCONTINUE | MB_DEFBUTTON3, IDCONTINUE },
        // A default beyond the box's buttons is its first.
        { MB_YESNO | MB_DEFBUTTON3, IDYES },
        { MB_OK | MB_DEFBUTTON4, IDOK },
    };
    CMessageBoxRecorder recorder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nType);
        // A queued 0 means nobody answered: the default button is returned, and bChosen, set TRUE
        // beforehand, must come back FALSE. For example, MB_YESNO with MB_DEFBUTTON2 gives IDNO,
        // while MB_DEFBUTTON3 on two buttons falls back to the first, IDYES.
        recorder.QueueAnswer(0);
        BOOL bChosen = TRUE;
        EXPECT_EQ(c.nDefault, AfxMessageBoxChosen("Frage", c.nType, &bChosen));
        EXPECT_FALSE(bChosen);
        recorder.QueueAnswer(0);
        EXPECT_EQ(c.nDefault, AfxMessageBox("Frage", c.nType));
        // An answer given is chosen, whatever the default.
        recorder.QueueAnswer(IDNO);
        EXPECT_EQ(IDNO, AfxShowMessageBox(NULL, "Frage", NULL, c.nType, &bChosen));
        EXPECT_TRUE(bChosen);
    }
    // Each case shows three boxes, and every one must be recorded.
    EXPECT_EQ(3 * (sizeof cases / sizeof cases[0]), CMessageBoxRecorder::Boxes().size());
}

TEST(CExceptionTest, ReportErrorShowsTheMessage)
{
    CMessageBoxRecorder recorder;
    CFileException* pFile = new CFileException(CFileException::accessDenied, ERROR_ACCESS_DENIED, "C:\\x\\a.kvx");
    pFile->ReportError();
    pFile->Delete();
    CTextException* pText = new CTextException("Registry operation failure!");
    pText->ReportError(MB_ICONERROR);
    pText->Delete();
    CTextException* pEmpty = new CTextException("");
    pEmpty->ReportError();
    // The text is empty, so the given resource id 31232 supplies the message. The box type
    // defaults to MB_OK.
    pEmpty->ReportError(MB_OK, 31232);
    pEmpty->Delete();
    const std::vector<CMessageBoxRecorder::Box>& boxes = CMessageBoxRecorder::Boxes();
    ASSERT_EQ(4u, boxes.size());
    EXPECT_EQ("Der Zugriff auf \"C:\\x\\a.kvx\" wurde verweigert.", boxes[0].text);
    EXPECT_EQ(static_cast<UINT>(MB_OK), boxes[0].type);
    EXPECT_EQ("Registry operation failure!", boxes[1].text);
    EXPECT_EQ(static_cast<UINT>(MB_ICONERROR), boxes[1].type);
    EXPECT_EQ("Es ist ein unbekannter Fehler aufgetreten.", boxes[2].text);
    EXPECT_EQ("Statik-Programm", boxes[3].text) << "the given string when there is no text";
}

TEST(CExceptionTest, MessagesAreCutToTheBuffer)
{
    CMemoryException memory;
    char szText[8];
    // Filled with '#' so a missing terminator would show. Eight bytes hold seven characters plus
    // NUL.
    memset(szText, '#', sizeof(szText));
    // Starts at 99, so a 0 afterwards shows the help context was written.
    UINT nHelp = 99;
    EXPECT_TRUE(memory.GetErrorMessage(szText, sizeof(szText), &nHelp));
    EXPECT_STREQ("Nicht g", szText);
    EXPECT_EQ(0u, nHelp);
    CUserException user;
    memset(szText, '#', sizeof(szText));
    // CUserException has no message: it returns FALSE and writes an empty string.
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
        // The OS error is -1. A NULL name is worded as "unbekannt", and the unknown cause 99 gets
        // the generic text.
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
        // Throws a heap-allocated CFileException by pointer, caught here as CException*.
        AfxThrowFileException(CFileException::endOfFile, 38, "x.bin");
    } catch (CException* e) {
        pCaught = e;
    }
    ASSERT_NE(nullptr, pCaught);
    // The runtime class is checked before the static_cast to the derived type.
    ASSERT_TRUE(pCaught->IsKindOf(RUNTIME_CLASS(CFileException)));
    EXPECT_EQ(CFileException::endOfFile, static_cast<CFileException*>(pCaught)->m_cause);
    pCaught->Delete();

    CStackException onStack;
    // Delete on an exception created on the stack must not free it.
    onStack.Delete();   // not on the heap: left alone
}

}
