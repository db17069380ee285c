#pragma once

#include <string>

// Base64 text of binary attributes (standard alphabet, padded, no line breaks).
class CNvBase64
{
public:
    static std::string Encode(const unsigned char* pData, size_t nBytes);
    // Byte count the text decodes to; -1 when it is not base64.
    static long long DecodedLength(const std::string& str);
    // Writes DecodedLength(str) bytes; call only after DecodedLength succeeded.
    static void Decode(const std::string& str, unsigned char* pOut);
};
