#include <gtest/gtest.h>

#include <afx.h>

#include <string>

#include <norvik.h>

#include "CVarDef.h"

namespace
{
// The children of the element as "name attr=value ..." lines.
std::string Dump(int hElement)
{
    std::string out;
    for (int h = NORVIK_GetFirstChild(hElement); h != 0; h = NORVIK_GetNextChild(h)) {
        out += NORVIK_GetElementName(h);
        for (int a = NORVIK_GetFirstAttrHandle(h); a != 0; a = NORVIK_GetNextAttrHandle(a)) {
            out += std::string(" ") + NORVIK_GetAttrNameByHandle(a) + "=" + NORVIK_GetStringByHandle(a);
        }
        out += "\n";
    }
    return out;
}
}

TEST(CVarDefTest, ExportValuesDoNotPileUp)
{
    const int hDoc = NORVIK_CreateDoc("");
    const int hExports = NORVIK_AddChildElement(NORVIK_GetRootElement(hDoc), "exports");
    const int hFolder = NORVIK_AddChildElement(hExports, "folder");
    NORVIK_SetString(NORVIK_AddChildElement(hFolder, "value"), "varName", "L");

    for (int nWrite = 0; nWrite < 3; ++nWrite) {
        CVarDef::WriteExportValue(hExports, "Länge", "L", 12.5, "m");
        CVarDef::WriteExportValue(hExports, "Breite", "b", 0.8, "m");
    }
    EXPECT_EQ("folder\nvalue desc=Länge varName=L val=12.5 unit=m\nvalue desc=Breite varName=b val=0.8 unit=m\n",
              Dump(hExports));

    // A new value replaces the old one in its place; copies an older write left behind go.
    NORVIK_SetString(NORVIK_AddChildElement(hExports, "value"), "varName", "L");
    CVarDef::WriteExportValue(hExports, "Länge", "L", 13.0, "m");
    EXPECT_EQ("folder\nvalue desc=Länge varName=L val=13 unit=m\nvalue desc=Breite varName=b val=0.8 unit=m\n",
              Dump(hExports));
    // The value inside the folder is not the sheet's.
    EXPECT_EQ("value varName=L\n", Dump(hFolder));
    CVarDef::WriteExportValue(0, "x", "x", 1.0, "");
    NORVIK_CloseDoc(hDoc);
}
