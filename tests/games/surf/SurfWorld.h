// Test support for Surf: the spawner's world built the way the scene builds it (an arena, the
// match, the surfer, the collection line, the spawner with its templates and effect pool), and
// a listener that writes down what the spawner and the items report.
#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/surf/SurfAudioController.h"
#include "games/surf/SurfCollectable.h"
#include "games/surf/SurfCollectablesController.h"
#include "games/surf/SurfEnemy.h"
#include "games/surf/SurfMatch.h"
#include "games/surf/SurfMatchUI.h"
#include "games/surf/SurfPlayerController.h"
#include "games/surf/SurfUIHelper.h"
#include "input/Arena.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace ruvo::testing {

// The two item colours differ in every channel but alpha, so an effect's colour tells which
// template the caught item came from.
inline constexpr Color kCoinColor{1.0f, 0.8f, 0.1f, 1.0f};
inline constexpr Color kShellColor{0.9f, 0.4f, 0.6f, 1.0f};
/// The enemy's picture: 1 wide and 0.6 tall at scale 1, on a root scaled (1, 2): 1 × 1.2.
inline constexpr float kEnemyHalfHeight = 0.6f;
/// Item templates put their roots at this depth; spawning keeps it.
inline constexpr float kItemZ = 0.5f;

// The builder takes the colour by value because it runs when the template is instantiated, after
// this function has returned. A reference to the parameter would dangle by then.
inline Template ItemTemplate(std::string name, Color fx) {
    return {std::move(name), [fx](GameObject& root) {
                root.transform().SetLocalPosition({0.0f, 0.0f, kItemZ});
                root.AddComponent<SurfCollectable>().collectFxColorA = fx;
                root.AddComponent<SpriteRenderer>().size = {0.6f, 0.6f};
                // The collider has the same 0.6 size as the picture, so what overlaps on screen
                // overlaps in physics too. As a trigger it reports contact without pushing
                // anything.
                root.AddComponent<BoxCollider2D>(Vec2(0.6f)).SetTrigger(true);
            }};
}

// The root's scale doubles the height only: a picture 0.6 tall becomes 1.2, half of which is
// kEnemyHalfHeight. Change the scale, the picture size and that constant together.
inline Template EnemyTemplate() {
    return {"Crab", [](GameObject& root) {
                root.transform().SetLocalScale({1.0f, 2.0f, 1.0f});
                root.AddComponent<SpriteRenderer>().size = {1.0f, 0.6f};
                root.AddComponent<SurfEnemy>();
                root.AddComponent<BoxCollider2D>(Vec2(1.0f, 0.6f)).SetTrigger(true);
            }};
}

/// Writes down the spawner's events; forwards them to the match as the game controller does,
/// when given one.
class SpawnerListener : public Component {
public:
    // One line for each event, in the order the spawner raised them.
    std::vector<std::string> heard;
    std::vector<Ref<BaseCollectable>> collected;
    // While null, events are only written down. Once set, each event is also passed on, so the
    // match keeps score.
    SurfMatch* match = nullptr;

    // Subscribes this component's methods to the spawner's three events. The spawner must exist
    // already, so the world calls this after its scene is built.
    void Listen(SurfCollectablesController& spawner) {
        spawner.OnCollectableReadyForCollection.Subscribe(this, &SpawnerListener::Ready);
        spawner.OnCollectableCollected.Subscribe(this, &SpawnerListener::Collected);
        spawner.OnHitPlayer.Subscribe(this, &SpawnerListener::Hit);
    }
    void Ready(BaseCollectable& /*item*/) {
        heard.push_back("ready");
        if (match) match->CollectableReadyForCollection();
    }
    // Keeps a reference to the item as well as the text, so a test can ask later which item was
    // caught. Both are stored before the match hears of it.
    void Collected(BaseCollectable& item) {
        heard.push_back("collected");
        collected.push_back(item);
        if (match) match->CollectableCollected();
    }
    void Hit(int instanceId, std::string_view tag) {
        // The quotes around the tag make an empty tag or a stray space visible in a failed
        // comparison.
        heard.push_back(fmt::format("hit {} '{}'", instanceId, tag));
        if (match) match->EnemyHit();
    }
};

// Builds a complete Surf scene in its constructor but starts nothing: a test calls Start for the
// match and the spawner, then advances time with Frames. The raw pointers refer to objects made
// through the engine, so they must not be used once their object has been destroyed.
struct SurfWorld {
    struct Options {
        Vec2 arenaSize{10.0f, 10.0f};
        // By default the collection line lies 0.8 above the surfer, who is placed at y = -2.8.
        float markerY = -2.0f;
        float spawnerX = 0.0f;
        // How many effects the pool gets; 0 leaves it empty.
        int effects = 2;
        /// The surfer's own collider, for the tests that let physics do the catching.
        bool playerCollider = false;
        EngineOptions engine{};
    };

