/*
 * Tests the hash map template and its fixed key and value forms. Order walks a map with
 * GetStartPosition and GetNextAssoc and renders each pair as key=value, so iteration order can be
 * compared as a string. The tests check that the order depends only on the operations applied and
 * that removal during a walk is tolerated. They also cover lookup and insertion rules,
 * case-sensitive string keys, and InitHashTable on a filled map keeping its entries and order.
 */
#include "CMap.h"

#include <gtest/gtest.h>

#include "CMapStringToPtr.h"
#include "CMapStringToString.h"
#include "CMapWordToPtr.h"

namespace {

template <class MAP, class KEY, class VALUE>
CString Order(const MAP& map)
{
    CString strResult;
    KEY key;
    VALUE value;
    for (POSITION pos = map.GetStartPosition(); pos != NULL;) {
        map.GetNextAssoc(pos, key, value);
        CString strEntry;
        // Keys and values are cast through INT_PTR so that one format serves both integer and
        // pointer types.
        strEntry.Format("%d=%d;", (int)(INT_PTR)key, (int)(INT_PTR)value);
        strResult += strEntry;
    }
    return strResult;
}

// Inserts and removes a fixed sequence; answers the iteration order.
CString RunSequence()
{
    // 7919 shares no factor with 1000, so the 200 keys are distinct; with only 17 buckets the
    // chains are long, and removing every third key before adding more exercises reuse of freed
    // entries.
    CMap<DWORD, DWORD, int, int> map;
    map.InitHashTable(17);
    for (DWORD i = 0; i < 200; ++i)
        map.SetAt((i * 7919u) % 1000u, static_cast<int>(i));
    for (DWORD i = 0; i < 1000; i += 3)
        map.RemoveKey(i);
    // operator[] inserts missing keys and overwrites the multiples of 11 that are already present.
    for (DWORD i = 0; i < 30; ++i)
        map[i * 11] = -static_cast<int>(i);
    return Order<CMap<DWORD, DWORD, int, int>, DWORD, int>(map);
}

TEST(CMapTest, SameOperationsGiveTheSameOrder)
{
    const CString strFirst = RunSequence();
    EXPECT_FALSE(strFirst.IsEmpty());
    EXPECT_STREQ(strFirst, RunSequence());
}

TEST(CMapTest, IterationAfterRemoval)
{
    CMap<int, int, int, int> map;
    map.InitHashTable(1023);
    for (int i = 0; i < 100; ++i)
        map[i] = i * i;
    // Remove every entry just returned, and some that were not reached yet.
    int nSeen = 0;
    int key = 0;
    int value = 0;
    for (POSITION pos = map.GetStartPosition(); pos != NULL;) {
        map.GetNextAssoc(pos, key, value);
        ++nSeen;
        EXPECT_EQ(key * key, value);
        EXPECT_TRUE(map.RemoveKey(key));
        // key+5 is removed only while the walk has entries left; the test expects all ten such
        // keys, 5, 15 up to 95, to be unvisited when removed, so 100 - 10 = 90 entries are seen.
        if (key % 10 == 0 && pos != NULL) {
            // Removing an entry that is not the next one keeps the walk valid.
            map.RemoveKey(key + 5);
        }
    }
    EXPECT_EQ(90, nSeen) << "ten entries were removed before the walk reached them";
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(nullptr, map.GetStartPosition());
    EXPECT_FALSE(map.RemoveKey(3));
}

TEST(CMapTest, LookupInsertAndRemove)
{
    CMap<UINT, UINT, double, double> map;
    double dValue = -1.5;
    EXPECT_FALSE(map.Lookup(4, dValue));
    EXPECT_EQ(-1.5, dValue) << "a miss leaves the output untouched";
    EXPECT_EQ(0.0, map[4]) << "operator[] inserts a zero value";
    EXPECT_EQ(1, map.GetCount());
    map.SetAt(4, 2.5);
    EXPECT_TRUE(map.Lookup(4, dValue));
    EXPECT_EQ(2.5, dValue);
    EXPECT_EQ(1, map.GetCount()) << "SetAt of a present key replaces";
    EXPECT_TRUE(map.RemoveKey(4));
    EXPECT_FALSE(map.RemoveKey(4));
    EXPECT_EQ(0, map.GetCount());
}

TEST(CMapTest, StringKeysAreCaseSensitive)
{
    CMapStringToString map;
    map.InitHashTable(137);
    // Keys that differ only in the case of the first letter are separate entries, and the
    // all-uppercase spelling misses.
    map.SetAt("Länge", "L");
    map["länge"] = "l";
    CString strValue;
    EXPECT_TRUE(map.Lookup("Länge", strValue));
    EXPECT_STREQ("L", strValue);
    EXPECT_TRUE(map.Lookup(CString("länge"), strValue));
    EXPECT_STREQ("l", strValue);
    EXPECT_FALSE(map.Lookup("LÄNGE", strValue));
    EXPECT_EQ(2, map.GetCount());

    CMapStringToPtr pointers;
    int n = 0;
    pointers.SetAt("n", &n);
    void* p = NULL;
    EXPECT_TRUE(pointers.Lookup("n", p));
    EXPECT_EQ(&n, p);
}

TEST(CMapTest, ResizingKeepsEntriesAndOrder)
{
    CMapWordToPtr map;
    for (WORD i = 0; i < 500; ++i)
        map.SetAt(static_cast<WORD>(i * 3), reinterpret_cast<void*>(static_cast<UINT_PTR>(i)));
    const CString strBefore = Order<CMapWordToPtr, WORD, void*>(map);
    // InitHashTable on a non-empty map changes the bucket count to 513 yet keeps all 500 entries
    // in the same iteration order.
    map.InitHashTable(513);
    EXPECT_EQ(513u, map.GetHashTableSize());
    EXPECT_EQ(500, map.GetCount());
    EXPECT_STREQ(strBefore, (Order<CMapWordToPtr, WORD, void*>(map)));
    void* p = NULL;
    // 1497 is 499*3, the last key inserted, so its value is 499.
    EXPECT_TRUE(map.Lookup(1497, p));
    EXPECT_EQ(499u, reinterpret_cast<UINT_PTR>(p));
}

}
