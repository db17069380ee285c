#pragma once

#include <string>

#include "CRtfStreamBuffer.h"

// RTF documents of the editor for the formula tests: fonts Arial (0) and Symbol (1), colours
// black (1) and the formula colour (2).
std::string PartFormDocument(const std::string& strBody);
// The same document after a round trip through the rich-edit control, as Wine writes it.
std::string WineFormDocument(const std::string& strPartForm);
// A buffer of one chunk holding the text.
void FillBuffer(CRtfStreamBuffer& buffer, const std::string& strText);
std::string BufferText(const CRtfStreamBuffer& buffer);
// The plain text the rich-edit control shows for the RTF.
std::string ShownText(const std::string& strRtf);
