// The single-channel step the training players share.
#include <gtest/gtest.h>

#include "tests/support/MatchFixture.h"
#include "input/PlayerController.h"

namespace ruvo::testing {
namespace {

// Drives the shared single-channel input through a minimal player, whose overrides do nothing or
// return zeros. A force goes from MoveByDynamometerForce into SingleChannelInput, which announces
// it and returns a position between -1 and 1, or none. The scale comes from the running match, so
// SetMatch and StartMatch must come before a force can move the player.
struct Climber : PlayerController {
    std::optional<float> target;
    void MoveByDynamometerForce(float force) {
        // When no position comes back, the earlier target is left as it was.
        if (auto v = SingleChannelInput(force)) target = v;
    }
    void EnemyHit(const std::string&) override {}
    void ScalePlayer(float) override {}
    Vec3 GetTarget() const override { return {}; }
    float GetRepCountOffsetXForItem() const override { return 0.0f; }
    float GetPlayerStartX() const override { return 0.0f; }
    const OptionalText& TrainingType() const { return trainingType; }
};

struct SingleChannel : MatchFixture, ::testing::Test {
    Climber& player = engine.CreateObject("Player").AddComponent<Climber>();
    SingleChannel() {
        player.OnSingleChannelInputChanged.Subscribe(&reaction, &Reaction::RunWith);
    }
};

TEST_F(SingleChannel, TheForceIsAnnouncedRawThenScaledAgainstTheDoubledTargetOfAGuidedTraining) {
    int announced = 0;
    reaction.action = [&] { ++announced; };
    player.SetMatch(match);
    match.StartMatch(Config("ISOMETRY", {40}));
    player.SetTrainingMode(std::string("ISOMETRY"));
    EXPECT_EQ(player.TrainingType(), std::string("ISOMETRY"));
    // ISOMETRY adds the set target to itself, so the top is 40 + 40 = 80: a force of 40 gives 0,
    // and 100 is clamped to 1.
    player.MoveByDynamometerForce(40);  // the target force sits mid-height
    EXPECT_EQ(player.target, 0.0f);
    player.MoveByDynamometerForce(100);
    EXPECT_EQ(player.target, 1.0f);
    EXPECT_EQ(announced, 2);
}

TEST_F(SingleChannel, WithoutAMatchOrWithATargetOfZeroThePlayerKeepsItsTarget) {
    int announced = 0;
    reaction.action = [&] { ++announced; };
    player.MoveByDynamometerForce(30);
    EXPECT_EQ(player.target, std::nullopt);
    player.SetMatch(match);
    match.StartMatch(Config("PLAIN", {40}));
    // PLAIN adds nothing, so the top stays 40 and a force of 10 gives 10 / 40 × 2 - 1 = -0.5.
    player.MoveByDynamometerForce(10);
    EXPECT_EQ(player.target, -0.5f);
    match.StartMatch(Config("PLAIN", {0}));
    player.MoveByDynamometerForce(30);
    EXPECT_EQ(player.target, -0.5f);
    EXPECT_EQ(announced, 3) << "announced even when it moves nothing";
}

}  // namespace
}  // namespace ruvo::testing
