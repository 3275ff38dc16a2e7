// The Breakout scene as built for the host: the pieces the match relies on are there and agree
// with each other (bricks sized by their pictures, the zone that hears only the ball, the
// decorations low graphics hides), and the sounds play when and as often as the game says.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "games/breakout/BreakoutArt.h"
#include "games/breakout/BreakoutAudioController.h"
#include "games/breakout/BreakoutBricksHandler.h"
#include "games/breakout/BreakoutMatch.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/games/breakout/BreakoutHost.h"
#include "tests/support/BadNumbers.h"

namespace ruvo::testing {
namespace {

// The names of the clips playing on the controller's temporary sources now.
std::vector<std::string> Playing(BreakoutAudioController& audio) {
    // Each temporary source is a child object named after its clip. A finished one may still be
    // listed as a child, so those no longer alive are skipped.
    std::vector<std::string> names;
    Transform& t = audio.transform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i)
        if (t.Child(i).gameObject().IsAlive()) names.push_back(t.Child(i).gameObject().Name());
    return names;
}

TEST(BreakoutScene, EveryBrickTemplateIsTaggedSizedByItsPictureAndTintsItsChips) {
    BreakoutHost host;
    auto& handler = *host.engine().FindObjectOfType<BreakoutBricksHandler>();
    ASSERT_GE(handler.brickTemplates.size(), 3u);
    std::set<std::uint32_t> tints;
    host.Start(R"({"difficulty": 10})");
    const auto bricks = host.Bricks();
    // Difficulty 10 builds the full wall of 5 rows with 10 bricks each, so the checks below cover
    // every row and both ends next to the side walls.
    ASSERT_EQ(bricks.size(), 50u);
    for (const BreakoutBrick* brick : bricks) {
        const GameObject& o = brick->gameObject();
        EXPECT_TRUE(o.Tag().starts_with(BreakoutBall::kBricksTagPrefix));
        const auto* picture = o.GetComponent<SpriteRenderer>();
        const auto* box = o.GetComponent<BoxCollider2D>();
        // Stops here if either component is absent, since the lines below dereference both.
        ASSERT_TRUE(picture && box);
        EXPECT_EQ(box->Size(), picture->size) << "the ball bounces off what the player sees";
        EXPECT_FALSE(box->IsTrigger());
        const Rgba8 tint = ToRgba8(brick->breakColor);
        // Packs red, green and blue into one number so that the set can count distinct colours;
        // alpha is left out.
        tints.insert(static_cast<std::uint32_t>(tint.r << 16 | tint.g << 8 | tint.b));
        const Vec3 at = o.transform().Position();
        EXPECT_LE(std::fabs(at.x) + picture->size.x / 2.0f, 9.5f + 1e-4f) << "between the side walls";
        EXPECT_LE(at.y + picture->size.y / 2.0f, 5.0f + 1e-4f) << "under the top wall";
    }
    EXPECT_EQ(tints.size(), 5u) << "a colour per row";
}

TEST(BreakoutScene, TheBoardsZoneHearsOnlyTheBallSoAWallNeverSwitchesTheEdgeOn) {
    BreakoutHost host;
    host.Start(R"({"difficulty": 1})");
    host.Ride(0.5, 100.0f, 0.0f);  // hard left: the board slides into the left wall
    BreakoutPlayerController& board = host.Board();
    // Confirms the board really got to the wall; otherwise the empty zone below would prove
    // nothing.
    ASSERT_LT(board.transform().Position().x, -8.0f);
    EXPECT_EQ(board.bodiesInZone(), 0u) << "neither the wall nor the ball resting on it (it rides along)";
    EXPECT_FALSE(board.circleCollider()->Enabled());
    // After the first half second the ball still rests on the board. The further 1.5 s take it
    // past the kick-off while the board stays pressed to the wall, so the wall is then the only
    // thing near.
    host.Ride(1.5, 100.0f, 0.0f);  // kicked off and gone up
    ASSERT_TRUE(host.Ball().started());
    EXPECT_EQ(board.bodiesInZone(), 0u) << "the wall it touches is not in the zone";
    EXPECT_FALSE(board.circleCollider()->Enabled());
}

TEST(BreakoutScene, LowGraphicsHidesTheWaterAndTheShockWave) {
    for (const bool low : {false, true}) {
        SCOPED_TRACE(low);
        BreakoutHost host;
        // The doubled braces are literal ones for fmt, and a bool prints as true or false, which
        // is valid JSON.
        host.Start(fmt::format(R"({{"difficulty": 1, "lowGraphics": {}}})", low));
        const auto& match = *host.engine().FindObjectOfType<BreakoutMatch>();
        EXPECT_EQ(match.waterSurface->ActiveSelf(), !low);
        EXPECT_EQ(match.shockWaveParent->ActiveSelf(), !low);
    }
}

TEST(BreakoutScene, TheBallRestingAtRuvosFeetIsDrawnOverHimAndSinksUnderTheWater) {
    BreakoutHost host;
    host.Start(R"({"difficulty": 1})");
    host.Ride(0.5);
    ASSERT_TRUE(host.Ball().kickOffPending());
    const auto& ball = *host.Ball().gameObject().GetComponent<SpriteRenderer>();
    const auto& ruvo = *host.Board().ruvo->GetComponent<SpriteRenderer>();
    const Vec3 b = ball.transform().Position();
    const Vec3 r = ruvo.transform().Position();
    // Two boxes overlap when their centres are closer than half their summed sizes on both axes.
    // This is asserted first because the drawing order only shows where the pictures overlap.
    ASSERT_LT(std::fabs(b.x - r.x), (ball.size.x + ruvo.size.x) / 2.0f);
    ASSERT_LT(std::fabs(b.y - r.y), (ball.size.y + ruvo.size.y) / 2.0f) << "the resting ball overlaps Ruvo's picture";
    EXPECT_GT(ball.sortingOrder, ruvo.sortingOrder) << "so it must be drawn in front of him";
    EXPECT_GT(ball.sortingOrder, host.Board().board->sortingOrder);
    const auto& match = *host.engine().FindObjectOfType<BreakoutMatch>();
    EXPECT_LT(ball.sortingOrder, match.waterSurface->GetComponent<SpriteRenderer>()->sortingOrder);
}

TEST(BreakoutScene, RuvoCheersForABrickAndDroopsForALostBall) {
    BreakoutHost host;
    host.Start(R"({"difficulty": 1})");
    GameObject& ruvo = *host.Board().ruvo;
    const auto& picture = *ruvo.GetComponent<SpriteRenderer>();
    Transform& body = ruvo.transform();
    // Kept before anything animates, as the hop and the droop are both measured against this
    // height.
    const Vec3 standing = body.LocalPosition();
    EXPECT_EQ(picture.sprite, breakout_art::kRuvo.art);
    host.Board().BrickSmashed();
    host.Ride(1.0 / 60.0);
    EXPECT_EQ(picture.sprite, breakout_art::kRuvoCheer.art);
    host.Ride(0.15);
    EXPECT_GT(body.LocalPosition().y, standing.y + 0.1f) << "a hop for joy";
    // The ball is lost while the hop is still in the air, so the droop has to replace a running
    // animation and not start from rest.
    host.Board().BallLost();
    host.Ride(1.0 / 60.0);
    EXPECT_EQ(picture.sprite, breakout_art::kRuvoSad.art);
    EXPECT_NEAR(body.LocalPosition().y, standing.y, 1e-4f) << "the hop is dropped as the droop starts";
    host.Ride(0.3);
    EXPECT_LT(body.LocalPosition().y, standing.y - 0.1f) << "sinking a little";
    // The whole ride comes to about 1.03 s: long enough for the droop to end, short enough that no
    // brick is hit and sets off a new cheer.
    host.Ride(0.55);
    ASSERT_TRUE(ruvo.GetComponent<Animator>()->IsInState("Idle")) << "no brick hit yet to cheer for";
    EXPECT_EQ(picture.sprite, breakout_art::kRuvo.art) << "back to standing once the state is over";
    // Exact equality on purpose: the position has to be put back, since small leftovers would add
    // up over many cheers.
    EXPECT_EQ(body.LocalPosition(), standing);
}

TEST(BreakoutScene, RuvoLeansIntoTheBoardsWayWhileHeDroopsJustAsWhenHeStands) {
    // The lean owns his turn: a droop that turned him too would hold it or add to it.
    float roll[2] = {};
    for (const bool droops : {false, true}) {
        BreakoutHost host;
        host.Start(R"({"difficulty": 1})");
        // Lets the board settle in the middle first, so both runs begin the lean from the same
        // place.
        host.Ride(0.5);
        if (droops) host.Board().BallLost();
        host.Ride(0.3, 100.0f, 0.0f);  // hard left
        // The bool serves as the index: 0 holds the roll while standing, 1 the roll while
        // drooping.
        roll[droops] = math::NormalizeAngle180(host.Board().ruvo->transform().LocalEulerAngles().z);
    }
    // Without this, two rolls of zero would count as equal and the comparison below would pass
    // with no lean at all.
    EXPECT_GT(std::fabs(roll[0]), 1.0f) << "he leans";
    EXPECT_NEAR(roll[1], roll[0], 1e-3f);
}

TEST(BreakoutSounds, CheersAndGroansComeAfterTheirDelayOneOfTwoAtRandomEachTime) {
    BreakoutHost host;  // in the menu: no ball makes sounds of its own
    auto& audio = *host.engine().FindObjectOfType<BreakoutAudioController>();
    const std::set<std::string> cheers{"oui", "hihi"}, groans{"ftou", "pe"};
    std::set<std::string> heard;
    for (int i = 0; i < 12; ++i) {
        audio.PlayCheerSfx(0.25f);
        audio.PlayDisappointmentSfx(0.8f);
        // The frames add up within a round: 14 are too early for the cheer, 16 (0.267 s) are past
        // its 0.25 s, and 49 (0.817 s) are past the groan's 0.8 s.
        host.Frames(14);  // 0.233 s
        EXPECT_THAT(Playing(audio), ::testing::IsEmpty()) << "nothing before 0.25 s";
        host.Frames(2);
        const std::vector<std::string> cheer = Playing(audio);
        ASSERT_EQ(cheer.size(), 1u);
        EXPECT_TRUE(cheers.contains(cheer[0])) << cheer[0];
        host.Frames(33);  // 0.817 s
        const std::vector<std::string> both = Playing(audio);
        ASSERT_EQ(both.size(), 1u) << "the cheer is over, the groan began";
        EXPECT_TRUE(groans.contains(both[0])) << both[0];
        heard.insert(cheer[0]);
        heard.insert(both[0]);
        // One more second lets the groan end, as the next round starts by expecting silence.
        host.Frames(60);
    }
    // With even odds, twelve rounds would miss one clip of a pair about once in 2048 seeds, and
    // the host's fixed default seed makes the outcome the same on every run.
    EXPECT_EQ(heard.size(), 4u) << "each of the four picked at some point";
}

TEST(BreakoutSounds, ADelayThatIsNoNumberOfSecondsIsRefusedAndZeroPlaysAtOnce) {
    BreakoutHost host;
    auto& audio = *host.engine().FindObjectOfType<BreakoutAudioController>();
    for (const float bad : {-0.1f, kNaN, kInf, -kInf}) {
        audio.PlayCheerSfx(bad);
        audio.PlayDisappointmentSfx(bad);
    }
    // Two seconds of silence show that a refused delay is dropped altogether and not turned into
    // some short wait.
    host.Frames(120);
    EXPECT_THAT(Playing(audio), ::testing::IsEmpty());
    audio.PlayCheerSfx(0.0f);
    // No frame runs in between, so a zero delay has to start the clip within the call itself.
    EXPECT_EQ(Playing(audio).size(), 1u);
    audio.PlayHitSfx();
    audio.PlayWallHitSfx();
    audio.PlayGainSfx();
    // A superset is enough because the cheer started above is still among the sources.
    EXPECT_THAT(Playing(audio), ::testing::IsSupersetOf({"negative", "wall hit", "gain"}));
}

}  // namespace
}  // namespace ruvo::testing
