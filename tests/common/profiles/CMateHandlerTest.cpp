// The material handler on fixture databases: lists in priority order, default objects,
// inheritance, the steel rename, the norm rule, the one-entry cache, formulas, closed databases
// and the material checks.
#include <gtest/gtest.h>

#include <afx.h>

#include <string>
#include <vector>

#include <norvik.h>

#include "CMateHandler.h"
#include "MaterialChecks.h"
#include "MaterialTestDatabases.h"

namespace
{
// Joins with "|" so that empty entries, the free priority slots, stay visible as empty fields
// between bars.
std::string Joined(const CStringArray& items)
{
    std::string out;
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        out += (i > 0 ? "|" : "") + std::string(items[i]);
    return out;
}

// Looks up the value under the short name; the tests show "" for a name the object lacks.
std::string Value(const CMateObj& obj, const char* pszShort)
{
    return std::string(CMateObj::LookupValue(obj.m_values, pszShort));
}

// GetObject takes the object name by reference and may rewrite it, so the name is copied into a
// CString first; any rewritten name is dropped here.
CMateObj Load(const char* pszCategory, const char* pszSub, const char* pszNorm, const char* pszObject)
{
    CMateObj obj;
    CString strObject = pszObject;
    CMateHandler::Global().GetObject(obj, pszCategory, pszSub, pszNorm, strObject);
    return obj;
}
}  // namespace

TEST(CMateHandlerTest, ListsFollowThePrioritiesOfBothDatabases)
{
    CMaterialTestDatabases dbs;
    CMateHandler& h = CMateHandler::Global();
    CStringArray out;
    // Standard: Beton 0, Stahl 2; user: Holz 1 and Beton 7, which keeps the standard's slot but
    // widens the list to eight.
    EXPECT_EQ(8, h.GetCategories(out));
    // Slots 3 to 7 are free and show as the five empty fields after Stahl.
    EXPECT_EQ("Beton|Holz|Stahl|||||", Joined(out));
    // Spezial shares slot 2 with Leichtbeton; a negative and a huge priority count as missing
    // (slot 0, taken): all three follow the slots in the order met; the nameless one is left out.
    EXPECT_EQ(8, h.GetSubcategories("Beton", out));
    EXPECT_EQ("Normalbeton||Leichtbeton|||Spezial|Negativ|Riesig", Joined(out));
    // Norms come in priority order, EC2 first.
    EXPECT_EQ(2, h.GetNorms("Beton", "Normalbeton", out));
    EXPECT_EQ("EC2|DIN 1045-1", Joined(out));
    EXPECT_EQ(1, h.GetSubcategories("Holz", out));
    EXPECT_EQ("Nadelholz", Joined(out));

    // Each case: the norm asked for, the count GetObjectNames returns and the names it lists,
    // joined.
    struct Case { const char* pszNorm; int nCount; const char* pszNames; };
    const Case cases[] = {
        { "EC2", 4, "C20/25|C25/30|C30/37|C99/105" },
        // Numbered on without priority; 5 then 6; negative and huge ones numbered on too.
        { "DIN 1045-1", 9, "A|B|C|||P5|Q|N|R" },
        { "DIN 1045-I", 9, "A|B|C|||P5|Q|N|R" },
        { "DIN 1045-Ix", 0, "" },
        { "EC5", 0, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszNorm);
        // "DIN 1045-I" gives the same list as "DIN 1045-1" because the norm name is normalised;
        // "DIN 1045-Ix" is not and finds nothing, like EC5.
        EXPECT_EQ(c.nCount, h.GetObjectNames("Beton", "Normalbeton", c.pszNorm, out));
        EXPECT_EQ(c.pszNames, Joined(out));
    }
}

