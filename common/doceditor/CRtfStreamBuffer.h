#pragma once

#include <afx.h>
#include <afxtempl.h>

// RTF text held as a list of memory chunks: what a rich-edit control streams out, or a stored
// document (exactly one chunk). Every chunk has a zero byte after its counted bytes, so it can
// also be read as a zero-terminated text. The buffer owns its chunks.
class CRtfStreamBuffer
{
public:
    CRtfStreamBuffer();
    virtual ~CRtfStreamBuffer();

    CRtfStreamBuffer(const CRtfStreamBuffer&) = delete;
    CRtfStreamBuffer& operator=(const CRtfStreamBuffer&) = delete;

    // A new chunk of nSize bytes (zero-filled), appended; the caller fills it. A negative size
    // raises the class library's invalid-argument error.
    void* AddChunk(int nSize);
    // A new chunk holding a copy of nSize bytes.
    void AppendCopy(const void* pData, int nSize);
    // Frees every chunk; the read positions stay.
    void RemoveAll();

    int GetCount() const { return static_cast<int>(m_chunks.GetSize()); }
    // An index outside the list raises the class library's invalid-argument error.
    char* GetChunk(int i) const;
    int GetChunkSize(int i) const;

    // A copy of every chunk of other, in order, replacing this buffer's chunks.
    void Assign(const CRtfStreamBuffer& other);
    // Merges all chunks, in order, into one.
    void Consolidate();

    // Chunk i at its read position; the position then moves on by nStep.
    char* ReadPointer(int i, int nStep);
    // Read position i back to 0; the position list grows when needed.
    void ResetReadPosition(int i);

private:
    CArray<char*, char*> m_chunks;
    CArray<int, int> m_sizes;
    CArray<int, int> m_readPositions;
};
