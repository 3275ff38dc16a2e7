// The Scuba pictures as data: each one draws whole; the diver's and the creatures' fill the box
// their world size is given for; the sea's layers reach across their whole tile; the bubble's
// pressed looks are picked by degree, whatever the degree.
#include "games/scuba/ScubaArt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/presentation/look/ArtChecks.h"

namespace ruvo::scuba_art {

namespace {

// Holds each Scuba picture, paired with the world size it is drawn at, to shape checks. Sprites
// and SeaTiles are the two source lists and EveryArt joins them; the lists feed two parameterized
// suites and the plain tests, so a picture is checked by being listed. Sprites must also fill
// their box, while sea tiles must span their width and reach their bottom. The choice of a bubble
// picture by degree is tested separately, by comparing addresses.
std::vector<SizedArt> Sprites() {
    std::vector<SizedArt> all = {{&Diver(), kDiverSize},
                                 {&DiverHit(), kDiverSize},
                                 {&DiverElectrocuted(), kDiverSize},
                                 {&ClownFish(), kItemSize},
                                 {&BlueTang(), kItemSize},
                                 {&PufferFish(), kItemSize},
                                 {&Scallop(), kItemSize},
                                 {&Conch(), kItemSize},
                                 {&PinkJellyfish(), kJellyfishSize},
                                 {&PurpleJellyfish(), kJellyfishSize},
                                 {&ElectricJellyfish(), kJellyfishSize},
                                 {&ElectricJellyfishCrackle(), kJellyfishSize},
                                 {&CaughtFish(), kFreeFishSize},
                                 {&HappyFish(), kFreeFishSize},
                                 {&AirBubble(), kParticleSize},
                                 {&Spark(), kParticleSize},
                                 {&BandPearl(), kBandPearlSize},
                                 {&BandRockRound(), kBandRockSize},
                                 {&BandRockFlat(), kBandRockSize},
                                 {&BandKelp(), kBandPlantSize},
                                 {&BandCoral(), kBandPlantSize},
                                 {&BandJellyPink(), kBandJellySize},
                                 {&BandJellyPurple(), kBandJellySize}};
    // Dividing by the count less one makes the last step exactly 1, so both the round and the
    // flattest look are included. Five looks, for example, would be asked for at 0, 0.25, 0.5,
    // 0.75 and 1.
    for (int i = 0; i < kBubblePresses; ++i)
        all.push_back({&BubblePress(static_cast<float>(i) / (kBubblePresses - 1)), kBubbleSize});
    return all;
}

std::vector<SizedArt> SeaTiles() {
    return {{&FarWaterA(), kSeaTileSize},  {&FarWaterB(), kSeaTileSize}, {&MiddleReefA(), kSeaTileSize},
            {&MiddleReefB(), kSeaTileSize}, {&NearReefA(), kSeaTileSize}, {&NearReefB(), kSeaTileSize},
            {&SeaFloorA(), kSeaTileSize},  {&SeaFloorB(), kSeaTileSize}};
}

std::vector<SizedArt> EveryArt() {
    std::vector<SizedArt> all = Sprites();
    for (const SizedArt& tile : SeaTiles()) all.push_back(tile);
    return all;
}

// Parameters belong to the fixture class, and each TEST_P of a class runs for every one of them.
// The whole list and the sprites therefore need a class each.
class EveryScubaArt : public ::testing::TestWithParam<SizedArt> {};
INSTANTIATE_TEST_SUITE_P(Scuba, EveryScubaArt, ::testing::ValuesIn(EveryArt()), testing::ArtCaseName);

TEST_P(EveryScubaArt, DrawsWhole) {
    const auto [art, size] = GetParam();
    // A fatal check, because the next lines dereference the pointer.
    ASSERT_NE(art, nullptr);
    testing::ExpectShapesTheBuilderTakes(*art, size);
    testing::ExpectPolygonsCutWhole(*art, size);
}

// Takes the sprites alone: a sea tile added to this suite would also have to pass the box check.
class EveryScubaSprite : public ::testing::TestWithParam<SizedArt> {};
INSTANTIATE_TEST_SUITE_P(Scuba, EveryScubaSprite, ::testing::ValuesIn(Sprites()), testing::ArtCaseName);

// A fish is long and flat in a square box: it fills it along its length.
TEST_P(EveryScubaSprite, FillsItsBox) { testing::ExpectFillsItsUnitBox(*GetParam().art, 0.5f); }

// Uses the joined list, so a sea tile may not share a name with a sprite either.
TEST(ScubaArt, EveryPictureHasANameOfItsOwn) { testing::ExpectNamesOfTheirOwn(EveryArt()); }

TEST(ScubaArt, EachSeaLayerSpansItsWholeTileAndStandsOnItsBottom) {
    for (const SizedArt& tile : SeaTiles()) {
        SCOPED_TRACE(tile.art->name);
        const ArtBounds box = ShapeBoundsOf(*tile.art);
        // Shapes are measured in units of the tile, with its edges at −0.5 and 0.5. They may run
        // over an edge but not stop short of it, and the height of the layer's top is left free.
        EXPECT_LE(box.min.x, -0.5f);
        EXPECT_GE(box.max.x, 0.5f);
        EXPECT_LE(box.min.y, -0.5f) << "a gap under the layer";
    }
}

TEST(ScubaArt, TheBubbleLookFollowsHowFarItIsPressed) {
    // Looks are compared by address, which relies on BubblePress returning the same object each
    // time for the same look.
    const Art* whole = &BubblePress(0.0f);
    const Art* flat = &BubblePress(1.0f);
    EXPECT_NE(whole, flat);
    // Half pressed has to be a picture of its own, so there are at least three looks.
    EXPECT_NE(&BubblePress(0.5f), whole);
    EXPECT_NE(&BubblePress(0.5f), flat);
    // 0.97 already gives the flat look, so the degree is rounded to a look, not cut down to one.
    // Finite degrees outside 0 to 1 are clamped, but infinity is treated like NaN and gives the
    // round bubble, not the flat one.
    const struct {
        float degree;
        const Art* look;
    } cases[] = {{-3.0f, whole},
                 {0.05f, whole},
                 {0.97f, flat},
                 {12.0f, flat},
                 {std::numeric_limits<float>::quiet_NaN(), whole},
                 {std::numeric_limits<float>::infinity(), whole}};
    for (const auto& c : cases) EXPECT_EQ(&BubblePress(c.degree), c.look) << c.degree;
    // Pressed harder, it is lower and wider.
    const ArtBounds loose = ShapeBoundsOf(*whole), pressed = ShapeBoundsOf(*flat);
    EXPECT_LT(pressed.max.y - pressed.min.y, loose.max.y - loose.min.y);
    EXPECT_GT(pressed.max.x - pressed.min.x, loose.max.x - loose.min.x);
}

}  // namespace
}  // namespace ruvo::scuba_art
