// The Desert scene, as a level designer's sheet: the view and the arena, the sky and the
// scrolling sand, Ruvo with his shadow and delta plane, the items and animals, the spawner and
// the training controller, the sounds, the match pieces and the screens.
#include "games/desert/DesertScene.h"

#include <memory>
#include <string>
#include <vector>

#include "entry/EntryObject.h"
#include "entry/GameScreens.h"
#include "entry/MatchPieces.h"
#include "games/desert/DesertArt.h"
#include "games/desert/DesertAudioController.h"
#include "games/desert/DesertBand.h"
#include "games/desert/DesertCloudSpawner.h"
#include "games/desert/DesertCollectable.h"
#include "games/desert/DesertCollectablesController.h"
#include "games/desert/DesertEnemy.h"
#include "games/desert/DesertGameController.h"
#include "games/desert/DesertManager.h"
#include "games/desert/DesertMatch.h"
#include "games/desert/DesertMatchUI.h"
#include "games/desert/DesertBubbleLook.h"
#include "games/desert/DesertPlayerController.h"
#include "games/desert/DesertRepCountCollectableItem.h"
#include "games/desert/DesertRepCountCollectableWrapper.h"
#include "games/desert/DesertRepCountFreeItem.h"
#include "games/desert/DesertRuvoAnimHelper.h"
#include "games/desert/DesertRuvoShadow.h"
#include "games/desert/DesertStats.h"
#include "games/desert/DesertUIHelper.h"
#include "host/records/Constants.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorSheet.h"
#include "platform/audio/Melody.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/effects/VisualEffect.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/scenery/Bubble.h"
#include "presentation/scenery/MovingEndlessBackground.h"
#include "presentation/scenery/SceneKit.h"
#include "presentation/scenery/StatePose.h"
#include "presentation/screens/TrainingEndLines.h"
#include "training/TempoTrainingPathCreator.h"
#include "training/TrainingController.h"
#include "training/repcount/RepCountCollectable.h"
#include "training/repcount/RepCountController.h"

