/*
 * Reads a zip archive's central directory and then the leading bytes of one entry, either stored
 * or deflated. Open looks for the end record in the last 22 + 65535 bytes of the file, checks it,
 * and reads the directory into m_entries: one Entry per record, holding flags, method, sizes,
 * local header offset and name. ReadStart takes such an Entry, follows its local header to the
 * data, and copies or inflates at most nMax bytes. Every file read goes through ReadAt, which
 * keeps each read inside m_nFileSize. Open must succeed before ReadStart is called. Close, which
 * Open and the destructor also call, resets the file, the size and the entries.
 */
#include "CZipReader.h"

#include <algorithm>
#include <cstring>

#include <zlib.h>

namespace
{
// Record signatures and fixed sizes of the zip format.
const uint32_t kEndOfDirectorySignature = 0x06054b50;
const uint32_t kDirectoryEntrySignature = 0x02014b50;
const uint32_t kLocalHeaderSignature    = 0x04034b50;
// These are the fixed parts of each record; variable-length names and fields follow them.
const size_t kEndOfDirectorySize = 22;
const size_t kDirectoryEntrySize = 46;
const size_t kLocalHeaderSize    = 30;
// The comment length is a 16-bit field, so the end record starts at most this many bytes plus 22
// before the end of the file.
const size_t kMaxCommentSize     = 0xFFFF;

const uint16_t kMethodStored   = 0;
const uint16_t kMethodDeflated = 8;
const uint16_t kFlagEncrypted  = 0x0001;

// A directory larger than this is not an archive we read.
const uint32_t kMaxDirectorySize = 16u * 1024u * 1024u;
// Compressed bytes fed to the decompressor at a time.
const size_t kInflateChunk = 16384;

// Little-endian, as zip stores its fields: bytes 0x50 0x4B give 0x4B50.
uint16_t Read16(const unsigned char* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

uint32_t Read32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
}

CZipReader::CZipReader() : m_pFile(nullptr), m_nFileSize(0)
{
}

CZipReader::~CZipReader()
{
    Close();
}

void CZipReader::Close()
{
    if (m_pFile != nullptr)
        fclose(m_pFile);
    m_pFile = nullptr;
    m_nFileSize = 0;
    m_entries.clear();
}

bool CZipReader::ReadAt(int64_t nOffset, size_t nBytes, std::vector<unsigned char>& buffer)
{
    // The size test is written as nBytes > size - offset so it cannot overflow. For example, size
    // 100, offset 90 and 20 bytes fails because 20 > 10.
    if (nOffset < 0 || nOffset > m_nFileSize || static_cast<int64_t>(nBytes) > m_nFileSize - nOffset)
        return false;
    buffer.resize(nBytes);
    // A zero-byte read succeeds without seeking.
    if (nBytes == 0)
        return true;
    if (_fseeki64(m_pFile, nOffset, SEEK_SET) != 0)
        return false;
    return fread(buffer.data(), 1, nBytes, m_pFile) == nBytes;
}

bool CZipReader::Open(const char* pszPath)
{
    Close();
    m_pFile = fopen(pszPath, "rb");
    if (m_pFile == nullptr)
        return false;
    // m_nFileSize is assigned inside the condition, and a negative tell counts as failure.
    if (_fseeki64(m_pFile, 0, SEEK_END) != 0 || (m_nFileSize = _ftelli64(m_pFile)) < 0) {
        Close();
        return false;
    }

    // The end record stands last, followed only by its comment.
    const size_t nTail = static_cast<size_t>(
        std::min<int64_t>(m_nFileSize, static_cast<int64_t>(kEndOfDirectorySize + kMaxCommentSize)));
    std::vector<unsigned char> tail;
    // A file shorter than 22 bytes cannot hold an end record.
    if (nTail < kEndOfDirectorySize || !ReadAt(m_nFileSize - static_cast<int64_t>(nTail), nTail, tail)) {
        Close();
        return false;
    }
    // The post-decrement loop scans backwards from nTail - 22 down to 0, so the record nearest the
    // end wins. For nTail 1000, the first position checked is 978.
    size_t nEnd = nTail - kEndOfDirectorySize + 1;
    bool bFound = false;
    while (nEnd-- > 0) {
        // A signature whose stated comment length would run past the tail is skipped.
        if (Read32(&tail[nEnd]) == kEndOfDirectorySignature &&
            nEnd + kEndOfDirectorySize + Read16(&tail[nEnd + 20]) <= nTail) {
            bFound = true;
            break;
        }
    }
    if (!bFound) {
        Close();
        return false;
    }
    const unsigned char* pEnd = &tail[nEnd];
    const uint16_t nDisk = Read16(pEnd + 4);
    const uint16_t nDirectoryDisk = Read16(pEnd + 6);
    const uint16_t nEntries = Read16(pEnd + 10);
    const uint32_t nDirectorySize = Read32(pEnd + 12);
    const uint32_t nDirectoryOffset = Read32(pEnd + 16);
    // The end record's absolute file offset; the directory must end at or before it.
    const int64_t nEndOffset = m_nFileSize - static_cast<int64_t>(nTail) + static_cast<int64_t>(nEnd);
    std::vector<unsigned char> directory;
    // Only single-disk archives with a directory of at most 16 MiB lying wholly before the end
    // record are accepted.
    if (nDisk != 0 || nDirectoryDisk != 0 || nDirectorySize > kMaxDirectorySize ||
        static_cast<int64_t>(nDirectoryOffset) + nDirectorySize > nEndOffset ||
        !ReadAt(nDirectoryOffset, nDirectorySize, directory)) {
        Close();
        return false;
    }

    size_t nPos = 0;
    // A truncated or unrecognised record stops the loop, but the entries read so far stay and Open
    // still returns true.
    for (uint16_t i = 0; i < nEntries; ++i) {
        if (nPos + kDirectoryEntrySize > directory.size())
            break;
        const unsigned char* p = &directory[nPos];
        if (Read32(p) != kDirectoryEntrySignature)
            break;
        const size_t nNameLength = Read16(p + 28);
        // Each record is 46 bytes plus its name, extra-field and comment lengths.
        const size_t nRecordSize = kDirectoryEntrySize + nNameLength + Read16(p + 30) + Read16(p + 32);
        if (nPos + nRecordSize > directory.size())
            break;
        Entry entry;
        entry.nFlags = Read16(p + 8);
        entry.nMethod = Read16(p + 10);
        entry.nCompressedSize = Read32(p + 20);
        entry.nUncompressedSize = Read32(p + 24);
        entry.nLocalHeaderOffset = Read32(p + 42);
        entry.strName.assign(reinterpret_cast<const char*>(p + kDirectoryEntrySize), nNameLength);
        m_entries.push_back(entry);
        nPos += nRecordSize;
    }
    return true;
}

bool CZipReader::ReadStart(const Entry& entry, size_t nMax, std::string& strOut)
{
    strOut.clear();
    // Encrypted entries are refused.
    if (m_pFile == nullptr || (entry.nFlags & kFlagEncrypted) != 0)
        return false;
    std::vector<unsigned char> header;
    if (!ReadAt(entry.nLocalHeaderOffset, kLocalHeaderSize, header) || Read32(header.data()) != kLocalHeaderSignature)
        return false;
    // The local header's own name and extra lengths are used, since they can differ from the
    // directory's. For example, offset 0, name 8 and extra 0 put the data at 38.
    const int64_t nData = static_cast<int64_t>(entry.nLocalHeaderOffset) + static_cast<int64_t>(kLocalHeaderSize) +
                          Read16(&header[26]) + Read16(&header[28]);
    // The compressed data must lie wholly inside the file.
    if (nData > m_nFileSize || static_cast<int64_t>(entry.nCompressedSize) > m_nFileSize - nData)
        return false;

    std::vector<unsigned char> data;
    if (entry.nMethod == kMethodStored) {
        // Stored data is copied as it is, cut to nMax bytes.
        const size_t nBytes = std::min<size_t>(entry.nCompressedSize, nMax);
        if (!ReadAt(nData, nBytes, data))
            return false;
        strOut.assign(data.begin(), data.end());
        return true;
    }
    if (entry.nMethod != kMethodDeflated)
        return false;

    z_stream stream;
    memset(&stream, 0, sizeof(stream));
    // Negative window bits select raw deflate with no zlib header, which is the form zip stores.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    // With nMax 0, avail_out starts at 0, the loop never runs, and the result is an empty string
    // and true.
    std::vector<unsigned char> output(nMax);
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(nMax);
    uint32_t nFed = 0;
    int nResult = Z_OK;
    while (stream.avail_out > 0 && nResult == Z_OK && nFed < entry.nCompressedSize) {
        // Input is fed in chunks of at most 16384 bytes: 40000 compressed bytes go in as 16384,
        // 16384 and 7232.
        const size_t nChunk = std::min<size_t>(kInflateChunk, entry.nCompressedSize - nFed);
        if (!ReadAt(nData + nFed, nChunk, data)) {
            nResult = Z_DATA_ERROR;
            break;
        }
        nFed += static_cast<uint32_t>(nChunk);
        stream.next_in = data.data();
        stream.avail_in = static_cast<uInt>(nChunk);
        // Inflation goes on until the chunk is used up, the output is full, or inflate returns
        // something other than Z_OK, such as Z_STREAM_END.
        while (stream.avail_in > 0 && stream.avail_out > 0 && nResult == Z_OK)
            nResult = inflate(&stream, Z_NO_FLUSH);
    }
    // The bytes produced are counted before inflateEnd releases the stream.
    const size_t nProduced = nMax - stream.avail_out;
    inflateEnd(&stream);
    // A full buffer is enough: the rest of the entry is not needed.
    if (nResult != Z_OK && nResult != Z_STREAM_END && nResult != Z_BUF_ERROR)
        return false;
    // Z_BUF_ERROR is accepted here, as is a stream that ended early, and the bytes produced so far
    // are returned.
    strOut.assign(output.begin(), output.begin() + static_cast<std::ptrdiff_t>(nProduced));
    return true;
}