TEST(CMateHandlerTest, DefaultObjectIsTheMarkedOneElseTheFirst)
{
    CMaterialTestDatabases dbs;
    CMateHandler& h = CMateHandler::Global();
    // Each case: where to look, the expected default name and its index in the object list.
    struct Case { const char* pszCategory; const char* pszSub; const char* pszNorm; const char* pszDefault; int nIndex; };
    const Case cases[] = {
        { "Beton", "Normalbeton", "EC2", "C25/30", 1 },
        { "Beton", "Normalbeton", "DIN 1045-I", "A", 0 },
        { "Stahl", "Betonstahl", "EC2", "B500B", 1 },
        { "Beton", "Normalbeton", "SIA 262:2003", "", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszNorm);
        // A norm with no objects gives an empty name and index 0, the same index as a default that
        // is the first object.
        EXPECT_EQ(c.pszDefault, std::string(h.GetDefaultObjectName(c.pszCategory, c.pszSub, c.pszNorm)));
        EXPECT_EQ(c.nIndex, h.GetDefaultObjectIndex(c.pszCategory, c.pszSub, c.pszNorm));
    }
}

TEST(CMateHandlerTest, ObjectsInheritFromTheLevelsAboveTheirOwnValuesWinning)
{
    CMaterialTestDatabases dbs;
    // C20/25 of the standard database gets its values from its own entry and from the norm, group
    // and category levels above it.
    const CMateObj obj = Load("Beton", "Normalbeton", "EC2", "C20/25");
    ASSERT_FALSE(obj.IsEmpty());
    struct Case { const char* pszShort; const char* pszValue; };
    // own > norm > group > category
    const Case cases[] = {
        { "fck", "20" }, { "nrm", "4" }, { "grp", "3" }, { "cat", "2" }, { "gamma", "25" }, { "fcd", "13.3333" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.pszValue, Value(obj, c.pszShort)) << c.pszShort;
    CStringArray names;
    CStringArray values;
    // A short name met on several levels is listed once, its value taken from the nearest level.
    EXPECT_EQ(7, obj.GetPropertyList(names, values)) << "one element per short name";
    EXPECT_EQ("fck|nrm|fcd|Ecm|grp|cat|gamma", Joined(names));
    // An object from the standard database is marked 0 and carries priority 0.
    EXPECT_EQ(0, obj.m_nFromUser);
    EXPECT_EQ(0, obj.m_nPriority);

    const CMateObj user = Load("Beton", "Normalbeton", "EC2", "C99/105");
    EXPECT_EQ(1, user.m_nFromUser);
    EXPECT_EQ(-1, user.m_nPriority) << "no priority";
    EXPECT_EQ("99", Value(user, "fck"));
    EXPECT_EQ("", Value(user, "gamma")) << "the user database's own levels only";

    // An unknown grade and an empty name both give an empty object.
    EXPECT_TRUE(Load("Beton", "Normalbeton", "EC2", "C12/15").IsEmpty());
    EXPECT_TRUE(Load("Beton", "Normalbeton", "EC2", "").IsEmpty());
    // GetPropertyValue loads the object and looks up one short name, giving "" when the name is
    // missing.
    EXPECT_EQ("30", std::string(CMateHandler::Global().GetPropertyValue("Beton", "Normalbeton", "EC2", "C30/37", "fck")));
    EXPECT_EQ("", std::string(CMateHandler::Global().GetPropertyValue("Beton", "Normalbeton", "EC2", "C30/37", "xyz")));
    EXPECT_FALSE(CMateHandler::Global().HasZeroProperty("Beton", "Normalbeton", "EC2", "C30/37"));
    EXPECT_TRUE(CMateHandler::Global().HasZeroProperty("Beton", "Normalbeton", "DIN 1045-1", "C"));
}

TEST(CMateHandlerTest, SteelIsRenamedUnderEc2AndTheNormRuleApplies)
{
    CMaterialTestDatabases dbs;
    // Each case: norm, name before, name after the call, and the expected "kl" value.
    struct Case { const char* pszNorm; const char* pszObject; const char* pszAfter; const char* pszClass; };
    const Case cases[] = {
        { "EC2", "BSt 500 SA", "B500A", "A" },
        { "EC2", "BSt 500 MA", "B500A", "A" },
        { "EC2", "BSt 500 SB", "B500B", "B" },
        { "EC2 NA (DE)", "BSt 500 MB", "B500B", "B (DE)" },
        { "EC2", "B500A", "B500A", "A" },
        { "DIN 1045-1", "BSt 500 SA", "BSt 500 SA", "" },
        { "DIN 1045-I", "BSt 500 SA", "BSt 500 SA", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pszNorm) + " " + c.pszObject);
        CMateObj obj;
        // The char buffer form of GetObject writes the new name into the buffer; 32 bytes hold
        // every name in the table.
        char szObject[32];
        strcpy(szObject, c.pszObject);
        // Under EC2 and EC2 NA (DE) SA and MA become B500A, SB and MB become B500B; under the DIN
        // norms the name stays, and every case finds an object with fyk 500.
        CMateHandler::Global().GetObject(obj, "Stahl", "Betonstahl", c.pszNorm, szObject);
        EXPECT_STREQ(c.pszAfter, szObject);
        EXPECT_FALSE(obj.IsEmpty());
        EXPECT_EQ("500", Value(obj, "fyk"));
        EXPECT_EQ(c.pszClass, Value(obj, "kl"));
    }
    CMateObj obj;
    CString strConcrete = "BSt 500 SA";
    // The same name under category Beton is not renamed.
    CMateHandler::Global().GetObject(obj, "Beton", "Betonstahl", "EC2", strConcrete);
    EXPECT_EQ("BSt 500 SA", std::string(strConcrete)) << "only reinforcing steel";
    char szNorm[] = "DIN 1045-I";
    // NormalizeNorm rewrites only the exact "DIN 1045-I" to "DIN 1045-1"; a longer name such as
    // "DIN 1045-II" stays.
    CMateHandler::NormalizeNorm(szNorm);
    EXPECT_STREQ("DIN 1045-1", szNorm);
    char szLonger[] = "DIN 1045-II";
    CMateHandler::NormalizeNorm(szLonger);
    EXPECT_STREQ("DIN 1045-II", szLonger);
}

