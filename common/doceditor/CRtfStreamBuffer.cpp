/*
 * Holds RTF text as owned heap chunks, each with a zero byte past its counted bytes, with the
 * sizes in a parallel array and one read offset per chunk index. Apart from Consolidate's merged
 * block, every chunk is added through AddChunk. Read offsets survive RemoveAll, Assign and
 * Consolidate, so a refilled buffer reads on from the old offsets until ResetReadPosition is
 * called.
 */
#include "CRtfStreamBuffer.h"

#include <string.h>

#include <new>

namespace
{
// A block of nSize bytes plus the terminating zero byte, all zero.
char* NewBlock(int nSize)
{
    if (nSize < 0)
        AfxThrowInvalidArgException();
    char* pBlock = new (std::nothrow) char[static_cast<size_t>(nSize) + 1];
    if (pBlock == NULL)
        AfxThrowMemoryException();
    memset(pBlock, 0, static_cast<size_t>(nSize) + 1);
    return pBlock;
}
}

CRtfStreamBuffer::CRtfStreamBuffer()
{
}

CRtfStreamBuffer::~CRtfStreamBuffer()
{
    RemoveAll();
}

void* CRtfStreamBuffer::AddChunk(int nSize)
{
    char* pBlock = NewBlock(nSize);
    // If either Add throws, m_sizes is cut back to the chunk count and the block is freed, so both
    // arrays stay index-aligned.
    try {
        m_sizes.Add(nSize);
        m_chunks.Add(pBlock);
    } catch (...) {
        m_sizes.SetSize(m_chunks.GetSize());
        delete[] pBlock;
        throw;
    }
    return pBlock;
}

void CRtfStreamBuffer::AppendCopy(const void* pData, int nSize)
{
    void* pBlock = AddChunk(nSize);
    if (nSize > 0 && pData != NULL)
        memcpy(pBlock, pData, static_cast<size_t>(nSize));
}

void CRtfStreamBuffer::RemoveAll()
{
    for (INT_PTR i = 0; i < m_chunks.GetSize(); ++i)
        delete[] m_chunks[i];
    m_chunks.RemoveAll();
    m_sizes.RemoveAll();
}

char* CRtfStreamBuffer::GetChunk(int i) const
{
    return m_chunks[i];
}

int CRtfStreamBuffer::GetChunkSize(int i) const
{
    return m_sizes[i];
}

void CRtfStreamBuffer::Assign(const CRtfStreamBuffer& other)
{
    if (&other == this)
        return;
    RemoveAll();
    for (int i = 0; i < other.GetCount(); ++i)
        AppendCopy(other.GetChunk(i), other.GetChunkSize(i));
}

void CRtfStreamBuffer::Consolidate()
{
    if (GetCount() <= 1)
        return;
    // Summed in 64 bits: chunks of 1,500,000,000 and 1,000,000,000 bytes add up to more than
    // INT_MAX and are refused, not wrapped.
    long long nTotal = 0;
    for (int i = 0; i < GetCount(); ++i)
        nTotal += m_sizes[i];
    if (nTotal > INT_MAX)
        AfxThrowMemoryException();
    char* pMerged = NewBlock(static_cast<int>(nTotal));
    char* pOut = pMerged;
    for (int i = 0; i < GetCount(); ++i) {
        memcpy(pOut, m_chunks[i], static_cast<size_t>(m_sizes[i]));
        pOut += m_sizes[i];
    }
    // The old chunks are freed only after the copy, so a failing NewBlock leaves the buffer
    // unchanged; chunks "ab" and "cde" become one chunk "abcde" of size 5.
    RemoveAll();
    m_chunks.Add(pMerged);
    m_sizes.Add(static_cast<int>(nTotal));
}

char* CRtfStreamBuffer::ReadPointer(int i, int nStep)
{
    char* pChunk = GetChunk(i);
    if (i >= m_readPositions.GetSize())
        ResetReadPosition(i);
    // The offset is taken before the advance: two calls with nStep 4 give offsets 0 and 4.
    char* p = pChunk + m_readPositions[i];
    m_readPositions[i] += nStep;
    return p;
}

void CRtfStreamBuffer::ResetReadPosition(int i)
{
    if (i < 0)
        AfxThrowInvalidArgException();
    m_readPositions.SetAtGrow(i, 0);
}
