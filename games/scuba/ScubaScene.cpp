// The Scuba scene, as a level designer's sheet: the view and the arena, the reef's scrolling
// layers, the diver, the sea items and enemies, the spawner and the training controller with
// its bubble and band, the sounds, the match pieces and the screens.
#include "games/scuba/ScubaScene.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "entry/EntryObject.h"
#include "entry/GameScreens.h"
#include "entry/MatchPieces.h"
#include "games/scuba/ScubaArt.h"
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

using namespace scuba_art;

// The training band's line and obstacles lie between the sea floor and the bubble.
constexpr int kBandOrder = 12;

// Shows on its object's sprite renderer the picture `pick` chooses for the animator's present
// state; added after the animator, it shows the state of this frame.
class AnimatorLook : public Component {
public:
    Ref<Animator> animator;
    // Called once a frame; a null result keeps the picture already shown.
    std::function<const Art*(const Animator&)> pick;

protected:
    void LateUpdate() override {
        const Animator* from = animator.Get();
        SpriteRenderer* renderer = gameObject().GetComponent<SpriteRenderer>();
        if (!from || !renderer || !pick) return;
        if (const Art* picture = pick(*from)) renderer->sprite = picture;
    }
};

// ---- The view and the arena (at the origin with unit scale) -----------------------------------
constexpr Vec2 kArenaSize{20.0f, 11.0f};
// Half the arena's height of 11, so the view shows exactly the arena from top to bottom.
constexpr float kCameraHalfHeight = 5.5f;
constexpr float kReefSpeed = 1.5f;
// The sea's tiles sit this far up, so the floor's sand shows along the view's bottom edge.
constexpr float kSeaLift = 1.6f;
// This is the rock's centre: the lifted sand's top plus half the rock's height, less 0.1 so that
// it sinks in a little. A rock 1 high would be centred 0.4 above the sand. It uses the same
// kSeaLift as the tiles, so both move together.
constexpr float kRockY = kSeaFloorTop + kSeaLift + kBandRockSize.y / 2.0f - 0.1f;  // the band's rocks lie on the sea floor

// ---- The diver ----------------------------------------------------------------------------------
constexpr Vec2 kDiverColliderSize{1.3f, 1.6f};
// Half of one flash: the "Electrocuted" state and both of its curves last twice this, 0.2 s.
constexpr float kElectrocutedBlink = 0.1f;
constexpr BurstStyle kHitStyle{.duration = 0.4f, .lifetime = 0.5f, .speed = 2.5f, .size = 0.2f, .sortingOrder = kEffectOrder};

// ---- Items and enemies ------------------------------------------------------------------------
constexpr float kCollectionLineX = -7.2f;      // just behind the diver: an item past it was missed
constexpr Vec2 kCollectTargetAt{-8.6f, 4.6f};  // the score, top left
constexpr int kSeriSizeToCheer = 5;
constexpr float kCrackleSeconds = 0.12f;
// The stream's items and jellyfish drawn smaller than their pictures' boxes: the difficulty
// scales them up to 1.3 times, and the diver at the edge of his travel stays clear of them.
constexpr Vec2 kSeaItemSize = kItemSize * 0.65f;
// At the largest enemy scale, 1.3, a jellyfish is 0.6 × 1.3 = 0.78 of its picture's box.
constexpr Vec2 kSeaJellySize = kJellyfishSize * 0.6f;

// ---- The repetition bubble ------------------------------------------------------------------
constexpr float kBubbleUpY = 3.0f;
// Both bubble heights lie within the diver's travel of 3.575. His press point meets the centre at
// y 1.98 upwards (3 − 1.02) and at −2.4 downwards (−3 + 0.6).
constexpr float kBubbleDownY = -3.0f;
constexpr float kBubbleRadius = 0.9f;
// Far wider than the bursting radius, so the shell dents well before it bursts. Upwards the reach
// ends at y 0, while a diver of scene size waiting at −2.5 has his top at −1.7, so the shell is
// still whole at the start.
constexpr float kPressReach = 3.0f;
constexpr float kWobbleSeconds = 1.4f;
constexpr BurstStyle kBubbleBurstStyle{.duration = 0.3f, .lifetime = 0.45f, .speed = 3.0f, .size = 0.2f, .sortingOrder = kEffectOrder};

// ---- Sounds -------------------------------------------------------------------------------------

