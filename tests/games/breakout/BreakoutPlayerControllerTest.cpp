// The board with the kangaroo: force targets, the glide and the lean, the board picture, the
// animator and face bubbles, the round collider switched by the zone, and its contact event.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/render/Art.h"
#include "tests/games/breakout/BreakoutWorld.h"
#include "tests/support/BadNumbers.h"

namespace ruvo::testing {
namespace {

const Art kBoardA{"board a", {}};
const Art kBoardB{"board b", {}};
const Art kBoardC{"board c", {}};

std::shared_ptr<const AnimatorController> KangarooController() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"win", AnimatorParameter::Type::Trigger}, {"fail", AnimatorParameter::Type::Trigger}};
    c->layers = {{"Base",
                  {{"Idle", 1.0f, true}, {"Win", 0.5f, false, "Idle"}, {"Fail", 0.5f, false, "Idle"}},
                  "Idle",
                  {{"", "Win", {{AnimatorCondition::Kind::Trigger, "win"}}},
                   {"", "Fail", {{AnimatorCondition::Kind::Trigger, "fail"}}}}}};
    return c;
}

/// The board built the way the scene builds it, its references set before it wakes.
struct BoardFixture {
    Engine engine;
    Arena* arena = nullptr;
    BreakoutPlayerController* player = nullptr;
    SpriteRenderer* picture = nullptr;
    GameObject* kangaroo = nullptr;
    Animator* anim = nullptr;
    GameObject* cheer = nullptr;
    GameObject* fail = nullptr;

    explicit BoardFixture(std::vector<const Art*> sprites = {&kBoardA, &kBoardB, &kBoardC},
                          EngineOptions options = {})
        : engine(options) {
        Physics::Of(engine).SetGravity({0.0f, 0.0f});
        arena = &engine.CreateObject("Arena").AddComponent<Arena>();
        arena->size = kArenaSize;
        engine.Instantiate(Template{"Board", [&](GameObject& root) {
            root.transform().SetLocalPosition({0.0f, kBoardY, 0.0f});
            player = &root.AddComponent<BreakoutPlayerController>();
            picture = &root.AddComponent<SpriteRenderer>();
            picture->size = kBoardSize;
            AddBoardColliders(root);
            kangaroo = &engine.CreateObject("Ruvo", &root.transform());
            anim = &kangaroo->AddComponent<Animator>(KangarooController());
            cheer = &engine.CreateObject("Cheer", &kangaroo->transform());
            fail = &engine.CreateObject("Fail", &kangaroo->transform());
            cheer->SetActive(false);
            fail->SetActive(false);
            player->board = *picture;
            player->boardSprites = sprites;
            player->ruvo = *kangaroo;
            player->anim = *anim;
            player->cheerFaceBubble = *cheer;
            player->failFaceBubble = *fail;
        }});
    }
    Transform& t() { return player->transform(); }
    float Roll() { return math::NormalizeAngle180(kangaroo->transform().LocalEulerAngles().z); }
    GameObject& Ball(Vec2 at) {
        GameObject& ball = engine.CreateObject("Ball");
        ball.SetTag("Ball");
        ball.transform().SetPosition({at.x, at.y, 0.0f});
        ball.AddComponent<CircleCollider2D>(kBallDiameter / 2.0f);
        ball.AddComponent<Rigidbody2D>().SetGravityScale(0.0f);
        return ball;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60);
    }
};

TEST(BreakoutPlayerController, ForcesSetTheMirroredTargetKeepingMostOfTheBoardInside) {
    struct Case {
        PlatformForces forces;
        float targetX;
    };
    // W = 20, board 3 wide: the target spans ±(10 − 0.95 × 1.5) = ±8.575.
    const std::vector<Case> cases = {
        {{30.0f, 10.0f}, -4.2875f}, {{10.0f, 30.0f}, 4.2875f}, {{10.0f, 10.0f}, 0.0f},
        {{0.0f, 0.0f}, 0.0f},       {{100.0f, 0.0f}, -8.575f}, {{-5.0f, 10.0f}, 8.575f},
    };
    for (const Case& c : cases) {
        BoardFixture f;
        f.player->Initialize({.arena = *f.arena});
        f.player->acceptInputs = true;
        f.player->MoveByPlatformForces(c.forces);
        EXPECT_NEAR(f.player->targetX, c.targetX, 1e-5f) << c.forces.first << " : " << c.forces.second;
    }
}

