// The sea behind the beach, in the Smoothie scene: crossings from their depth pools in
// alternating directions, ships only at night, and the dolphins of a cheer.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/smoothie/SmoothieSeaMovingItem.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/games/smoothie/SmoothieHost.h"

namespace ruvo::testing {
namespace {

// Exercises the traffic on the sea through the background handler of a whole Smoothie scene. A
// match start sets off timed crossings, while SpawnBackgroundMovingItem sends one at once. A
// crossing takes its depth from the pool of its kind and gives it back when it is over, so the
// pools limit how many are out together. The tests read the live items through this lookup and
// compare them with the handler's pools and last direction. No order is assumed in what the lookup
// returns.
std::vector<SmoothieSeaMovingItem*> Crossings(SmoothieHost& host) {
    return host.engine().FindObjectsOfType<SmoothieSeaMovingItem>();
}

TEST(SmoothieSea, NothingCrossesBeforeTheMatchAndTheFirstCrossingComesWithIt) {
    SmoothieHost host;
    // Longer than the 15 s between crossings, so a timer already running would show itself.
    host.RunFor(20.0);
    EXPECT_TRUE(Crossings(host).empty());
    host.Start(R"({"durationSec": 5, "setConfigs": [{"target": 10}], "difficulty": 1})");
    host.Frames(1);
    const auto crossing = Crossings(host);
    ASSERT_EQ(crossing.size(), 1u);
    EXPECT_EQ(crossing[0]->transform().LocalPosition().x, -SmoothieBackgroundHandler::kSideX) << "the first goes right";
    // The second crossing is due 15 s after the first and a third only at 30 s; the match of 5 s
    // is long over by then.
    host.RunFor(20.0);
    EXPECT_EQ(Crossings(host).size(), 2u) << "one every 15 s, also after the match ended";
}

TEST(SmoothieSea, AtNightOnlyShipsCrossAndAFourthIsSkippedWithoutTurningTheNextDirection) {
    SmoothieHost host;
    SmoothieBackgroundHandler& sea = host.Background();
    sea.BackgroundChanged(false);
    std::vector<float> startXs;
    // No frame runs between the calls, so the ships still stand at their starting places when they
    // are read below.
    for (int i = 0; i < 3; ++i) sea.SpawnBackgroundMovingItem();
    for (const SmoothieSeaMovingItem* item : Crossings(host)) {
        EXPECT_TRUE(item->isShip());
        startXs.push_back(item->transform().LocalPosition().x);
        // A crossing from the right is mirrored to face its way.
        EXPECT_EQ(item->transform().LocalScale().x < 0.0f, item->transform().LocalPosition().x > 0.0f);
        EXPECT_EQ(item->targetPos().x, -item->transform().LocalPosition().x);
    }
    std::ranges::sort(startXs);
    // Right, left, right starts at -11, 11, -11; sorting makes the order of the lookup irrelevant.
    EXPECT_EQ(startXs, (std::vector<float>{-11.0f, -11.0f, 11.0f}));
    EXPECT_TRUE(sea.shipAvailableSpawnZs().empty());
    // The three ships hold all three depths, so the next call finds none; a skipped ship must not
    // use up a turn of the alternation.
    const bool next = sea.lastSpawnFacingRight();
    sea.SpawnBackgroundMovingItem();
    EXPECT_EQ(Crossings(host).size(), 3u);
    EXPECT_EQ(sea.lastSpawnFacingRight(), next);
}

TEST(SmoothieSea, EachKindsDepthGoesBackToItsOwnPool) {
    SmoothieHost host;
    SmoothieBackgroundHandler& sea = host.Background();
    // Goes on until both pools have lent a depth; the limit of 12 ends it if one kind never comes.
    for (int i = 0; i < 12 && (sea.shipAvailableSpawnZs().size() == 3 || sea.surfAvailableSpawnZs().size() == 2); ++i)
        sea.SpawnBackgroundMovingItem();
    ASSERT_LT(sea.shipAvailableSpawnZs().size(), 3u);
    ASSERT_LT(sea.surfAvailableSpawnZs().size(), 2u) << "by day surfers cross too";
    for (const SmoothieSeaMovingItem* item : Crossings(host)) {
        const float z = item->transform().LocalPosition().z;
        // -0.45 lies between the two pools: ships use -0.4 to -0.2, surfers -0.6 and -0.5.
        EXPECT_EQ(item->isShip(), z > -0.45f) << z;
    }
    host.RunFor(70.0);  // every crossing of 22 units is over within 55 s at 0.4, sooner if faster
    EXPECT_TRUE(Crossings(host).empty());
    // Sorted copies, because depths come back in the order the crossings end.
    std::vector<float> ships = sea.shipAvailableSpawnZs(), surfers = sea.surfAvailableSpawnZs();
    std::ranges::sort(ships);
    std::ranges::sort(surfers);
    EXPECT_EQ(ships, (std::vector<float>{-0.4f, -0.3f, -0.2f}));
    EXPECT_EQ(surfers, (std::vector<float>{-0.6f, -0.5f}));
}

TEST(SmoothieSea, ACheerSendsTwoDolphinsCloseTogetherByDayAndStarsAtNight) {
    // Several seeds, since the delay and the gap are checked as ranges and not as fixed values.
    for (const std::uint32_t seed : {1u, 2u, 3u}) {
        SmoothieHost host(seed);
        SmoothieBackgroundHandler& sea = host.Background();
        sea.CheerSerie();
        std::vector<std::pair<double, float>> seen;  // when each dolphin appeared, and where
        std::vector<Ref<GameObject>> dolphins;
        for (int frame = 0; frame < 180; ++frame) {
            for (const SpriteRenderer* picture : host.engine().FindObjectsOfType<SpriteRenderer>())
                if (GameObject* o = &picture->gameObject();
                    o->Name() == "dolphin" && std::ranges::find(dolphins, Ref<GameObject>(o)) == dolphins.end()) {
                    // The handle is kept so that each dolphin is counted once and can be asked
                    // after the loop whether it is gone.
                    dolphins.emplace_back(o);
                    seen.emplace_back(host.engine().time().Now(), o->transform().LocalPosition().x);
                }
            host.Frames(1);
        }
        ASSERT_EQ(seen.size(), 2u) << seed;
        // The second comes at most 0.5 s later, so with a jump of 1.8 s both are over 2.3 s after
        // the first appeared.
        EXPECT_LE(seen[1].first - seen[0].first, 0.5 + 1e-6);
        EXPECT_GE(seen[1].second - seen[0].second, 0.4f);
        EXPECT_LE(seen[1].second - seen[0].second, 1.0f);
        for (const Ref<GameObject>& d : dolphins) EXPECT_FALSE(d) << "each jumps for 1.8 s";
    }
    // A fresh host, so no dolphin of a daytime cheer can be found by name.
    SmoothieHost host;
    host.Background().BackgroundChanged(false);
    host.Background().CheerSerie();
    host.Frames(1);
    EXPECT_TRUE(host.Background().shootingStarsPs->isPlaying());
    EXPECT_EQ(host.engine().FindObject("dolphin"), nullptr);
}

}  // namespace
}  // namespace ruvo::testing