// A slow, floating loop in D minor: sine chords over a soft bass, 16 beats at 80 a minute.
std::shared_ptr<const AudioClip> Theme() {
    constexpr float D4 = 293.7f, F4 = 349.2f, A4 = 440.0f, C5 = 523.3f, G4 = 392.0f;
    constexpr float D3 = 146.8f, A2 = 110.0f, G2 = 98.0f;
    // Each note is its pitch, its first beat and its length in beats; a beat of 0.75 s makes the
    // loop 12 s long.
    std::vector<Tone> tones = Melody({{D4, 0, 2}, {F4, 2, 2}, {A4, 4, 3}, {G4, 7, 1}, {F4, 8, 2}, {A4, 10, 2}, {C5, 12, 2}, {A4, 14, 2}},
                                     0.75f, Tone::Wave::Sine, 0.25f);
    // The bass also ends on beat 16 (12 + 4), level with the melody (14 + 2), so neither voice
    // leaves a gap when the loop restarts.
    const std::vector<Tone> bass = Melody({{D3, 0, 4}, {A2, 4, 4}, {G2, 8, 4}, {A2, 12, 4}}, 0.75f, Tone::Wave::Triangle, 0.3f);
    tones.insert(tones.end(), bass.begin(), bass.end());
    return std::make_shared<const AudioClip>("scuba theme", std::move(tones));
}

std::shared_ptr<const AudioClip> Blip() {
    // The second note is a fifth higher and starts after 0.06 s; the whole sound lasts 3 beats,
    // 0.18 s.
    return std::make_shared<const AudioClip>("gain", Melody({{880.0f, 0, 1}, {1318.5f, 1, 2}}, 0.06f, Tone::Wave::Sine, 0.5f));
}

std::shared_ptr<const AudioClip> Thud() {
    // One sine tone falling from 260 to 80 Hz within 0.3 s.
    return std::make_shared<const AudioClip>("hit", std::vector<Tone>{Glide(Tone::Wave::Sine, 0.0f, 0.3f, 260.0f, 80.0f, 0.4f)});
}

std::shared_ptr<const AudioClip> Zap() {
    // Steady noise under a square wave falling from 1200 to 300 Hz, both 0.35 s long, so they end
    // together.
    return std::make_shared<const AudioClip>(
        "electro hit", std::vector<Tone>{Glide(Tone::Wave::Noise, 0.0f, 0.35f, 4000.0f, 4000.0f, 0.3f),
                                         Glide(Tone::Wave::Square, 0.0f, 0.35f, 1200.0f, 300.0f, 0.25f)});
}

// ---- Builders -----------------------------------------------------------------------------------

AnimationCurve Cycle(std::vector<Keyframe> keys) {
    AnimationCurve curve(std::move(keys));
    // After its last key the curve starts over, so the first and last keys need equal values
    // unless a jump is wanted, as in the diver's flashing.
    curve.postWrapMode = WrapMode::Loop;
    return curve;
}

// A gentle up and down, for everything that floats.
Pose Floating(float seconds, float height) {
    Pose floating;
    // Floating(2, 0.12) is 0.12 up after 1 s and back at rest after 2 s; it never dips below the
    // resting height.
    floating.y = Cycle({{0.0f, 0.0f}, {seconds / 2.0f, height}, {seconds, 0.0f}});
    return floating;
}

// A state that only shows `picture`.
Pose Showing(const Art& picture) {
    Pose pose;
    // Only the address is kept, so the picture must outlive the pose; never pass a temporary.
    pose.picture = &picture;
    return pose;
}

// The band starts its floating obstacles in their idle state.
constexpr const char* kIdle = "idle";

std::shared_ptr<const AnimatorController> FloatCycle(const std::string& name, float seconds) {
    // A single state without parameters or transitions; its name is the one BandObstacle gives its
    // pose.
    return animator_sheet::Animations(name, {}, {animator_sheet::Looping(kIdle, seconds)}, {});
}

Template ItemTemplate(const SizedArt& art) {
    // The art is captured by value because the spawner runs this function long after the caller's
    // SizedArt is gone.
    return {art.art->name, [art](GameObject& root) {
                Picture(root, art.art, art.size, kItemOrder);
                root.AddComponent<ScubaCollectable>();
                // The circle is 0.84 of the picture's width across, so a touch at the very rim
                // does not collect the item.
                root.AddComponent<CircleCollider2D>(0.42f * art.size.x).SetTrigger(true);
            }};
}

