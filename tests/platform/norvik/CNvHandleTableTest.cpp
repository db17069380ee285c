#include "CNvHandleTable.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CNvHandleTableTest, GivesBackWhatWasAdded)
{
    CNvHandleTable table(2);
    int a = 1, b = 2;
    const int ha = table.Add(&a);
    const int hb = table.Add(&b);
    EXPECT_GT(ha, 0);
    EXPECT_GT(hb, 0);
    EXPECT_NE(ha, hb);
    EXPECT_EQ(&a, table.Get(ha));
    EXPECT_EQ(&b, table.Get(hb));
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
        ASSERT_NE(hOld, h);
        EXPECT_EQ(nullptr, table.Get(hOld));
        table.Remove(h);
    }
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
    const int kBad[] = { 0, -1, 1, 0x7FFFFFFF, hDoc + 1, static_cast<int>(0x80000000u) };
    for (int h : kBad) {
        SCOPED_TRACE(h);
        EXPECT_EQ(nullptr, docs.Get(h));
        docs.Remove(h);                  // harmless
    }
    EXPECT_EQ(&x, docs.Get(hDoc));
    EXPECT_EQ(1, docs.Count());
}
