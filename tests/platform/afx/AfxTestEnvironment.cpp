// The class-library tests never wait in a real message box: a box no test expected is printed
// and answered with IDCANCEL.
#include "afx.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

int UnexpectedBox(HWND, LPCSTR lpszText, LPCSTR lpszCaption, UINT)
{
    std::fprintf(stderr, "Unerwartete Meldung \"%s\": %s\n", lpszCaption, lpszText);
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
