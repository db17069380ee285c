/*
 * Sorting, duplicate removal, padding and small builder helpers over MFC arrays and std::vector.
 * SortStringArray, SortDoubleArray and SortIntArray run qsort with comparators that read the
 * file-wide g_nSortFlag. Each sort stores its flag just before its qsort call, so the flag only
 * means something during that call. SortStrings sorts with std::sort on copies and does not touch
 * the flag. The Add and Make builders append or collect their arguments in argument order.
 */
#include "StringHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

// Direction of the running qsort; set by each sort right before it calls qsort.
int g_nSortFlag = 0;

// qsort hands over pointers to the array's elements, which are char pointers, so each argument is
// dereferenced once. Here a nonzero flag keeps strcmp's order; the numeric comparators invert it.
int CompareStringPointers(const void* a, const void* b)
{
    const unsigned char* left = *static_cast<const unsigned char* const*>(a);
    const unsigned char* right = *static_cast<const unsigned char* const*>(b);
    const int order = strcmp(reinterpret_cast<const char*>(left), reinterpret_cast<const char*>(right));
    return g_nSortFlag != 0 ? order : -order;
}

// NaN after every number, so the order stays consistent for qsort.
int CompareDoubles(const void* a, const void* b)
{
    const double left = *static_cast<const double*>(a);
    const double right = *static_cast<const double*>(b);
    int order = 0;
    // With left NaN and right 1.0 this gives 1 - 0 = 1, so left goes after; two NaNs compare
    // equal.
    if (std::isnan(left) || std::isnan(right))
        order = std::isnan(left) - std::isnan(right);
    else
        order = left < right ? -1 : (left > right ? 1 : 0);
    // A nonzero flag negates the whole order, NaN rule included.
    return g_nSortFlag != 0 ? -order : order;
}

int CompareInts(const void* a, const void* b)
{
    const int left = *static_cast<const int*>(a);
    const int right = *static_cast<const int*>(b);
    const int order = left < right ? -1 : (left > right ? 1 : 0);
    return g_nSortFlag != 0 ? -order : order;
}

}  // namespace

void SortStringArray(CStringArray& texts, int flag)
{
    const int count = static_cast<int>(texts.GetSize());
    if (count == 0)
        return;
    // The copies hold a reference to each text, so the buffers the pointers name stay valid while
    // SetAt replaces the entries of texts.
    std::vector<CString> copies(count);
    std::vector<const char*> pointers(count);
    for (int i = 0; i < count; ++i) {
        copies[i] = texts.GetAt(i);
        pointers[i] = copies[i];
    }
    // The flag must be set right before qsort, since every comparator call reads it.
    g_nSortFlag = flag;
    qsort(pointers.data(), count, sizeof(const char*), CompareStringPointers);
    for (int i = 0; i < count; ++i)
        texts.SetAt(i, pointers[i]);
}

void SortDoubleArray(CArray<double, double>& values, int flag)
{
    if (values.GetSize() == 0)
        return;
    g_nSortFlag = flag;
    // qsort reorders the array's own storage in place through GetData.
    qsort(values.GetData(), values.GetSize(), sizeof(double), CompareDoubles);
}

void SortIntArray(CArray<int, int>& values, int flag)
{
    if (values.GetSize() == 0)
        return;
    g_nSortFlag = flag;
    qsort(values.GetData(), values.GetSize(), sizeof(int), CompareInts);
}

// An empty array passes through both loops without change.
void SortStrings(CStringArray& texts, bool ascending)
{
    std::vector<CString> copies;
    for (int i = 0; i < texts.GetSize(); ++i)
        copies.push_back(texts.GetAt(i));
    if (ascending)
        std::sort(copies.begin(), copies.end(), [](const CString& a, const CString& b) { return a < b; });
    else
        std::sort(copies.begin(), copies.end(), [](const CString& a, const CString& b) { return b < a; });
    for (size_t i = 0; i < copies.size(); ++i)
        texts.SetAt(static_cast<int>(i), copies[i]);
}

