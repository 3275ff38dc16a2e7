// The Smoothie pictures as data: each one draws whole as written, fills the box its world size
// is given for, and has a name of its own.
#include "games/smoothie/SmoothieArt.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/presentation/look/ArtChecks.h"

namespace ruvo::smoothie_art {
namespace {

std::vector<SizedArt> EveryArt() {
    std::vector<SizedArt> all = {{&kDaySky, kSkySize},     {&kNightSky, kSkySize},       {&kSea, kSeaSize},
                                 {&kBeach, kBeachSize},    {&kSailboat, kShipSize},      {&kSteamer, kShipSize},
                                 {&kSurfer, kSurferSize},  {&kDolphin, kDolphinSize},    {&kSparkle, kParticleSize},
                                 {&kShootingStar, kParticleSize}};
    all.insert(all.end(), kFruit.begin(), kFruit.end());
    return all;
}

class EverySmoothieArt : public ::testing::TestWithParam<SizedArt> {};
INSTANTIATE_TEST_SUITE_P(Smoothie, EverySmoothieArt, ::testing::ValuesIn(EveryArt()), testing::ArtCaseName);

TEST_P(EverySmoothieArt, HasOnlyFiniteShapesTheBuilderTakes) {
    const auto [art, size] = GetParam();
    ASSERT_NE(art, nullptr);
    testing::ExpectShapesTheBuilderTakes(*art, size);
}

TEST_P(EverySmoothieArt, FillsItsUnitBoxSoItsWorldSizeIsWhatIsSeen) { testing::ExpectFillsItsUnitBox(*GetParam().art); }

TEST_P(EverySmoothieArt, EveryPolygonIsCutIntoTrianglesWhole) {
    testing::ExpectPolygonsCutWhole(*GetParam().art, GetParam().size);
}

TEST(SmoothieArt, EveryPictureHasANameOfItsOwn) { testing::ExpectNamesOfTheirOwn(EveryArt()); }

}  // namespace
}  // namespace ruvo::smoothie_art