Template EnemyTemplate(const SizedArt& art, std::string tag) {
    return {art.art->name, [art, tag](GameObject& root) {
                // The tag travels with each hit to ScubaPlayerController::EnemyHit, where
                // kElectroTag selects the electrocution and any other tag the hit look.
                root.SetTag(tag);
                Picture(root, art.art, art.size, kItemOrder);
                root.AddComponent<ScubaEnemy>();
                // With 0.7 of each side the box covers about half of the picture's area (0.49).
                root.AddComponent<BoxCollider2D>(Vec2{0.7f * art.size.x, 0.7f * art.size.y}).SetTrigger(true);
            }};
}

// The electric jellyfish crackles, its sparks flickering between two looks.
Template ElectricJellyfishTemplate() {
    Template jelly = EnemyTemplate({&ElectricJellyfish(), kSeaJellySize}, ScubaPlayerController::kElectroTag);
    // Wraps the plain enemy's build function, copied because jelly is a local. It runs first, so
    // the picture, tag and collider exist before the animation is added.
    return {jelly.name, [build = jelly.build](GameObject& root) {
                build(root);
                using namespace animator_sheet;
                // Static, so all electric jellyfish share one controller, made when the first is
                // built. Each state plays once and leads to the other, a full flicker every 0.24
                // s.
                static const auto crackle = Animations("electric jellyfish", {},
                                                       {Once("Sparks", kCrackleSeconds, "Crackle"), Once("Crackle", kCrackleSeconds, "Sparks")}, {});
                root.AddComponent<Animator>().SetController(crackle);
                auto& pose = root.AddComponent<StatePose>();
                // Poses are matched to states by name, so these names must stay equal to those in
                // the controller above.
                pose.SetPose("Sparks", Showing(ElectricJellyfish()));
                pose.SetPose("Crackle", Showing(ElectricJellyfishCrackle()));
            }};
}

// The diver's animator: he swims; electrocuted he flashes. The hit layer carries the hit's
// weight.
std::shared_ptr<const AnimatorController> DiverAnimations() {
    using namespace animator_sheet;
    using Kind = AnimatorCondition::Kind;
    using P = ScubaPlayerController;
    // ScubaPlayerController sets this parameter by the same constant. The pair of opposite
    // conditions makes the state follow it both ways: 0.3 s of electrocution shows one and a half
    // flashes of 0.2 s.
    auto base = Animations("diver", {Parameter(P::kElectrocuted, AnimatorParameter::Type::Bool)},
                           {Looping("Swim", 2.0f), Looping("Electrocuted", 2.0f * kElectrocutedBlink)},
                           {On(Kind::If, P::kElectrocuted, "Swim", "Electrocuted"), On(Kind::IfNot, P::kElectrocuted, "Electrocuted", "Swim")});
    // The shared controller is const, so a copy is made to take the second layer.
    AnimatorController controller = *base;
    // This layer must directly follow the base layer, since kHitLayer addresses it by index 1. Its
    // weight stays 0 until HitLook raises it.
    controller.layers.push_back({.name = "Hit", .states = {Looping("Hit")}, .defaultWeight = 0.0f});
    return std::make_shared<const AnimatorController>(std::move(controller));
}

void PoseDiver(StatePose& pose) {
    pose.SetPose("Swim", Floating(2.0f, 0.12f));
    Pose shocked;  // flashing and shaking
    // Two keys share the time 0.1, which makes a hard switch: full for the first half of the
    // flash, 0.3 for the second.
    shocked.alpha = Cycle({{0.0f, 1.0f}, {kElectrocutedBlink, 1.0f}, {kElectrocutedBlink, 0.3f}, {2.0f * kElectrocutedBlink, 0.3f}});
    // One sway to the right and back per flash, ending where it began so the loop has no jump.
    shocked.x = Cycle({{0.0f, -0.06f}, {kElectrocutedBlink, 0.06f}, {2.0f * kElectrocutedBlink, -0.06f}});
    pose.SetPose("Electrocuted", std::move(shocked));
}

