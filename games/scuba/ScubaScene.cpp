// The Scuba scene, as a level designer's sheet: the view and the arena, the reef's scrolling
// layers, the diver, the sea items and enemies, the spawner and the training controller with
// its bubble and band, the sounds, the match pieces and the screens.
#include "games/scuba/ScubaScene.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "entry/EntryObject.h"
#include "entry/GameScreens.h"
#include "entry/MatchPieces.h"
#include "games/scuba/ScubaAudioController.h"
#include "games/scuba/ScubaCollectable.h"
#include "games/scuba/ScubaCollectablesController.h"
#include "games/scuba/ScubaEnemy.h"
#include "games/scuba/ScubaGameController.h"
#include "games/scuba/ScubaManager.h"
#include "games/scuba/ScubaMatch.h"
#include "games/scuba/ScubaPlayerController.h"
#include "games/scuba/ScubaRepCountCollectableBubble.h"
#include "games/scuba/ScubaRepCountCollectableItem.h"
#include "games/scuba/ScubaRepCountFreeFish.h"
#include "games/scuba/ScubaStats.h"
#include "games/scuba/ScubaUIHelper.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorSheet.h"
#include "platform/audio/Melody.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/look/ArtKit.h"
#include "presentation/look/RuvoArt.h"
#include "presentation/scenery/Bubble.h"
#include "presentation/scenery/MovingEndlessBackground.h"
#include "presentation/scenery/SceneKit.h"
#include "presentation/scenery/StatePose.h"
#include "presentation/screens/TrainingEndLines.h"
#include "training/BandCollectable.h"
#include "training/BandSheet.h"
#include "training/TempoTrainingPathCreator.h"
#include "training/TrainingController.h"
#include "training/repcount/RepCountCollectable.h"
#include "training/repcount/RepCountController.h"

