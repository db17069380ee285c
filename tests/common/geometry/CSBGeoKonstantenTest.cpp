/*
 * Checks the shared geometry constants: the origin, a degenerate null line and plane, and the
 * three coordinate planes whose u cross v gives the z, x and y axes.
 */
#include <gtest/gtest.h>

#include "CSBEbene.h"
#include "CSBGeoKonstanten.h"
#include "GeoTestSupport.h"

TEST(CSBGeoKonstantenTest, FixedObjects)
{
    CSBGeoKonstanten::Build();
    ExpectPoint(0, 0, 0, CSBGeoKonstanten::Nullpunkt());
    EXPECT_TRUE(CSBGeoKonstanten::NullGerade().IsDegenerate());
    EXPECT_TRUE(CSBGeoKonstanten::NullEbene().IsDegenerate());
    ExpectPoint(0, 0, 1, CSBGeoKonstanten::EbeneXY().GetU().Cross(CSBGeoKonstanten::EbeneXY().GetV()));
    ExpectPoint(1, 0, 0, CSBGeoKonstanten::EbeneYZ().GetU().Cross(CSBGeoKonstanten::EbeneYZ().GetV()));
    ExpectPoint(0, 1, 0, CSBGeoKonstanten::EbeneZX().GetU().Cross(CSBGeoKonstanten::EbeneZX().GetV()));
}

TEST(CSBGeoKonstantenTest, RebuiltOnDemandAfterDestroy)
{
    CSBGeoKonstanten::Destroy();
    // A second Destroy in a row must be harmless, and the next accessor call rebuilds the
    // constants without an explicit Build.
    CSBGeoKonstanten::Destroy();
    EXPECT_FALSE(CSBGeoKonstanten::EbeneXY().IsDegenerate());
}
