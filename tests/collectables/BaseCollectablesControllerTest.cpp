// The shared spawner and item on a small stream coming in from the right: what stays in play,
// what a set end clears, and the reports passed on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "collectables/BaseCollectable.h"
#include "collectables/BaseCollectablesController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {
namespace {

// Runs left to x -10, with its collection line at x 0.
class Pebble : public BaseCollectable {
public:
    Pebble() : BaseCollectable(Axis::X, -10.0f, 0.0f) {}
    void Run(float speed) { StartRun(speed, CollectionLine::AtOrLeftOf(0.0f)); }
    void Pick() {
        if (Collect()) engine().Destroy(gameObject());
    }
    Event<int, std::string_view> OnHitPlayer;

protected:
    bool AtExit(float x) const override { return x <= exitAt; }
};

// While on, spawns a pebble at x 3 every frame until it spawned `count`, each running 60 units a
// second (1 a frame).
class PebbleSpawner : public BaseCollectablesController {
public:
    std::vector<Pebble*> spawned;
    std::size_t count = 1000;
    void Begin() { StartSpawning(); }

protected:
    void SpawnStep() override {
        if (spawned.size() >= count) return;
        GameObject& object = engine().CreateObject("Pebble");
        object.transform().SetLocalPosition({3.0f, 0.0f, 0.0f});
        Pebble& pebble = object.AddComponent<Pebble>();
        Track(object);
        Watch(pebble);
        WatchHits(pebble.OnHitPlayer);
        pebble.Run(60.0f);
        spawned.push_back(&pebble);
    }
};

class Listener : public Component {
public:
    std::vector<std::string> heard;
    void Listen(BaseCollectablesController& spawner) {
        spawner.OnCollectableReadyForCollection.Subscribe(this, &Listener::Ready);
        spawner.OnCollectableCollected.Subscribe(this, &Listener::Collected);
        spawner.OnHitPlayer.Subscribe(this, &Listener::Hit);
    }
    void Ready(BaseCollectable& item) { heard.push_back(fmt::format("ready {}", item.gameObject().InstanceId())); }
    void Collected(BaseCollectable& item) { heard.push_back(fmt::format("collected {}", item.gameObject().InstanceId())); }
    void Hit(int id, std::string_view tag) { heard.push_back(fmt::format("hit {} '{}'", id, tag)); }
};

struct StreamFixture {
    Engine engine;
    PebbleSpawner& spawner = engine.CreateObject("Spawner").AddComponent<PebbleSpawner>();
    Listener& listener = engine.CreateObject("Listener").AddComponent<Listener>();
    StreamFixture() { listener.Listen(spawner); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60);
    }
};

TEST(BaseCollectablesController, ItemsGoneByThemselvesLeaveTheLiveListAndASetEndClearsTheRest) {
    StreamFixture f;
    f.Frames(3);
    EXPECT_TRUE(f.spawner.liveItems().empty()) << "nothing before spawning is on";
    f.spawner.Begin();
    f.Frames(20);  // the first pebbles reached -10 and went
    EXPECT_EQ(f.spawner.spawned.size(), 20u);
    EXPECT_EQ(f.spawner.liveItems().size(), 14u) << "x 3 to -10 takes 13 frames; the gone ones are dropped";
    f.spawner.spawned.back()->Pick();
    f.Frames(1);
    EXPECT_EQ(f.spawner.liveItems().size(), 13u) << "one collected, one more out and one spawned";

    std::vector<Ref<GameObject>> inPlay = f.spawner.liveItems();
    f.spawner.SetEnded();
    f.Frames(1);
    EXPECT_FALSE(f.spawner.started());
    EXPECT_TRUE(f.spawner.liveItems().empty());
    for (const Ref<GameObject>& item : inPlay) EXPECT_FALSE(item.IsAlive());
    EXPECT_EQ(f.spawner.spawned.size(), 21u) << "nothing spawned after the set end";

    f.spawner.SetStarted();
    f.Frames(1);
    EXPECT_EQ(f.spawner.liveItems().size(), 1u);
}

TEST(BaseCollectablesController, PassesOnEveryItemsReadyOnceBeforeItsCollectionAndEveryHit) {
    StreamFixture f;
    f.spawner.count = 2;
    f.spawner.Begin();
    f.Frames(2);  // the first at x 2, the second at x 3
    Pebble& early = *f.spawner.spawned[0];
    Pebble& late = *f.spawner.spawned[1];
    const int earlyId = early.gameObject().InstanceId();
    const int lateId = late.gameObject().InstanceId();
    early.Pick();  // right of the line: counts as ready first
    early.Pick();  // gone already: nothing more
    f.Frames(3);   // the second reaches x 0: on the line counts
    f.Frames(2);
    late.Pick();
    late.OnHitPlayer.Raise(lateId, "Jelly");
    EXPECT_EQ(f.listener.heard, (std::vector<std::string>{
                                    fmt::format("ready {}", earlyId), fmt::format("collected {}", earlyId),
                                    fmt::format("ready {}", lateId), fmt::format("collected {}", lateId),
                                    fmt::format("hit {} 'Jelly'", lateId)}));
    EXPECT_TRUE(late.collected());
    EXPECT_TRUE(late.reachedCollectionLine());
}

}  // namespace
}  // namespace ruvo