namespace ruvo {

namespace {

using art_kit::SizedArt;

// ---- Pictures: every art the scene draws comes from here -------------------------------------
namespace look {

using namespace art_kit;

constexpr int kWaterOrder = 0;
constexpr int kReefOrder = 10;
constexpr int kBandOrder = 12;
constexpr int kItemOrder = 20;
constexpr int kPlayerOrder = 30;
constexpr int kEffectOrder = 40;

constexpr Vec2 kWaterSize{22.0f, 11.0f};
constexpr Vec2 kReefTileSize{22.0f, 11.0f};
constexpr Vec2 kFishSize{1.0f, 0.6f};
constexpr Vec2 kShellSize{0.7f, 0.6f};
constexpr Vec2 kJellySize{0.9f, 1.1f};
constexpr Vec2 kBubbleSize{2.0f, 2.0f};
constexpr Color kInk = Color::Hex(0x0B2545);

// Deep water with rays of light from the surface.
const Art& Water() {
    static const Art art = InBox("far water", kWaterSize, [] {
        std::vector<Shape> shapes{art::Rect({0.0f, 0.0f}, kWaterSize, Color::Hex(0x0E6BA8))};
        shapes.push_back(art::Rect({0.0f, 3.5f}, {kWaterSize.x, 4.0f}, Color::Hex(0x2A8BC9, 0.6f)));
        for (int i = 0; i < 5; ++i) {
            const float x = -8.0f + 4.0f * static_cast<float>(i);
            shapes.push_back(art::Polygon({{x, 5.5f}, {x + 1.2f, 5.5f}, {x + 3.0f, -5.5f}, {x + 1.0f, -5.5f}},
                                          Color::Hex(0xBDE6FF, 0.12f)));
        }
        return shapes;
    }());
    return art;
}

// One tile of the reef on the sea floor: sand, rocks, coral and weed.
const Art& ReefTile(int which) {
    auto draw = [](std::string name, float shift) {
        std::vector<Shape> shapes;
        const float half = kReefTileSize.x / 2.0f;
        shapes.push_back(art::Rect({0.0f, -5.0f}, {kReefTileSize.x, 1.0f}, Color::Hex(0xE4CF9A)));
        for (int i = 0; i < 5; ++i) {
            const float x = -half + 2.0f + 4.4f * static_cast<float>(i) + shift;
            shapes.push_back(Oval({x, -4.4f}, {2.2f, 1.0f}, 0.0f, Color::Hex(0x5C6B73)));
            shapes.push_back(art::Polyline({{x + 0.9f, -4.2f}, {x + 1.1f, -3.2f}, {x + 0.8f, -2.4f}}, 0.18f, Color::Hex(0x2E9E5B)));
            shapes.push_back(art::Circle({x - 0.8f, -3.8f}, 0.45f, Color::Hex(0xFF7F6E)));
            shapes.push_back(art::Circle({x - 0.5f, -3.3f}, 0.3f, Color::Hex(0xFF9E8F)));
        }
        return InBox(std::move(name), kReefTileSize, std::move(shapes));
    };
    static const Art a = draw("reef A", 0.0f);
    static const Art b = draw("reef B", 1.3f);
    return which == 0 ? a : b;
}

const Art& Fish(int which) {
    auto draw = [](std::string name, Color body) {
        std::vector<Shape> shapes;
        AddInked(shapes, {Oval({0.1f, 0.0f}, {0.75f, 0.5f}, 0.0f, body),
                          art::Polygon({{-0.25f, 0.0f}, {-0.5f, 0.25f}, {-0.5f, -0.25f}}, body)},
                 0.04f, kInk);
        shapes.push_back(art::Circle({0.3f, 0.07f}, 0.06f, kInk));
        return InBox(std::move(name), kFishSize, std::move(shapes));
    };
    static const Art gold = draw("gold fish", Color::Hex(0xFFB703));
    static const Art blue = draw("blue fish", Color::Hex(0x8ECAE6));
    return which == 0 ? gold : blue;
}

const Art& Shell() {
    static const Art art = InBox("shell", kShellSize, [] {
        std::vector<Shape> shapes;
        AddInked(shapes, {art::Polygon({{-0.35f, -0.2f}, {0.0f, 0.3f}, {0.35f, -0.2f}}, Color::Hex(0xFFD6E0))}, 0.04f, kInk);
        for (float x : {-0.15f, 0.0f, 0.15f})
            shapes.push_back(art::Polyline({{x * 2.0f, -0.2f}, {0.0f, 0.25f}}, 0.03f, Color::Hex(0xE59AB0)));
        return shapes;
    }());
    return art;
}

const Art& Jellyfish(bool electric) {
    auto draw = [](std::string name, Color bell, bool sparks) {
        std::vector<Shape> shapes;
        if (sparks) shapes.push_back(art::Circle({0.0f, 0.15f}, 0.48f, Color::Hex(0xFFF176, 0.35f)));
        shapes.push_back(Oval({0.0f, 0.2f}, {0.8f, 0.6f}, 0.0f, bell));
        for (float x : {-0.25f, -0.08f, 0.08f, 0.25f})
            shapes.push_back(art::Polyline({{x, 0.1f}, {x + 0.05f, -0.2f}, {x - 0.04f, -0.5f}}, 0.05f, bell));
        if (sparks)
            shapes.push_back(art::Polyline({{-0.35f, 0.45f}, {-0.15f, 0.3f}, {-0.25f, 0.2f}, {0.0f, 0.05f}}, 0.05f,
                                           Color::Hex(0x40C4FF)));
        return InBox(std::move(name), kJellySize, std::move(shapes));
    };
    static const Art plain = draw("jellyfish", Color::Hex(0xE0AAFF, 0.85f), false);
    static const Art sparking = draw("electric jellyfish", Color::Hex(0xFFEB3B, 0.9f), true);
    return electric ? sparking : plain;
}

const Art& BubbleFilm() {
    static const Art art = InBox("bubble", kBubbleSize, {art::Circle({0.0f, 0.0f}, 0.95f, Color::Hex(0xCFF4FF, 0.35f)),
                                                          Ring({0.0f, 0.0f}, 0.95f, 0.06f, Color::Hex(0xE8FBFF, 0.9f)),
                                                          Glint({-0.45f, 0.45f}, 0.15f, Color::Hex(0xFFFFFF))});
    return art;
}

const Art& Drop() {
    static const Art art = InBox("drop", {1.0f, 1.0f}, {art::Circle({0.0f, 0.0f}, 0.5f, Color::Hex(0xFFFFFF))});
    return art;
}

const Art& BandPearl() {
    static const Art art = InBox("pearl", {0.5f, 0.5f}, {art::Circle({0.0f, 0.0f}, 0.22f, Color::Hex(0xFFF8E1)),
                                                         Glint({-0.08f, 0.08f}, 0.05f, Color::Hex(0xFFFFFF))});
    return art;
}

const Art& Rock() {
    static const Art art = InBox("rock", {1.6f, 1.0f}, {Oval({0.0f, 0.0f}, {1.5f, 0.9f}, 0.0f, Color::Hex(0x4F5D75))});
    return art;
}

const Art& Weed() {
    static const Art art = InBox("weed", {0.6f, 1.6f}, {art::Polyline({{0.0f, -0.8f}, {0.15f, -0.2f}, {-0.1f, 0.3f}, {0.1f, 0.8f}}, 0.14f, Color::Hex(0x2E9E5B))});
    return art;
}

}  // namespace look

// ---- The view and the arena (at the origin with unit scale) -----------------------------------
constexpr Vec2 kArenaSize{20.0f, 11.0f};
constexpr float kCameraHalfHeight = 5.5f;
constexpr Color kDeepSea = Color::Hex(0x0A4F7A);
constexpr float kReefSpeed = 1.5f;
constexpr float kRockY = -4.6f;  // the band's rocks lie on the sea floor

// ---- The diver ----------------------------------------------------------------------------------
constexpr Vec2 kDiverColliderSize{1.3f, 1.6f};
constexpr float kElectrocutedBlink = 0.1f;
constexpr BurstStyle kHitStyle{.duration = 0.4f, .lifetime = 0.5f, .speed = 2.5f, .size = 0.2f, .sortingOrder = look::kEffectOrder};

// ---- Items and enemies ------------------------------------------------------------------------
constexpr float kCollectionLineX = -7.2f;      // just behind the diver: an item past it was missed
constexpr Vec2 kCollectTargetAt{-8.6f, 4.6f};  // the score, top left
constexpr int kSeriSizeToCheer = 5;

// ---- The repetition bubble ------------------------------------------------------------------
constexpr float kBubbleUpY = 3.0f;
constexpr float kBubbleDownY = -3.0f;
constexpr float kBubbleRadius = 0.9f;
constexpr float kPressReach = 3.0f;
constexpr float kWobbleSeconds = 1.4f;
constexpr BurstStyle kBubbleBurstStyle{.duration = 0.3f, .lifetime = 0.45f, .speed = 3.0f, .size = 0.2f, .sortingOrder = look::kEffectOrder};

// ---- Sounds -------------------------------------------------------------------------------------

// A slow, floating loop in D minor: sine chords over a soft bass, 16 beats at 80 a minute.
std::shared_ptr<const AudioClip> Theme() {
    constexpr float D4 = 293.7f, F4 = 349.2f, A4 = 440.0f, C5 = 523.3f, G4 = 392.0f;
    constexpr float D3 = 146.8f, A2 = 110.0f, G2 = 98.0f;
    std::vector<Tone> tones = Melody({{D4, 0, 2}, {F4, 2, 2}, {A4, 4, 3}, {G4, 7, 1}, {F4, 8, 2}, {A4, 10, 2}, {C5, 12, 2}, {A4, 14, 2}},
                                     0.75f, Tone::Wave::Sine, 0.25f);
    const std::vector<Tone> bass = Melody({{D3, 0, 4}, {A2, 4, 4}, {G2, 8, 4}, {A2, 12, 4}}, 0.75f, Tone::Wave::Triangle, 0.3f);
    tones.insert(tones.end(), bass.begin(), bass.end());
    return std::make_shared<const AudioClip>("scuba theme", std::move(tones));
}

std::shared_ptr<const AudioClip> Blip() {
    return std::make_shared<const AudioClip>("gain", Melody({{880.0f, 0, 1}, {1318.5f, 1, 2}}, 0.06f, Tone::Wave::Sine, 0.5f));
}

std::shared_ptr<const AudioClip> Thud() {
    return std::make_shared<const AudioClip>("hit", std::vector<Tone>{Glide(Tone::Wave::Sine, 0.0f, 0.3f, 260.0f, 80.0f, 0.4f)});
}

std::shared_ptr<const AudioClip> Zap() {
    return std::make_shared<const AudioClip>(
        "electro hit", std::vector<Tone>{Glide(Tone::Wave::Noise, 0.0f, 0.35f, 4000.0f, 4000.0f, 0.3f),
                                         Glide(Tone::Wave::Square, 0.0f, 0.35f, 1200.0f, 300.0f, 0.25f)});
}

// ---- Builders -----------------------------------------------------------------------------------

AnimationCurve Cycle(std::vector<Keyframe> keys) {
    AnimationCurve curve(std::move(keys));
    curve.postWrapMode = WrapMode::Loop;
    return curve;
}

// A gentle up and down, for everything that floats.
Pose Floating(float seconds, float height) {
    Pose floating;
    floating.y = Cycle({{0.0f, 0.0f}, {seconds / 2.0f, height}, {seconds, 0.0f}});
    return floating;
}

// The band starts its floating obstacles in their idle state.
constexpr const char* kIdle = "idle";

std::shared_ptr<const AnimatorController> FloatCycle(const std::string& name, float seconds) {
    return animator_sheet::Animations(name, {}, {animator_sheet::Looping(kIdle, seconds)}, {});
}

Template ItemTemplate(const SizedArt& art) {
    return {art.art->name, [art](GameObject& root) {
                Picture(root, art.art, art.size, look::kItemOrder);
                root.AddComponent<ScubaCollectable>();
                root.AddComponent<CircleCollider2D>(0.42f * art.size.x).SetTrigger(true);
            }};
}

Template EnemyTemplate(const SizedArt& art, std::string tag) {
    return {art.art->name, [art, tag](GameObject& root) {
                root.SetTag(tag);
                Picture(root, art.art, art.size, look::kItemOrder);
                root.AddComponent<ScubaEnemy>();
                root.AddComponent<BoxCollider2D>(Vec2{0.7f * art.size.x, 0.7f * art.size.y}).SetTrigger(true);
            }};
}

// The diver's animator: he swims; electrocuted he flashes. The hit layer carries the hit's
// weight.
std::shared_ptr<const AnimatorController> DiverAnimations() {
    using namespace animator_sheet;
    using Kind = AnimatorCondition::Kind;
    using P = ScubaPlayerController;
    auto base = Animations("diver", {Parameter(P::kElectrocuted, AnimatorParameter::Type::Bool)},
                           {Looping("Swim", 2.0f), Looping("Electrocuted", 2.0f * kElectrocutedBlink)},
                           {On(Kind::If, P::kElectrocuted, "Swim", "Electrocuted"), On(Kind::IfNot, P::kElectrocuted, "Electrocuted", "Swim")});
    AnimatorController controller = *base;
    controller.layers.push_back({.name = "Hit", .states = {Looping("Hit")}, .defaultWeight = 0.0f});
    return std::make_shared<const AnimatorController>(std::move(controller));
}

void PoseDiver(StatePose& pose) {
    pose.SetPose("Swim", Floating(2.0f, 0.12f));
    Pose shocked;  // flashing and shaking
    shocked.alpha = Cycle({{0.0f, 1.0f}, {kElectrocutedBlink, 1.0f}, {kElectrocutedBlink, 0.3f}, {2.0f * kElectrocutedBlink, 0.3f}});
    shocked.x = Cycle({{0.0f, -0.06f}, {kElectrocutedBlink, 0.06f}, {2.0f * kElectrocutedBlink, -0.06f}});
    pose.SetPose("Electrocuted", std::move(shocked));
}

ScubaPlayerController& BuildDiver(Engine& engine, GameObject& arena) {
    GameObject& diver = Child(engine, ScubaPlayerController::kObjectName, arena, {-6.0f, 0.0f});
    diver.SetTag(ScubaPlayerController::kTag);
    GameObject& body = Child(engine, "DiverBody", diver, {0.0f, 0.0f});
    Picture(body, &ruvo_art::kRuvoBody, ruvo_art::kRuvoBodySize * 0.8f, look::kPlayerOrder);
    auto& animator = body.AddComponent<Animator>();
    animator.SetController(DiverAnimations());
    PoseDiver(body.AddComponent<StatePose>());
    diver.AddComponent<BoxCollider2D>(kDiverColliderSize).SetTrigger(true);

    GameObject& hit = Child(engine, "HitVfx", diver, {0.0f, 0.0f});
    auto& player = diver.AddComponent<ScubaPlayerController>();
    player.anim = animator;
    player.vfx = Burst(hit, look::Drop(), Color::Hex(0xE0F7FF), 14, kHitStyle);
    return player;
}

Template FreedFish() {
    return {"RepCountFreeFish", [](GameObject& root) {
                GameObject& art = Child(root.engine(), "Look", root, {0.0f, 0.0f});
                art.transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});  // the upward bubble is turned
                Picture(art, &look::Fish(0), look::kFishSize, look::kItemOrder + 1);
                using namespace animator_sheet;
                static const auto happy = Animations("freed fish", {Trigger(ScubaRepCountFreeFish::kGoHappy)},
                                                     {Looping("Calm"), Looping("Happy", 0.3f)},
                                                     {OnTrigger(ScubaRepCountFreeFish::kGoHappy, "Happy")});
                root.AddComponent<Animator>().SetController(happy);
                Pose wiggle;
                wiggle.degrees = Cycle({{0.0f, -12.0f}, {0.15f, 12.0f}, {0.3f, -12.0f}});
                root.AddComponent<StatePose>().SetPose("Happy", std::move(wiggle));
                root.AddComponent<ScubaRepCountFreeFish>();
            }};
}

