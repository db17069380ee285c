// Message of the registry exception.
#include "CRegistryException.h"

#include <gtest/gtest.h>

namespace {

TEST(CRegistryExceptionTest, MessageIsCutToTheBuffer)
{
    CRegistryException standard;
    char buffer[64];
    // The default exception carries its fixed message, which fits the 64-byte buffer, so the call
    // reports success.
    EXPECT_TRUE(standard.GetErrorMessage(buffer, sizeof(buffer)));
    EXPECT_STREQ("Registry operation failure!", buffer);

    CRegistryException own("Schlüssel fehlt");
    char small[5];
    // A 5-byte buffer keeps four bytes plus the terminator, so the own message comes back cut to
    // "Schl" and the call still returns true.
    EXPECT_TRUE(own.GetErrorMessage(small, sizeof(small)));
    EXPECT_STREQ("Schl", small);

    CRegistryException empty("");
    // An empty message makes GetErrorMessage return false.
    EXPECT_FALSE(empty.GetErrorMessage(buffer, sizeof(buffer)));
    EXPECT_TRUE(own.IsKindOf(RUNTIME_CLASS(CRegistryException)));
    EXPECT_STREQ("CRegistryException", own.GetRuntimeClass()->m_lpszClassName);
}

}  // namespace