TEST(CMateHandlerTest, TheLastObjectIsCachedUntilADatabaseOpensOrCloses)
{
    CMaterialTestDatabases dbs;
    CMateHandler& h = CMateHandler::Global();
    // GetTreeReadCount counts reads of the database tree, so it shows when the one-entry cache
    // answered instead.
    const int nStart = h.GetTreeReadCount();
    Load("Beton", "Normalbeton", "EC2", "C25/30");
    EXPECT_EQ("25", Value(Load("Beton", "Normalbeton", "EC2", "C25/30"), "fck"));
    EXPECT_EQ(nStart + 1, h.GetTreeReadCount()) << "one read for two calls";
    // Another grade takes the cache's only entry, so going back to C25/30 reads again: 1 + 2 = 3
    // reads.
    Load("Beton", "Normalbeton", "EC2", "C30/37");
    Load("Beton", "Normalbeton", "EC2", "C25/30");
    EXPECT_EQ(nStart + 3, h.GetTreeReadCount()) << "one entry only";
    // C99/105 lives only in the user database, so with it closed the search fails, and the failure
    // is cached like a find.
    h.SetUserOpen(FALSE);
    EXPECT_TRUE(Load("Beton", "Normalbeton", "EC2", "C99/105").IsEmpty());
    Load("Beton", "Normalbeton", "EC2", "C99/105");
    EXPECT_EQ(nStart + 4, h.GetTreeReadCount()) << "a failed search is cached too";
    h.SetUserOpen(TRUE);
    // Opening again drops the cached failure, so the object is read anew and found.
    EXPECT_FALSE(Load("Beton", "Normalbeton", "EC2", "C99/105").IsEmpty()) << "read again after opening";
    EXPECT_EQ(nStart + 5, h.GetTreeReadCount());
}

