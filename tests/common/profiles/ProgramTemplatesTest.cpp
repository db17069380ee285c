/*
 * GetTemplateFileName builds the data folder plus "\Vorlagen\TR-<program>[_<variant>]
 * Vorbelegung.kvx", and an empty or NULL variant omits the "_<variant>" part.
 */
#include <gtest/gtest.h>

#include "ProgramTemplates.h"
#include "SystemFolders.h"

TEST(ProgramTemplatesTest, TemplatePathWithAndWithoutVariant)
{
    const CString data = GetDataDir();
    EXPECT_STREQ(data + "\\Vorlagen\\TR-PELKQ Vorbelegung.kvx", GetTemplateFileName("PELKQ", ""));
    EXPECT_STREQ(data + "\\Vorlagen\\TR-PELKQ Vorbelegung.kvx", GetTemplateFileName("PELKQ", NULL));
    EXPECT_STREQ(data + "\\Vorlagen\\TR-PELKQ_G1 Vorbelegung.kvx", GetTemplateFileName("PELKQ", "G1"));
}