AnimationCurve Wobble(float amount, float phase) {
    return Cycle({{0.0f, 1.0f + amount * phase}, {kWobbleSeconds / 2.0f, 1.0f - amount * phase}, {kWobbleSeconds, 1.0f + amount * phase}});
}

// The bubble's press: a still of "BubblePress" by how near the diver is, from round (0) to
// squashed (1).
std::shared_ptr<const AnimatorController> PressAnimations() {
    return animator_sheet::Animations("bubble press", {}, {animator_sheet::Looping(ScubaRepCountCollectableBubble::kPress)}, {});
}

Pose Pressed() {
    Pose press;
    press.scale = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.8f);
    return press;
}

// The bubble (inactive until a repetition-count match places it): a trigger the diver bursts,
// the shell he presses, the fish inside and the burst of drops.
RepCountController& BuildRepBubble(Engine& engine, GameObject& root, GameObject& arena) {
    auto& reps = Child(engine, "RepCountController", root, {0.0f, 0.0f}).AddComponent<RepCountController>();
    reps.posDirectionUp = Child(engine, "RepCountPosUp", arena, {0.0f, kBubbleUpY});
    reps.posDirectionDown = Child(engine, "RepCountPosDown", arena, {0.0f, kBubbleDownY});

    GameObject& bubbleObject = Child(engine, "RepCountCollectable", arena, {0.0f, kBubbleUpY});
    bubbleObject.AddComponent<CircleCollider2D>(kBubbleRadius).SetTrigger(true);
    auto& bubble = bubbleObject.AddComponent<RepCountCollectable>();

    GameObject& shellObject = Child(engine, "Shell", bubbleObject, {0.0f, 0.0f});
    Picture(shellObject, &look::BubbleFilm(), look::kBubbleSize, look::kItemOrder + 2);
    auto& press = shellObject.AddComponent<Animator>();
    press.SetController(PressAnimations());
    shellObject.AddComponent<StatePose>().SetPose(ScubaRepCountCollectableBubble::kPress, Pressed());
    auto& reach = shellObject.AddComponent<CircleCollider2D>(kPressReach);
    reach.SetTrigger(true);
    auto& wobble = shellObject.AddComponent<Bubble>();
    wobble.scaleOverLifetimeCurveX = Wobble(0.04f, 1.0f);
    wobble.scaleOverLifetimeCurveY = Wobble(0.04f, -1.0f);
    auto& shell = shellObject.AddComponent<ScubaRepCountCollectableBubble>();
    shell.anim = press;
    shell.collider = reach;

    GameObject& contentObject = Child(engine, "Content", bubbleObject, {0.0f, 0.0f});
    Picture(contentObject, &look::Fish(0), look::kFishSize, look::kItemOrder + 1);
    auto& content = contentObject.AddComponent<ScubaRepCountCollectableItem>();
    content.itemPrefab = FreedFish();

    bubble.wrapper = shell;
    bubble.collectableItem = content;
    bubble.bubbleBreakPs = Burst(Child(engine, "BubbleBreakPs", bubbleObject, {0.0f, 0.0f}), look::Drop(),
                                 Color::Hex(0xD6F1FF), 16, kBubbleBurstStyle);
    reps.collectable = bubble;
    bubbleObject.SetActive(false);
    return reps;
}

