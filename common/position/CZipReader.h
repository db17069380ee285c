#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Lists the entries of a zip archive and reads the first bytes of one (stored or deflated).
// Every size and offset read from the archive is checked against the file before it is used,
// so a broken or hostile archive is refused and never read past.
class CZipReader
{
public:
    struct Entry
    {
        std::string strName;
        uint16_t nFlags;
        uint16_t nMethod;               // 0 stored, 8 deflated
        uint32_t nCompressedSize;
        uint32_t nUncompressedSize;
        uint32_t nLocalHeaderOffset;
    };

    CZipReader();
    ~CZipReader();

    CZipReader(const CZipReader&) = delete;
    CZipReader& operator=(const CZipReader&) = delete;

    // Opens the archive and reads its directory; false when it is not a readable archive.
    bool Open(const char* pszPath);
    void Close();

    // The entries in the order of the archive's directory.
    const std::vector<Entry>& GetEntries() const { return m_entries; }

    // Up to nMax bytes from the start of the entry's content; false when the entry cannot be
    // read (encrypted, another method, broken data).
    bool ReadStart(const Entry& entry, size_t nMax, std::string& strOut);

private:
    bool ReadAt(int64_t nOffset, size_t nBytes, std::vector<unsigned char>& buffer);

    FILE* m_pFile;
    int64_t m_nFileSize;
    std::vector<Entry> m_entries;
};