ScubaPlayerController& BuildDiver(Engine& engine, GameObject& arena) {
    // Enemies and band pearls recognise him by this object name. His x of −6 equals 4 − W/2 for
    // the arena's width of 20, so outside repetition counts he starts in place.
    GameObject& diver = Child(engine, ScubaPlayerController::kObjectName, arena, {-6.0f, 0.0f});
    // The repetition bubble's shell reacts to the tag instead of the name.
    diver.SetTag(ScubaPlayerController::kTag);
    // The picture is a child so that floating and shaking move it alone; the diver's own transform
    // belongs to his height approach, and his collider stays steady.
    GameObject& body = Child(engine, "DiverBody", diver, {0.0f, 0.0f});
    Picture(body, &Diver(), kDiverSize, kPlayerOrder);
    auto& animator = body.AddComponent<Animator>();
    animator.SetController(DiverAnimations());
    PoseDiver(body.AddComponent<StatePose>());
    auto& looks = body.AddComponent<AnimatorLook>();
    looks.animator = animator;
    looks.pick = [](const Animator& state) {
        // Both looks can be active at once, since their routines run independently; electrocution
        // is tested first and wins.
        if (state.GetBool(ScubaPlayerController::kElectrocuted)) return &DiverElectrocuted();
        return state.GetLayerWeight(ScubaPlayerController::kHitLayer) > 0.0f ? &DiverHit() : &Diver();
    };
    diver.AddComponent<BoxCollider2D>(kDiverColliderSize).SetTrigger(true);

    GameObject& hit = Child(engine, "HitVfx", diver, {0.0f, 0.0f});
    auto& player = diver.AddComponent<ScubaPlayerController>();
    player.anim = animator;
    // Played by EnemyHit for the plain hit look, not for an electric sting.
    player.vfx = Burst(hit, Spark(), Color::Hex(0xFFE0E6), 14, kHitStyle);
    return player;
}

Template FreedFish() {
    return {"RepCountFreeFish", [](GameObject& root) {
                // The half turn sits on this child, leaving the root's rotation free for the
                // wiggle below.
                GameObject& art = Child(root.engine(), "Look", root, {0.0f, 0.0f});
                art.transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});  // the upward bubble is turned
                Picture(art, &CaughtFish(), kFreeFishSize, kItemOrder + 1);
                using namespace animator_sheet;
                // "Happy" is entered by the trigger that ScubaRepCountFreeFish::Initialize sets,
                // and nothing leads back to "Calm".
                static const auto happy = Animations("freed fish", {Trigger(ScubaRepCountFreeFish::kGoHappy)},
                                                     {Looping("Calm"), Looping("Happy", 0.3f)},
                                                     {OnTrigger(ScubaRepCountFreeFish::kGoHappy, "Happy")});
                // On the root, because ScubaRepCountFreeFish looks for the animator on its own
                // object.
                auto& animator = root.AddComponent<Animator>();
                animator.SetController(happy);
                Pose wiggle;
                // Swings 12 degrees to each side in 0.3 s, the length of the "Happy" state.
                wiggle.degrees = Cycle({{0.0f, -12.0f}, {0.15f, 12.0f}, {0.3f, -12.0f}});
                root.AddComponent<StatePose>().SetPose("Happy", std::move(wiggle));
                auto& smile = art.AddComponent<StatePose>();
                // The child has no animator of its own, so its pose must be pointed at the root's.
                smile.animator = animator;
                smile.SetPose("Happy", Showing(HappyFish()));
                root.AddComponent<ScubaRepCountFreeFish>();
            }};
}

AnimationCurve Wobble(float amount, float phase) {
    // Phase 1 starts at 1.04 and phase −1 at 0.96; they trade places after 0.7 s, so the bubble
    // narrows one way while it widens the other.
    return Cycle({{0.0f, 1.0f + amount * phase}, {kWobbleSeconds / 2.0f, 1.0f - amount * phase}, {kWobbleSeconds, 1.0f + amount * phase}});
}

// The bubble's press: a still of "BubblePress", its time set by the diver's distance.
std::shared_ptr<const AnimatorController> PressAnimations() {
    return animator_sheet::Animations("bubble press", {}, {animator_sheet::Looping(ScubaRepCountCollectableBubble::kPress)}, {});
}