Template BandObstacle(const Art& art, Vec2 size, bool floats) {
    return {art.name, [&art, size, floats](GameObject& root) {
                Picture(root, &art, size, look::kBandOrder - 1);
                root.AddComponent<BoxCollider2D>(size).SetTrigger(true);
                if (!floats) return;
                root.AddComponent<Animator>().SetController(FloatCycle("band jellyfish", 1.6f));
                root.AddComponent<StatePose>().SetPose(kIdle, Floating(1.6f, 0.25f));
            }};
}

TempoTrainingPathCreator& BuildScubaBand(Engine& engine, GameObject& arena) {
    BandTemplates templates;
    templates.collectable = {"BandPearl", [](GameObject& root) {
                                 Picture(root, &look::BandPearl(), {0.5f, 0.5f}, look::kItemOrder);
                                 root.AddComponent<BandCollectable>().collectorName = ScubaPlayerController::kObjectName;
                                 root.AddComponent<CircleCollider2D>(0.3f).SetTrigger(true);
                             }};
    templates.bigObstacleY = kRockY;
    templates.lineOrder = look::kBandOrder;
    templates.rocks.push_back(BandObstacle(look::Rock(), {1.6f, 1.0f}, false));
    templates.plants.push_back(BandObstacle(look::Weed(), {0.6f, 1.6f}, false));
    templates.jellyFish.push_back(BandObstacle(look::Jellyfish(false), look::kJellySize, true));
    return BuildBand(engine, arena, std::move(templates));
}

