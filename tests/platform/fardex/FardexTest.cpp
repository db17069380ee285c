// The profile-data library: a document made in this module goes in, "result" comes back.
#include <fardex.h>
#include <norvik.h>

#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every plastic value below scales with this factor: Mpl values as the section modulus times it
// divided by 100, Npl as the area times it, and the Qpl values as the shear area times it over the
// square root of 3.
const double kFy = 23.5;

// Loaded by full path from the program folder, like the catalogue does.
FARDEX_FUNC LoadFardex()
{
    char szPath[MAX_PATH] = "";
    // Fardex.dll is looked for beside norvik.dll. The path is cut at its last backslash and the
    // new file name is appended.
    GetModuleFileNameA(GetModuleHandleA("norvik.dll"), szPath, MAX_PATH);
    std::string str = szPath;
    str = str.substr(0, str.find_last_of('\\')) + "\\Fardex.dll";
    HMODULE hModule = LoadLibraryA(str.c_str());
    // A missing DLL or a missing export gives nullptr, and each test asserts on that before
    // calling.
    return hModule ? reinterpret_cast<FARDEX_FUNC>(reinterpret_cast<void*>(GetProcAddress(hModule, "Fardex"))) : nullptr;
}

typedef std::vector<std::pair<const char*, const char*>> Record;

// The profile-data document with the record in root → input → profile → fardex.
int MakeDocument(const Record& record, bool bWithFardex = true)
{
    const int hDoc = NORVIK_CreateDoc("fardex.kvx");
    const int hProfile = NORVIK_AddChildElement(NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "input"), "profile");
    // With bWithFardex false the record goes under "andere", so the document has no "fardex"
    // element for the function to find.
    const int hRecord = NORVIK_AddChildElement(hProfile, bWithFardex ? "fardex" : "andere");
    NORVIK_SetString(hRecord, "profName", "IPE 200");
    NORVIK_SetString(hRecord, "folder", "\\IPE");
    // Each attribute is stored as a string, so a value such as "viel" or "1e999" reaches the
    // function unparsed.
    for (const auto& value : record)
        NORVIK_SetString(hRecord, value.first, value.second);
    NORVIK_SetDouble(NORVIK_AddChildElement(hRecord, "blech"), "r0", 1.2);
    return hDoc;
}

// Sizes are in centimetres. h = hs + to + tu = 18.3 + 0.85 + 0.85 = 20 cm, which the result
// reports as 200, so lengths come back ten times larger.
const Record kIpe200 = { { "A", "28.48" }, { "Ito", "6.98" }, { "Itg", "0" },  { "y0", "0" },  { "z0", "0" },
                         { "Ayy", "1943" }, { "Azz", "142.4" }, { "Ptyp", "0" }, { "hs", "18.3" }, { "ts", "0.56" },
                         { "bo", "10" },    { "to", "0.85" },   { "bu", "10" },  { "tu", "0.85" } };