namespace ruvo {

namespace {

using namespace desert_art;

// ---- The view and the arena (at the origin with unit scale) -----------------------------------
constexpr Vec2 kArenaSize{20.0f, 11.0f};
// Half of the arena's height, 11 / 2, so the view spans the arena from bottom to top. Change it
// together with kArenaSize.
constexpr float kCameraHalfHeight = 5.5f;
constexpr Color kSky = Color::Hex(0x8FD3F4);

// ---- The sand ---------------------------------------------------------------------------------
constexpr float kSandMenuSpeed = 1.0f;  // the desert drifts under the menu; a match sets its pace
// Minus half a tile's width: a tile 24 wide would put the edge at −12. It follows the art's size
// by itself.
constexpr float kSandLeftEdge = -kSandTileSize.x / 2.0f;

// ---- The sky ------------------------------------------------------------------------------------
constexpr Vec2 kCloudSpawnerAt{12.0f, 3.4f};
constexpr float kCloudSpeed = 0.7f;
constexpr float kCloudEveryMin = 3.0f;
constexpr float kCloudEveryMax = 6.0f;
constexpr float kCloudHeightDeviation = 0.8f;
// The spawner stands at x 12, so a cloud goes at 12 − 25 = −13, which is 3 beyond the arena's left
// edge at −10. Moving the spawner moves this limit too.
constexpr float kCloudDestroyAtX = -25.0f;  // from the spawner: just past the view's left edge
// The sky's pre-fill steps by interval × speed: both must be positive, or it would never end.
static_assert(kCloudSpeed > 0.0f && kCloudEveryMin > 0.0f && kCloudEveryMax >= kCloudEveryMin);

// ---- Ruvo -------------------------------------------------------------------------------------
// His object stands 2.5 above his feet (the bottom of his travel is the ground + 2.5): his body
// hangs below it.
constexpr float kGroundY = kSandTop;
// How far the centre of his picture lies under his object. A body 2 high would give 2.5 − 1 = 1.5,
// and its feet 1 lower still, at 2.5.
constexpr float kBodyBelow = 2.5f - kRuvoBodySize.y / 2.0f;
constexpr Vec2 kWalkColliderSize{1.1f, 2.0f};
constexpr Vec2 kFlyColliderSize{1.5f, 1.6f};
constexpr float kHelperAhead = DesertRuvoShadow::kBehind;  // the shadow falls right under him
constexpr BurstStyle kPuffStyle{.duration = 0.3f, .lifetime = 0.5f, .speed = 1.5f, .size = 0.25f, .sortingOrder = kShadowOrder};
constexpr BurstStyle kBurstStyle{.duration = 0.5f, .lifetime = 0.6f, .speed = 3.0f, .size = 0.3f, .sortingOrder = kEffectOrder};

// Ruvo's looks, one per state of his animator's first layer.
constexpr float kStepSeconds = 0.32f;  // one step of the run at pace 1
// Equals the controller's default hitEffectDuration, so the hurt look and the hit layer's weight
// end together. Change the two as a pair.
constexpr float kHurtSeconds = 0.8f;
constexpr float kWindFadeSeconds = 0.7f;

// ---- Items and animals ------------------------------------------------------------------------
constexpr float kCollectionLineX = -3.2f;    // just behind Ruvo: an item past it was missed
constexpr Vec2 kCollectTargetAt{-8.6f, 4.6f};  // the score, top left
constexpr float kCollectMoveSpeed = 24.0f;
constexpr int kSeriSizeToCheer = 5;
constexpr float kCollectPopSeconds = 0.3f;
constexpr float kStrideSeconds = 0.12f;

// ---- The repetition bubble ------------------------------------------------------------------
// High over Ruvo's place: a push near the set's target lifts him into it, and his glow point
// (1.5 over his own position) meets its centre on the way up.
constexpr float kBubbleY = 3.5f;
constexpr float kBubbleRadius = 0.9f;
// Around y 3.5 the circle reaches down to −2.5. The shell also takes this radius as the distance
// of no glow, so a larger reach makes the glow change more gently as well as start earlier.
constexpr float kGlowReach = 6.0f;  // covers his whole travel, so the glow follows him all along
constexpr float kWobbleSeconds = 1.4f;
constexpr BurstStyle kBubbleBurstStyle{.duration = 0.3f, .lifetime = 0.45f, .speed = 3.5f, .size = 0.22f, .sortingOrder = kEffectOrder};

// ---- Sounds -------------------------------------------------------------------------------------

// A lazy desert loop in A minor: a plucked square tune over a sine bass, 16 beats at 100 a minute.
std::shared_ptr<const AudioClip> Theme() {
    // Pitches in hertz. The As double from octave to octave: 110, 220, 440.
    constexpr float A3 = 220.0f, C4 = 261.6f, D4 = 293.7f, E4 = 329.6f, G4 = 392.0f, A4 = 440.0f;
    constexpr float A2 = 110.0f, D3 = 146.8f, E3 = 164.8f;
    // A note is its pitch, its start and its length in beats. E4 starts at beat 2 and lasts 1.5,
    // so D4 follows at 3.5; the last A3 runs from 14 to 16. A beat is 60 / 100 = 0.6 seconds,
    // which makes the loop 9.6 seconds long.
    std::vector<Tone> tones = Melody({{A3, 0, 1}, {C4, 1, 1}, {E4, 2, 1.5f}, {D4, 3.5f, 0.5f},
                                      {C4, 4, 1}, {A3, 5, 1}, {E4, 6, 2},
                                      {G4, 8, 1}, {E4, 9, 1}, {A4, 10, 1.5f}, {G4, 11.5f, 0.5f},
                                      {E4, 12, 1}, {D4, 13, 1}, {A3, 14, 2}},
                                     0.6f, Tone::Wave::Square, 0.25f);
    // Four notes of four beats fill the same 16 beats as the tune. If one voice were longer than
    // the other, the loop would come round with a gap in the shorter one.
    const std::vector<Tone> bass = Melody({{A2, 0, 4}, {D3, 4, 4}, {E3, 8, 4}, {A2, 12, 4}}, 0.6f, Tone::Wave::Sine, 0.3f);
    // Both voices go into one clip, so they start and loop as one sound.
    tones.insert(tones.end(), bass.begin(), bass.end());
    return std::make_shared<const AudioClip>("desert theme", std::move(tones));
}

std::shared_ptr<const AudioClip> Chime() {
    // Two rising notes of 1 and 2 beats at 0.06 seconds a beat: 0.18 seconds in all, short enough
    // for items collected in quick succession.
    return std::make_shared<const AudioClip>("gain", Melody({{987.8f, 0, 1}, {1480.0f, 1, 2}}, 0.06f, Tone::Wave::Sine, 0.5f));
}

std::shared_ptr<const AudioClip> Thud() {
    // Two layers that start together: a square tone sliding down from 300 to 90 over 0.25 seconds,
    // and a slightly shorter burst of noise at the front of it.
    return std::make_shared<const AudioClip>(
        "hit", std::vector<Tone>{Glide(Tone::Wave::Square, 0.0f, 0.25f, 300.0f, 90.0f, 0.3f),
                                 Glide(Tone::Wave::Noise, 0.0f, 0.2f, 2000.0f, 2000.0f, 0.2f)});
}

std::shared_ptr<const AudioClip> Cheer() {
    // Five beats of 0.08 seconds, so the rising chord is over in 0.4 seconds, with the top note
    // held for two of them.
    return std::make_shared<const AudioClip>(
        "cheer", Melody({{523.3f, 0, 1}, {659.3f, 1, 1}, {784.0f, 2, 1}, {1046.5f, 3, 2}}, 0.08f, Tone::Wave::Triangle, 0.45f));
}

// ---- Builders -----------------------------------------------------------------------------------

// An item pops as it is collected, on its way to the score.
std::shared_ptr<const AnimatorController> ItemAnimations() {
    using namespace animator_sheet;
    // The item idles until the collect trigger arrives. The state's name is also the key under
    // which ItemTemplate files the pop's pose, so rename both together.
    return Animations("desert item", {Trigger(DesertCollectable::kCollectTrigger)},
                      {Looping("Idle"), Once("Collected", kCollectPopSeconds)},
                      {OnTrigger(DesertCollectable::kCollectTrigger, "Collected")});
}

Pose CollectPop() {
    Pose pop;
    // Swells to 1.35 at 0.15 seconds and is back at 1 by 0.3, exactly the state's length, so the
    // item ends the pop at its normal size.
    pop.scale = AnimationCurve({{0.0f, 1.0f}, {kCollectPopSeconds / 2.0f, 1.35f}, {kCollectPopSeconds, 1.0f}});
    return pop;
}

// An animal's run: its two strides in turn.
std::shared_ptr<const AnimatorController> RunCycle() {
    using namespace animator_sheet;
    // Each state plays once and names the other as its successor, so the pair alternates without
    // parameters or transitions. A full cycle takes 2 × 0.12 = 0.24 seconds.
    return Animations("desert runner", {}, {Once("Run", kStrideSeconds, "Stride"), Once("Stride", kStrideSeconds, "Run")}, {});
}

Template ItemTemplate(const SizedArt& look) {
    // The builder is kept in the template and runs at each cloning, after this function has
    // returned, so it holds its own copy of the look instead of a reference to the parameter.
    return {look.art->name, [look](GameObject& root) {
                Picture(root, look.art, look.size, kItemOrder);
                root.AddComponent<Animator>().SetController(ItemAnimations());
                root.AddComponent<StatePose>().SetPose("Collected", CollectPop());
                root.AddComponent<DesertCollectable>();
                // The radius comes from the height: an item 1 high gets 0.42, a circle 0.84
                // across, slightly inside the picture. A trigger reports the touch without pushing
                // Ruvo away.
                root.AddComponent<CircleCollider2D>(0.42f * look.size.y).SetTrigger(true);
            }};
}

Template EnemyTemplate(const RunnerArt& runner) {
    return {runner.look.art->name, [look = runner.look, stride = runner.stride](GameObject& root) {
                Picture(root, look.art, look.size, kItemOrder);
                root.AddComponent<Animator>().SetController(RunCycle());
                Pose striding;
                // The second picture belongs to the Stride state; Run has no pose here, and the
                // picture set above is its look.
                striding.picture = stride;
                root.AddComponent<StatePose>().SetPose("Stride", std::move(striding));
                root.AddComponent<DesertEnemy>();
                // The box takes 0.8 of both sides, so an animal 2 by 1 is hit within 1.6 by 0.8
                // and a brush with the picture's rim does not count.
                root.AddComponent<BoxCollider2D>(Vec2{0.8f * look.size.x, 0.8f * look.size.y}).SetTrigger(true);
            }};
}

// Ruvo's animator: the run, the jump and the glide follow the controller's flags; a hit shows
// the hurt look at once and goes back to the run. The hit layer carries the hit's weight.
std::shared_ptr<const AnimatorController> RuvoAnimations() {
    using namespace animator_sheet;
    using Kind = AnimatorCondition::Kind;
    using P = DesertPlayerController;
    // A long jump goes from Run to Jump on the jumping flag, to Glide on the flying flag, and back
    // to Run when flying ends; a short one returns from Jump to Run. The flag names are the
    // controller's own constants, so the sheet and the code that sets them cannot drift apart.
    auto base = Animations(
        "ruvo",
        {Parameter(P::kJumping, AnimatorParameter::Type::Bool), Parameter(P::kFlying, AnimatorParameter::Type::Bool),
         Trigger(P::kDeltaOpen), Trigger(P::kHit), Parameter(DesertRuvoAnimHelper::kWalkSpeed, AnimatorParameter::Type::Float)},
        {Looping("Run", kStepSeconds), Looping("Jump"), Looping("Glide", 2.0f), Once("Hurt", kHurtSeconds, "Run")},
        {OnTrigger(P::kHit, "Hurt"), On(Kind::If, P::kFlying, "Run", "Glide"), On(Kind::If, P::kJumping, "Run", "Jump"),
         On(Kind::If, P::kFlying, "Jump", "Glide"), On(Kind::IfNot, P::kJumping, "Jump", "Run"),
         On(Kind::IfNot, P::kFlying, "Glide", "Run")});
    // The finished sheet is shared as const, so the second layer is added to a copy, which is
    // shared in turn once complete.
    AnimatorController controller = *base;
    // Pushed second, this layer gets index 1, which is what kHitLayer counts on: another layer put
    // before it would receive the hit's weight instead. It starts at weight 0 and so shows nothing
    // until a hit.
    controller.layers.push_back({.name = "Hit", .states = {Looping("Hit")}, .defaultWeight = 0.0f});
    return std::make_shared<const AnimatorController>(std::move(controller));
}

// A curve that repeats the span of its keys.
AnimationCurve Cycle(std::vector<Keyframe> keys) {
    // With keys from 0 to 2, time 2.5 reads as 0.5. The first and last key should hold the same
    // value, or the motion jumps at each repeat, unless the jump is wanted, as in the hurt blink.
    AnimationCurve curve(std::move(keys));
    curve.postWrapMode = WrapMode::Loop;
    return curve;
}

// The names given here must match the states in RuvoAnimations, as they are what ties a pose to
// its state.
void PoseRuvo(StatePose& pose) {
    Pose run;  // a bob at each step, leaning into it
    // Two bobs, peaking at 0.08 and 0.24 seconds, go with one swing of the lean from −4° to 4° and
    // back. Both curves span kStepSeconds, the length of the Run state.
    run.y = Cycle({{0.0f, 0.0f}, {kStepSeconds / 4.0f, 0.16f}, {kStepSeconds / 2.0f, 0.0f}, {3.0f * kStepSeconds / 4.0f, 0.16f}, {kStepSeconds, 0.0f}});
    run.degrees = Cycle({{0.0f, -4.0f}, {kStepSeconds / 2.0f, 4.0f}, {kStepSeconds, -4.0f}});
    pose.SetPose("Run", std::move(run));
    Pose jump;  // tucked, stretched upwards
    jump.degrees = AnimationCurve::EaseInOut(0.0f, 0.0f, 0.15f, 12.0f);
    // Starts squashed at 0.9, overshoots to 1.08 and settles at 1, so the stretch is over 0.3
    // seconds after the push.
    jump.scale = AnimationCurve({{0.0f, 0.9f}, {0.12f, 1.08f}, {0.3f, 1.0f}});
    pose.SetPose("Jump", std::move(jump));
    Pose glide;  // hanging under the wing, swaying with the air
    // Sway and tilt both span 2 seconds, the length RuvoAnimations gives the Glide state, so they
    // close together with it.
    glide.x = Cycle({{0.0f, 0.0f}, {1.0f, 0.08f}, {2.0f, 0.0f}});
    glide.degrees = Cycle({{0.0f, -6.0f}, {1.0f, 2.0f}, {2.0f, -6.0f}});
    pose.SetPose("Glide", std::move(glide));
    Pose hurt;  // blinking and shaken
    // Two keys at the same time, 0.1, make a hard step instead of a fade: fully visible for 0.1
    // seconds, then a quarter for 0.1. The hurt look of 0.8 seconds holds four such blinks.
    hurt.alpha = Cycle({{0.0f, 1.0f}, {0.1f, 1.0f}, {0.1f, 0.25f}, {0.2f, 0.25f}});
    // Not looped: the shake dies away and is level again at 0.5 seconds, before the look ends at
    // 0.8, so the return to the run does not start from a tilt.
    hurt.degrees = AnimationCurve({{0.0f, 0.0f}, {0.08f, -15.0f}, {0.2f, 10.0f}, {0.35f, -5.0f}, {0.5f, 0.0f}});
    pose.SetPose("Hurt", std::move(hurt));
}

// A streak of wind that fades as it drifts away.
Template WindStreak() {
    using namespace animator_sheet;
    // Built at the first call and shared by the streaks, which come several times a second. Being
    // static, it can be used in the builder below without a capture and outlives this function.
    static const auto fade = Animations("wind streak", {}, {Once("Fade", kWindFadeSeconds)}, {});
    return {"DeltaplaneWind", [](GameObject& root) {
                Picture(root, &kWindStreak, kWindStreakSize, kEffectOrder);
                root.AddComponent<Animator>().SetController(fade);
                Pose fading;
                // Reaches 0 exactly as the state ends. Fading does not remove the object: the
                // drift that DesertRuvoAnimHelper adds to its copy takes care of that.
                fading.alpha = AnimationCurve::Linear(0.0f, 1.0f, kWindFadeSeconds, 0.0f);
                fading.scale = AnimationCurve::Linear(0.0f, 0.8f, kWindFadeSeconds, 1.2f);
                root.AddComponent<StatePose>().SetPose("Fade", std::move(fading));
            }};
}

// A puff of sand that plays once as it wakes.
Template SandPuff(std::string name, int count) {
    return {std::move(name), [count](GameObject& root) {
                auto& puff = Burst(root, kPuff, Color::Hex(0xE8C79A), count, kPuffStyle);
                // The helper just clones and places a puff and does not call for it to play, so
                // the flag has to be set on the template's own root.
                puff.playOnAwake = true;
            }};
}

// The sand: a pair of tiles under one parent, scrolling left past the view.
MovingEndlessBackground& BuildSand(Engine& engine) {
    // The edge marker goes by the name that MovingEndlessBackground declares for it, and it is
    // there before the first tile is made.
    engine.CreateObject(MovingEndlessBackground::kLeftEdge).transform().SetPosition({kSandLeftEdge, 0.0f, 0.0f});
    GameObject& layers = engine.CreateObject("DesertLayers");
    const Template tile{"SandBackground", [](GameObject& root) {
                            Picture(root, kSandTiles[0].art, kSandTiles[0].size, kSandOrder);
                            auto& sand = root.AddComponent<MovingEndlessBackground>();
                            sand.speed = kSandMenuSpeed;
                            // The first tile shows entry 0, while the pool holds the pictures of
                            // the whole set. The size comes from entry 0 alone, so the pictures
                            // should share one size.
                            for (const SizedArt& t : kSandTiles) sand.spritesPool.push_back(t.art);
                        }};
    GameObject& first = engine.Instantiate(tile, &layers.transform());
    auto& sand = *first.GetComponent<MovingEndlessBackground>();
    // The builder cannot hold a copy of the template it is itself a part of, so the first tile
    // receives the template here, once it is complete.
    sand.tileTemplate = tile;
    return sand;
}

void BuildSky(Engine& engine, GameObject& root) {
    Picture(Child(engine, "Sun", root, {6.5f, 3.6f}), &kSun, kSunSize, kSkyOrder);
    GameObject& spawnerObject = Child(engine, "DesertCloudSpawner", root, kCloudSpawnerAt);
    auto& clouds = spawnerObject.AddComponent<DesertCloudSpawner>();
    // The template draws the large cloud at kCloudSize; the spawner gets both pictures separately
    // in its sprites.
    clouds.cloudTemplate = {"Cloud", [](GameObject& cloud) { Picture(cloud, &kCloudLarge, kCloudSize, kCloudOrder); }};
    clouds.sprites = {&kCloudSmall, &kCloudLarge};
    clouds.spawnEveryMin = kCloudEveryMin;
    clouds.spawnEveryMax = kCloudEveryMax;
    clouds.heightDeviation = kCloudHeightDeviation;
    clouds.destroyAtX = kCloudDestroyAtX;
    clouds.speed = kCloudSpeed;
}

DesertPlayerController& BuildRuvo(Engine& engine, GameObject& arena) {
    GameObject& ground = Child(engine, "GroundPosY", arena, {0.0f, kGroundY});
    // Its height on the sand is settled here for good: the shadow's own update moves x and the
    // width but leaves y as it finds it.
    GameObject& shadowObject = Child(engine, "RuvoShadow", arena, {0.0f, kGroundY});
    Picture(shadowObject, &kShadow, kShadowSize, kShadowOrder);
    auto& shadow = shadowObject.AddComponent<DesertRuvoShadow>();

    // The same 2.5 that the controller adds to the ground for the bottom of his travel outside
    // \"TEMPO\" and \"ISOMETRY\". He therefore stands at his lowest point before a match.
    const float restY = kGroundY + 2.5f;
    // The x of −2 is what the controller's formula gives for an arena 20 wide, 4 − 10 + 4, so he
    // does not jump sideways when a match starts.
    GameObject& ruvo = Child(engine, DesertPlayerController::kObjectName, arena, {-2.0f, restY});
    ruvo.SetTag(DesertPlayerController::kTag);
    // The picture is a child of its own, so the poses can bob, lean and stretch it without
    // touching the object whose height and tilt the controller sets.
    GameObject& body = Child(engine, "RuvoBody", ruvo, {0.0f, -kBodyBelow});
    Picture(body, &kRuvoBody, kRuvoBodySize, kPlayerOrder);
    auto& animator = body.AddComponent<Animator>();
    animator.SetController(RuvoAnimations());
    PoseRuvo(body.AddComponent<StatePose>());
    // Half the body's height less kBodyBelow is the top of his head, and the wing sits 0.5 over
    // it. For a body 2 high: 1 − 1.5 + 0.5 = 0.
    GameObject& glider = Child(engine, "DeltaPlane", ruvo, {0.1f, kRuvoBodySize.y / 2.0f - kBodyBelow + 0.5f});
    Picture(glider, &kGlider, kGliderSize, kGliderOrder);
    // Hidden until the helper, which holds it as its wind object, switches it on for a glide.
    glider.SetActive(false);
    // Must stay a direct child of Ruvo: the helper clones its puffs under its grandparent, which
    // is then the arena. One level deeper, they would hang on Ruvo and rise with him.
    GameObject& helperObject = Child(engine, "RuvoAnimHelper", ruvo, {kHelperAhead, -kBodyBelow});
    auto& helper = helperObject.AddComponent<DesertRuvoAnimHelper>();
    helper.anim = animator;
    helper.deltaplaneFlyWind = glider;
    helper.touchGroundPs = SandPuff("TouchGroundPs", 16);
    helper.jumpPs = SandPuff("JumpPs", 10);
    helper.windStreak = WindStreak();
    // Half the wing's width to the left of its centre, so the streaks start at its trailing tip.
    helper.windBehind = kGliderSize.x / 2.0f;

    auto& walk = ruvo.AddComponent<BoxCollider2D>(kWalkColliderSize);
    walk.SetOffset({0.0f, -kBodyBelow});
    walk.SetTrigger(true);
    auto& fly = ruvo.AddComponent<BoxCollider2D>(kFlyColliderSize);
    // The glide's box is wider and lower than the run's, 1.5 by 1.6 against 1.1 by 2, and its
    // centre lies 0.2 higher, closer to the wing.
    fly.SetOffset({0.0f, -kBodyBelow + 0.2f});
    fly.SetTrigger(true);
    // He begins on the ground, so the run's box alone is active. With both on, one item could
    // touch him twice.
    fly.SetEnabled(false);

    GameObject& hit = Child(engine, "HitVfx", ruvo, {0.0f, -kBodyBelow});
    GameObject& cheer = Child(engine, "CollectVfx", ruvo, {0.0f, 0.3f});
    auto& player = ruvo.AddComponent<DesertPlayerController>();
    player.groundPosY = ground;
    player.anim = animator;
    player.vfx = Burst(hit, kPuff, Color::Hex(0xE0B27A), 14, kBurstStyle);
    player.collectVfx = Burst(cheer, kSparkle, Color::Hex(0xFFE082), 18, kBurstStyle);
    player.colliderWalk = walk;
    player.colliderFly = fly;
    player.animHelper = helper;
    player.ruvoShadow = shadow;
    return player;
}

// The star set free from the bubble; the bubble is turned by 180°, so its picture is turned back.
Template FreedStar() {
    return {"RepCountFreeItem", [](GameObject& root) {
                // The picture sits on a child so that the half turn affects the look alone; the
                // flying component stays on the root, where the bubble's item looks for it after
                // cloning.
                GameObject& look = Child(root.engine(), "Look", root, {0.0f, 0.0f});
                look.transform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
                Picture(look, &kStar, kBubbleStarSize, kItemOrder + 1);
                root.AddComponent<DesertRepCountFreeItem>();
            }};
}

AnimationCurve Wobble(float amount, float phase) {
    // With amount 0.04, phase 1 runs 1.04, 0.96, 1.04 and phase −1 runs 0.96, 1.04, 0.96. Given to
    // x and y, they squeeze one axis while the other swells.
    return Cycle({{0.0f, 1.0f + amount * phase}, {kWobbleSeconds / 2.0f, 1.0f - amount * phase}, {kWobbleSeconds, 1.0f + amount * phase}});
}

// The bubble (inactive until a repetition-count match places it): a trigger Ruvo bursts, the
// glowing shell with its wobble, the star inside, and its burst of drops.
RepCountController& BuildRepBubble(Engine& engine, GameObject& root, GameObject& arena) {
    auto& reps = Child(engine, "RepCountController", root, {0.0f, 0.0f}).AddComponent<RepCountController>();
    reps.posDirectionUp = Child(engine, "RepCountPosUp", arena, {0.0f, kBubbleY});

    // Moving up, the glow point is 1.5 over Ruvo, so it meets this centre when he is at 3.5 − 1.5
    // = 2. That lies below the top of his travel, 11 × 0.65 × 0.5 = 3.575.
    GameObject& bubbleObject = Child(engine, "RepCountCollectable", arena, {0.0f, kBubbleY});
    // This small circle, radius 0.9, is the one that bursts the bubble. The shell's wide circle
    // for the glow sits on a child object, which keeps the two triggers apart.
    bubbleObject.AddComponent<CircleCollider2D>(kBubbleRadius).SetTrigger(true);
    auto& bubble = bubbleObject.AddComponent<RepCountCollectable>();

    GameObject& shellObject = Child(engine, "Shell", bubbleObject, {0.0f, 0.0f});
    SpriteRenderer& film = Picture(shellObject, &kBubbleFilm, kBubbleSize, kItemOrder + 2);
    // Flipping both axes equals a half turn and cancels the bubble's own.
    film.flipX = film.flipY = true;  // the upward bubble is turned: its glints stay top left
    // The drawing order runs from the halo (−1) over the items to the star (+1) and the film (+2),
    // so the star appears to be inside.
    SpriteRenderer& halo = Picture(Child(engine, "Halo", shellObject, {0.0f, 0.0f}), &kBubbleHalo, kBubbleHaloSize, kItemOrder - 1);
    auto& glow = shellObject.AddComponent<VisualEffect>();
    auto& reach = shellObject.AddComponent<CircleCollider2D>(kGlowReach);
    reach.SetTrigger(true);
    auto& wobble = shellObject.AddComponent<Bubble>();
    wobble.scaleOverLifetimeCurveX = Wobble(0.04f, 1.0f);
    // The opposite phase to x: the shell grows flatter as it widens.
    wobble.scaleOverLifetimeCurveY = Wobble(0.04f, -1.0f);
    auto& shell = shellObject.AddComponent<DesertRepCountCollectableWrapper>();
    shell.vfx = glow;
    shell.collider = reach;
    auto& look = shellObject.AddComponent<DesertBubbleLook>();
    look.effect = glow;
    look.film = film;
    look.halo = halo;

    GameObject& contentObject = Child(engine, "Content", bubbleObject, {0.0f, 0.0f});
    Picture(contentObject, &kStar, kBubbleStarSize, kItemOrder + 1);
    auto& content = contentObject.AddComponent<DesertRepCountCollectableItem>();
    content.itemPrefab = FreedStar();

    bubble.wrapper = shell;
    bubble.collectableItem = content;
    bubble.bubbleBreakPs = Burst(Child(engine, "BubbleBreakPs", bubbleObject, {0.0f, 0.0f}), kPuff, Color::Hex(0xD6F1FF), 16, kBubbleBurstStyle);
    reps.collectable = bubble;
    // Shell, star and burst are children of this object, so switching it off hides them together.
    // It comes last, when the references are in place.
    bubbleObject.SetActive(false);
    return reps;
}

// Plain pointers to parts the engine holds; nothing here owns them. BuildWorld fills in the whole
// set before returning, which is why BuildDesertScene dereferences them without a check.
struct World {
    MovingEndlessBackground* sand = nullptr;
    Arena* arena = nullptr;
    DesertPlayerController* player = nullptr;
    DesertAudioController* audio = nullptr;
    DesertMatch* match = nullptr;
    DesertGameController* controller = nullptr;
};

World BuildWorld(Engine& engine) {
    World world;
    // The builder writes to the local world by reference, so it may run just within this call. The
    // template is a temporary for that reason; do not store it for later clones.
    engine.Instantiate(Template{"Desert", [&](GameObject& root) {
        GameCamera(engine, root, kCameraHalfHeight, kSky);
        BuildSky(engine, root);

        GameObject& arenaObject = Child(engine, "Arena", root, {0.0f, 0.0f});
        world.arena = &arenaObject.AddComponent<Arena>();
        // Ruvo's x and the top of his travel derive from this size: 20 by 11 gives −2 and 3.575.
        // The collection line and the score's place are fixed numbers and have to be adjusted by
        // hand.
        world.arena->size = kArenaSize;
        world.player = &BuildRuvo(engine, arenaObject);

        // Stands 1.2 to the left of Ruvo's x of −2. If he is moved, the line has to move with him,
        // or items would count as missed too early or too late.
        GameObject& line = Child(engine, "ReadyForCollectionPosX", arenaObject, {kCollectionLineX, 0.0f});
        GameObject& target = Child(engine, "CollectTarget", arenaObject, kCollectTargetAt);
        GameObject& spawnerObject = Child(engine, "DesertCollectablesController", arenaObject, {0.0f, 0.0f});
        auto& spawner = spawnerObject.AddComponent<DesertCollectablesController>();
        for (const SizedArt& item : kItems) spawner.CollectablePrefabs.push_back(ItemTemplate(item));
        for (const RunnerArt& enemy : kEnemies) spawner.EnemyPrefabs.push_back(EnemyTemplate(enemy));
        spawner.ReadyForCollectionPosX = line;
        spawner.CollectTarget = target;
        spawner.collectMoveSpeed = kCollectMoveSpeed;

        auto& trainer = Child(engine, "TrainingController", root, {0.0f, 0.0f}).AddComponent<TrainingController>();
        trainer.collectablesController = spawner;
        // The controller goes under the root, the bubble under the arena, so that the bubble's
        // local height can be compared with Ruvo's.
        trainer.repCountController = BuildRepBubble(engine, root, arenaObject);
        trainer.tempoTrainingPathCreator = BuildDesertBand(engine, arenaObject);

        world.audio = &GameSound<DesertAudioController>(engine, root, "DesertAudioController", Theme());
        world.audio->gainSfx = {Chime(), 0.8f};
        world.audio->hitSfx = {Thud(), 1.0f};
        world.audio->cheerSfx = {Cheer(), 1.0f};

        const auto pieces = AddMatchPieces<DesertGameController>(engine, root, "DesertMatch", "DesertGameController");
        world.match = &pieces.match;
        world.controller = &pieces.controller;
        world.controller->trainingController = trainer;
        world.controller->seriSizeToCheer = kSeriSizeToCheer;
    }});
    // Made outside the \"Desert\" root, as objects of its own without a parent there.
    world.sand = &BuildSand(engine);
    return world;
}

}  // namespace

// The order follows the needs: the world first, then the screens, which take its audio, and last
// the entry object, which is handed the parts of both.
void BuildDesertScene(Engine& engine) {
    const World world = BuildWorld(engine);
    const GameScreens<DesertTypes> screens = BuildGameScreens<DesertTypes>(
        engine, *world.audio, {.title = "Desert", .accent = Color::Hex(0xF4A259), .endLines = TrainingEndLines<DesertStats>()});
    // The sand and the screens come from separate builders, so they are joined here, when both
    // exist.
    screens.ui.sandBackground = *world.sand;

    AddEntryObject<DesertManager>(engine, *world.controller,
                                  {.match = *world.match,
                                   .player = *world.player,
                                   .arena = *world.arena,
                                   .ui = screens.ui,
                                   .audio = *world.audio});
}

}  // namespace ruvo
