// The Smoothie scene, as a level designer's sheet: the view and the arena, the sky, sea and
// beach, Ruvo and his band, the fruit and their spawner, the sea's travellers, the sounds, the
// match pieces and the screens.
#include "games/smoothie/SmoothieScene.h"

#include <memory>
#include <vector>

#include "entry/EntryObject.h"
#include "entry/GameScreens.h"
#include "entry/MatchPieces.h"
#include "games/smoothie/SmoothieArt.h"
#include "games/smoothie/SmoothieAudioController.h"
#include "games/smoothie/SmoothieBackgroundHandler.h"
#include "games/smoothie/SmoothieCollectable.h"
#include "games/smoothie/SmoothieCollectablesController.h"
#include "games/smoothie/SmoothieGameController.h"
#include "games/smoothie/SmoothieManager.h"
#include "games/smoothie/SmoothieMatch.h"
#include "games/smoothie/SmoothieMatchUI.h"
#include "games/smoothie/SmoothiePlayerController.h"
#include "games/smoothie/SmoothieSeaMovingItem.h"
#include "games/smoothie/SmoothieStats.h"
#include "input/Arena.h"
#include "platform/Engine.h"
#include "platform/audio/Melody.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/scenery/SceneKit.h"

namespace ruvo {

namespace {

using namespace smoothie_art;

// ---- The view and the arena ----------------------------------------------------------------
constexpr Vec2 kArenaSize{20.0f, 11.0f};
constexpr float kCameraHalfHeight = 5.5f;
constexpr Color kHorizonBlue = Color::Hex(0x7CC6F2);

// ---- Sky, sea and beach ----------------------------------------------------------------------
constexpr float kSeaY = -1.3f;    // the sea's middle; its top edge is the horizon
constexpr float kBeachY = -4.2f;  // the beach's middle, across the bottom of the view
constexpr float kShipLaneY = -0.2f;
constexpr float kSurfLaneY = -1.2f;

// ---- Ruvo ----------------------------------------------------------------------------------------
// He stands 4 units in from the arena's left edge; the band runs from the sand to near the top.
constexpr float kPlayerX = -10.0f + 4.0f;
constexpr float kGroundY = -4.7f;
constexpr float kTopY = 4.4f;
constexpr Vec2 kPlayerTriggerSize{1.3f, 1.9f};
// A fruit is catchable from the moment it reaches his front, and missed once past his back.
constexpr float kReadyLineX = kPlayerX + 0.8f;
constexpr float kMissLineX = kPlayerX - 0.8f;

// A short bright puff where a fruit is caught, and the falling stars of a night's cheer.
constexpr BurstStyle kCatchBurst{.duration = 0.5f, .lifetime = 0.5f, .speed = 3.0f, .size = 0.3f, .sortingOrder = kEffectOrder};
constexpr BurstStyle kStarsBurst{.duration = 1.5f, .lifetime = 1.6f, .speed = 3.5f, .size = 0.45f, .sortingOrder = kSkyOrder + 1};

// ---- Sounds --------------------------------------------------------------------------------------

// A sunny loop in F major: a square-wave tune over a sine bass, 16 beats at 132 per minute.
std::shared_ptr<const AudioClip> Theme() {
    constexpr float F4 = 349.2f, G4 = 392.0f, A4 = 440.0f, C5 = 523.3f, D5 = 587.3f;
    constexpr float F3 = 174.6f, C3 = 130.8f, D3 = 146.8f, A2 = 110.0f;
    std::vector<Tone> tones = Melody({{C5, 0, 1}, {A4, 1, 0.5f}, {C5, 1.5f, 0.5f}, {D5, 2, 1}, {C5, 3, 1},
                                      {A4, 4, 1}, {G4, 5, 1}, {F4, 6, 2},
                                      {G4, 8, 1}, {A4, 9, 0.5f}, {C5, 9.5f, 0.5f}, {A4, 10, 1}, {G4, 11, 1},
                                      {F4, 12, 1}, {G4, 13, 1}, {A4, 14, 2}},
                                     60.0f / 132.0f, Tone::Wave::Square, 0.2f);
    const std::vector<Tone> bass = Melody({{F3, 0, 4}, {D3, 4, 4}, {A2, 8, 4}, {C3, 12, 4}}, 60.0f / 132.0f, Tone::Wave::Sine, 0.3f);
    tones.insert(tones.end(), bass.begin(), bass.end());
    return std::make_shared<const AudioClip>("smoothie theme", std::move(tones));
}

// A juicy pop and a rising note for a catch.
std::shared_ptr<const AudioClip> Gain() {
    return std::make_shared<const AudioClip>("gain", Melody({{659.3f, 0, 1}, {987.8f, 1, 2}}, 0.05f, Tone::Wave::Sine, 0.5f));
}

// A bright arpeggio for a big streak.
std::shared_ptr<const AudioClip> Cheer() {
    return std::make_shared<const AudioClip>(
        "cheer", Melody({{523.3f, 0, 1}, {659.3f, 1, 1}, {784.0f, 2, 1}, {1046.5f, 3, 3}}, 0.09f, Tone::Wave::Triangle, 0.45f));
}

// ---- Templates -------------------------------------------------------------------------------------

Template FruitTemplate(const SizedArt& fruit) {
    return {fruit.art->name, [fruit](GameObject& root) {
                Picture(root, fruit.art, fruit.size, kFruitOrder);
                root.AddComponent<SmoothieCollectable>();
                // Round enough for every fruit: the long ones (the banana, the slice) by their mean size.
                root.AddComponent<CircleCollider2D>(0.21f * (fruit.size.x + fruit.size.y)).SetTrigger(true);
            }};
}

Template SeaTemplate(const Art& art, Vec2 size, int order, float speed) {
    return {art.name, [&art, size, order, speed](GameObject& root) {
                Picture(root, &art, size, order);
                root.AddComponent<SmoothieSeaMovingItem>().speed = speed;
            }};
}

struct World {
    Arena* arena = nullptr;
    SmoothiePlayerController* player = nullptr;
    SmoothieAudioController* audio = nullptr;
    SmoothieMatch* match = nullptr;
    SmoothieGameController* controller = nullptr;
};

SmoothieBackgroundHandler& BuildBackground(Engine& engine, GameObject& root) {
    GameObject& skyObject = Child(engine, "Sky", root, {0.0f, 0.0f});
    auto& sky = Picture(skyObject, &kDaySky, kSkySize, kSkyOrder);
    auto& seaPicture = Picture(Child(engine, "Sea", root, {0.0f, kSeaY}), &kSea, kSeaSize, kSeaOrder);
    auto& beachPicture = Picture(Child(engine, "Beach", root, {0.0f, kBeachY}), &kBeach, kBeachSize, kBeachOrder);

    GameObject& sea = Child(engine, "SeaItems", root, {0.0f, 0.0f});
    auto& background = sea.AddComponent<SmoothieBackgroundHandler>();
    background.spawnParent = sea;
    background.sky = sky;
    background.daySky = &kDaySky;
    background.nightSky = &kNightSky;
    background.nightTinted = {seaPicture, beachPicture};
    background.shipMoveY = Child(engine, "ShipMoveY", root, {0.0f, kShipLaneY});
    background.surfMoveY = Child(engine, "SurfMoveY", root, {0.0f, kSurfLaneY});
    background.shipPrefabs = {SeaTemplate(kSailboat, kShipSize, kShipOrder, 0.4f),
                              SeaTemplate(kSteamer, kShipSize, kShipOrder, 0.35f)};
    background.surfPrefabs = {SeaTemplate(kSurfer, kSurferSize, kSurferOrder, 0.6f)};
    background.dolphinPrefab = {"dolphin", [](GameObject& dolphin) { Picture(dolphin, &kDolphin, kDolphinSize, kDolphinOrder); }};
    background.dolphinSpawnY = Child(engine, "DolphinSpawnY", sea, {0.0f, -1.6f});
    background.dolphinSpawnMinX = Child(engine, "DolphinSpawnMinX", sea, {-2.0f, 0.0f});
    background.dolphinSpawnMaxX = Child(engine, "DolphinSpawnMaxX", sea, {4.0f, 0.0f});
    GameObject& stars = Child(engine, "ShootingStars", root, {1.0f, 4.0f});
    background.shootingStarsPs = Burst(stars, kShootingStar, Color::Hex(0xFFF3B0), 8, kStarsBurst);
    return background;
}

World BuildWorld(Engine& engine) {
    World world;
    engine.Instantiate(Template{"Smoothie", [&](GameObject& root) {
        GameCamera(engine, root, kCameraHalfHeight, kHorizonBlue);
        SmoothieBackgroundHandler& background = BuildBackground(engine, root);

        GameObject& arenaObject = Child(engine, "Arena", root, {0.0f, 0.0f});
        world.arena = &arenaObject.AddComponent<Arena>();
        world.arena->size = kArenaSize;

        // Ruvo, arms up to catch, between the two band markers.
        GameObject& ruvo = Child(engine, "Ruvo", arenaObject, {kPlayerX, SmoothiePlayerController::kStartY});
        ruvo.SetTag(SmoothiePlayerController::kTag);
        auto& body = Picture(ruvo, &kRuvoCheer, kRuvoBodySize, kPlayerOrder);
        ruvo.AddComponent<BoxCollider2D>(kPlayerTriggerSize).SetTrigger(true);
        GameObject& sparkle = Child(engine, "CollectVfx", ruvo, {0.0f, 0.8f});
        world.player = &ruvo.AddComponent<SmoothiePlayerController>();
        world.player->sprite = body;
        world.player->collectVfx = Burst(sparkle, kSparkle, Color::Hex(0xFFE66D), 12, kCatchBurst);
        world.player->groundPosY = Child(engine, "GroundPosY", arenaObject, {kPlayerX, kGroundY});
        world.player->topPosY = Child(engine, "TopPosY", arenaObject, {kPlayerX, kTopY});

        GameObject& spawnerObject = Child(engine, "SmoothieCollectablesController", arenaObject, {0.0f, 0.0f});
        auto& spawner = spawnerObject.AddComponent<SmoothieCollectablesController>();
        for (const SizedArt& fruit : kFruit) spawner.CollectablePrefabs.push_back(FruitTemplate(fruit));
        spawner.ReadyForCollectionPosX = Child(engine, "ReadyForCollectionPosX", arenaObject, {kReadyLineX, 0.0f});
        spawner.MissCollectionPosX = Child(engine, "MissCollectionPosX", arenaObject, {kMissLineX, 0.0f});

        world.audio = &GameSound<SmoothieAudioController>(engine, root, "SmoothieAudioController", Theme());
        world.audio->gainSfx = {Gain(), 0.8f};
        world.audio->cheerSfx = {Cheer(), 1.0f};

        const auto pieces = AddMatchPieces<SmoothieGameController>(engine, root, "SmoothieMatch", "SmoothieGameController");
        world.match = &pieces.match;
        world.controller = &pieces.controller;
        world.controller->collectablesController = spawner;
        world.controller->backgroundHandler = background;
    }});
    return world;
}

}  // namespace

void BuildSmoothieScene(Engine& engine) {
    const World world = BuildWorld(engine);
    const GameScreens<SmoothieTypes> screens = BuildGameScreens<SmoothieTypes>(
        engine, *world.audio,
        {.title = "Smoothie",
         .accent = Color::Hex(0xFF6F91),
         .endLines = {end_lines::Score(), end_lines::BiggestSerie(),
                      end_lines::Accuracy<SmoothieStats>(&SmoothieStats::CollectAccuracyPercentage)}});

    AddEntryObject<SmoothieManager>(engine, *world.controller,
                                    {.match = *world.match,
                                     .player = *world.player,
                                     .arena = *world.arena,
                                     .ui = screens.ui,
                                     .audio = *world.audio});
}

}  // namespace ruvo