// The reef: the far water, still, and a pair of reef tiles scrolling past under one parent.
SpriteRenderer& BuildReef(Engine& engine) {
    engine.CreateObject(MovingEndlessBackground::kLeftEdge).transform().SetPosition({-look::kReefTileSize.x / 2.0f, 0.0f, 0.0f});
    GameObject& layers = engine.CreateObject("ReefLayers");
    GameObject& water = engine.CreateObject("FarWater", &layers.transform());
    SpriteRenderer& far = Picture(water, &look::Water(), look::kWaterSize, look::kWaterOrder);
    const Template tile{"ReefBackground", [](GameObject& root) {
                            Picture(root, &look::ReefTile(0), look::kReefTileSize, look::kReefOrder);
                            auto& reef = root.AddComponent<MovingEndlessBackground>();
                            reef.speed = kReefSpeed;
                            reef.spritesPool = {&look::ReefTile(0), &look::ReefTile(1)};
                        }};
    GameObject& first = engine.Instantiate(tile, &layers.transform());
    first.GetComponent<MovingEndlessBackground>()->tileTemplate = tile;
    return far;
}

struct World {
    Arena* arena = nullptr;
    ScubaPlayerController* player = nullptr;
    ScubaAudioController* audio = nullptr;
    ScubaMatch* match = nullptr;
    ScubaGameController* controller = nullptr;
};

