// The units' drawing bands: lower on the screen in front, 50 layers each, and every band positive
// and distinct however many units stand in the lane.

#include <gtest/gtest.h>

#include <vector>

#include "battle/DrawingBands.hpp"

namespace {

using drawing_bands::BandSize;
using drawing_bands::BandStart;

TEST(DrawingBands, EveryBandIsPositiveAndBelowTheOneInFrontOfIt) {
    for (int count : {1, 10, 320, 321, 1000, 5000}) {
        for (int place = 0; place < count; ++place) {
            ASSERT_GE(BandStart(place, count), BandSize) << place << " of " << count;
            if (place > 0) {
                ASSERT_EQ(BandStart(place - 1, count) - BandStart(place, count), BandSize);
            }
        }
    }
    // Up to 320 units the bands count down from 16000.
    EXPECT_EQ(BandStart(0, 320), 16000);
    EXPECT_EQ(BandStart(319, 320), 50);
    EXPECT_EQ(BandStart(999, 1000), 50);
}

TEST(DrawingBands, ASpriteKeepsItsLayerInItsUnitsBand) {
    EXPECT_EQ(drawing_bands::OrderInBand(16037, 2, 10), 15937);
    EXPECT_EQ(drawing_bands::OrderInBand(12, 0, 10), 16012);
    EXPECT_EQ(drawing_bands::OrderInBand(49, 999, 1000), 99);
}

TEST(DrawingBands, PlacesFollowTheHeightsKeepingTheOrderOfEqualOnes) {
    EXPECT_EQ(drawing_bands::PlacesByHeight({0.2f, -0.1f, 0.2f, -0.3f}),
              (std::vector<int>{2, 1, 3, 0}));
    EXPECT_TRUE(drawing_bands::PlacesByHeight({}).empty());
}

}  // namespace
