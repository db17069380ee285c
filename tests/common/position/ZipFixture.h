#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Small zip archives for the tests of the exchange-file reader, written byte by byte so that
// tests can break them on purpose.
struct ZipFixtureEntry
{
    std::string strName;
    std::string strContent;
    bool bDeflate;
};

// The archive's bytes: local headers with their data, the directory, the end record.
std::string MakeZip(const std::vector<ZipFixtureEntry>& entries);

// Offsets of the end record and of the directory in an archive made by MakeZip.
size_t ZipEndRecordOffset(const std::string& zip);
size_t ZipDirectoryOffset(const std::string& zip);

// Writes a little-endian number into the bytes at the offset.
void PutZip16(std::string& zip, size_t nOffset, uint16_t nValue);
void PutZip32(std::string& zip, size_t nOffset, uint32_t nValue);
