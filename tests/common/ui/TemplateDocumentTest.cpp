// Template positions: the template's path by module and variant, from the shared data folder or
// the folder the user set; a new position made from a template, writable, and no document when
// the template cannot be copied. Writes HKEY_CURRENT_USER\software\TRX\INI\start.
#include "TemplateDocument.h"

#include <afx.h>

#include <gtest/gtest.h>

#include <string>

#include <norvik.h>

#include "CTestFolder.h"
#include "SystemFolders.h"

namespace {

const char* const kStartKey = "software\\TRX\\INI\\start";

// Sets the user's template folder for the lifetime of the object, then removes it.
class CTemplateFolderSetting
{
public:
    explicit CTemplateFolderSetting(const std::string& strFolder)
    {
        ::RegSetKeyValueA(HKEY_CURRENT_USER, kStartKey, "VorlagenDir", REG_SZ, strFolder.c_str(),
                          static_cast<DWORD>(strFolder.size() + 1));
    }
    ~CTemplateFolderSetting() { ::RegDeleteKeyValueA(HKEY_CURRENT_USER, kStartKey, "VorlagenDir"); }
    CTemplateFolderSetting(const CTemplateFolderSetting&) = delete;
    CTemplateFolderSetting& operator=(const CTemplateFolderSetting&) = delete;
};

TEST(TemplateDocumentTest, TemplatePathByModuleAndVariant)
{
    const std::string strData = static_cast<const char*>(GetDataDir());
    EXPECT_EQ(strData + "\\Vorlagen\\TR-PELKQ Vorbelegung.kvx", std::string(GetTemplatePath("PELKQ", "")));
    EXPECT_EQ(strData + "\\Vorlagen\\TR-PELKQ_G1 Vorbelegung.kvx", std::string(GetTemplatePath("PELKQ", "G1")));
    EXPECT_EQ(strData + "\\Vorlagen\\TR-PELK Vorbelegung.kvx", std::string(GetTemplatePath("PELK", nullptr)));

    CTemplateFolderSetting setting("D:\\Büro\\Vorlagen");
    EXPECT_EQ("D:\\Büro\\Vorlagen\\TR-PELK_G2 Vorbelegung.kvx", std::string(GetTemplatePath("PELK", "G2")));
}

TEST(TemplateDocumentTest, NewPositionIsAWritableCopyOfTheTemplate)
{
    CTestFolder folder;
    CTemplateFolderSetting setting(folder.Path("Vorlagen"));
    const std::string strTemplate = folder.Path("Vorlagen\\TR-PELKQ Vorbelegung.kvx");
    folder.WriteFile("Vorlagen\\TR-PELKQ Vorbelegung.kvx", "<pos progName=\"PELKQ\"><input nPage=\"3\"/></pos>");
    ASSERT_TRUE(::SetFileAttributesA(strTemplate.c_str(), FILE_ATTRIBUTE_READONLY));

    const std::string strNew = folder.Path("Projekt\\Pos 1.kvx");
    folder.MakeFolder("Projekt");
    const int hDoc = CreateFromTemplate("PELKQ", "", strNew.c_str());
    ASSERT_NE(0, hDoc);
    EXPECT_STREQ("PELKQ", NORVIK_GetString(NORVIK_GetRootElement(hDoc), "progName"));
    NORVIK_CloseDoc(hDoc);
    const DWORD dwAttributes = ::GetFileAttributesA(strNew.c_str());
    EXPECT_EQ(0u, dwAttributes & FILE_ATTRIBUTE_READONLY);
    EXPECT_NE(0u, ::GetFileAttributesA(strTemplate.c_str()) & FILE_ATTRIBUTE_READONLY) << "the template stays";
    ::SetFileAttributesA(strTemplate.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(TemplateDocumentTest, MissingTemplateGivesNoDocumentAndLeavesAFileAtTheNewPath)
{
    CTestFolder folder;
    CTemplateFolderSetting setting(folder.Path("Vorlagen"));
    folder.WriteFile("Pos 1.kvx", "<pos progName=\"ALT\"/>");
    const std::string strNew = folder.Path("Pos 1.kvx");
    EXPECT_EQ(0, CreateFromTemplate("PELKQ", "G7", strNew.c_str()));
    EXPECT_EQ("<pos progName=\"ALT\"/>", CTestFolder::ReadFile(strNew)) << "an older position is never taken";

    // A template that is no document: copied, but no document either.
    folder.WriteFile("Vorlagen\\TR-PELK Vorbelegung.kvx", "kein XML");
    EXPECT_EQ(0, CreateFromTemplate("PELK", "", folder.Path("Pos 2.kvx").c_str()));
}

} // namespace
