#pragma once

#include <stddef.h>

#include <string>

// Numbers in the headers and records of picture data, read byte by byte at an offset the caller
// has checked lies within the data: little-endian (bitmaps, metafiles) and big-endian (PNG, JPEG).

inline unsigned long Little32(const std::string& b, size_t at)
{
    return static_cast<unsigned long>(static_cast<unsigned char>(b[at])) |
           static_cast<unsigned long>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<unsigned long>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<unsigned long>(static_cast<unsigned char>(b[at + 3])) << 24;
}

inline unsigned Little16(const std::string& b, size_t at)
{
    return static_cast<unsigned>(static_cast<unsigned char>(b[at])) |
           static_cast<unsigned>(static_cast<unsigned char>(b[at + 1])) << 8;
}

inline unsigned long Big32(const std::string& b, size_t at)
{
    return static_cast<unsigned long>(static_cast<unsigned char>(b[at])) << 24 |
           static_cast<unsigned long>(static_cast<unsigned char>(b[at + 1])) << 16 |
           static_cast<unsigned long>(static_cast<unsigned char>(b[at + 2])) << 8 |
           static_cast<unsigned long>(static_cast<unsigned char>(b[at + 3]));
}

inline unsigned Big16(const std::string& b, size_t at)
{
    return static_cast<unsigned>(static_cast<unsigned char>(b[at])) << 8 |
           static_cast<unsigned>(static_cast<unsigned char>(b[at + 1]));
}
