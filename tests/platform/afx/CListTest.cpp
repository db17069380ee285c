/*
 * Tests the doubly linked list template and its string and pointer forms. A POSITION names one
 * node. GetNext and GetPrev return the element at pos and move pos on, and pos becomes NULL past
 * either end; every loop here relies on this. Joined collects a string list front to back, with
 * ';' after each entry.
 */
#include "CList.h"

#include <gtest/gtest.h>

#include "CPtrList.h"
#include "CStringList.h"

namespace {

CString Joined(const CStringList& list)
{
    CString strResult;
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
        strResult += list.GetNext(pos) + ";";
    return strResult;
}

TEST(CListTest, AddsAtBothEndsAndWalksBothWays)
{
    CStringList list;
    list.AddTail("b");
    list.AddHead(CString("a"));
    POSITION posC = list.AddTail("c");
    // InsertBefore and InsertAfter around c place bc and d on either side of it, giving
    // a;b;bc;c;d.
    list.InsertBefore(posC, "bc");
    list.InsertAfter(posC, "d");
    EXPECT_STREQ("a;b;bc;c;d;", Joined(list));
    EXPECT_EQ(5, list.GetCount());
    EXPECT_STREQ("a", list.GetHead());
    EXPECT_STREQ("d", list.GetTail());

    CString strBack;
    for (POSITION pos = list.GetTailPosition(); pos != NULL;)
        strBack += list.GetPrev(pos);
    EXPECT_STREQ("dcbcba", strBack);
}

TEST(CListTest, FindIndexBeyondTheCountIsNull)
{
    CStringList list;
    EXPECT_EQ(nullptr, list.FindIndex(0));
    list.AddTail("x");
    list.AddTail("y");
    EXPECT_STREQ("y", list.GetAt(list.FindIndex(1)));
    EXPECT_EQ(nullptr, list.FindIndex(2));
    // FindIndex answers NULL for indexes outside 0..count-1, here -1 and 2, and for 0 on an empty
    // list.
    EXPECT_EQ(nullptr, list.FindIndex(-1));
    list.SetAt(list.FindIndex(0), "z");
    EXPECT_STREQ("z;y;", Joined(list));
}

TEST(CListTest, RemovingDuringIteration)
{
    CList<int, int> list;
    for (int i = 0; i < 6; ++i)
        list.AddTail(i);
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;) {
        // The position is copied before GetNext moves pos on, so RemoveAt deletes the node just
        // read while pos already points past it; the even values 0, 2 and 4 go, leaving 1, 3 and
        // 5.
        POSITION posCurrent = pos;
        if (list.GetNext(pos) % 2 == 0)
            list.RemoveAt(posCurrent);
    }
    ASSERT_EQ(3, list.GetCount());
    EXPECT_EQ(1, list.RemoveHead());
    EXPECT_EQ(5, list.RemoveTail());
    EXPECT_EQ(3, list.GetHead());
    EXPECT_EQ(3, list.GetTail());
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(nullptr, list.GetHeadPosition());
}

TEST(CListTest, FindComparesValues)
{
    CStringList list;
    list.AddTail("a");
    list.AddTail("b");
    list.AddTail("a");
    POSITION posFirst = list.Find("a");
    ASSERT_NE(nullptr, posFirst);
    // Find with a start position searches only after that node, so this finds the third entry, and
    // searching again from there finds nothing.
    POSITION posSecond = list.Find("a", posFirst);
    ASSERT_NE(nullptr, posSecond);
    EXPECT_NE(posFirst, posSecond);
    EXPECT_EQ(nullptr, list.Find("a", posSecond));
    EXPECT_EQ(nullptr, list.Find("A")) << "case-sensitive";
}

TEST(CListTest, EmptyListOrNullPositionRaises)
{
    CPtrList list;
    int nRaised = 0;
    // Reading or removing on an empty list, and stepping from a NULL position, each throw
    // CInvalidArgException instead of returning; each exception is freed with Delete.
    try {
        list.GetHead();
    } catch (CInvalidArgException* e) {
        e->Delete();
        ++nRaised;
    }
    try {
        list.RemoveTail();
    } catch (CInvalidArgException* e) {
        e->Delete();
        ++nRaised;
    }
    try {
        POSITION pos = NULL;
        list.GetNext(pos);
    } catch (CInvalidArgException* e) {
        e->Delete();
        ++nRaised;
    }
    EXPECT_EQ(3, nRaised);
}

TEST(CListTest, AppendsOtherLists)
{
    CStringList a;
    a.AddTail("1");
    a.AddTail("2");
    CStringList b;
    b.AddTail("x");
    // AddTail and AddHead with a list pointer copy all of a's entries, so b becomes 1;2;x;1;2.
    b.AddTail(&a);
    b.AddHead(&a);
    EXPECT_STREQ("1;2;x;1;2;", Joined(b));
}

}
