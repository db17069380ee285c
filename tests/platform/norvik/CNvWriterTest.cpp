/*
 * Tests CNvWriter::Write on trees built by hand from CNvElement. It checks the exact bytes for a
 * small tree, a round trip of every single-byte character through Write and CNvParser::Parse, and
 * acceptance of the output by Windows' XML reader. Each test builds the tree with new, SetAttr and
 * AppendChild, writes it, and releases it with DeleteTree before checking the written text.
 */
#include "CNvWriter.h"

#include "CNvElement.h"
#include "CNvParser.h"

#include <windows.h>
#include <objbase.h>
#include <shlwapi.h>
#include <xmllite.h>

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
    // Output is UTF-8 with a declaration, CR LF line ends and one tab per depth, and a childless
    // element is self-closed. In values, <, >, & and the double quote become entities while the
    // single quote stays. Tab, line feed and carriage return become numeric references, so a
    // reader keeps them instead of turning them into blanks.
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
    // Tab, line feed, carriage return and every byte from 0x20 to 0xFF must read back unchanged
    // after Write and Parse.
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

namespace {

typedef HRESULT (WINAPI *CreateXmlReaderFn)(REFIID, void**, IMalloc*);

// Elements and attributes Windows' own reader finds in the bytes; -1 when it rejects them.
int WindowsReaderCount(const std::string& bytes)
{
    // -2 means the reader could not be set up, kept apart from -1, which is the reader's own
    // refusal. Otherwise the count adds one per element and one per attribute.
    HMODULE hXml = LoadLibraryA("xmllite.dll");
    if (!hXml)
        return -2;
    CreateXmlReaderFn pfnCreate = reinterpret_cast<CreateXmlReaderFn>(
        reinterpret_cast<void*>(GetProcAddress(hXml, "CreateXmlReader")));
    IStream* pStream = SHCreateMemStream(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    IXmlReader* pReader = nullptr;
    if (!pfnCreate || !pStream || FAILED(pfnCreate(__uuidof(IXmlReader), reinterpret_cast<void**>(&pReader), nullptr)))
        return -2;
    pReader->SetInput(pStream);
    XmlNodeType type;
    int n = 0;
    HRESULT hr;
    while ((hr = pReader->Read(&type)) == S_OK) {
        if (type != XmlNodeType_Element)
            continue;
        ++n;
        for (HRESULT a = pReader->MoveToFirstAttribute(); a == S_OK; a = pReader->MoveToNextAttribute())
            ++n;
    }
    pReader->Release();
    pStream->Release();
    // Read returns S_FALSE at the end of input, so any failure code means the bytes were rejected.
    return SUCCEEDED(hr) ? n : -1;
}

} // namespace

TEST(CNvWriterTest, WindowsReaderAcceptsOutput)
{
    std::string all;
    for (int c = 0x20; c < 0x100; ++c)
        all += static_cast<char>(c);
    CNvElement* pRoot = new CNvElement("root");
    pRoot->SetAttr("v", all + "\t\r\n");
    pRoot->SetAttr("Größe", "1");
    CNvElement* pChild = new CNvElement("Länge");
    pChild->SetAttr("x", "&<>\"'");
    pRoot->AppendChild(pChild);
    pChild->AppendChild(new CNvElement("a"));
    const std::string text = CNvWriter::Write(pRoot);
    CNvElement::DeleteTree(pRoot);
    // The elements root, Länge and a, plus the attributes v, Größe and x, make 6.
    EXPECT_EQ(6, WindowsReaderCount(text)) << "3 elements and 3 attributes";
    // A crossed end tag confirms that the helper does report rejection, so the count above comes
    // from an accepted document.
    EXPECT_EQ(-1, WindowsReaderCount("<root><a></root>")) << "the reader itself rejects bad XML";
}