    Engine engine;
    Arena* arena = nullptr;
    SurfStatsHandler* handler = nullptr;
    SurfMatch* match = nullptr;
    GameObject* surfer = nullptr;
    SurfPlayerController* player = nullptr;
    SurfUIHelper* ui = nullptr;
    SurfAudioController* audio = nullptr;
    GameObject* marker = nullptr;
    SurfCollectablesController* spawner = nullptr;
    std::vector<ParticleSystem*> effects;
    SpawnerListener* listener = nullptr;

    // Delegates instead of giving the other constructor a default argument, because the initial
    // values of the nested Options cannot be used there until the enclosing class is complete.
    SurfWorld() : SurfWorld(Options{}) {}
    explicit SurfWorld(const Options& o) : engine(o.engine) {
        // The builder captures by reference and fills the member pointers while Instantiate runs,
        // so they are set by the time the listener is connected below.
        engine.Instantiate(Template{"Surf", [&](GameObject& root) {
            Transform& parent = root.transform();
            arena = &engine.CreateObject("Arena", &parent).AddComponent<Arena>();
            arena->size = o.arenaSize;

            GameObject& matchObject = engine.CreateObject("Match", &parent);
            handler = &matchObject.AddComponent<SurfStatsHandler>();
            match = &matchObject.AddComponent<SurfMatch>();
            // The handler has to be attached before the match starts, since a match without one
            // refuses to start.
            match->SetStatsHandler(*handler);
            // The context's other pieces, which the spawner never reads.
            ui = &matchObject.AddComponent<SurfUIHelper>();
            audio = &matchObject.AddComponent<SurfAudioController>();

            surfer = &engine.CreateObject(SurfPlayerController::kObjectName, &parent);
            surfer->transform().SetLocalPosition({0.0f, -2.8f, 0.0f});
            player = &surfer->AddComponent<SurfPlayerController>();
            // Without this collider, physics has nothing on the surfer to report a contact with,
            // and items pass through.
            if (o.playerCollider) surfer->AddComponent<BoxCollider2D>(Vec2(1.0f));

            marker = &engine.CreateObject("ReadyForCollectionPosY", &parent);
            marker->transform().SetLocalPosition({0.0f, o.markerY, 0.0f});

            GameObject& spawnerObject = engine.CreateObject("Spawner", &parent);
            spawnerObject.transform().SetLocalPosition({o.spawnerX, 0.0f, 0.0f});
            spawner = &spawnerObject.AddComponent<SurfCollectablesController>();
            spawner->itemTemplates = {ItemTemplate("Coin", kCoinColor), ItemTemplate("Shell", kShellColor)};
            spawner->enemyTemplates = {EnemyTemplate()};
            // The spawner's references are filled in by hand here, in place of the links a scene
            // would carry.
            spawner->ReadyForCollectionPosY = *marker;
            spawner->arena = *arena;
            // The same index names the same effect in the world's list and in the spawner's pool,
            // so a test can check which pool entry was used.
            for (int i = 0; i < o.effects; ++i) {
                GameObject& fx = engine.CreateObject(fmt::format("CollectFx{}", i), &spawnerObject.transform());
                // Effects begin inactive, so one found active later has been switched on since the
                // scene was built.
                fx.SetActive(false);
                effects.push_back(&fx.AddComponent<ParticleSystem>());
                spawner->collectFXpool.push_back(*effects.back());
            }
            listener = &engine.CreateObject("Listener", &parent).AddComponent<SpawnerListener>();
        }});
        listener->Listen(*spawner);
    }

    // The 600 s duration is 36000 frames at 60 a second, which keeps the clock from ending a match
    // while a test watches the spawner.
    static std::shared_ptr<const SurfGameConfig> Config(float difficulty, float left, float right) {
        auto config = std::make_shared<SurfGameConfig>();
        config->durationSec = 600.0f;
        config->difficulty = difficulty;
        config->distributionLeft = left;
        config->distributionRight = right;
        return config;
    }
    // The match starts first, so the context hands the spawner a match that already has its
    // configuration and its statistics record.
    void Start(float difficulty, float left, float right) {
        match->StartMatch(Config(difficulty, left, right));
        spawner->MatchStarted(GameContext<SurfTypes>(
            {.match = *match, .player = *player, .arena = *arena, .ui = *ui, .audio = *audio}));
    }
    // Steps are fixed at 1/60 s, so 60 frames make one second of game time at normal time scale.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60);
    }
    double Now() const { return engine.time().Now(); }
    // Searches the engine anew on each call. Ask again after running frames rather than keeping
    // the list, since items may have been destroyed meanwhile.
    std::vector<SurfCollectable*> Items() const { return engine.FindObjectsOfType<SurfCollectable>(); }
    std::vector<SurfEnemy*> Enemies() const { return engine.FindObjectsOfType<SurfEnemy>(); }
};

}  // namespace ruvo::testing
