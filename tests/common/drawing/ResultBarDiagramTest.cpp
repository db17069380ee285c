// The bars of a proof's result diagram, as each way of proving its utilisation draws them.
#include "ResultBarDiagram.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const COLORREF kGreen = RGB(64, 192, 64);
const COLORREF kRed = RGB(192, 64, 64);
}

// Shown, the compared values and the utilisation are green (only a utilisation's part beyond 1
// is red); the least its proof gives (not shown), the action and the utilisation are red with
// ">= " before them, the resistance as it is; resting on a warning, the utilisation is red and
// the action as it is (no lower bound).
TEST(ResultBarDiagramTest, TheActionAndTheUtilisationSayHowTheyAreProven)
{
    struct Bar
    {
        COLORREF colour;
        const char* pszText;
    };
    const struct
    {
        UtilisationMark mark;
        const char* why;
        std::vector<Bar> bars;  // action, resistance, gap, utilisation
    } cases[] = {
        { UTILISATION_SHOWN, "shown", { { kGreen, "150.00 kN" }, { kGreen, "300.00 kN" }, { kGreen, " " }, { kGreen, "0.500" } } },
        { UTILISATION_AT_LEAST, "not shown",
          { { kRed, ">= 150.00 kN" }, { kGreen, "300.00 kN" }, { kGreen, " " }, { kRed, ">= 0.500" } } },
        { UTILISATION_WARNED, "resting on a warning",
          { { kGreen, "150.00 kN" }, { kGreen, "300.00 kN" }, { kGreen, " " }, { kRed, "0.500" } } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ProofValues values;
        values.action = 150.0;
        values.resistance = 300.0;
        values.utilisation = 0.5;
        values.mark = c.mark;
        const ProofCaptions captions = { "Einwirkung", "Widerstand", "vorh.w", "zul.w", "Ausnutzung", " kN" };
        const DiagramBarVector bars = MakeProofBars(values, captions, PROOF_SCALE_TO_SECOND);
        ASSERT_EQ(c.bars.size(), bars.size());
        for (size_t i = 0; i < bars.size(); ++i) {
            EXPECT_EQ(c.bars[i].colour, bars[i].barColour) << i;
            EXPECT_EQ(std::string(c.bars[i].pszText), std::string(bars[i].valueText)) << i;
        }
        EXPECT_DOUBLE_EQ(0.5, bars[0].value) << "scaled to the resistance";
        EXPECT_EQ(kRed, bars[3].secondColour) << "beyond 1";
    }

    // The serviceability's displacement is its action.
    ProofValues service;
    service.action = service.resistance = 0.0;
    service.existing = 1.16;
    service.allowed = 2.0;
    service.utilisation = 0.58;
    service.mark = UTILISATION_AT_LEAST;
    const ProofCaptions captions = { "Einwirkung", "Widerstand", "vorh.w", "zul.w", "Ausnutzung", " kN" };
    const DiagramBarVector bars = MakeProofBars(service, captions, PROOF_SCALE_TO_SECOND);
    ASSERT_EQ(4u, bars.size());
    EXPECT_EQ(">= 1.16 cm", std::string(bars[0].valueText));
    EXPECT_EQ(kRed, bars[0].barColour);
    EXPECT_EQ("2.00 cm", std::string(bars[1].valueText));
    EXPECT_EQ(kGreen, bars[1].barColour);
}
