/*
 * Tests the CArray template and the ready-made arrays built on it. CCounted counts default
 * constructions, copies, assignments and live objects. With it the tests show that new slots are
 * default-constructed and then filled by operator=, that adding one by one copies in proportion to
 * the count, and that every element is destroyed. Other tests cover value-initialisation by
 * SetSize, growth that keeps content, invalid indexes raising through RaisesInvalidArg without
 * changing the array, and inserting past the end. They also cover passing an element of the array
 * itself, Copy and Append, CStringArray and a typed pointer array.
 */
#include "CArray.h"

#include <gtest/gtest.h>

#include "CByteArray.h"
#include "CObArray.h"
#include "CStringArray.h"
#include "CTypedPtrArray.h"
#include "CUIntArray.h"
#include "RaisesInvalidArg.h"

namespace {

// Element that records how it was made and filled; operator= copies only the value, like
// transfer objects that copy some of their fields.
struct CCounted
{
    // Counters shared by every CCounted in the program; the tests read them after Reset.
    static int s_nDefault;
    static int s_nCopy;
    static int s_nAssign;
    // Rises in each constructor and falls in the destructor. Reset leaves it alone, so it must be
    // back at zero once all elements are gone.
    static int s_nLive;

    int nValue = 0;
    int nOrigin = 0;   // not copied by operator=

    CCounted() { ++s_nDefault; ++s_nLive; }
    CCounted(const CCounted& other) : nValue(other.nValue), nOrigin(other.nOrigin) { ++s_nCopy; ++s_nLive; }
    CCounted& operator=(const CCounted& other)
    {
        nValue = other.nValue;
        ++s_nAssign;
        return *this;
    }
    ~CCounted() { --s_nLive; }