int RemoveDuplicates(CStringArray& texts)
{
    for (int i = 0; i < texts.GetSize(); ++i) {
        // Scanning j from the end means RemoveAt only shifts entries already visited. For example,
        // {"a","b","a","a"} loses j=3 and j=2 at i=0 and returns 2.
        for (int j = static_cast<int>(texts.GetSize()) - 1; j > i; --j) {
            if (texts.GetAt(j) == texts.GetAt(i))
                texts.RemoveAt(j);
        }
    }
    return static_cast<int>(texts.GetSize());
}

CString PadString(CString text, int width, int mode, char fill, bool cut, bool tilde)
{
    // This is negative when the text is longer than width and zero when it fits exactly; both skip
    // padding.
    const int missing = width - text.GetLength();
    if (missing > 0) {
        if (mode == 1)
            return CString(fill, missing) + text;
        if (mode == 2) {
            // For "ab" at width 7, missing is 5 and behind is 2, so three fill characters go in
            // front and two behind.
            const int behind = missing / 2;
            return CString(fill, missing - behind) + text + CString(fill, behind);
        }
        return text + CString(fill, missing);
    }
    if (missing < 0 && cut) {
        // For "abcdefg" at width 5 this gives "abcd~", which stays 5 long.
        if (tilde)
            return text.Left(width - 1) + "~";
        return text.Left(width);
    }
    return text;
}

CString ReplaceCopy(CString text, CString oldText, CString newText)
{
    // Replace works on the by-value copy, so the caller's text is unchanged.
    text.Replace(oldText, newText);
    return text;
}

void AddStrings1(CStringArray& texts, CString a)
{
    texts.Add(a);
}

void AddStrings2(CStringArray& texts, CString a, CString b)
{
    texts.Add(a);
    texts.Add(b);
}

void AddStrings3(CStringArray& texts, CString a, CString b, CString c)
{
    // Each builder reuses the smaller one and then adds its last argument, keeping argument order.
    AddStrings2(texts, a, b);
    texts.Add(c);
}

void AddStrings4(CStringArray& texts, CString a, CString b, CString c, CString d)
{
    AddStrings3(texts, a, b, c);
    texts.Add(d);
}

std::vector<CString> MakeStringVector1(CString a)
{
    return std::vector<CString>{ a };
}

std::vector<CString> MakeStringVector(CString a, CString b)
{
    return std::vector<CString>{ a, b };
}

std::vector<CString> MakeStringVector3(CString a, CString b, CString c)
{
    return std::vector<CString>{ a, b, c };
}

std::vector<CString> MakeStringVector4(CString a, CString b, CString c, CString d)
{
    return std::vector<CString>{ a, b, c, d };
}

void AddDoubles1(CArray<double, double>& values, double a)
{
    values.Add(a);
}

void AddDoubles2(CArray<double, double>& values, double a, double b)
{
    values.Add(a);
    values.Add(b);
}

void AddDoubles3(CArray<double, double>& values, double a, double b, double c)
{
    AddDoubles2(values, a, b);
    values.Add(c);
}

void AddDoubles4(CArray<double, double>& values, double a, double b, double c, double d)
{
    AddDoubles3(values, a, b, c);
    values.Add(d);
}

// The source arrives by value and is assigned whole, so the target's old elements are dropped; 1
// is returned on every path.
int CopyDoubleVector(std::vector<double> source, std::vector<double>* pTarget)
{
    *pTarget = source;
    return 1;
}

int CopyIntVector(std::vector<int> source, std::vector<int>* pTarget)
{
    *pTarget = source;
    return 1;
}

int CopyStringVector(std::vector<CString> source, std::vector<CString>* pTarget)
{
    *pTarget = source;
    return 1;
}

// This is a linear search over a by-value copy of the vector; an empty vector gives false.
bool ContainsInt(int x, std::vector<int> values)
{
    return std::find(values.begin(), values.end(), x) != values.end();
}
