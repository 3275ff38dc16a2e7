// Surf's falling items and enemies on their own: the fall, the collection line, the catch and
// the hit, and refused starts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "games/surf/SurfCollectable.h"
#include "games/surf/SurfEnemy.h"
#include "games/surf/SurfPlayerController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/support/BadNumbers.h"

namespace ruvo {
namespace {

using testing::kNaN;
using testing::kInf;

// Writes down what it hears as text in order of arrival, so one comparison checks which events
// came, how often and in what sequence.
class ItemListener : public Component {
public:
    std::vector<std::string> heard;
    void Ready(BaseCollectable& item) { heard.push_back("ready " + item.Name()); }
    void Collected(BaseCollectable& item) { heard.push_back("collected " + item.Name()); }
    void Hit(int instanceId, std::string_view tag) {
        // The quotes make an empty tag visible, as ''.
        heard.push_back("hit " + std::to_string(instanceId) + " '" + std::string(tag) + "'");
    }
};

struct ItemsFixture {
    // Declared first because the members below are built from it, and members are initialised in
    // order of declaration.
    Engine engine;
    // A bare object with the surfer's name and no SurfPlayerController on it, so catches and hits
    // cannot depend on that component.
    GameObject& surfer = engine.CreateObject(SurfPlayerController::kObjectName);
    GameObject& stranger = engine.CreateObject("seagull");
    ItemListener& listener = engine.CreateObject("Listener").AddComponent<ItemListener>();