    static void Reset() { s_nDefault = s_nCopy = s_nAssign = 0; }
};
int CCounted::s_nDefault = 0;
int CCounted::s_nCopy = 0;
int CCounted::s_nAssign = 0;
int CCounted::s_nLive = 0;

// Has no constructor, so the zeros checked after SetSize can come only from value-initialisation.
struct Record
{
    double x;
    double y;
    int n;
};

TEST(CArrayTest, AddingOneByOneCopiesEachElementAFewTimesOnly)
{
    const int kCount = 200000;
    // Even with growBy 10 the copies must stay below three per element. For 200000 adds that
    // allows at most 599999 copies, a limit that copying everything every 10 adds could not meet.
    for (INT_PTR nGrowBy : { INT_PTR(-1), INT_PTR(10), INT_PTR(1000) }) {
        SCOPED_TRACE(nGrowBy);
        CArray<CCounted, const CCounted&> a;
        a.SetSize(0, nGrowBy);
        // Made before Reset, so its own construction is not counted.
        const CCounted item;
        CCounted::Reset();
        for (int i = 0; i < kCount; ++i)
            a.Add(item);
        EXPECT_EQ(kCount, a.GetSize());
        EXPECT_LT(CCounted::s_nCopy, 3 * kCount) << "storage grows in proportion to its size";
    }
}

TEST(CArrayTest, NewElementsAreDefaultThenAssigned)
{
    CCounted::Reset();
    {
        CArray<CCounted, const CCounted&> a;
        CCounted item;
        item.nValue = 7;
        item.nOrigin = 99;
        CCounted::Reset();

        EXPECT_EQ(0, a.Add(item));
        EXPECT_EQ(1, CCounted::s_nDefault);
        EXPECT_EQ(1, CCounted::s_nAssign);
        EXPECT_EQ(7, a[0].nValue);
        EXPECT_EQ(0, a[0].nOrigin) << "the element enters through operator=, not the copy constructor";

        CCounted::Reset();
        // Index 3 on a one-element array grows it to four and assigns item to index 3 only; index
        // 2 stays default.
        a.SetAtGrow(3, item);
        EXPECT_EQ(3, CCounted::s_nDefault) << "elements 1, 2 and 3 are made";
        EXPECT_EQ(1, CCounted::s_nAssign);
        EXPECT_EQ(0, a[2].nValue);
        EXPECT_EQ(7, a[3].nValue);
        EXPECT_EQ(0, a[3].nOrigin);

        CCounted::Reset();
        // Size 4 becomes 6. The old elements 1 to 3 move to 3 to 5 and item fills 1 and 2, five
        // assignments in all.
        a.InsertAt(1, item, 2);
        EXPECT_EQ(6, a.GetSize());
        EXPECT_EQ(7, a[1].nValue);
        EXPECT_EQ(0, a[1].nOrigin);
        EXPECT_EQ(7, a[5].nValue) << "the old last element moved up";
        EXPECT_EQ(2, CCounted::s_nAssign - 3) << "two new elements assigned after three moved";
    }
    // Leaving the block destroyed item and the array, and the array must have destroyed every
    // element it made.
    EXPECT_EQ(0, CCounted::s_nLive) << "every element destroyed";
}

TEST(CArrayTest, SetSizeValueInitialises)
{
    CArray<Record, const Record&> records;
    records.SetSize(3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(0.0, records[i].x);
        EXPECT_EQ(0.0, records[i].y);
        EXPECT_EQ(0, records[i].n);
    }
    CArray<double, double> values;
    values.SetSize(2);
    values[1] = 5.0;
    values.SetSize(1);
    values.SetSize(2);
    EXPECT_EQ(0.0, values[1]) << "a shrunk and regrown element is new";
    CArray<void*, void*> pointers;
    // Growth step 10 changes only the capacity; all four pointers are null.
    pointers.SetSize(4, 10);
    EXPECT_EQ(nullptr, pointers[3]);
}

TEST(CArrayTest, GrowthKeepsContent)
{
    CArray<int, int> a;
    // An empty array holds no storage at all.
    EXPECT_EQ(nullptr, a.GetData());
    EXPECT_EQ(-1, a.GetUpperBound());
    for (int i = 0; i < 10000; ++i)
        EXPECT_EQ(i, a.Add(i * 3));
    EXPECT_EQ(10000, a.GetSize());
    EXPECT_EQ(9999, a.GetUpperBound());
    for (int i = 0; i < 10000; i += 997)
        EXPECT_EQ(i * 3, a[i]);
    a.SetSize(10000, 512);
    EXPECT_EQ(10000, a.GetCount()) << "growBy changes only the capacity";
    a.FreeExtra();
    EXPECT_EQ(29997, a[9999]);
    a.RemoveAll();
    EXPECT_TRUE(a.IsEmpty());
    // RemoveAll frees the storage, not only the elements.
    EXPECT_EQ(nullptr, a.GetData());
}

TEST(CArrayTest, BadIndexOrSizeRaisesInvalidArgument)
{
    CArray<int, int> a;
    a.Add(1);
    a.Add(2);
    // Each lambda runs once while the table is built, in order, all on the same two-element array.
    struct Case { bool raised; const char* why; };
    const Case kCases[] = {
        { RaisesInvalidArg([&] { a.GetAt(2); }), "GetAt at the size" },
        { RaisesInvalidArg([&] { a.GetAt(-1); }), "GetAt negative" },
        { RaisesInvalidArg([&] { a[5] = 1; }), "operator[] beyond" },
        { RaisesInvalidArg([&] { a.SetAt(2, 1); }), "SetAt at the size" },
        { RaisesInvalidArg([&] { a.ElementAt(-2); }), "ElementAt negative" },
        { RaisesInvalidArg([&] { a.SetSize(-1); }), "negative SetSize" },
        { RaisesInvalidArg([&] { a.SetAtGrow(-1, 0); }), "SetAtGrow negative" },
        { RaisesInvalidArg([&] { a.RemoveAt(1, 2); }), "RemoveAt past the end" },
        { RaisesInvalidArg([&] { a.RemoveAt(-1); }), "RemoveAt negative" },
        { RaisesInvalidArg([&] { a.InsertAt(-1, 0); }), "InsertAt negative" },
    };
    for (const Case& c : kCases)
        EXPECT_TRUE(c.raised) << c.why;
    ASSERT_EQ(2, a.GetSize()) << "a refused call changes nothing";
    EXPECT_EQ(1, a[0]);
    EXPECT_EQ(2, a[1]);
}

TEST(CArrayTest, InsertBeyondTheSizeGrows)
{
    CArray<int, int> a;
    // On an empty array, indexes 0 to 2 are filled with zero and indexes 3 and 4 with 9.
    a.InsertAt(3, 9, 2);
    ASSERT_EQ(5, a.GetSize());
    EXPECT_EQ(0, a[2]);
    EXPECT_EQ(9, a[3]);
    EXPECT_EQ(9, a[4]);
}

TEST(CArrayTest, InsertAndRemoveMoveClassElements)
{
    CArray<CString, const CString&> a;
    for (const char* psz : { "a", "b", "c", "d", "e" })
        a.Add(CString(psz));
    // Trace: a b c d e; removing two from index 1 gives a d e; inserting x gives x a d e.
    a.RemoveAt(1, 2);
    a.InsertAt(0, CString("x"));
    CString strJoined;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        strJoined += a[i];
    EXPECT_STREQ("xade", strJoined);
    // Add and InsertAt take a reference into the array's own storage, which growth may move. x a d
    // e becomes x a d e x, then two copies of a[3], which is e, go in front.
    a.Add(a[0]);
    a.InsertAt(0, a[3], 2);
    strJoined.Empty();
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        strJoined += a[i];
    EXPECT_STREQ("eexadex", strJoined) << "an element of the array itself survives the growth";
}

TEST(CArrayTest, CopyAndAppend)
{
    CUIntArray a;
    a.Add(1);
    a.Add(2);
    CUIntArray b;
    b.Add(7);
    // Append answers the index of the first appended element: 1 here, then 3 when b appends its
    // own three.
    EXPECT_EQ(1, b.Append(a));
    ASSERT_EQ(3, b.GetSize());
    EXPECT_EQ(2u, b[2]);
    EXPECT_EQ(3, b.Append(b)) << "appending itself doubles it";
    EXPECT_EQ(6, b.GetSize());
    a.Copy(b);
    EXPECT_EQ(6, a.GetSize());
    // Copy replaces the content of a with that of b: 7 1 2 7 1 2.
    EXPECT_EQ(7u, a[3]);
    CByteArray bytes;
    bytes.SetSize(16);
    // SetSize zero-fills the bytes too.
    EXPECT_EQ(0, bytes[15]);
}

TEST(CArrayTest, StringArrayTakesTextsAndStrings)
{
    CStringArray a;
    a.Add("eins");
    a.Add(CString("zwei"));
    // Length 3 with a null inside; the element keeps all three characters.
    a.Add(CString("a\0b", 3));
    a.InsertAt(0, CString("null"));
    // Index 5 on four elements leaves index 4 an empty string.
    a.SetAtGrow(5, "fünf");
    ASSERT_EQ(6, a.GetSize());
    EXPECT_STREQ("null", a[0]);
    EXPECT_STREQ("zwei", a.GetAt(2));
    EXPECT_EQ(3, a[3].GetLength()) << "a CString is stored whole";
    EXPECT_TRUE(a[4].IsEmpty());
    EXPECT_STREQ("fünf", a[5]);
}

// Derives from CObject so that its pointers can go into a CObArray.
struct CItem : public CObject
{
    explicit CItem(int n) : nId(n) {}
    int nId;
};

TEST(CArrayTest, TypedPointerArray)
{
    CItem first(1);
    CItem second(2);
    // Stores only the pointers; first and second stay owned by the test.
    CTypedPtrArray<CObArray, CItem*> a;
    a.Add(&first);
    a.InsertAt(0, &second);
    EXPECT_EQ(2, a.GetAt(0)->nId);
    EXPECT_EQ(1, a[1]->nId);
    // operator[] gives an assignable slot holding a CItem pointer.
    a[1] = &second;
    EXPECT_EQ(&second, a.GetAt(1));
}

}
