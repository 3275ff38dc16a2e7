// The Surf scene, as a level designer's sheet: the view and the arena, the sea, the surfer, the
// items and enemies, the spawner, the sounds, the match pieces and the screens.
#include "games/surf/SurfScene.h"

#include <memory>
#include <vector>

#include "entry/EntryObject.h"
#include "entry/GameScreens.h"
#include "entry/MatchPieces.h"
#include "games/surf/SurfArt.h"
#include "games/surf/SurfAudioController.h"
#include "games/surf/SurfCollectable.h"
#include "games/surf/SurfCollectablesController.h"
#include "games/surf/SurfEnemy.h"
#include "games/surf/SurfGameController.h"
#include "games/surf/SurfManager.h"
#include "games/surf/SurfMatch.h"
#include "games/surf/SurfMatchUI.h"
#include "games/surf/SurfPlayerController.h"
#include "games/surf/SurfStats.h"
#include "games/surf/SurfUIHelper.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorSheet.h"
#include "platform/audio/Melody.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/scenery/MovingEndlessBackground.h"
#include "presentation/scenery/SceneKit.h"

namespace ruvo {

namespace {

using namespace surf_art;

// ---- The view and the arena ----------------------------------------------------------------
constexpr Vec2 kArenaSize{20.0f, 11.0f};
constexpr float kCameraHalfHeight = 5.5f;  // the arena's height fills the view
constexpr Color kDeepSea = Color::Hex(0x0B3C5D);
// The whole arena's width always shows: a narrower screen (or a portrait one) gets bars above
// and below a 16:9 picture; a wider one sees more sea at the sides, up to the sea's 22 units.

// ---- The sea ---------------------------------------------------------------------------------
constexpr float kSeaMenuSpeed = 0.5f;  // the sea drifts under the menu; a match speeds it up
constexpr float kWaterY = -4.3f;       // the band's crests reach the board

// ---- The surfer --------------------------------------------------------------------------------
constexpr float kBodyAboveBoard = 0.15f;               // the feet stand in the board's middle
constexpr Vec2 kSurferTriggerSize{2.0f, 2.7f};          // board and body, what catches items
constexpr Vec2 kSurferTriggerOffset{0.0f, 1.1f};

// ---- Items and enemies -------------------------------------------------------------------------
constexpr float kCollectionLineY = -3.2f;  // just under the board: an item past it was missed
// Items go behind the water's front: a missed one sinks into the sea before it is taken away at
// its end line, inside the water band. (Enemies stay in front: the shark's fin cuts the water.)
constexpr int kItemBehindWaterOrder = kWaterOrder - 1;
// The sparkles of a catch and the splash of a hit: a short, quick puff above the items.
constexpr BurstStyle kBurstStyle{
    .duration = 0.6f, .lifetime = 0.6f, .speed = 3.0f, .size = kSparkleSize.x, .sortingOrder = kEffectOrder};
// Enough sparkles that every catch finds one. Items come no closer than kItemSpacing along the
// path's fastest sweep (difficulty 10, swinging over the whole width at 2.5 radians a second:
// 0.04 s apart), and a sparkle is out for its life and up to a frame more: as many catches as fit
// in one life, counting both ends, and one for that frame.
constexpr float kFastestSweep = kArenaSize.x * SurfPlayerController::ARENA_WIDTH_FACTOR / 2.0f * 2.5f;
constexpr float kFewestSecondsBetweenItems = SurfCollectablesController::kItemSpacing / kFastestSweep;
constexpr int kCollectEffects = static_cast<int>(kBurstStyle.lifetime / kFewestSecondsBetweenItems) + 2;

struct ItemLook {
    SizedArt picture;
    Color burst;  // the sparkle where it is caught
};
const ItemLook kItemLooks[] = {
    {kItems[0], Color::Hex(0xFFB347)},  // starfish: orange
    {kItems[1], Color::Hex(0xFFD1DC)},  // shell: pink
    {kItems[2], Color::Hex(0x7FDBFF)},  // fish: light blue
    {kItems[3], Color::Hex(0xFFFFFF)},  // pearl: white
};

// ---- Sounds ------------------------------------------------------------------------------------

// A breezy loop in C major: a triangle-wave tune over a sine bass, 16 beats at 120 per minute.
std::shared_ptr<const AudioClip> Theme() {
    constexpr float C4 = 261.6f, D4 = 293.7f, E4 = 329.6f, G4 = 392.0f, A4 = 440.0f, C5 = 523.3f;
    constexpr float C3 = 130.8f, F3 = 174.6f, G3 = 196.0f, A3 = 220.0f;
    std::vector<Tone> tones = Melody({{E4, 0, 1}, {G4, 1, 1}, {A4, 2, 1.5f}, {G4, 3.5f, 0.5f},
                                      {E4, 4, 1}, {D4, 5, 1}, {C4, 6, 2},
                                      {D4, 8, 1}, {E4, 9, 1}, {G4, 10, 1.5f}, {A4, 11.5f, 0.5f},
                                      {C5, 12, 1}, {A4, 13, 1}, {G4, 14, 2}},
                                     0.5f, Tone::Wave::Triangle, 0.35f);
    const std::vector<Tone> bass = Melody({{C3, 0, 4}, {A3, 4, 4}, {F3, 8, 4}, {G3, 12, 4}}, 0.5f, Tone::Wave::Sine, 0.3f);
    tones.insert(tones.end(), bass.begin(), bass.end());
    return std::make_shared<const AudioClip>("surf theme", std::move(tones));
}

// A rising chime for a catch.
std::shared_ptr<const AudioClip> Chime() {
    return std::make_shared<const AudioClip>(
        "gain", Melody({{880.0f, 0, 1}, {1318.5f, 1, 2}}, 0.06f, Tone::Wave::Sine, 0.5f));
}

// A falling cry with a splash of noise for a hit.
std::shared_ptr<const AudioClip> Cry(const char* name, float fromHz, float toHz, float seconds) {
    const Tone voice = Glide(Tone::Wave::Square, 0.0f, seconds, fromHz, toHz, 0.25f);
    const Tone splash = Glide(Tone::Wave::Noise, 0.0f, 0.25f, 3000.0f, 3000.0f, 0.2f);
    return std::make_shared<const AudioClip>(name, std::vector<Tone>{voice, splash});
}

// ---- Builders -----------------------------------------------------------------------------------

Template ItemTemplate(const ItemLook& look) {
    return {look.picture.art->name, [look](GameObject& root) {
                Picture(root, look.picture.art, look.picture.size, kItemBehindWaterOrder);
                root.AddComponent<SurfCollectable>().collectFxColorA = look.burst;
                root.AddComponent<CircleCollider2D>(0.45f * look.picture.size.y).SetTrigger(true);
            }};
}

Template EnemyTemplate(const SizedArt& picture) {
    return {picture.art->name, [picture](GameObject& root) {
                Picture(root, picture.art, picture.size, kItemOrder);
                root.AddComponent<SurfEnemy>();
                root.AddComponent<CircleCollider2D>(0.4f * picture.size.x).SetTrigger(true);
            }};
}

std::shared_ptr<const AnimatorController> SurferAnimations() {
    using namespace animator_sheet;
    return Animations("surfer", {Trigger(SurfPlayerController::kHitTrigger)},
                      {Looping("Ride"), Once("Hit", 0.5f, "Ride")}, {OnTrigger(SurfPlayerController::kHitTrigger, "Hit")});
}

// The sea: a pair of tiles scrolling down past the bottom of the view.
MovingEndlessBackground& BuildSea(Engine& engine) {
    engine.CreateObject(MovingEndlessBackground::kBottomEdge).transform().SetPosition({0.0f, -kCameraHalfHeight, 0.0f});
    const Template tile{"SeaBackground", [](GameObject& root) {
                            Picture(root, kSeaTiles[0].art, kSeaTiles[0].size, kBackgroundOrder);
                            auto& sea = root.AddComponent<MovingEndlessBackground>();
                            sea.moveVertically = true;
                            sea.speed = kSeaMenuSpeed;
                            for (const SizedArt& t : kSeaTiles) sea.spritesPool.push_back(t.art);
                        }};
    GameObject& first = engine.Instantiate(tile);
    auto& sea = *first.GetComponent<MovingEndlessBackground>();
    sea.tileTemplate = tile;
    return sea;
}

struct World {
    MovingEndlessBackground* sea = nullptr;
    SpriteRenderer* water = nullptr;
    Arena* arena = nullptr;
    SurfPlayerController* player = nullptr;
    SurfAudioController* audio = nullptr;
    SurfMatch* match = nullptr;
    SurfGameController* controller = nullptr;
};

World BuildWorld(Engine& engine) {
    World world;
    engine.Instantiate(Template{"Surf", [&](GameObject& root) {
        GameCamera(engine, root, kCameraHalfHeight, kDeepSea);

        GameObject& waterSurface = Child(engine, "WaterSurface", root, {0.0f, kWaterY});
        world.water = &Picture(waterSurface, &kWaterBand, kWaterBandSize, kWaterOrder);

        GameObject& arenaObject = Child(engine, "Arena", root, {0.0f, 0.0f});
        world.arena = &arenaObject.AddComponent<Arena>();
        world.arena->size = kArenaSize;

        // The surfer: the board is his own picture; his body, a child, leans with him.
        GameObject& surfer = Child(engine, SurfPlayerController::kObjectName, arenaObject, {0.0f, -2.8f});
        auto& board = Picture(surfer, kBoards[0].art, kBoards[0].size, kBoardOrder);
        GameObject& body = Child(engine, "RuvoBody", surfer, {0.0f, kBodyAboveBoard + kRuvoBodySize.y / 2.0f});
        Picture(body, &kRuvoBody, kRuvoBodySize, kPlayerOrder);
        GameObject& splash = Child(engine, "HitVfx", surfer, {0.0f, 1.0f});
        auto& hitVfx = Burst(splash, kSplash, Color::Hex(0xE8F6FF), 16, kBurstStyle);
        auto& trigger = surfer.AddComponent<BoxCollider2D>(kSurferTriggerSize);
        trigger.SetOffset(kSurferTriggerOffset);
        trigger.SetTrigger(true);
        auto& animator = surfer.AddComponent<Animator>();
        animator.SetController(SurferAnimations());
        world.player = &surfer.AddComponent<SurfPlayerController>();
        world.player->boardRenderer = board;
        for (const SizedArt& b : kBoards) world.player->boardSprites.push_back(b.art);
        world.player->ruvoBody = body;
        world.player->anim = animator;
        world.player->hitVfx = hitVfx;

        // The spawner, at the arena's middle; the collection line under the board.
        GameObject& line = Child(engine, "ReadyForCollectionPosY", arenaObject, {0.0f, kCollectionLineY});
        GameObject& spawnerObject = Child(engine, "SurfCollectablesController", arenaObject, {0.0f, 0.0f});
        auto& spawner = spawnerObject.AddComponent<SurfCollectablesController>();
        for (const ItemLook& look : kItemLooks) spawner.itemTemplates.push_back(ItemTemplate(look));
        for (const SizedArt& enemy : kEnemies) spawner.enemyTemplates.push_back(EnemyTemplate(enemy));
        spawner.ReadyForCollectionPosY = line;
        spawner.collectFXpool = BurstPool(engine, root, "CollectFXPool", "CollectFX", kCollectEffects, kSparkle,
                                          Color::White(), 12, kBurstStyle);

        // The sounds: the theme's player and the clips, at their volumes against the theme.
        world.audio = &GameSound<SurfAudioController>(engine, root, "SurfAudioController", Theme());
        world.audio->gainSfx = {Chime(), 0.8f};
        world.audio->hitSfx = {Cry("hit", 520.0f, 180.0f, 0.3f), 1.0f};
        world.audio->opaSfx = {Cry("opa", 440.0f, 660.0f, 0.25f), 1.1f};
        world.audio->opaReSfx = {Cry("opa re", 660.0f, 330.0f, 0.35f), 1.1f};

        // The match and its statistics, and the controller that runs them.
        const auto pieces =
            AddMatchPieces<SurfGameController>(engine, root, "SurfMatch", "SurfGameController");
        pieces.match.waterSurface = waterSurface;
        world.match = &pieces.match;
        world.controller = &pieces.controller;
        world.controller->collectablesController = spawner;
    }});
    world.sea = &BuildSea(engine);
    return world;
}

}  // namespace

void BuildSurfScene(Engine& engine) {
    const World world = BuildWorld(engine);
    const GameScreens<SurfTypes> screens = BuildGameScreens<SurfTypes>(
        engine, *world.audio,
        {.title = "Surf",
         .accent = Color::Hex(0x2EC4B6),
         .endLines = {end_lines::Score(), end_lines::BiggestSerie(),
                      end_lines::Accuracy<SurfStats>(&SurfStats::CollectAccuracyPercentage)}});
    screens.ui.waterShader = *world.water;
    screens.ui.seaBackground = *world.sea;

    AddEntryObject<SurfManager>(engine, *world.controller,
                                {.match = *world.match,
                                 .player = *world.player,
                                 .arena = *world.arena,
                                 .ui = screens.ui,
                                 .audio = *world.audio});
}

}  // namespace ruvo