    SurfCollectable& Item(float y) {
        GameObject& root = engine.Instantiate(Template{"Coin", [](GameObject& r) {
            r.AddComponent<SurfCollectable>();
            r.AddComponent<SpriteRenderer>();
            r.AddComponent<SpriteRenderer>();
        }});
        // The x and z are not zero, so a test comparing the whole position sees that the fall
        // changes y alone.
        root.transform().SetLocalPosition({1.0f, y, 0.5f});
        SurfCollectable& item = *root.GetComponent<SurfCollectable>();
        item.OnCollectableReadyForCollection.Subscribe(&listener, &ItemListener::Ready);
        item.OnCollectableCollected.Subscribe(&listener, &ItemListener::Collected);
        return item;
    }
    SurfEnemy& Enemy(float y) {
        GameObject& root = engine.CreateObject("Crab");
        root.transform().SetLocalPosition({-1.0f, y, 0.0f});
        SurfEnemy& enemy = root.AddComponent<SurfEnemy>();
        enemy.OnHitPlayer.Subscribe(&listener, &ItemListener::Hit);
        return enemy;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60);
    }
};

TEST(SurfCollectable, SaysOnceThatItCrossedTheLineAndGoesAtTheBottom) {
    ItemsFixture f;
    SurfCollectable& item = f.Item(1.0f);
    // The handle turns false once the item is destroyed. The plain reference must not be used
    // after that point.
    const Ref<SurfCollectable> handle = item;
    item.Initialize(30.0f, 0.0f);  // half a unit a frame
    f.Frames(2);                   // at 0: on the line is not below it
    EXPECT_TRUE(f.listener.heard.empty());
    EXPECT_EQ(item.transform().LocalPosition(), Vec3(1.0f, 0.0f, 0.5f));
    f.Frames(1);
    EXPECT_EQ(f.listener.heard, std::vector<std::string>{"ready Coin"});
    EXPECT_TRUE(item.reachedCollectionLine());
    f.Frames(8);  // -4.5
    EXPECT_TRUE(handle);
    f.Frames(1);  // -5: the bottom
    EXPECT_FALSE(handle);
    // Leaving at the bottom adds nothing: a missed item is announced as ready once and never as
    // collected.
    EXPECT_EQ(f.listener.heard, std::vector<std::string>{"ready Coin"});
}

TEST(SurfCollectable, CaughtAboveTheLineCountsAsReadyFirstThenGoes) {
    ItemsFixture f;
    SurfCollectable& item = f.Item(2.0f);
    const Ref<SurfCollectable> handle = item;
    // Speed 6 is 0.1 a frame, so after one frame the item is at 1.9, still well above the line at
    // 0.
    item.Initialize(6.0f, 0.0f);
    f.Frames(1);
    item.OnTriggerEnter(f.stranger);  // only the surfer catches
    EXPECT_TRUE(f.listener.heard.empty());

    item.OnTriggerEnter(f.surfer);
    // Ready is sent first even though the line was not reached, so a listener counting both never
    // has more catches than chances.
    EXPECT_EQ(f.listener.heard, (std::vector<std::string>{"ready Coin", "collected Coin"}));
    EXPECT_TRUE(item.collected());
    EXPECT_FALSE(item.started());
    item.OnTriggerEnter(f.surfer);  // once only
    EXPECT_EQ(f.listener.heard.size(), 2u);
    f.Frames(1);
    EXPECT_FALSE(handle) << "a caught item does not pile up in the scene";
}

TEST(SurfCollectable, CaughtBelowTheLineIsOnlyCollected) {
    ItemsFixture f;
    SurfCollectable& item = f.Item(0.1f);
    item.Initialize(30.0f, 0.0f);
    f.Frames(1);
    // The first frame took the item from 0.1 to -0.4, past the line, so ready has already been
    // heard. Clearing it leaves only what the catch itself sends.
    f.listener.heard.clear();
    item.OnTriggerEnter(f.surfer);
    EXPECT_EQ(f.listener.heard, std::vector<std::string>{"collected Coin"});
}

TEST(SurfCollectable, RefusesABadStartAndIgnoresTouchesUntilStarted) {
    struct Case {
        float speed, line;
    };
    // NaN needs a check of its own, since it compares false with everything and slips through a
    // plain test for negative values.
    for (const Case& c : std::vector<Case>{{kNaN, 0.0f}, {kInf, 0.0f}, {-1.0f, 0.0f}, {1.0f, kNaN}}) {
        ItemsFixture f;
        SurfCollectable& item = f.Item(1.0f);
        item.Initialize(c.speed, c.line);
        EXPECT_FALSE(item.started()) << c.speed << " to " << c.line;
        f.Frames(10);
        item.OnTriggerEnter(f.surfer);
        EXPECT_TRUE(f.listener.heard.empty());
        // A refused start leaves the item where it was placed, even after ten frames.
        EXPECT_EQ(item.transform().LocalPosition(), Vec3(1.0f, 1.0f, 0.5f));
    }
}

TEST(SurfEnemy, HitsTheSurferOnceAndGoesAtTheBottom) {
    ItemsFixture f;
    SurfEnemy& enemy = f.Enemy(0.0f);
    const Ref<SurfEnemy> handle = enemy;
    const int id = enemy.gameObject().InstanceId();
    enemy.OnTriggerEnter(f.surfer);  // not started yet
    EXPECT_TRUE(f.listener.heard.empty());

    enemy.Initialize(60.0f);  // a unit a frame
    f.Frames(1);
    enemy.OnTriggerEnter(f.stranger);
    // The stranger's touch before this did not use up the single hit. The surfer's first touch
    // does, and his second is silent.
    enemy.OnTriggerEnter(f.surfer);
    enemy.OnTriggerEnter(f.surfer);
    EXPECT_EQ(f.listener.heard, std::vector<std::string>{"hit " + std::to_string(id) + " ''"});
    EXPECT_FALSE(enemy.canHit());

    // Unlike a caught item, an enemy that has hit stays in the scene and keeps falling: from -1
    // after the first frame to -14 here.
    f.Frames(13);  // -14
    EXPECT_TRUE(handle);
    f.Frames(1);  // -15
    EXPECT_FALSE(handle);
}

TEST(SurfEnemy, RefusesABadSpeed) {
    for (const float speed : {kNaN, kInf, -2.0f}) {
        ItemsFixture f;
        SurfEnemy& enemy = f.Enemy(0.0f);
        enemy.Initialize(speed);
        EXPECT_FALSE(enemy.started()) << speed;
        // The refused speed is not stored; the enemy keeps the 5 it was created with.
        EXPECT_EQ(enemy.moveSpeed(), 5.0f);
        f.Frames(10);
        EXPECT_EQ(enemy.transform().LocalPosition().y, 0.0f);
    }
}

}  // namespace
}  // namespace ruvo
