/*
 * Builds and converts the RTF used by the formula tests: PartFormDocument wraps a body in a fixed
 * header with font and colour tables, WineFormDocument and ShownText load RTF into a
 * CRichEditProbe and return its saved RTF or its plain text, and FillBuffer and BufferText move
 * text into and out of one CRtfStreamBuffer chunk.
 */
#include "FormulaFixtures.h"

#include <cstring>

#include "CRichEditProbe.h"

std::string PartFormDocument(const std::string& strBody)
{
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
           "{\\f1\\froman\\fprq2\\fcharset2 Symbol;}}\r\n"
           "{\\colortbl ;\\red0\\green0\\blue0;\\red7\\green13\\blue255;}\r\n"
           "{\\*\\generator Msftedit 5.41.21.2510;}\\viewkind4\\uc1\\pard\\lang1031\\f0\\fs20 " +
           strBody + "\\par\r\n}\r\n";
}

std::string WineFormDocument(const std::string& strPartForm)
{
    CRichEditProbe probe;
    // An empty string stands for both failures, a probe that could not be created and RTF it would
    // not load.
    if (!probe.IsValid() || !probe.LoadRtf(strPartForm))
        return std::string();
    return probe.SaveRtf();
}

void FillBuffer(CRtfStreamBuffer& buffer, const std::string& strText)
{
    buffer.RemoveAll();
    char* p = static_cast<char*>(buffer.AddChunk(static_cast<int>(strText.size()) + 1));
    memcpy(p, strText.data(), strText.size());
}

std::string BufferText(const CRtfStreamBuffer& buffer)
{
    if (buffer.GetCount() == 0)
        return std::string();
    // Reads chunk 0 only, up to its first zero byte or the chunk's end, whichever comes first.
    return std::string(buffer.GetChunk(0), strnlen(buffer.GetChunk(0), static_cast<size_t>(buffer.GetChunkSize(0))));
}

std::string ShownText(const std::string& strRtf)
{
    CRichEditProbe probe;
    if (!probe.IsValid() || !probe.LoadRtf(strRtf))
        return std::string();
    return probe.Text();
}