TEST(BreakoutPlayerController, IgnoresForcesWhileNotAcceptingAndSamplesWithNoFinitePlace) {
    BoardFixture f;
    f.player->Initialize({.arena = *f.arena});
    f.player->targetX = 1.0f;
    f.player->MoveByPlatformForces({100.0f, 0.0f});
    EXPECT_EQ(f.player->targetX, 1.0f);

    f.player->acceptInputs = true;
    f.player->MoveByPlatformForces({kNaN, 10.0f});
    EXPECT_EQ(f.player->targetX, 1.0f);
    f.arena->size.x = kInf;
    f.player->MoveByPlatformForces({30.0f, 10.0f});
    EXPECT_EQ(f.player->targetX, 1.0f);
}

TEST(BreakoutPlayerController, WithoutAnArenaTheTargetIsTheCentre) {
    BoardFixture f;
    f.player->acceptInputs = true;
    f.player->targetX = 3.0f;
    f.player->MoveByPlatformForces({100.0f, 0.0f});
    EXPECT_EQ(f.player->targetX, 0.0f);
}

TEST(BreakoutPlayerController, GlidesTowardsTheTargetByTheFollowFraction) {
    BoardFixture f;
    f.t().SetLocalPosition({0.0f, 0.0f, 3.0f});
    f.player->targetX = 2.0f;
    f.engine.Frame(1.0 / 60);  // 15 / 60 = 0.25 of the way
    EXPECT_FLOAT_EQ(f.t().LocalPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(f.t().LocalPosition().y, -1.1f);
    EXPECT_EQ(f.t().LocalPosition().z, 3.0f);
    f.engine.Frame(1.0 / 3);  // clamped to the whole way
    EXPECT_FLOAT_EQ(f.t().LocalPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(f.t().LocalPosition().y, kBoardY);
}

TEST(BreakoutPlayerController, TheKangarooLeansIntoTheMoveWithTheRollClampedByTheWayLeft) {
    struct Case {
        float targetX;
        float roll;  // after one long frame the blend is a third of ∓90°, clamped to ±20 × |dx|
    };
    const std::vector<Case> cases = {{1.0f, -20.0f}, {-1.0f, 20.0f}, {0.5f, -10.0f}, {2.0f, -30.0f}};
    for (const Case& c : cases) {
        BoardFixture f;
        f.player->targetX = c.targetX;
        f.engine.Frame(1.0 / 3);
        EXPECT_NEAR(f.Roll(), c.roll, 1e-3f) << "target " << c.targetX;
        EXPECT_EQ(f.t().LocalRotation(), math::Identity()) << "the board itself stays level";
    }
}

TEST(BreakoutPlayerController, AtRestOrWithBadTargetsNothingBecomesNaN) {
    BoardFixture f;
    f.Frames(30);  // no way left: the lean's up is zero
    EXPECT_TRUE(math::IsFinite(f.kangaroo->transform().LocalEulerAngles()));
    EXPECT_NEAR(f.Roll(), 0.0f, 1e-4f);
    for (const float bad : {kNaN, kInf}) {
        f.player->targetX = bad;
        f.Frames(2);
        EXPECT_TRUE(math::IsFinite(f.t().LocalPosition()));
        EXPECT_TRUE(math::IsFinite(f.kangaroo->transform().LocalEulerAngles()));
    }
}

TEST(BreakoutPlayerController, BoardSizeIsThePictureTimesItsScale) {
    BoardFixture f;
    EXPECT_EQ(f.player->BoardSize(), kBoardSize);
    f.t().SetLocalScale({-2.0f, 0.5f, 1.0f});
    EXPECT_EQ(f.player->BoardSize(), Vec2(6.0f, 0.225f));
    f.player->board = {};
    EXPECT_EQ(f.player->BoardSize(), Vec2(0.0f, 0.0f));
}

TEST(BreakoutPlayerController, PicksItsBoardPictureAtRandom) {
    std::vector<const Art*> seen;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        BoardFixture f({&kBoardA, &kBoardB, &kBoardC}, EngineOptions{seed});
        if (std::ranges::find(seen, f.picture->sprite) == seen.end()) seen.push_back(f.picture->sprite);
    }
    EXPECT_EQ(seen.size(), 3u);
    BoardFixture none(std::vector<const Art*>{});
    EXPECT_EQ(none.picture->sprite, nullptr);
}

TEST(BreakoutPlayerController, CheersOnABrickUnlessAlreadyCheeringAndFailsOnALostBall) {
    BoardFixture f;
    f.player->BrickSmashed();
    f.Frames(1);
    EXPECT_TRUE(f.anim->IsInState("Win"));
    f.player->BrickSmashed();  // already in "Win": no trigger waits for later
    f.Frames(40);
    EXPECT_TRUE(f.anim->IsInState("Idle")) << "back after the win, not cheering again";
    f.player->BallLost();
    f.Frames(1);
    EXPECT_TRUE(f.anim->IsInState("Fail"));
}

TEST(BreakoutPlayerController, FaceBubblesShowForOneAndAHalfSecondsCountedFromTheLastCall) {
    BoardFixture f;
    f.player->BigSerieAchieved();
    EXPECT_TRUE(f.cheer->ActiveSelf());
    EXPECT_FALSE(f.fail->ActiveSelf());
    f.Frames(60);
    f.player->BigSerieAchieved();  // restarts the 1.6 s
    f.Frames(90);
    EXPECT_TRUE(f.cheer->ActiveSelf());
    f.Frames(6);
    EXPECT_FALSE(f.cheer->ActiveSelf());

    f.player->BigFailureHappened();
    EXPECT_TRUE(f.fail->ActiveSelf());
    f.Frames(96);
    EXPECT_FALSE(f.fail->ActiveSelf());
}

TEST(BreakoutPlayerController, AnInactiveBoardShowsNoBubbleItCouldNotHide) {
    BoardFixture f;
    f.player->gameObject().SetActive(false);
    f.player->BigSerieAchieved();
    f.player->BigFailureHappened();
    EXPECT_FALSE(f.cheer->ActiveSelf());
    EXPECT_FALSE(f.fail->ActiveSelf());
    f.player->gameObject().SetActive(true);
    f.Frames(120);
    EXPECT_FALSE(f.cheer->ActiveSelf()) << "back on, the board would show it for good";
    EXPECT_FALSE(f.fail->ActiveSelf());
}

TEST(BreakoutPlayerController, TheRoundColliderIsOnOnlyWhileABodyIsInTheZone) {
    BoardFixture f;
    ASSERT_NE(f.player->circleCollider().Get(), nullptr);
    EXPECT_FALSE(f.player->circleCollider()->Enabled());
    GameObject& ball = f.Ball({0.0f, kBoardY + 3.0f});
    f.Frames(2);
    EXPECT_FALSE(f.player->circleCollider()->Enabled());
    ball.transform().SetPosition({0.5f, kBoardY + 1.0f, 0.0f});
    f.Frames(2);
    EXPECT_TRUE(f.player->circleCollider()->Enabled());
    EXPECT_EQ(f.player->bodiesInZone(), 1u);
    ball.transform().SetPosition({0.5f, kBoardY + 3.0f, 0.0f});
    f.Frames(2);
    EXPECT_FALSE(f.player->circleCollider()->Enabled());

    ball.transform().SetPosition({0.5f, kBoardY + 1.0f, 0.0f});
    GameObject& other = f.Ball({-0.5f, kBoardY + 1.0f});
    f.Frames(2);
    f.engine.Destroy(other);
    f.Frames(1);
    EXPECT_TRUE(f.player->circleCollider()->Enabled()) << "the first is still inside";
    EXPECT_EQ(f.player->bodiesInZone(), 1u);
}

TEST(BreakoutPlayerController, AnyContactWithTheBoardIsReported) {
    BreakoutWorld w;
    w.ballObject->transform().SetParent(nullptr);
    w.ballObject->transform().SetPosition({1.0f, kBoardY + 1.0f, 0.0f});
    w.ballBody->SetVelocity({0.0f, -15.0f});
    w.Steps(8);
    EXPECT_EQ(w.listener->hitsOnBoard, 1);
    EXPECT_GT(w.ballBody->Velocity().y, 0.0f);
}

}  // namespace
}  // namespace ruvo::testing
