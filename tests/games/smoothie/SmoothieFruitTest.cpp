// Smoothie's fruit on their own: the two lines, the catch by the tag, the fade of a caught fruit.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "games/smoothie/SmoothieCollectable.h"
#include "games/smoothie/SmoothiePlayerController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace ruvo {
namespace {

// Runs one fruit at a time through engine frames and direct trigger calls, then reads the order of
// events from a listener that writes one word for each. A test takes a fruit from the fixture,
// which places and subscribes it, and starts the run itself with Initialize: a speed, the
// collection line and the miss line. Since the fruit can be destroyed inside a frame, tests that
// outlive it hold a Ref and ask that instead of the plain reference.
class FruitListener : public Component {
public:
    std::vector<std::string> heard;
    void Ready(BaseCollectable& /*fruit*/) { heard.emplace_back("ready"); }
    void Collected(BaseCollectable& /*fruit*/) { heard.emplace_back("collected"); }
    void Missed(SmoothieCollectable& /*fruit*/) { heard.emplace_back("missed"); }
};

struct FruitFixture {
    // Declared first because members are built in this order, and the objects below are created
    // from it.
    Engine engine;
    GameObject& ruvo = engine.CreateObject("Ruvo");
    GameObject& seagull = engine.CreateObject("Player");  // the name is not the tag
    FruitListener& listener = engine.CreateObject("Listener").AddComponent<FruitListener>();

    FruitFixture() { ruvo.SetTag(SmoothiePlayerController::kTag); }

    SmoothieCollectable& Fruit(float x) {
        GameObject& root = engine.Instantiate(Template{"Apple", [](GameObject& r) {
            r.AddComponent<SmoothieCollectable>();
            r.AddComponent<SpriteRenderer>();
        }});
        root.transform().SetLocalPosition({x, 1.0f, 0.0f});
        auto& fruit = *root.GetComponent<SmoothieCollectable>();
        fruit.OnCollectableReadyForCollection.Subscribe(&listener, &FruitListener::Ready);
        fruit.OnCollectableCollected.Subscribe(&listener, &FruitListener::Collected);
        fruit.OnCollectableMissed.Subscribe(&listener, &FruitListener::Missed);
        return fruit;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60);
    }
};

TEST(SmoothieFruit, ReachesTheCollectionLineThenTheMissLineThenLeavesAtTheLeftEdge) {
    FruitFixture f;
    SmoothieCollectable& fruit = f.Fruit(1.0f);
    const Ref<SmoothieCollectable> handle = fruit;
    fruit.Initialize(30.0f, 0.0f, -1.0f);  // half a unit a frame
    f.Frames(2);                             // at 0: on the collection line counts
    EXPECT_EQ(f.listener.heard, std::vector<std::string>{"ready"});
    f.Frames(2);  // -1: on the miss line counts too
    EXPECT_EQ(f.listener.heard, (std::vector<std::string>{"ready", "missed"}));
    EXPECT_TRUE(fruit.missedToGetCollected());
    // Four frames have brought it from 1 to -1; 57 more at 0.5 take it 28.5 further, to -29.5.
    f.Frames(57);  // -29.5: still running
    EXPECT_TRUE(handle);
    f.Frames(1);  // -30
    EXPECT_FALSE(handle);
    EXPECT_EQ(f.listener.heard.size(), 2u);
}

TEST(SmoothieFruit, PassingBothLinesInOneFrameSaysReadyThenMissed) {
    FruitFixture f;
    // One step goes from 1 to -3, beyond both 0 and -1, so neither event may swallow the other.
    f.Fruit(1.0f).Initialize(240.0f, 0.0f, -1.0f);  // 4 units a frame
    f.Frames(1);
    EXPECT_EQ(f.listener.heard, (std::vector<std::string>{"ready", "missed"}));
}

TEST(SmoothieFruit, OnlyThePlayersTagCatchesItBeforeTheLineWithReadyFirstAndOnce) {
    FruitFixture f;
    SmoothieCollectable& fruit = f.Fruit(5.0f);
    fruit.Initialize(6.0f, 0.0f, -1.0f);
    // At 0.1 a frame the fruit is now at 4.9, far from the line at 0, so a "ready" can come only
    // from the catch.
    f.Frames(1);
    fruit.OnTriggerEnter(f.seagull);
    EXPECT_TRUE(f.listener.heard.empty());
    fruit.OnTriggerEnter(f.ruvo);
    fruit.OnTriggerEnter(f.ruvo);
    EXPECT_EQ(f.listener.heard, (std::vector<std::string>{"ready", "collected"}));
    const Vec3 caughtAt = fruit.transform().LocalPosition();
    // FadeOut is not called here, so the caught fruit is still alive to be asked afterwards.
    f.Frames(20);
    EXPECT_EQ(f.listener.heard.size(), 2u) << "a caught fruit is neither ready again nor missed";
    EXPECT_FALSE(fruit.started());
    EXPECT_EQ(fruit.transform().LocalPosition(), caughtAt) << "it stops where it was caught";
}

TEST(SmoothieFruit, ACaughtFruitFadesOutOverPhysicsStepsAndGoesAtTheSixth) {
    FruitFixture f;
    SmoothieCollectable& fruit = f.Fruit(5.0f);
    const Ref<SmoothieCollectable> handle = fruit;
    const SpriteRenderer& picture = *fruit.gameObject().GetComponent<SpriteRenderer>();
    fruit.Initialize(6.0f, 0.0f, -1.0f);
    f.Frames(1);
    fruit.OnTriggerEnter(f.ruvo);
    fruit.FadeOut();
    std::vector<float> alphas;
    // The limit of ten ends the loop even if the fruit is never destroyed.
    for (int step = 0; step < 10 && handle; ++step) {
        // Frames of exactly one fixed step, so that each alpha belongs to one physics step.
        f.engine.Frame(Time::kFixedStep);
        // The frame may just have destroyed the fruit, and the renderer with it; reading the
        // colour then would use a dead object.
        if (handle) alphas.push_back(picture.color.a);
    }
    EXPECT_FALSE(handle);
    ASSERT_EQ(alphas.size(), 5u) << "destroyed at the sixth step";
    for (std::size_t i = 1; i < alphas.size(); ++i) EXPECT_LT(alphas[i], alphas[i - 1]);
    EXPECT_NEAR(alphas[0], 0.52f, 0.001f);  // 1 - (0.5 - 0.02)
}

TEST(SmoothieFruit, RefusesARunThatIsNotANumber) {
    FruitFixture f;
    SmoothieCollectable& fruit = f.Fruit(1.0f);
    // A NaN compares false with every position, so a miss line like this could never be found
    // reached.
    fruit.Initialize(6.0f, 0.0f, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(fruit.started());
    fruit.Initialize(-1.0f, 0.0f, -1.0f);
    EXPECT_FALSE(fruit.started());
}

}  // namespace
}  // namespace ruvo