TEST(CMateHandlerTest, FormulasAreEvaluatedAndWrittenIntoTheDatabaseInMemory)
{
    CMaterialTestDatabases dbs;
    // A's value "a" comes from its formula "b*2" and is 6.
    const CMateObj a = Load("Beton", "Normalbeton", "DIN 1045-1", "A");
    EXPECT_EQ("6", Value(a, "a"));
    // The new value is written into the in-memory element's Wert01, while Formel keeps the formula
    // text.
    const int hA = NORVIK_FindFirstChildWithAttr(a.m_hObject, "Kurzname", "a");
    EXPECT_STREQ("6", NORVIK_GetString(hA, "Wert01")) << "the element follows the new value";
    EXPECT_STREQ("b*2", NORVIK_GetString(hA, "Formel"));

    // Formulas that refer to each other in a circle: two passes, numbers, no hang.
    const CMateObj b = Load("Beton", "Normalbeton", "DIN 1045-1", "B");
    EXPECT_FALSE(Value(b, "x").empty());
    EXPECT_FALSE(Value(b, "y").empty());
    // A formula that cannot be evaluated keeps its value.
    EXPECT_EQ("12", Value(Load("Beton", "Normalbeton", "DIN 1045-1", "C"), "f"));

    CMateObj outside = Load("Beton", "Normalbeton", "DIN 1045-1", "C");
    CStringArray names;
    names.Add("unbekannt");
    CArray<double, double> values;
    values.Add(4.5);
    // The outside variable "unbekannt" = 4.5 makes C's formula evaluable, and f turns from 12 into
    // 9.
    outside.RecalcWithExternalVars(names, values);
    EXPECT_EQ("9", Value(outside, "f")) << "outside variables feed the formulas";
}

TEST(CMateHandlerTest, WithoutTheStandardDatabaseNothingIsFound)
{
    CMaterialTestDatabases dbs;
    CMateHandler& h = CMateHandler::Global();
    // With the standard database closed nothing is found, even objects that live in the user
    // database.
    h.SetStandardOpen(FALSE);
    EXPECT_FALSE(h.IsStandardOpen());
    EXPECT_TRUE(h.IsUserOpen());
    CStringArray out;
    EXPECT_EQ(1, h.GetCategories(out)) << "one empty slot";
    EXPECT_EQ("", Joined(out));
    EXPECT_EQ(0, h.GetObjectNames("Beton", "Normalbeton", "EC2", out));
    EXPECT_TRUE(Load("Beton", "Normalbeton", "EC2", "C99/105").IsEmpty()) << "not even the user database";
    h.SetStandardOpen(TRUE);
    // Reopening brings back the four EC2 grades.
    EXPECT_EQ(4, h.GetObjectNames("Beton", "Normalbeton", "EC2", out));
}

TEST(CMateHandlerTest, BrokenOrMissingDatabasesGiveEmptyLists)
{
    // A standard database cut off inside an element fails to open.
    CMaterialTestDatabases dbs("<root><Kategorie", "", false);
    CMateHandler& h = CMateHandler::Global();
    EXPECT_FALSE(h.IsStandardOpen());
    CStringArray out;
    // Lists still hold one empty slot, as with a closed database.
    EXPECT_EQ(1, h.GetSubcategories("Beton", out));
    EXPECT_TRUE(Load("Beton", "Normalbeton", "EC2", "C20/25").IsEmpty());
    CString strName = "C20/25";
    // With nothing to offer CheckMaterialObject reports no replacement and leaves the name.
    EXPECT_FALSE(CheckMaterialObject(0, "Beton", "Normalbeton", strName));
    EXPECT_EQ("C20/25", std::string(strName));
}

