// The Rugby scene, as a level designer's sheet: the view and the pitch, Ruvo, the ball and the
// opponents' templates, the spawners, the fireworks, the sounds, the match pieces and the screens.
#include "games/rugby/RugbyScene.h"

#include <memory>
#include <vector>

#include "entry/EntryObject.h"
#include "entry/GameScreens.h"
#include "entry/MatchPieces.h"
#include "games/rugby/RugbyArt.h"
#include "games/rugby/RugbyAudioController.h"
#include "games/rugby/RugbyBall.h"
#include "games/rugby/RugbyBallSpawner.h"
#include "games/rugby/RugbyEnemiesHandler.h"
#include "games/rugby/RugbyEnemy.h"
#include "games/rugby/RugbyGameController.h"
#include "games/rugby/RugbyManager.h"
#include "games/rugby/RugbyMatch.h"
#include "games/rugby/RugbyMatchUI.h"
#include "games/rugby/RugbyPlayerController.h"
#include "games/rugby/RugbyStats.h"
#include "games/rugby/RugbyUIHelper.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorSheet.h"
#include "platform/audio/Melody.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/scenery/SceneKit.h"

namespace ruvo {

namespace {

using namespace rugby_art;

// ---- The view and the arena ----------------------------------------------------------------
constexpr float kCameraHalfHeight = 6.0f;  // the field and a strip of grass around it
constexpr Color kStands = Color::Hex(0x2E3B2F);

// ---- Ruvo and the opponents ------------------------------------------------------------------
// A squad's gap of one place (the opponent's width, 1.2) lets him through untouched.
constexpr float kRuvoTriggerRadius = 0.45f;
// The two triggers meet when the centres are closer than 0.45 + 0.35 = 0.8. In the middle of a
// one-place gap the neighbours' centres are 1.2 away on either side, which leaves 0.4 to spare;
// enlarging either radius eats into that.
constexpr float kOpponentTriggerRadius = 0.35f;
// Runners start and end just off the field: vertical ones above it, horizontal ones left of it.
constexpr float kRunOff = 1.5f;

// ---- The ball (sizes at scale 1: it falls from 0.75 to 0.05) -----------------------------------
constexpr float kBallTriggerRadius = 1.6f;  // 0.96 when it becomes catchable, 0.08 on the ground
// The shadow is a child of the ball, so this offset shrinks with the ball's scale: 1.2 on each
// axis at scale 0.75, but only 0.08 at 0.05.
constexpr Vec2 kShadowOffset{1.6f, -1.6f};  // the sun low on the right: it meets the ball as it lands

constexpr BurstStyle kPuffStyle{.duration = 0.5f, .lifetime = 0.5f, .speed = 2.0f, .size = kPuffSize.x, .sortingOrder = kEffectOrder};
constexpr BurstStyle kFireworksStyle{
    .duration = 1.0f, .lifetime = 1.2f, .speed = 4.0f, .size = kSparkSize.x, .sortingOrder = kEffectOrder};

// ---- Sounds ------------------------------------------------------------------------------------

// A stomping march in G major, 16 beats at 132 a minute: square-wave brass over a bass drum.
std::shared_ptr<const AudioClip> Theme() {
    // Frequencies in hertz; an octave down halves them, so G3 at 196 is half of G4 at 392.
    constexpr float G4 = 392.0f, A4 = 440.0f, B4 = 493.9f, D5 = 587.3f, E5 = 659.3f, G3 = 196.0f, D3 = 146.8f, C3 = 130.8f;
    // Each note gives its pitch, its first beat and its length in beats. A beat lasts 60 / 132,
    // about 0.45 s, and the last note starts on beat 14 for 2 beats, so the tune ends at beat 16,
    // after about 7.3 s.
    std::vector<Tone> tones = Melody({{G4, 0, 1}, {B4, 1, 1}, {D5, 2, 2}, {E5, 4, 1}, {D5, 5, 1}, {B4, 6, 2},
                                      {A4, 8, 1}, {B4, 9, 1}, {G4, 10, 2}, {D5, 12, 1}, {B4, 13, 1}, {G4, 14, 2}},
                                     60.0f / 132.0f, Tone::Wave::Square, 0.2f);
    // Four notes of four beats, so the bass also ends at beat 16; a change to the tune's length
    // has to be made here as well.
    const std::vector<Tone> bass =
        Melody({{G3, 0, 4}, {C3, 4, 4}, {D3, 8, 4}, {G3, 12, 4}}, 60.0f / 132.0f, Tone::Wave::Triangle, 0.35f);
    // Appending does not put the bass after the tune: the tones carry their own start times, so
    // both parts sound together.
    tones.insert(tones.end(), bass.begin(), bass.end());
    return std::make_shared<const AudioClip>("rugby theme", std::move(tones));
}

std::shared_ptr<const AudioClip> Notes(const char* name, const std::vector<Note>& notes, float beat, Tone::Wave wave, float volume) {
    return std::make_shared<const AudioClip>(name, Melody(notes, beat, wave, volume));
}

// One tone sliding from the first frequency to the second; equal values, as the cheer uses, hold
// it steady.
std::shared_ptr<const AudioClip> Sweep(const char* name, Tone::Wave wave, float seconds, float fromHz, float toHz, float volume) {
    return std::make_shared<const AudioClip>(name, std::vector<Tone>{Glide(wave, 0.0f, seconds, fromHz, toHz, volume)});
}

// A bang: a short burst of noise and a falling whistle.
std::shared_ptr<const AudioClip> Bang(const char* name, float whistleHz) {
    // The whistle falls by an octave in 0.4 s, from 1800 to 900 Hz for the first firework. The
    // noise starts at 0.4 s, just as the whistle stops, and lasts 0.3 s, so the whole bang takes
    // 0.7 s.
    return std::make_shared<const AudioClip>(
        name, std::vector<Tone>{Glide(Tone::Wave::Sine, 0.0f, 0.4f, whistleHz, whistleHz / 2.0f, 0.2f),
                                Glide(Tone::Wave::Noise, 0.4f, 0.3f, 2000.0f, 2000.0f, 0.35f)});
}

void AddSounds(RugbyAudioController& audio) {
    audio.gainSfx = {Notes("gain", {{784.0f, 0, 1}, {1175.0f, 1, 2}}, 0.06f, Tone::Wave::Sine, 0.5f), 0.8f};
    audio.negativeSfx = {Sweep("tackle", Tone::Wave::Square, 0.3f, 220.0f, 90.0f, 0.3f), 1.0f};
    audio.ballLostSfx = {Sweep("ball lost", Tone::Wave::Triangle, 0.5f, 440.0f, 220.0f, 0.35f), 1.0f};
    audio.startSfx = {Notes("whistle", {{2100.0f, 0, 1}, {2300.0f, 1, 3}}, 0.1f, Tone::Wave::Sine, 0.3f), 1.0f};
    audio.fireworkSfx = {Bang("firework", 1800.0f), 0.7f};
    audio.fireworkSfx2 = {Bang("firework 2", 1400.0f), 0.7f};
    audio.crowdCheerGoalSfx = {Sweep("cheer", Tone::Wave::Noise, 0.9f, 1200.0f, 1200.0f, 0.25f), 0.9f};
    audio.crowdHuuSfx = {Sweep("huu", Tone::Wave::Triangle, 0.8f, 260.0f, 180.0f, 0.3f), 0.9f};
    // With beats of 0.3 s the last note starts at 0.9 s and lasts 0.6 s, so one chant takes 1.5 s.
    audio.crowdOleOleSfx = {Notes("ole ole", {{392.0f, 0, 1}, {440.0f, 1, 1}, {392.0f, 2, 1}, {330.0f, 3, 2}},
                                  0.3f, Tone::Wave::Triangle, 0.3f),
                            0.8f};
}

// ---- Builders -----------------------------------------------------------------------------------

std::shared_ptr<const AnimatorController> RunAnimations(const char* name, const char* state) {
    using namespace animator_sheet;
    // The state name has to be the one the component later plays: RugbyPlayerController asks its
    // animator for kRunState by name, so both sides take the same constant.
    return Animations(name, {}, {Looping(state)}, {});
}

// A puff of `color` on the grass: a template the player copies where it happens.
Template Puff(const char* name, Color color, Vec2 offset) {
    // The colour and offset are captured by value because the builder runs later, once per copy,
    // long after this call has returned. The position set here is the offset that ShowEffect adds
    // to the player's place.
    return {name, [color, offset](GameObject& root) {
                root.transform().SetLocalPosition({offset.x, offset.y, 0.0f});
                Burst(root, kPuff, color, 14, kPuffStyle);
            }};
}

Template BallTemplate() {
    return {"RugbyBall", [](GameObject& root) {
                auto& ball = root.AddComponent<RugbyBall>();
                Engine& engine = root.engine();
                // Shadow, picture and marker are children of the root, so scaling the root alone
                // makes the whole ball shrink as it falls.
                GameObject& shadow = Child(engine, "Shadow", root, kShadowOffset);
                Picture(shadow, &kBallShadow, kBallShadowSize, kShadowOrder);
                GameObject& picture = Child(engine, "Ball", root, {0.0f, 0.0f});
                Picture(picture, &kBall, kBallSize, kBallOrder);
                GameObject& marker = Child(engine, "CollectIndicator", root, {0.0f, 0.0f});
                // The ball gets both the marker object and its renderer, so it can reach the
                // marker as a whole or just its picture.
                ball.indicatorRenderers.push_back(Picture(marker, &kMarker, kMarkerSize, kMarkerOrder));
                ball.collectIndicator = marker;
                // The trigger sits on the root beside RugbyBall and shrinks with the scale: the
                // 0.96 reach is 1.6 × 0.6, and on the ground 1.6 × 0.05 leaves 0.08.
                root.AddComponent<CircleCollider2D>(kBallTriggerRadius).SetTrigger(true);
            }};
}

RugbyEnemyTemplate OpponentTemplate(const Art& art) {
    // The builder keeps a reference to the art, not a copy, so the art passed in must outlive the
    // template; a temporary would leave the reference dangling when an opponent is built.
    return {{art.name, [&art](GameObject& root) {
                 Picture(root, &art, kOpponentSize, kRunnerOrder);
                 auto& animator = root.AddComponent<Animator>();
                 animator.SetController(RunAnimations("opponent", RugbyEnemy::kRunState));
                 root.AddComponent<RugbyEnemy>().anim = animator;
                 root.AddComponent<CircleCollider2D>(kOpponentTriggerRadius).SetTrigger(true);
             }},
            kOpponentSize};
}

// Carries the built pieces from BuildWorld to BuildRugbyScene. The pointers own nothing and start
// null; BuildRugbyScene dereferences them without a check, so the builder has to set each one it
// uses.
struct World {
    Arena* arena = nullptr;
    RugbyPlayerController* player = nullptr;
    RugbyAudioController* audio = nullptr;
    RugbyMatch* match = nullptr;
    RugbyGameController* controller = nullptr;
    ParticleSystem* fireworks = nullptr;
};

World BuildWorld(Engine& engine) {
    World world;
    // The builder captures the local world by reference and fills it in. This relies on
    // Instantiate running it before returning, since world is handed back right afterwards.
    engine.Instantiate(Template{"Rugby", [&](GameObject& root) {
        GameCamera(engine, root, kCameraHalfHeight, kStands);
        GameObject& pitch = Child(engine, "Pitch", root, {0.0f, 0.0f});
        Picture(pitch, &kPitch, kPitchSize, kPitchOrder);

        GameObject& arenaObject = Child(engine, "Arena", root, {0.0f, 0.0f});
        world.arena = &arenaObject.AddComponent<Arena>();
        world.arena->size = kFieldSize;
        const float hx = kFieldSize.x / 2.0f, hy = kFieldSize.y / 2.0f;

        // Ruvo, in the middle of the field.
        GameObject& ruvo = Child(engine, RugbyPlayerController::kObjectName, arenaObject, {0.0f, 0.0f});
        // Ruvo hangs under the arena object at its centre, so his local coordinates share the
        // arena's origin. MoveByPlatformForces counts on this: its targets run from minus to plus
        // half the arena's size around (0, 0).
        Picture(ruvo, &kRuvoRunner, kRuvoRunnerSize, kPlayerOrder);
        ruvo.AddComponent<CircleCollider2D>(kRuvoTriggerRadius).SetTrigger(true);
        auto& animator = ruvo.AddComponent<Animator>();
        animator.SetController(RunAnimations("ruvo", RugbyPlayerController::kRunState));
        world.player = &ruvo.AddComponent<RugbyPlayerController>();
        world.player->anim = animator;
        world.player->hitEffect = Puff("HitVfx", Color::Hex(0xE57373), {0.0f, 0.0f});
        world.player->catchEffect = Puff("CatchVfx", Color::Hex(0xFFF176), {0.0f, 0.3f});

        // The spawners and the opponents' start and end lines.
        GameObject& spawners = Child(engine, "Spawners", arenaObject, {0.0f, 0.0f});
        auto& balls = spawners.AddComponent<RugbyBallSpawner>();
        balls.ballTemplate = BallTemplate();
        auto& enemies = spawners.AddComponent<RugbyEnemiesHandler>();
        enemies.enemyTemplates = {OpponentTemplate(kOpponentRed), OpponentTemplate(kOpponentBand)};
        // The lines lie kRunOff beyond the field's half size, so runners cross the whole field:
        // downwards from hy + 1.5 to -hy - 1.5, and rightwards from -hx - 1.5 to hx + 1.5.
        enemies.verticalMoveStart = Child(engine, "VerticalMoveStart", arenaObject, {0.0f, hy + kRunOff});
        enemies.verticalMoveTarget = Child(engine, "VerticalMoveTarget", arenaObject, {0.0f, -hy - kRunOff});
        enemies.horizontalMoveStart = Child(engine, "HorizontalMoveStart", arenaObject, {-hx - kRunOff, 0.0f});
        enemies.horizontalMoveTarget = Child(engine, "HorizontalMoveTarget", arenaObject, {hx + kRunOff, 0.0f});

        // The fireworks over the far stand.
        GameObject& sky = Child(engine, "Fireworks", root, {0.0f, hy - 1.5f});
        // The burst is only set up here and remembered; BuildRugbyScene hands it to the UI helper,
        // whose PlayFireworks starts it.
        world.fireworks = &Burst(sky, kSpark, Color::Hex(0xFFD54F), 40, kFireworksStyle);

        world.audio = &GameSound<RugbyAudioController>(engine, root, "RugbyAudioController", Theme());
        AddSounds(*world.audio);

        const auto pieces = AddMatchPieces<RugbyGameController>(engine, root, "RugbyMatch", "RugbyGameController");
        world.match = &pieces.match;
        world.controller = &pieces.controller;
        world.controller->ballSpawner = balls;
        world.controller->enemiesHandler = enemies;
    }});
    return world;
}

}  // namespace

// Builds in order of need: the world first, because the screens take its audio controller, then
// the screens, and last the entry object, which is given the match, the player, the arena, the UI
// and the audio.
void BuildRugbyScene(Engine& engine) {
    const World world = BuildWorld(engine);
    // The accuracy line gets a pointer to the member function instead of a number, because no
    // match has been played when the scene is built.
    const GameScreens<RugbyTypes> screens = BuildGameScreens<RugbyTypes>(
        engine, *world.audio,
        {.title = "Rugby",
         .accent = Color::Hex(0x43A047),
         .endLines = {end_lines::Score(), end_lines::BiggestSerie(),
                      end_lines::Accuracy<RugbyStats>(&RugbyStats::CollectAccuracyPercentage)}});
    // Without this assignment the helper's reference stays empty and PlayFireworks does nothing
    // after a catch.
    screens.ui.fireworks = *world.fireworks;

    AddEntryObject<RugbyManager>(engine, *world.controller,
                                 {.match = *world.match,
                                  .player = *world.player,
                                  .arena = *world.arena,
                                  .ui = screens.ui,
                                  .audio = *world.audio});
}

}  // namespace ruvo