// The press deepens as the diver's press point nears the centre: the still's time runs from 1
// where he enters the reach down towards the centre, and 0 is also the shell at rest, whole.
const Art* PressedLook(const Animator& press) {
    const float t = press.NormalizedTime();
    // A time of 0.25 gives a press of 0.75 and 0.01 gives 0.99, but exactly 0 gives the whole
    // shell.
    return &BubblePress(t > 0.0f ? 1.0f - t : 0.0f);
}

// The bubble (inactive until a repetition-count match places it): a trigger the diver bursts,
// the shell he presses, the fish inside and the burst of air bubbles.
RepCountController& BuildRepBubble(Engine& engine, GameObject& root, GameObject& arena) {
    auto& reps = Child(engine, "RepCountController", root, {0.0f, 0.0f}).AddComponent<RepCountController>();
    // Both places are children of the arena, like the bubble itself, so their heights compare
    // directly with the diver's depth.
    reps.posDirectionUp = Child(engine, "RepCountPosUp", arena, {0.0f, kBubbleUpY});
    reps.posDirectionDown = Child(engine, "RepCountPosDown", arena, {0.0f, kBubbleDownY});

    GameObject& bubbleObject = Child(engine, "RepCountCollectable", arena, {0.0f, kBubbleUpY});
    // This small trigger is the bubble's own; the shell carries the wide one on a separate object,
    // so each component gets its own contacts.
    bubbleObject.AddComponent<CircleCollider2D>(kBubbleRadius).SetTrigger(true);
    auto& bubble = bubbleObject.AddComponent<RepCountCollectable>();

    // Must stay a direct child of the bubble: the shell measures the press from its parent's
    // position.
    GameObject& shellObject = Child(engine, "Shell", bubbleObject, {0.0f, 0.0f});
    Picture(shellObject, &BubblePress(0.0f), kBubbleSize, kBubbleOrder);
    auto& press = shellObject.AddComponent<Animator>();
    press.SetController(PressAnimations());
    auto& pressed = shellObject.AddComponent<AnimatorLook>();
    pressed.animator = press;
    // Turns the time that the shell sets on this animator into the dented picture.
    pressed.pick = PressedLook;
    auto& reach = shellObject.AddComponent<CircleCollider2D>(kPressReach);
    reach.SetTrigger(true);
    // On the shell's own object, where ScubaRepCountCollectableBubble::Initialize looks for it to
    // start the wobble.
    auto& wobble = shellObject.AddComponent<Bubble>();
    wobble.scaleOverLifetimeCurveX = Wobble(0.04f, 1.0f);
    wobble.scaleOverLifetimeCurveY = Wobble(0.04f, -1.0f);
    auto& shell = shellObject.AddComponent<ScubaRepCountCollectableBubble>();
    shell.anim = press;
    // The same circle that raises the trigger events also supplies the radius at which the press
    // begins.
    shell.collider = reach;

    GameObject& contentObject = Child(engine, "Content", bubbleObject, {0.0f, 0.0f});
    // One order below the shell, so the fish is seen inside the bubble.
    Picture(contentObject, &CaughtFish(), kFreeFishSize, kBubbleOrder - 1);
    auto& content = contentObject.AddComponent<ScubaRepCountCollectableItem>();
    content.itemPrefab = FreedFish();

    // The bubble knows its shell and content only through these references, so both are complete
    // before they are handed over.
    bubble.wrapper = shell;
    bubble.collectableItem = content;
    bubble.bubbleBreakPs = Burst(Child(engine, "BubbleBreakPs", bubbleObject, {0.0f, 0.0f}), AirBubble(),
                                 Color::Hex(0xD6F1FF), 16, kBubbleBurstStyle);
    reps.collectable = bubble;
    // Switched off last, once the whole bubble is wired up.
    bubbleObject.SetActive(false);
    return reps;
}

Template BandObstacle(const SizedArt& look, bool floats) {
    return {look.art->name, [look, floats](GameObject& root) {
                Picture(root, look.art, look.size, kBandOrder - 1);
                // The full picture counts here, unlike the stream's enemies with their 0.7 boxes.
                root.AddComponent<BoxCollider2D>(look.size).SetTrigger(true);
                // Rocks and plants stop here and stay still; only the band's jellyfish get an
                // animator.
                if (!floats) return;
                root.AddComponent<Animator>().SetController(FloatCycle("band jellyfish", 1.6f));
                // The pose's 1.6 s matches the state's length, so one bob fills one loop.
                root.AddComponent<StatePose>().SetPose(kIdle, Floating(1.6f, 0.25f));
            }};
}

