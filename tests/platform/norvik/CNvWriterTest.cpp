#include "CNvWriter.h"

#include "CNvElement.h"
#include "CNvParser.h"

#include <gtest/gtest.h>

#include <string>

TEST(CNvWriterTest, WritesUtf8WithDeclaration)
{
    CNvElement* pRoot = new CNvElement("root");
    pRoot->SetAttr("progname", "PelkQ");
    pRoot->SetAttr("text", "a<b>&\"c\" äß€\t\n\r'");
    CNvElement* pInput = new CNvElement("input");
    pRoot->AppendChild(pInput);
    pInput->AppendChild(new CNvElement("Größe"));
    const std::string text = CNvWriter::Write(pRoot);
    CNvElement::DeleteTree(pRoot);
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<root progname=\"PelkQ\" text=\"a&lt;b&gt;&amp;&quot;c&quot; \xC3\xA4\xC3\x9F\xE2\x82\xAC&#9;&#10;&#13;'\">\r\n"
              "\t<input>\r\n"
              "\t\t<Gr\xC3\xB6\xC3\x9F" "e/>\r\n"
              "\t</input>\r\n"
              "</root>\r\n",
              text);
}

TEST(CNvWriterTest, EveryCharacterReadsBack)
{
    std::string all;
    all += "\t\n\r";
    for (int c = 0x20; c < 0x100; ++c)
        all += static_cast<char>(c);
    CNvElement* pRoot = new CNvElement("root");
    pRoot->SetAttr("v", all);
    const std::string text = CNvWriter::Write(pRoot);
    CNvElement::DeleteTree(pRoot);
    CNvElement* pBack = CNvParser::Parse(text.data(), text.size());
    ASSERT_NE(nullptr, pBack);
    EXPECT_EQ(all, pBack->m_attrs[0].strValue);
    CNvElement::DeleteTree(pBack);
}