TEST(FardexTest, WritesTheTableOfARolledI)
{
    FARDEX_FUNC pfnFardex = LoadFardex();
    ASSERT_NE(nullptr, pfnFardex);
    const int hDoc = MakeDocument(kIpe200);
    // The function returns 1 when it writes a result and 0 otherwise, as the tests below check.
    ASSERT_EQ(1, pfnFardex(hDoc, 0));
    const int hResult = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result");
    ASSERT_NE(0, hResult);
    // Plastic modulus of the three plates by hand: flanges at their lever arm, the web's quarter.
    const double wply = 10 * 0.85 * (18.3 + 0.85) + 0.56 * 18.3 * 18.3 / 4;
    // Worked example: the flanges give 2 * 0.85 * 10² / 4 = 42.5, the web gives 18.3 * 0.56² / 4 ≈
    // 1.435, for a total of about 43.93.
    const double wplz = 2 * 0.85 * 100 / 4 + 18.3 * 0.56 * 0.56 / 4;
    const std::vector<std::pair<const char*, double>> expected = {
        { "A", 28.48 },   { "Iy", 1943 },   { "Iz", 142.4 }, { "Wy", 194.3 },
        { "Wz", 28.48 },  { "bo", 100 },    { "bu", 100 },   { "h", 200 },
        { "to", 8.5 },    { "tu", 8.5 },    { "s", 5.6 },    { "It", 6.98 },
        { "Mply", wply * kFy / 100 }, { "Mplz", wplz * kFy / 100 }, { "Npl", 28.48 * kFy },
        { "Qply", 2 * 10 * 0.85 * kFy / std::sqrt(3.0) }, { "Qplz", 18.3 * 0.56 * kFy / std::sqrt(3.0) },
    };
    // The attributes in the order of the value table.
    int hAttr = NORVIK_GetFirstAttrHandle(hResult);
    for (const auto& e : expected) {
        SCOPED_TRACE(e.first);
        ASSERT_NE(0, hAttr);
        EXPECT_STREQ(e.first, NORVIK_GetAttrNameByHandle(hAttr));
        // The tolerance is relative for values above 1 and absolute (1e-9) below.
        EXPECT_NEAR(e.second, NORVIK_GetDouble(hResult, e.first), 1e-9 * std::max(1.0, std::fabs(e.second)));
        hAttr = NORVIK_GetNextAttrHandle(hAttr);
    }
    // Once the table is used up there must be no further attribute.
    EXPECT_EQ(0, hAttr);
    // A second call replaces the result.
    ASSERT_EQ(1, pfnFardex(hDoc, 0));
    // A second call must leave exactly one "result" child, so there is no sibling after the first.
    EXPECT_EQ(0, NORVIK_FindNextChild(NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result"), "result"));
    NORVIK_CloseDoc(hDoc);
}

TEST(FardexTest, PlasticAxisOfUnequalFlangesHalvesTheArea)
{
    FARDEX_FUNC pfnFardex = LoadFardex();
    ASSERT_NE(nullptr, pfnFardex);
    const int hDoc = MakeDocument({ { "A", "142" }, { "Ito", "147.3" }, { "Itg", "0" }, { "Ayy", "45000" },
                                    { "Azz", "5837" }, { "hs", "40" }, { "ts", "1" }, { "bo", "20" }, { "to", "2" },
                                    { "bu", "30" }, { "tu", "2" } });
    ASSERT_EQ(1, pfnFardex(hDoc, 0));
    const int hResult = NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result");
    // 140 cm² of plates: the axis lies in the web 32 cm below the top (40 + 30 above, 10 + 60 below).
    const double wply = 40 * 31 + 30 * 15 + 10 * 5 + 60 * 11;
    // Worked example: wply = 1240 + 450 + 50 + 660 = 2400, so Mply = 2400 * 23.5 / 100 = 564.
    EXPECT_NEAR(wply * kFy / 100, NORVIK_GetDouble(hResult, "Mply"), 1e-9);
    EXPECT_NEAR(440, NORVIK_GetDouble(hResult, "h"), 1e-9);
    // With unequal flanges Wz = Iz over half the wider flange, here 30/2 = 15.
    EXPECT_NEAR(5837 / 15.0, NORVIK_GetDouble(hResult, "Wz"), 1e-9) << "the wider flange";
    NORVIK_CloseDoc(hDoc);
}

TEST(FardexTest, NoResultForARecordItCannotUse)
{
    FARDEX_FUNC pfnFardex = LoadFardex();
    ASSERT_NE(nullptr, pfnFardex);
    struct Case
    {
        const char* pszName;
        const char* pszValue;
        const char* why;
    };
    const Case cases[] = {
        { "A", "", "area missing" },
        { "A", "0", "no area" },
        { "Ayy", "viel", "no number" },
        { "Azz", "1e999", "not finite" },
        { "hs", "-18.3", "negative size" },
        { "Ito", "nan", "not a number" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Record record;
        // Each case starts from the valid record without the named attribute. An empty value
        // leaves it missing; any other value puts it back with that value.
        for (const auto& value : kIpe200) {
            if (std::string(value.first) != c.pszName)
                record.push_back(value);
        }
        if (*c.pszValue)
            record.emplace_back(c.pszName, c.pszValue);
        const int hDoc = MakeDocument(record);
        EXPECT_EQ(0, pfnFardex(hDoc, 0));
        EXPECT_EQ(0, NORVIK_FindFirstChild(NORVIK_GetRootElement(hDoc), "result"));
        NORVIK_CloseDoc(hDoc);
    }
    const int hWithout = MakeDocument(kIpe200, false);
    EXPECT_EQ(0, pfnFardex(hWithout, 0)) << "no \"fardex\" element";
    EXPECT_EQ(0, NORVIK_FindFirstChild(NORVIK_GetRootElement(hWithout), "result"));
    NORVIK_CloseDoc(hWithout);
    const int hClosed = MakeDocument(kIpe200);
    NORVIK_CloseDoc(hClosed);
    // The handle is used after NORVIK_CloseDoc, and the call must still fail with no result.
    EXPECT_EQ(0, pfnFardex(hClosed, 0)) << "closed document";
    // A zero handle and a negative handle must both be refused.
    EXPECT_EQ(0, pfnFardex(0, 0));
    EXPECT_EQ(0, pfnFardex(-5, 0));
}

}  // namespace
