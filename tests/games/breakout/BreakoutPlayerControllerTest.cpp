// The board's own part of riding (the rest is the riders' suite, tests/games/BalanceRiderTest):
// the level board under the leaning kangaroo, its size, the animator and face bubbles, the round
// collider switched by the zone, and its contact event.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/animation/Animator.h"
#include "tests/games/breakout/BreakoutWorld.h"

namespace ruvo::testing {
namespace {

// Builds a board with its leaning kangaroo in an engine without gravity, then calls the player's
// report methods or moves balls by hand and checks what changed after a counted number of frames.
// This animator gives the kangaroo a looping rest state and two half-second reactions that fall
// back to it, so 30 frames at 60 per second finish a reaction. The fixture keeps raw pointers to
// objects its engine owns, and each test makes its own. The last test uses the full playing field
// instead, because it needs a real bounce and a listener.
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

    BoardFixture() {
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
            player->ruvo = *kangaroo;
            player->anim = *anim;
            player->cheerFaceBubble = *cheer;
            player->failFaceBubble = *fail;
        }});
    }
    Transform& t() { return player->transform(); }
    // Brings the angle into the half turn either side of zero, so a lean to the right read as 330°
    // compares as -30°.
    float Roll() { return math::NormalizeAngle180(kangaroo->transform().LocalEulerAngles().z); }
    // The ball has no gravity and no speed of its own, so it stays where a test puts it until the
    // test moves it.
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

TEST(BreakoutPlayerController, TheKangarooLeansWhileTheBoardStaysLevel) {
    BoardFixture f;
    f.player->targetX = 2.0f;
    f.engine.Frame(1.0 / 3);
    EXPECT_NEAR(f.Roll(), -30.0f, 1e-3f) << "a third of -90°, within the 40° the way allows";
    EXPECT_EQ(f.t().LocalRotation(), math::Identity());
}

TEST(BreakoutPlayerController, BoardSizeIsThePictureTimesItsScale) {
    BoardFixture f;
    EXPECT_EQ(f.player->BoardSize(), kBoardSize);
    // The negative scale mirrors the board, yet the size stays positive: 3 × 2 = 6 wide and 0.45 ×
    // 0.5 = 0.225 high.
    f.t().SetLocalScale({-2.0f, 0.5f, 1.0f});
    EXPECT_EQ(f.player->BoardSize(), Vec2(6.0f, 0.225f));
    // With no picture to measure, the size is zero rather than an error.
    f.player->board = {};
    EXPECT_EQ(f.player->BoardSize(), Vec2(0.0f, 0.0f));
}

TEST(BreakoutPlayerController, CheersOnABrickUnlessAlreadyCheeringAndFailsOnALostBall) {
    BoardFixture f;
    f.player->BrickSmashed();
    f.Frames(1);
    EXPECT_TRUE(f.anim->IsInState("Win"));
    f.player->BrickSmashed();  // already in "Win": no trigger waits for later
    // 40 frames lie after the first win ends (30) and before a second one started from rest would
    // end (60), so a trigger left waiting would show here as "Win".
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
    // 90 frames are 1.5 s after the second call but 2.5 s after the first, so a countdown that had
    // not restarted would have hidden the bubble by now.
    f.Frames(90);
    EXPECT_TRUE(f.cheer->ActiveSelf());
    // The 96th frame since the second call completes the 1.6 s.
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
    // Two seconds outlast a bubble's showing time, so this also rules out that the calls made
    // while the board was off were merely postponed.
    f.Frames(120);
    EXPECT_FALSE(f.cheer->ActiveSelf()) << "back on, the board would show it for good";
    EXPECT_FALSE(f.fail->ActiveSelf());
}

TEST(BreakoutPlayerController, TheRoundColliderIsOnOnlyWhileABodyIsInTheZone) {
    BoardFixture f;
    ASSERT_NE(f.player->circleCollider().Get(), nullptr);
    EXPECT_FALSE(f.player->circleCollider()->Enabled());
    // The zone spans 0.475 to 1.475 above the board's centre. A ball of radius 0.225 is clear of
    // it at 3 and well inside at 1.
    GameObject& ball = f.Ball({0.0f, kBoardY + 3.0f});
    f.Frames(2);
    EXPECT_FALSE(f.player->circleCollider()->Enabled());
    ball.transform().SetPosition({0.5f, kBoardY + 1.0f, 0.0f});
    // A ball moved through its transform enters or leaves the zone only once physics has run,
    // hence the frames after each move.
    f.Frames(2);
    EXPECT_TRUE(f.player->circleCollider()->Enabled());
    EXPECT_EQ(f.player->bodiesInZone(), 1u);
    ball.transform().SetPosition({0.5f, kBoardY + 3.0f, 0.0f});
    f.Frames(2);
    EXPECT_FALSE(f.player->circleCollider()->Enabled());

    ball.transform().SetPosition({0.5f, kBoardY + 1.0f, 0.0f});
    // The two balls are 1.0 apart and 0.45 wide, so they share the zone without touching.
    GameObject& other = f.Ball({-0.5f, kBoardY + 1.0f});
    f.Frames(2);
    // A destroyed ball never moves out of the zone, yet it must leave the count. The count goes
    // from 2 to 1, and the collider may go off only at 0.
    f.engine.Destroy(other);
    f.Frames(1);
    EXPECT_TRUE(f.player->circleCollider()->Enabled()) << "the first is still inside";
    EXPECT_EQ(f.player->bodiesInZone(), 1u);
}

TEST(BreakoutPlayerController, AnyContactWithTheBoardIsReported) {
    BreakoutWorld w;
    w.ballObject->transform().SetParent(nullptr);
    w.ballObject->transform().SetPosition({1.0f, kBoardY + 1.0f, 0.0f});
    // The ball ignores gravity, so it needs a downward speed to reach the board. It starts inside
    // the trigger zone, so the single hit expected below also shows that being in the zone is not
    // reported as a contact.
    w.ballBody->SetVelocity({0.0f, -15.0f});
    w.Steps(8);
    EXPECT_EQ(w.listener->hitsOnBoard, 1);
    EXPECT_GT(w.ballBody->Velocity().y, 0.0f);
}

}  // namespace
}  // namespace ruvo::testing
