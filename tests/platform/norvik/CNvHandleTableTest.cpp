/*
 * Tests the table that maps int handles to pointers, each with an extra int value. Tables built
 * with different first arguments reject each other's handles, and a second argument limits the
 * number of slots. A removed handle must stay dead even after its slot is reused. Once a slot has
 * given out all its handles it is retired, and a table with every slot retired gives only 0.
 */
#include "CNvHandleTable.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

TEST(CNvHandleTableTest, GivesBackWhatWasAdded)
{
    CNvHandleTable table(2);
    int a = 1, b = 2;
    const int ha = table.Add(&a);
    // The second argument is the extra value, which the two-argument Get reads back.
    const int hb = table.Add(&b, 7);
    EXPECT_GT(ha, 0);
    EXPECT_GT(hb, 0);
    EXPECT_NE(ha, hb);
    EXPECT_EQ(&a, table.Get(ha));
    EXPECT_EQ(&b, table.Get(hb));
    int nAux = -1;
    EXPECT_EQ(&b, table.Get(hb, nAux));
    EXPECT_EQ(7, nAux);
    table.SetAux(hb, 9);
    EXPECT_EQ(&b, table.Get(hb, nAux));
    EXPECT_EQ(9, nAux);
    EXPECT_EQ(2, table.Count());
}

TEST(CNvHandleTableTest, RemovedHandleStaysDeadWhenItsSlotIsReused)
{
    CNvHandleTable table(1);
    int x = 0;
    const int hOld = table.Add(&x);
    table.Remove(hOld);
    EXPECT_EQ(nullptr, table.Get(hOld));
    EXPECT_EQ(0, table.Count());
    // Churn until the old slot has certainly been handed out again.
    std::vector<int> live;
    for (int i = 0; i < 20000; ++i) {
        const int h = table.Add(&x);
        // Every new handle must differ from the removed one, even when it reuses the same slot.
        ASSERT_NE(hOld, h);
        EXPECT_EQ(nullptr, table.Get(hOld));
        table.Remove(h);
    }
}

// A slot whose generations are used up is retired: no handle is ever given twice, and when
// every slot is retired the table gives no more.
TEST(CNvHandleTableTest, NeverGivesAHandleTwice)
{
    const unsigned kSlots = 3;
    CNvHandleTable table(1, kSlots);
    int x = 0;
    std::set<int> given;
    int nGiven = 0;
    for (;;) {
        const int h = table.Add(&x);
        if (h == 0)
            break;
        ASSERT_TRUE(given.insert(h).second) << "handle " << h << " given again after " << nGiven;
        ++nGiven;
        table.Remove(h);
    }
    // 128 handles per slot before it is retired, so 3 slots give 384 handles in all.
    EXPECT_EQ(kSlots * 128u, static_cast<unsigned>(nGiven));
    EXPECT_EQ(0, table.Count());
    for (int h : given)
        ASSERT_EQ(nullptr, table.Get(h));
}

TEST(CNvHandleTableTest, FullTableGivesZero)
{
    CNvHandleTable table(3, 2);
    int x = 0, y = 0;
    const int h1 = table.Add(&x);
    const int h2 = table.Add(&y);
    ASSERT_NE(0, h1);
    ASSERT_NE(0, h2);
    // With both slots alive, Add returns 0 instead of growing the table.
    EXPECT_EQ(0, table.Add(&x)) << "both slots alive";
    table.Remove(h1);
    const int h3 = table.Add(&x);
    EXPECT_NE(0, h3);
    // The reused slot gives a new handle, so the removed h1 does not return.
    EXPECT_NE(h1, h3);
    EXPECT_EQ(&y, table.Get(h2));
}

TEST(CNvHandleTableTest, RejectsForeignAndInvalidHandles)
{
    CNvHandleTable docs(1);
    CNvHandleTable elems(2);
    int x = 0;
    const int hDoc = docs.Add(&x);
    const int hElem = elems.Add(&x);
    EXPECT_EQ(nullptr, elems.Get(hDoc)) << "a document handle is no element handle";
    EXPECT_EQ(nullptr, docs.Get(hElem));
    // Zero, negatives, small numbers, the largest int, a neighbour of a live handle and the sign
    // bit alone: none may resolve.
    const int kBad[] = { 0, -1, 1, 0x7FFFFFFF, hDoc + 1, static_cast<int>(0x80000000u) };
    for (int h : kBad) {
        SCOPED_TRACE(h);
        EXPECT_EQ(nullptr, docs.Get(h));
        int nAux = 5;
        EXPECT_EQ(nullptr, docs.Get(h, nAux));
        EXPECT_EQ(5, nAux) << "untouched";
        docs.SetAux(h, 1);               // harmless
        docs.Remove(h);                  // harmless
    }
    EXPECT_EQ(&x, docs.Get(hDoc));
    EXPECT_EQ(1, docs.Count());
}