TEST(CMateHandlerTest, MaterialChecksReplaceOnlyGradesWithoutValues)
{
    CMaterialTestDatabases dbs;
    // Each case: norm number, where to look, grade before, whether CheckMaterialObject reports a
    // replacement, grade after.
    struct Case { int nNorm; const char* pszCategory; const char* pszSub; const char* pszBefore; bool bReplaced;
                  const char* pszAfter; };
    const Case cases[] = {
        // Values in the databases: the grade stays.
        { 0, "Beton", "Normalbeton", "C30/37", false, "C30/37" },
        { 1, "Beton", "Normalbeton", "A", false, "A" },
        { 0, "Stahl", "Betonstahl", "BSt 500 SA", false, "BSt 500 SA" },   // found as B500A, not renamed
        // Values of its own (a position's copy, here in the user database): it stays.
        { 0, "Beton", "Normalbeton", "C99/105", false, "C99/105" },
        // A name without values, or none: the first grade the databases offer for the norm.
        { 0, "Beton", "Normalbeton", "C12/15", true, "C20/25" },
        { 0, "Beton", "Normalbeton", "B35", true, "C20/25" },
        { 1, "Beton", "Normalbeton", "C30/37", true, "A" },
        { 30, "Stahl", "Betonstahl", "B500A", true, "B500B" },
        { 0, "Beton", "Normalbeton", "", true, "C20/25" },
        { 1, "Beton", "Normalbeton", "", true, "A" },
        // Nothing to offer (no grades for EC5 or SIA 262:2003 here): it stays.
        { 3, "Beton", "Normalbeton", "C30/37", false, "C30/37" },
        { 12, "Beton", "Normalbeton", "B35", false, "B35" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nNorm) + " " + c.pszBefore);
        CString strName = c.pszBefore;
        // The return is true only when the name was changed; a replacement takes the first grade
        // of the norm's list, and a grade that is found is kept under the name given.
        EXPECT_EQ(c.bReplaced, CheckMaterialObject(c.nNorm, c.pszCategory, c.pszSub, strName));
        EXPECT_EQ(c.pszAfter, std::string(strName));
    }
    CString strName = "C12/15";
    // CheckMaterialObjectDefault takes the norm by name and replaces with the default grade,
    // C25/30 for EC2, not with the first one.
    EXPECT_TRUE(CheckMaterialObjectDefault("EC2", "Beton", "Normalbeton", strName));
    EXPECT_EQ("C25/30", std::string(strName)) << "the default grade";
    strName = "C30/37";
    EXPECT_FALSE(CheckMaterialObjectDefault("EC2", "Beton", "Normalbeton", strName));
    strName = "X";
    // For a norm without grades it leaves the name and returns false.
    EXPECT_FALSE(CheckMaterialObjectDefault("EC5", "Beton", "Normalbeton", strName));
    EXPECT_EQ("X", std::string(strName));
}

TEST(CMateHandlerTest, AValueFeedsTheFormulasOnlyWhenItIsANumberAsAWhole)
{
    // Each case: the text of b, and the text a holds after Recalc.
    const struct
    {
        const char* pszValue;
        const char* pszResult;   // of "b*2", whose text before is "11"
    } cases[] = {
        { "3", "6" },
        { " 3.5 ", "7" },
        { "1e1", "20" },
        { "", "11" },            // an empty value is none either, never 0
        { " ", "11" },
        { "1e-400", "11" },      // past the doubles: no 0
        { "nan", "11" },
        { "3abc", "11" },        // no number: the formula keeps its text
        { "3.0.1", "11" },
        { "2,5", "5" },          // a decimal comma, as the calculation reads the copy
        { "1e400", "11" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszValue);
        CMateObj obj;
        // A bare object with no database behind it: a starts as "11" with formula "b*2", and
        // Recalc replaces a only when b reads as one whole finite number.
        obj.m_values.SetAt("b", c.pszValue);
        obj.m_values.SetAt("a", "11");
        obj.m_formulas.SetAt("a", "b*2");
        // " 3.5 " gives 3.5 × 2 = 7, "2,5" reads its comma as decimal point and gives 5, while
        // "3abc", "", "nan" and "1e400" leave "11".
        obj.Recalc();
        EXPECT_EQ(c.pszResult, Value(obj, "a"));
    }
}
