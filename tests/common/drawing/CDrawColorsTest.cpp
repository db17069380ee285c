/*
 * Checks the drawing colour scheme: the default value of each slot, how Load fills slots from the
 * settings (the settings' own defaults when nothing is stored, user "rgbN" values spread over one
 * to three slots), and the colour and grey ramps of ValueBandColor. The fixture builds the global
 * settings object once per suite and deletes the user colour values after each test, so stored
 * colours never leak from one test into the next.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "CDrawColors.h"
#include "CRegSettings.h"

namespace
{
// The registry key the settings write under; TearDown removes the test's values from it.
const char* const kSettingsKey = "software\\TRX\\Kalvon2005";

// The settings object for the colour tests; user colours written by a test are removed again.
class CDrawColorsTest : public testing::Test
{
protected:
    // Load and SetInt work on this global object, so it must exist before any fixture test runs.
    static void SetUpTestSuite() { CRegSettings::BuildGlobal(); }
    static void TearDownTestSuite() { CRegSettings::DestroyGlobal(); }

    void TearDown() override
    {
        HKEY hKey = NULL;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsKey, 0, KEY_SET_VALUE, &hKey) == ERROR_SUCCESS) {
            // The same names LoadTakesTheUserColours writes; deleting a name that is not there is
            // harmless here.
            for (const char* pszName : { "rgb4", "rgb5", "rgb6", "rgb7", "rgb8", "rgb9" })
                RegDeleteValueA(hKey, pszName);
            RegCloseKey(hKey);
        }
    }
};

// One default per slot, in slot order; the last slot holds a raw COLORREF that is compared as it
// stands.
const COLORREF kDefaults[CDrawColors::SLOT_COUNT] = {
    RGB(50, 94, 111),  RGB(58, 110, 135), RGB(75, 131, 162), RGB(160, 90, 90),  RGB(76, 76, 76),
    RGB(128, 128, 128), RGB(192, 192, 192), RGB(138, 102, 53), RGB(180, 133, 69), RGB(196, 155, 101),
    RGB(90, 90, 255),  RGB(132, 85, 30),  0x011E5584,
};
}

TEST(CDrawColorsDefaultTest, SchemeAndTableStartWithDefaults)
{
    CDrawColors colors;
    for (int i = 0; i < CDrawColors::SLOT_COUNT; ++i) {
        EXPECT_EQ(kDefaults[i], colors.m_colors[i]) << "slot " << i;
        EXPECT_EQ(kDefaults[i], DrawColorTable[i]) << "slot " << i;
    }
    // Both names refer to the same array, so a change through one is seen through the other.
    EXPECT_EQ(&DrawColorTable[0], &g_DrawColourTable[0]);
    EXPECT_EQ(RGB(192, 192, 192), PaletteLightGrey);
    EXPECT_EQ(RGB(128, 128, 128), PaletteMidGrey);
    EXPECT_EQ(RGB(255, 255, 255), PaletteBackground3D);
}

// With nothing stored, Load takes the settings' defaults in groups of three slots (1-3, 4-6, 7-9),
// which differ from the table: slots 7-9 get RGB(180, 33, 69). Slot 0 keeps the value set here and
// slots 10-12 keep their defaults. Load also sets PaletteMidGrey back to mid grey.
TEST_F(CDrawColorsTest, LoadWithoutSettingsUsesTheSettingDefaults)
{
    CDrawColors colors;
    colors.m_colors[0] = RGB(1, 2, 3);
    PaletteMidGrey = RGB(0, 0, 0);
    colors.Load();
    const COLORREF kExpected[CDrawColors::SLOT_COUNT] = {
        RGB(1, 2, 3),      RGB(58, 110, 135), RGB(58, 110, 135), RGB(58, 110, 135), RGB(128, 128, 128),
        RGB(128, 128, 128), RGB(128, 128, 128), RGB(180, 33, 69),  RGB(180, 33, 69),  RGB(180, 33, 69),
        RGB(90, 90, 255),  RGB(132, 85, 30),  0x011E5584,
    };
    for (int i = 0; i < CDrawColors::SLOT_COUNT; ++i)
        EXPECT_EQ(kExpected[i], colors.m_colors[i]) << "slot " << i;
    EXPECT_EQ(RGB(128, 128, 128), PaletteMidGrey);
}

// Each stored value lands in the listed slots: rgb6 fills 1-3, rgb7 fills 4-6, rgb9 fills 7, rgb5
// fills 8-9, rgb4 fills 10 and rgb8 fills 11.
TEST_F(CDrawColorsTest, LoadTakesTheUserColours)
{
    struct Case
    {
        const char* pszName;
        COLORREF crValue;
        int slots[3];
    };
    const Case kCases[] = {
        { "rgb4", RGB(1, 0, 0), { 10, -1, -1 } },
        { "rgb5", RGB(2, 0, 0), { 8, 9, -1 } },
        { "rgb6", RGB(3, 0, 0), { 1, 2, 3 } },
        { "rgb7", RGB(4, 0, 0), { 4, 5, 6 } },
        { "rgb8", RGB(255, 0, 0), { 11, -1, -1 } },
        { "rgb9", RGB(6, 0, 0), { 7, -1, -1 } },
    };
    for (const Case& c : kCases)
        g_RegSettings.SetInt("", c.pszName, static_cast<int>(c.crValue));
    CDrawColors colors;
    colors.Load();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszName);
        for (int nSlot : c.slots) {
            // -1 only pads the slot lists of the names that fill fewer than three slots.
            if (nSlot >= 0)
                EXPECT_EQ(c.crValue, colors.m_colors[nSlot]) << "slot " << nSlot;
        }
    }
    // No setting reaches slot 0 or slot 12, so both keep their defaults.
    EXPECT_EQ(kDefaults[0], colors.m_colors[0]);
    EXPECT_EQ(static_cast<COLORREF>(0x011E5584), colors.m_colors[12]);
}

// With 0..10 in 5 bands, the cases fit band = round(value / 10 * 5), kept within 0..4: 5 gives
// 2.5, rounded to band 3; 10 gives 5, capped at band 4.
TEST(ValueBandColorTest, ColourRamp)
{
    struct Case
    {
        double value;
        COLORREF expected;
        const char* why;
    };
    const Case kCases[] = {
        { 0, RGB(0, 0, 255), "lowest band" },
        { 2, RGB(0, 252, 255), "band 1" },
        { 4, RGB(0, 255, 4), "band 2" },
        { 5, RGB(252, 255, 0), "band index is rounded: 5 lies in band 3" },
        { 6, RGB(252, 255, 0), "band 3" },
        { 8, RGB(255, 0, 0), "band 4" },
        { 10, RGB(255, 0, 0), "capped at the last band" },
        { -3, RGB(0, 0, 255), "below the range: first band" },
        { 15, RGB(255, 0, 0), "above the range: last band" },
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.expected, ValueBandColor(0.0, 10.0, 5, c.value, FALSE));
    }
}

TEST(ValueBandColorTest, GreyRampAndOddInput)
{
    // With 0..5 in 5 bands, value k lies in band k; the greys rise from 64 in steps of about 42.5.
    const BYTE kGreys[] = { 64, 106, 149, 191, 234 };
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(RGB(kGreys[k], kGreys[k], kGreys[k]), ValueBandColor(0.0, 5.0, 5, k, TRUE)) << "band " << k;
    // 256 bands put the value 64 at t = 64, where the formula gives a blue of 256: kept at 255.
    EXPECT_EQ(RGB(0, 255, 255), ValueBandColor(0.0, 256.0, 256, 64.0, FALSE));
    // One band or an empty range: the first band's colour, never a division by zero.
    EXPECT_EQ(RGB(0, 0, 255), ValueBandColor(0.0, 10.0, 1, 7.0, FALSE));
    // An empty range gives the first band's grey, 64.
    EXPECT_EQ(RGB(64, 64, 64), ValueBandColor(3.0, 3.0, 5, 3.0, TRUE));
    EXPECT_EQ(RGB(0, 0, 255), ValueBandColor(0.0, 10.0, 0, 7.0, FALSE));
}
