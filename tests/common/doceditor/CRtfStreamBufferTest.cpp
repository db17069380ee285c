/*
 * Checks CRtfStreamBuffer: chunks added empty or as copies, their zero terminators and sizes,
 * merging into one chunk, assignment, a per-chunk read position, and the invalid-argument errors
 * for bad indexes and sizes.
 */
#include <gtest/gtest.h>

#include <afx.h>

#include <string.h>

#include <string>

#include "CRtfStreamBuffer.h"
#include "RaisesInvalidArg.h"

namespace
{
std::string Chunk(const CRtfStreamBuffer& buffer, int i)
{
    // Takes exactly GetChunkSize bytes, so embedded zeros are kept and the terminator is left out.
    return std::string(buffer.GetChunk(i), static_cast<size_t>(buffer.GetChunkSize(i)));
}
}

TEST(CRtfStreamBufferTest, ChunksAreZeroTerminated)
{
    CRtfStreamBuffer buffer;
    EXPECT_EQ(0, buffer.GetCount());
    // A new chunk of 5 comes back zero-filled and writable; the text is then copied into it.
    char* p = static_cast<char*>(buffer.AddChunk(5));
    EXPECT_EQ(std::string(5, '\0'), Chunk(buffer, 0));
    memcpy(p, "{\\rtf", 5);
    buffer.AppendCopy("1 Text}", 7);
    // A chunk of size 0 still counts and reads as an empty string.
    buffer.AddChunk(0);
    ASSERT_EQ(3, buffer.GetCount());
    EXPECT_STREQ("{\\rtf", buffer.GetChunk(0));
    EXPECT_STREQ("1 Text}", buffer.GetChunk(1));
    EXPECT_EQ(7, buffer.GetChunkSize(1));
    EXPECT_STREQ("", buffer.GetChunk(2));
    buffer.RemoveAll();
    EXPECT_EQ(0, buffer.GetCount());
}

TEST(CRtfStreamBufferTest, ConsolidateAndAssign)
{
    CRtfStreamBuffer buffer;
    buffer.AppendCopy("{\\rtf1 ", 7);
    buffer.AppendCopy("Bohr", 4);
    buffer.AppendCopy("pfahl}", 6);
    CRtfStreamBuffer copy;
    copy.AppendCopy("alt", 3);
    copy.Assign(buffer);
    ASSERT_EQ(3, copy.GetCount());
    EXPECT_EQ("Bohr", Chunk(copy, 1));

    buffer.Consolidate();
    ASSERT_EQ(1, buffer.GetCount());
    EXPECT_EQ("{\\rtf1 Bohrpfahl}", Chunk(buffer, 0));
    EXPECT_STREQ("{\\rtf1 Bohrpfahl}", buffer.GetChunk(0));

    // Nothing to merge: an empty buffer stays without text.
    CRtfStreamBuffer empty;
    empty.Consolidate();
    EXPECT_EQ(0, empty.GetCount());
    // Assigning a buffer to itself keeps its one chunk.
    buffer.Assign(buffer);
    EXPECT_EQ(1, buffer.GetCount());
}

TEST(CRtfStreamBufferTest, ReadPointerMovesOn)
{
    CRtfStreamBuffer buffer;
    buffer.AppendCopy("abcdef", 6);
    // Each call returns the current position and then moves it. Moving 0 to 2 gives 'a', 2 to 5
    // gives 'c', and a step of 0 returns 'f' without moving.
    EXPECT_EQ('a', *buffer.ReadPointer(0, 2));
    EXPECT_EQ('c', *buffer.ReadPointer(0, 3));
    EXPECT_EQ('f', *buffer.ReadPointer(0, 0));
    buffer.ResetReadPosition(0);
    EXPECT_EQ('a', *buffer.ReadPointer(0, 1));
}

TEST(CRtfStreamBufferTest, BadIndexesAndSizesRaise)
{
    CRtfStreamBuffer buffer;
    buffer.AppendCopy("x", 1);
    EXPECT_TRUE(RaisesInvalidArg([&] { buffer.GetChunk(1); }));
    EXPECT_TRUE(RaisesInvalidArg([&] { buffer.GetChunkSize(-1); }));
    EXPECT_TRUE(RaisesInvalidArg([&] { buffer.AddChunk(-1); }));
    EXPECT_TRUE(RaisesInvalidArg([&] { buffer.ReadPointer(3, 1); }));
    // The raised errors leave the one chunk in place.
    EXPECT_EQ(1, buffer.GetCount());
}