World BuildWorld(Engine& engine) {
    World world;
    engine.Instantiate(Template{"Scuba", [&](GameObject& root) {
        GameCamera(engine, root, kCameraHalfHeight, kDeepSea);

        GameObject& arenaObject = Child(engine, "Arena", root, {0.0f, 0.0f});
        world.arena = &arenaObject.AddComponent<Arena>();
        world.arena->size = kArenaSize;
        world.player = &BuildDiver(engine, arenaObject);

        GameObject& line = Child(engine, "ReadyForCollectionPosX", arenaObject, {kCollectionLineX, 0.0f});
        GameObject& target = Child(engine, "CollectTarget", arenaObject, kCollectTargetAt);
        auto& spawner = Child(engine, "ScubaCollectablesController", arenaObject, {0.0f, 0.0f}).AddComponent<ScubaCollectablesController>();
        spawner.CollectablePrefabs = {ItemTemplate({&look::Fish(0), look::kFishSize}), ItemTemplate({&look::Fish(1), look::kFishSize}),
                                      ItemTemplate({&look::Shell(), look::kShellSize})};
        spawner.EnemyPrefabs = {EnemyTemplate({&look::Jellyfish(false), look::kJellySize}, ""),
                                EnemyTemplate({&look::Jellyfish(true), look::kJellySize}, ScubaPlayerController::kElectroTag)};
        spawner.ReadyForCollectionPosX = line;
        spawner.CollectTarget = target;

        auto& trainer = Child(engine, "TrainingController", root, {0.0f, 0.0f}).AddComponent<TrainingController>();
        trainer.collectablesController = spawner;
        trainer.repCountController = BuildRepBubble(engine, root, arenaObject);
        trainer.tempoTrainingPathCreator = BuildScubaBand(engine, arenaObject);

        world.audio = &GameSound<ScubaAudioController>(engine, root, "ScubaAudioController", Theme());
        world.audio->gainSfx = {Blip(), 0.8f};
        world.audio->hitSfx = {Thud(), 1.0f};
        world.audio->electroHitSfx = {Zap(), 1.0f};

        const auto pieces = AddMatchPieces<ScubaGameController>(engine, root, "ScubaMatch", "ScubaGameController");
        world.match = &pieces.match;
        world.controller = &pieces.controller;
        world.controller->trainingController = trainer;
        world.controller->seriSizeToCheer = kSeriSizeToCheer;
    }});
    world.match->reefRenderer = BuildReef(engine);
    world.match->lowGraphicsMaterial.SetFloat("lowGraphics", 1.0f);
    return world;
}

}  // namespace

void BuildScubaScene(Engine& engine) {
    const World world = BuildWorld(engine);
    const GameScreens<ScubaTypes> screens = BuildGameScreens<ScubaTypes>(
        engine, *world.audio, {.title = "Scuba", .accent = Color::Hex(0x00B4D8), .endLines = TrainingEndLines<ScubaStats>()});

    AddEntryObject<ScubaManager>(engine, *world.controller,
                                 {.match = *world.match,
                                  .player = *world.player,
                                  .arena = *world.arena,
                                  .ui = screens.ui,
                                  .audio = *world.audio});
}

}  // namespace ruvo
