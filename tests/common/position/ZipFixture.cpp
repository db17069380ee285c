/*
 * Builds small ZIP archives in memory for the tests, and lets them find and patch fields inside.
 * MakeZip writes each entry's local header and data into one string and its central directory
 * record into another, then joins the two and appends the end record. The offset helpers assume an
 * archive built this way, with no archive comment.
 */
#include "ZipFixture.h"

#include <cstring>

#include <zlib.h>

namespace
{
// Low byte first, as every ZIP field is stored.
void Append16(std::string& out, uint16_t n)
{
    out += static_cast<char>(n & 0xFF);
    out += static_cast<char>(n >> 8);
}

void Append32(std::string& out, uint32_t n)
{
    Append16(out, static_cast<uint16_t>(n & 0xFFFF));
    Append16(out, static_cast<uint16_t>(n >> 16));
}

std::string RawDeflate(const std::string& data)
{
    z_stream stream;
    memset(&stream, 0, sizeof(stream));
    // Negative window bits make zlib write raw deflate data, without its own header and checksum,
    // which is what ZIP method 8 holds.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound sizes the buffer, so the single Z_FINISH call has room for all output; the
    // buffer is then cut to total_out.
    std::string out(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}
}

std::string MakeZip(const std::vector<ZipFixtureEntry>& entries)
{
    std::string body;
    std::string directory;
    for (const ZipFixtureEntry& entry : entries) {
        const std::string data = entry.bDeflate ? RawDeflate(entry.strContent) : entry.strContent;
        // The CRC is taken over the uncompressed content, as ZIP requires, even for deflated
        // entries.
        const uint32_t nCrc = static_cast<uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(entry.strContent.data()), static_cast<uInt>(entry.strContent.size())));
        const uint16_t nMethod = entry.bDeflate ? 8 : 0;
        const uint32_t nOffset = static_cast<uint32_t>(body.size());

        Append32(body, 0x04034b50);
        Append16(body, 20);
        Append16(body, 0);
        Append16(body, nMethod);
        Append32(body, 0);
        Append32(body, nCrc);
        Append32(body, static_cast<uint32_t>(data.size()));
        Append32(body, static_cast<uint32_t>(entry.strContent.size()));
        Append16(body, static_cast<uint16_t>(entry.strName.size()));
        Append16(body, 0);
        body += entry.strName;
        body += data;

        Append32(directory, 0x02014b50);
        Append16(directory, 20);
        Append16(directory, 20);
        Append16(directory, 0);
        Append16(directory, nMethod);
        Append32(directory, 0);
        Append32(directory, nCrc);
        Append32(directory, static_cast<uint32_t>(data.size()));
        Append32(directory, static_cast<uint32_t>(entry.strContent.size()));
        Append16(directory, static_cast<uint16_t>(entry.strName.size()));
        Append16(directory, 0);
        Append16(directory, 0);
        Append16(directory, 0);
        Append16(directory, 0);
        Append32(directory, 0);
        Append32(directory, nOffset);
        directory += entry.strName;
    }
    std::string zip = body + directory;
    Append32(zip, 0x06054b50);
    Append16(zip, 0);
    Append16(zip, 0);
    Append16(zip, static_cast<uint16_t>(entries.size()));
    Append16(zip, static_cast<uint16_t>(entries.size()));
    Append32(zip, static_cast<uint32_t>(directory.size()));
    // The directory follows the body directly, so its offset equals the body's size.
    Append32(zip, static_cast<uint32_t>(body.size()));
    Append16(zip, 0);
    return zip;
}

size_t ZipEndRecordOffset(const std::string& zip)
{
    // With an empty comment, as MakeZip writes it, the end record is the archive's last 22 bytes.
    return zip.size() - 22;
}

size_t ZipDirectoryOffset(const std::string& zip)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(zip.data()) + ZipEndRecordOffset(zip) + 16;
    // Reads the four-byte directory offset at +16 of the end record; p[3] is widened before the
    // shift by 24 so the shift stays out of int's sign bit.
    return static_cast<size_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

void PutZip16(std::string& zip, size_t nOffset, uint16_t nValue)
{
    // Overwrites two bytes in place, low byte first; the offset must lie inside the archive.
    zip[nOffset] = static_cast<char>(nValue & 0xFF);
    zip[nOffset + 1] = static_cast<char>(nValue >> 8);
}

void PutZip32(std::string& zip, size_t nOffset, uint32_t nValue)
{
    PutZip16(zip, nOffset, static_cast<uint16_t>(nValue & 0xFFFF));
    PutZip16(zip, nOffset + 2, static_cast<uint16_t>(nValue >> 16));
}
