// The grid tests never wait in a real message box: a box no test expected fails the test and
// is answered with IDCANCEL.
#include <afx.h>

#include <gtest/gtest.h>

namespace {

int UnexpectedBox(HWND, LPCSTR lpszText, LPCSTR, UINT)
{
    ADD_FAILURE() << "unexpected message box: " << lpszText;
    return IDCANCEL;
}

class NoBlockingBoxes : public ::testing::Environment
{
public:
    void SetUp() override { AfxSetMessageBoxFunc(&UnexpectedBox); }
    void TearDown() override { AfxSetMessageBoxFunc(nullptr); }
};

::testing::Environment* const g_pEnvironment = ::testing::AddGlobalTestEnvironment(new NoBlockingBoxes);

}  // namespace