TempoTrainingPathCreator& BuildScubaBand(Engine& engine, GameObject& arena) {
    BandTemplates templates;
    templates.collectable = {"BandPearl", [](GameObject& root) {
                                 Picture(root, &BandPearl(), kBandPearlSize, kItemOrder);
                                 // Names the diver as the one who can collect the pearl; it must
                                 // equal his object's name.
                                 root.AddComponent<BandCollectable>().collectorName = ScubaPlayerController::kObjectName;
                                 root.AddComponent<CircleCollider2D>(0.3f).SetTrigger(true);
                             }};
    // The rocks' centre height, worked out above so that they rest on the sand.
    templates.bigObstacleY = kRockY;
    // The obstacles are drawn one order lower, so the line stays visible across them.
    templates.lineOrder = kBandOrder;
    // The loops run over addresses of the art, and each obstacle keeps that address, not a copy of
    // the picture.
    for (const Art* rock : {&BandRockRound(), &BandRockFlat()}) templates.rocks.push_back(BandObstacle({rock, kBandRockSize}, false));
    for (const Art* plant : {&BandKelp(), &BandCoral()}) templates.plants.push_back(BandObstacle({plant, kBandPlantSize}, false));
    for (const Art* jelly : {&BandJellyPink(), &BandJellyPurple()})
        templates.jellyFish.push_back(BandObstacle({jelly, kBandJellySize}, true));
    return BuildBand(engine, arena, std::move(templates));
}

// The sea: four layers back to front, each a pair of tiles scrolling left under one parent,
// the far ones slower.
struct SeaLayer {
    const char* name;
    // Functions instead of pictures, so this table can be constexpr and the art is fetched only
    // when a tile is built.
    const Art& (*tileA)();
    const Art& (*tileB)();
    int order;
    float speed;
};
// The speeds come to 0.3, 0.675, 1.5 and 1.5. The near reef and the floor must share theirs, or
// the reef would slide over the sand.
constexpr SeaLayer kSeaLayers[] = {{"FarWater", FarWaterA, FarWaterB, kFarWaterOrder, 0.2f * kReefSpeed},
                                   {"MiddleReef", MiddleReefA, MiddleReefB, kMiddleReefOrder, 0.45f * kReefSpeed},
                                   {"NearReef", NearReefA, NearReefB, kNearReefOrder, kReefSpeed},
                                   {"SeaFloor", SeaFloorA, SeaFloorB, kSeaFloorOrder, kReefSpeed}};

// Returns the far water's first tile, whose parent holds every layer.
SpriteRenderer& BuildReef(Engine& engine) {
    // Half a tile left of the middle, which is the left side of a tile centred at x 0, where each
    // layer's first tile is placed.
    engine.CreateObject(MovingEndlessBackground::kLeftEdge).transform().SetPosition({-kSeaTileSize.x / 2.0f, 0.0f, 0.0f});
    GameObject& layers = engine.CreateObject("ReefLayers");
    SpriteRenderer* far = nullptr;
    for (const SeaLayer& layer : kSeaLayers) {
        // The captured reference points into kSeaLayers, which lasts as long as the program, so
        // the copy kept in tileTemplate can still run after this function returns. A local layer
        // would not allow that.
        const Template tile{layer.name, [&layer](GameObject& root) {
                                Picture(root, &layer.tileA(), kSeaTileSize, layer.order);
                                auto& sea = root.AddComponent<MovingEndlessBackground>();
                                sea.speed = layer.speed;
                                sea.spritesPool = {&layer.tileA(), &layer.tileB()};
                            }};
        GameObject& first = engine.Instantiate(tile, &layers.transform());
        first.transform().SetLocalPosition({0.0f, kSeaLift, 0.0f});
        // A tile cannot receive its own template while that template is building it, so it is
        // handed over afterwards.
        first.GetComponent<MovingEndlessBackground>()->tileTemplate = tile;
        // Set in the first pass only. Any layer's tile would do for the match, which uses it just
        // to find the common parent.
        if (!far) far = first.GetComponent<SpriteRenderer>();
    }
    return *far;
}

// Borrowed pointers to the scene's pieces, filled in while the scene is built; they own nothing.
struct World {
    Arena* arena = nullptr;
    ScubaPlayerController* player = nullptr;
    ScubaAudioController* audio = nullptr;
    ScubaMatch* match = nullptr;
    ScubaGameController* controller = nullptr;
};

World BuildWorld(Engine& engine) {
    World world;
    // The function fills in `world` by reference, and the lines after this call rely on it having
    // run already.
    engine.Instantiate(Template{"Scuba", [&](GameObject& root) {
        GameCamera(engine, root, kCameraHalfHeight, kDeepWater);

        GameObject& arenaObject = Child(engine, "Arena", root, {0.0f, 0.0f});
        // Comes first, because the diver, spawner, bubble and band are all built as its children
        // and share its frame.
        world.arena = &arenaObject.AddComponent<Arena>();
        world.arena->size = kArenaSize;
        world.player = &BuildDiver(engine, arenaObject);

        GameObject& line = Child(engine, "ReadyForCollectionPosX", arenaObject, {kCollectionLineX, 0.0f});
        GameObject& target = Child(engine, "CollectTarget", arenaObject, kCollectTargetAt);
        auto& spawner = Child(engine, "ScubaCollectablesController", arenaObject, {0.0f, 0.0f}).AddComponent<ScubaCollectablesController>();
        for (const Art* item : {&ClownFish(), &BlueTang(), &PufferFish(), &Scallop(), &Conch()})
            spawner.CollectablePrefabs.push_back(ItemTemplate({item, kSeaItemSize}));
        // Only the last of the three carries kElectroTag, so it alone electrocutes the diver.
        spawner.EnemyPrefabs = {EnemyTemplate({&PinkJellyfish(), kSeaJellySize}, ""), EnemyTemplate({&PurpleJellyfish(), kSeaJellySize}, ""),
                                ElectricJellyfishTemplate()};
        // The line and the score target are children of the arena, so the spawner finds them in
        // the same frame as its items.
        spawner.ReadyForCollectionPosX = line;
        spawner.CollectTarget = target;

        auto& trainer = Child(engine, "TrainingController", root, {0.0f, 0.0f}).AddComponent<TrainingController>();
        // The trainer drives three kinds of play: the sea stream here, then the repetition bubble
        // and the band.
        trainer.collectablesController = spawner;
        trainer.repCountController = BuildRepBubble(engine, root, arenaObject);
        trainer.tempoTrainingPathCreator = BuildScubaBand(engine, arenaObject);

        world.audio = &GameSound<ScubaAudioController>(engine, root, "ScubaAudioController", Theme());
        world.audio->gainSfx = {Blip(), 0.8f};
        world.audio->hitSfx = {Thud(), 1.0f};
        world.audio->electroHitSfx = {Zap(), 1.0f};

        // ScubaMatch casts its statistics handler to ScubaStatsHandler without a check, so it
        // depends on the handler wired up here.
        const auto pieces = AddMatchPieces<ScubaGameController>(engine, root, "ScubaMatch", "ScubaGameController");
        world.match = &pieces.match;
        world.controller = &pieces.controller;
        world.controller->trainingController = trainer;
        world.controller->seriSizeToCheer = kSeriSizeToCheer;
    }});
    // The reef stands outside the "Scuba" object under its own parent. From this one tile
    // StartMatch climbs to that parent and so reaches all four layers.
    world.match->reefRenderer = BuildReef(engine);
    // Only prepared here; StartMatch applies it when the configuration asks for lowGraphics.
    world.match->lowGraphicsMaterial.SetFloat("lowGraphics", 1.0f);
    return world;
}

}  // namespace

// The order matters: the screens need the world's audio, and the entry object needs the finished
// screens as well as the world.
void BuildScubaScene(Engine& engine) {
    const World world = BuildWorld(engine);
    const GameScreens<ScubaTypes> screens = BuildGameScreens<ScubaTypes>(
        engine, *world.audio, {.title = "Scuba", .accent = Color::Hex(0x00B4D8), .endLines = TrainingEndLines<ScubaStats>()});

    // The host's calls arrive at this object, so it is added last, when everything it refers to
    // exists.
    AddEntryObject<ScubaManager>(engine, *world.controller,
                                 {.match = *world.match,
                                  .player = *world.player,
                                  .arena = *world.arena,
                                  .ui = screens.ui,
                                  .audio = *world.audio});
}

}  // namespace ruvo
