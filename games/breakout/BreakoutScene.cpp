// The Breakout scene, as a level designer's sheet: the view and the arena with its three walls,
// the water, the board with Ruvo, the ball, the brick templates and the wall's handler, the
// effects, the sounds, the match pieces and the screens.
#include "games/breakout/BreakoutScene.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "entry/EntryObject.h"
#include "entry/GameScreens.h"
#include "entry/MatchPieces.h"
#include "games/breakout/BreakoutArt.h"
#include "games/breakout/BreakoutAudioController.h"
#include "games/breakout/BreakoutBall.h"
#include "games/breakout/BreakoutBrick.h"
#include "games/breakout/BreakoutBricksHandler.h"
#include "games/breakout/BreakoutGameController.h"
#include "games/breakout/BreakoutManager.h"
#include "games/breakout/BreakoutMatch.h"
#include "games/breakout/BreakoutMatchUI.h"
#include "games/breakout/BreakoutPlayerController.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorSheet.h"
#include "platform/audio/Melody.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/MatchScreens.h"
#include "presentation/scenery/Poses.h"
#include "presentation/scenery/SceneKit.h"
#include "presentation/scenery/ShockWaveLook.h"
#include "presentation/scenery/ShockWaveManager.h"
#include "presentation/scenery/StatePose.h"

namespace ruvo {

namespace {

using namespace breakout_art;

// ---- The view and the arena ----------------------------------------------------------------
constexpr Vec2 kArenaSize{20.0f, 11.0f};
constexpr float kCameraHalfHeight = 5.5f;  // the arena's height fills the view
constexpr Color kDusk = Color::Hex(0x2B2140);
// As in every game: the whole arena's width always shows; a wider screen sees more sky at the
// sides, up to the background's 22 units.

// ---- Walls, goal and the legal rectangle ---------------------------------------------------------
// The walls stand just inside the arena's edges; the ball plays between x = ±9.5 and under y = 5.
constexpr float kSideWallX = kArenaSize.x / 2.0f - kSideWallSize.x / 2.0f;
constexpr float kTopWallY = kArenaSize.y / 2.0f - kTopWallSize.y / 2.0f;
// Nothing is lost to friction or damping: a ball bounces off everything at the speed it came.
constexpr PhysicsMaterial2D kBouncy{.friction = 0.0f, .bounciness = 1.0f};
// A ball this low has passed the board for good: the board's bottom is at -4.625.
constexpr float kGoalLineY = -5.3f;
// A little outside the walls: a ball beyond them has escaped through a physics fault.
constexpr Vec2 kSafePoints{10.5f, 6.2f};

// ---- Bricks ------------------------------------------------------------------------------------
constexpr const char* kBricksTag = "Bricks";
// The top row's centres: the wall's top edge stays under the HUD's score and buttons, and a
// ball that gets above the wall still has room to rattle about there.
constexpr float kBricksStartY = 3.6f;
constexpr int kBreakEffects = 6;       // more smashes than this within an effect's life are rare
// Chips flying out of a smashed brick, quick and short-lived.
constexpr BurstStyle kChipStyle{
    .duration = 0.5f, .lifetime = 0.5f, .speed = 3.5f, .size = kChipSize.x, .sortingOrder = kEffectOrder};
constexpr float kShockWaveSeconds = 0.5f;

// ---- The board and Ruvo --------------------------------------------------------------------------
constexpr float kBoardY = -4.4f;
constexpr float kBoardTop = kBoardSize.y / 2.0f;
// The board's make-up (see BreakoutPlayerController): the round collider's arc tops out just
// under the picture's top, so the ball resting there touches nothing, rises kEdgeRise over the
// flat box in the middle and meets the box's top at both ends. A ball landing d off the centre
// leaves tilted outwards by about 2 × d / kEdgeRadius radians (up to 23° at the ends), which is
// how the player aims.
constexpr float kEdgeGap = 0.02f;
constexpr float kEdgeRise = 0.15f;
constexpr float kHalfBoard = kBoardSize.x / 2.0f;
constexpr float kEdgeRadius = (kHalfBoard * kHalfBoard + kEdgeRise * kEdgeRise) / (2.0f * kEdgeRise);
constexpr Vec2 kEdgeCentre{0.0f, kBoardTop - kEdgeGap - kEdgeRadius};
constexpr float kBoxTop = kBoardTop - kEdgeGap - kEdgeRise;
constexpr Vec2 kBoxSize{kBoardSize.x, kBoxTop + kBoardTop};
constexpr Vec2 kBoxOffset{0.0f, (kBoxTop - kBoardTop) / 2.0f};
// The zone over the board where a coming ball switches that collider on: as wide as the board,
// from just over a resting ball's centre up, tall enough that a ball at full speed spends
// several fixed steps in it before it lands.
constexpr Vec2 kZoneSize{kBoardSize.x, 1.0f};
constexpr Vec2 kZoneOffset{0.0f, kBoardTop + 0.25f + kZoneSize.y / 2.0f};
// The zone hears only the ball: a side wall the board slides into must not switch the round
// collider on, which would then catch balls falling past the board.
constexpr std::uint16_t kBallCategory = 1u << 1;
constexpr Vec2 kBubbleAt{1.3f, kBoardTop + kRuvoSize.y + 0.3f};
constexpr float kWinSeconds = 0.8f;
constexpr float kFailSeconds = 0.8f;
constexpr const char* kFailState = "Fail";

// ---- The water ------------------------------------------------------------------------------------
constexpr float kWaterY = -kArenaSize.y / 2.0f + kWaterBandSize.y / 2.0f;  // its bottom on the arena's

// ---- Sounds ------------------------------------------------------------------------------------

// A bouncy loop in G major: a square-wave tune over a triangle bass, 16 beats at 150 per minute.
std::shared_ptr<const AudioClip> Theme() {
    constexpr float G4 = 392.0f, A4 = 440.0f, B4 = 493.9f, D5 = 587.3f, E5 = 659.3f, G5 = 784.0f;
    constexpr float G2 = 98.0f, C3 = 130.8f, D3 = 146.8f, E3 = 164.8f;
    std::vector<Tone> tones = Melody({{G4, 0, 0.5f}, {B4, 0.5f, 0.5f}, {D5, 1, 1}, {B4, 2, 0.5f}, {D5, 2.5f, 0.5f},
                                      {E5, 3, 1}, {D5, 4, 0.5f}, {B4, 4.5f, 0.5f}, {A4, 5, 1}, {G4, 6, 2},
                                      {B4, 8, 0.5f}, {D5, 8.5f, 0.5f}, {G5, 9, 1}, {E5, 10, 1}, {D5, 11, 1},
                                      {B4, 12, 0.5f}, {A4, 12.5f, 0.5f}, {B4, 13, 1}, {G4, 14, 2}},
                                     0.4f, Tone::Wave::Square, 0.12f);
    const std::vector<Tone> bass =
        Melody({{G2, 0, 4}, {C3, 4, 2}, {D3, 6, 2}, {E3, 8, 4}, {C3, 12, 2}, {D3, 14, 2}}, 0.4f, Tone::Wave::Triangle, 0.3f);
    tones.insert(tones.end(), bass.begin(), bass.end());
    return std::make_shared<const AudioClip>("breakout theme", std::move(tones));
}

std::shared_ptr<const AudioClip> Clip(const char* name, std::vector<Tone> tones) {
    return std::make_shared<const AudioClip>(name, std::move(tones));
}

// A bright two-note blip for a smashed brick.
std::shared_ptr<const AudioClip> Blip() {
    return Clip("gain", Melody({{1318.5f, 0, 1}, {1975.5f, 1, 1.5f}}, 0.045f, Tone::Wave::Square, 0.2f));
}

// A low buzz sinking away for a lost ball.
std::shared_ptr<const AudioClip> Buzz() {
    return Clip("negative", {Glide(Tone::Wave::Saw, 0.0f, 0.4f, 200.0f, 90.0f, 0.3f)});
}

// A short wooden tick for the walls and the board.
std::shared_ptr<const AudioClip> Tick() {
    return Clip("wall hit", {Glide(Tone::Wave::Triangle, 0.0f, 0.05f, 900.0f, 600.0f, 0.35f),
                             Glide(Tone::Wave::Noise, 0.0f, 0.02f, 4000.0f, 4000.0f, 0.1f)});
}

// Cheers rise: "oui" is one bright sweep up, "hihi" two quick giggles, each higher.
std::shared_ptr<const AudioClip> Oui() {
    return Clip("oui", {Glide(Tone::Wave::Triangle, 0.0f, 0.3f, 440.0f, 880.0f, 0.35f)});
}
std::shared_ptr<const AudioClip> Hihi() {
    return Clip("hihi", {Glide(Tone::Wave::Sine, 0.0f, 0.12f, 900.0f, 1200.0f, 0.35f),
                         Glide(Tone::Wave::Sine, 0.17f, 0.14f, 1100.0f, 1500.0f, 0.35f)});
}

// Disappointments fall: "ftou" a breathy drop, "pe" a short sigh down.
std::shared_ptr<const AudioClip> Ftou() {
    return Clip("ftou", {Glide(Tone::Wave::Noise, 0.0f, 0.08f, 3000.0f, 3000.0f, 0.15f),
                         Glide(Tone::Wave::Square, 0.05f, 0.35f, 520.0f, 220.0f, 0.2f)});
}
std::shared_ptr<const AudioClip> Pe() {
    return Clip("pe", {Glide(Tone::Wave::Triangle, 0.0f, 0.3f, 420.0f, 260.0f, 0.35f)});
}

// ---- Builders -----------------------------------------------------------------------------------

// A wall: its picture and a solid box of the same size that the ball bounces off.
void Wall(Engine& engine, const char* name, GameObject& arena, Vec2 at, const Art* art, Vec2 size) {
    GameObject& wall = Child(engine, name, arena, at);
    Picture(wall, art, size, kWallOrder);
    wall.AddComponent<BoxCollider2D>(size).SetMaterial(kBouncy);
}

Template BrickTemplate(const BrickArt& look) {
    return {look.picture.art->name, [look](GameObject& root) {
                root.SetTag(kBricksTag);
                Picture(root, look.picture.art, look.picture.size, kBrickOrder);
                root.AddComponent<BoxCollider2D>(look.picture.size).SetMaterial(kBouncy);
                root.AddComponent<BreakoutBrick>().breakColor = look.breakColor;
            }};
}

std::shared_ptr<const AnimatorController> RuvoAnimations() {
    using namespace animator_sheet;
    using Player = BreakoutPlayerController;
    return Animations("ruvo", {Trigger(Player::kWinTrigger), Trigger(Player::kFailTrigger)},
                      {Looping("Idle"), Once(Player::kWinState, kWinSeconds, "Idle"), Once(kFailState, kFailSeconds, "Idle")},
                      {OnTrigger(Player::kWinTrigger, Player::kWinState), OnTrigger(Player::kFailTrigger, kFailState)});
}

// Ruvo's looks for his states: arms up with a hop for a smashed brick, sad and sinking a little
// for a lost ball, his own standing picture otherwise. The lean into the board's way
// (BreakoutPlayerController) owns his turn, so the droop keeps only its sink.
void PoseRuvo(StatePose& statePose) {
    Pose win = poses::Hop();
    win.picture = kRuvoCheer.art;
    statePose.SetPose(BreakoutPlayerController::kWinState, std::move(win));
    Pose fail = poses::Droop();
    fail.degrees = {};
    fail.picture = kRuvoSad.art;
    statePose.SetPose(kFailState, std::move(fail));
}

GameObject& FaceBubble(Engine& engine, const char* name, GameObject& board, const Art* face) {
    GameObject& bubble = Child(engine, name, board, kBubbleAt);
    Picture(bubble, face, kBubbleSize, kBubbleOrder);
    bubble.SetActive(false);
    return bubble;
}

// The board with Ruvo: a transform-driven body with the flat board, the zone above it and the
// round collider the zone switches (see BreakoutPlayerController).
BreakoutPlayerController& BuildBoard(Engine& engine, GameObject& arena) {
    GameObject& boardObject = Child(engine, "Board", arena, {0.0f, kBoardY});
    auto& picture = Picture(boardObject, kBoards[0].art, kBoards[0].size, kBoardOrder);
    boardObject.AddComponent<Rigidbody2D>(BodyMode::TransformDriven);
    auto& flat = boardObject.AddComponent<BoxCollider2D>(kBoxSize);
    flat.SetOffset(kBoxOffset);
    flat.SetMaterial(kBouncy);
    auto& zone = boardObject.AddComponent<BoxCollider2D>(kZoneSize);
    zone.SetOffset(kZoneOffset);
    zone.SetTrigger(true);
    zone.SetMask(kBallCategory);
    auto& edge = boardObject.AddComponent<CircleCollider2D>(kEdgeRadius);
    edge.SetOffset(kEdgeCentre);
    edge.SetMaterial(kBouncy);

    GameObject& ruvo = Child(engine, "Ruvo", boardObject, {0.0f, kBoardTop + kRuvoSize.y / 2.0f});
    Picture(ruvo, kRuvo.art, kRuvo.size, kPlayerOrder);
    auto& animator = ruvo.AddComponent<Animator>();
    animator.SetController(RuvoAnimations());
    PoseRuvo(ruvo.AddComponent<StatePose>());

    auto& player = boardObject.AddComponent<BreakoutPlayerController>();
    player.targetY = kBoardY;
    player.board = picture;
    for (const SizedArt& b : kBoards) player.boardSprites.push_back(b.art);
    player.ruvo = ruvo;
    player.anim = animator;
    player.cheerFaceBubble = FaceBubble(engine, "CheerFaceBubble", boardObject, &kCheerBubble);
    player.failFaceBubble = FaceBubble(engine, "FailFaceBubble", boardObject, &kFailBubble);
    return player;
}

// The ball, resting on the board until the match kicks it off: a simulated body that neither
// falls nor turns and keeps its speed.
BreakoutBall& BuildBall(Engine& engine, GameObject& arena) {
    GameObject& ballObject = Child(engine, "Ball", arena, {0.0f, kBoardY + kBoardTop + kBallSize.y / 2.0f});
    ballObject.SetTag(BreakoutBrick::kBallTag);
    Picture(ballObject, &kBall, kBallSize, kBallOrder);
    auto& shape = ballObject.AddComponent<CircleCollider2D>(kBallSize.x / 2.0f);
    shape.SetMaterial(kBouncy);
    shape.SetCategory(kBallCategory);
    auto& body = ballObject.AddComponent<Rigidbody2D>(BodyMode::Simulated);
    body.SetGravityScale(0.0f);
    body.SetMass(1.0f);
    body.SetFreezeRotation(true);
    body.SetMaterial(kBouncy);
    auto& ball = ballObject.AddComponent<BreakoutBall>();
    ball.goalPositionY = {0.0f, kGoalLineY};
    ball.verticalSafePointPosition = {0.0f, kSafePoints.y};
    ball.horizontalSafePointPosition = {kSafePoints.x, 0.0f};
    return ball;
}

struct World {
    Arena* arena = nullptr;
    BreakoutPlayerController* player = nullptr;
    BreakoutAudioController* audio = nullptr;
    BreakoutMatch* match = nullptr;
    BreakoutGameController* controller = nullptr;
};

World BuildWorld(Engine& engine) {
    World world;
    engine.Instantiate(Template{"Breakout", [&](GameObject& root) {
        GameCamera(engine, root, kCameraHalfHeight, kDusk);
        Picture(Child(engine, "Background", root, {0.0f, 0.0f}), &kBackground, kBackgroundSize, kBackgroundOrder);

        GameObject& waterSurface = Child(engine, "WaterSurface", root, {0.0f, kWaterY});
        Picture(waterSurface, &kWaterBand, kWaterBandSize, kWaterOrder);

        GameObject& arenaObject = Child(engine, "Arena", root, {0.0f, 0.0f});
        world.arena = &arenaObject.AddComponent<Arena>();
        world.arena->size = kArenaSize;
        Wall(engine, kBreakoutLeftWall, arenaObject, {-kSideWallX, 0.0f}, &kSideWall, kSideWallSize);
        Wall(engine, kBreakoutRightWall, arenaObject, {kSideWallX, 0.0f}, &kSideWall, kSideWallSize);
        Wall(engine, "TopWall", arenaObject, {0.0f, kTopWallY}, &kTopWall, kTopWallSize);

        world.player = &BuildBoard(engine, arenaObject);
        BreakoutBall& ball = BuildBall(engine, arenaObject);

        // The wall's handler, its templates (one per colour, a row each in turn) and effects.
        GameObject& handlerObject = Child(engine, "BricksHandler", root, {0.0f, 0.0f});
        auto& bricks = handlerObject.AddComponent<BreakoutBricksHandler>();
        for (const BrickArt& look : kBricks) bricks.brickTemplates.push_back(BrickTemplate(look));
        bricks.startY = kBricksStartY;
        GameObject& shockWaveParent = Child(engine, "ShockWaves", root, {0.0f, 0.0f});
        GameObject& wave = Child(engine, "ShockWave", shockWaveParent, {0.0f, 0.0f});
        Picture(wave, &kShockWaveRing, kShockWaveSize, kEffectOrder);
        auto& shockWave = wave.AddComponent<ShockWaveManager>();
        shockWave.shockWaveTime = kShockWaveSeconds;
        wave.AddComponent<ShockWaveLook>();
        wave.SetActive(false);
        bricks.shockWave = shockWave;
        bricks.breakFXpool =
            BurstPool(engine, root, "BreakFXPool", "BreakFX", kBreakEffects, kChip, Color::White(), 14, kChipStyle);

        // The sounds: the theme's player and the clips, at their volumes against the theme.
        world.audio = &GameSound<BreakoutAudioController>(engine, root, "BreakoutAudioController", Theme());
        world.audio->gainSfx = {Blip(), 0.8f};
        world.audio->negativeSfx = {Buzz(), 1.0f};
        world.audio->wallHitSfx = {Tick(), 0.5f};
        world.audio->ouiSfx = {Oui(), 1.1f};
        world.audio->hihiSfx = {Hihi(), 1.1f};
        world.audio->ftouSfx = {Ftou(), 1.1f};
        world.audio->peSfx = {Pe(), 1.1f};

        // The match and its statistics, and the controller that runs them.
        const auto pieces = AddMatchPieces<BreakoutGameController>(engine, root, "BreakoutMatch",
                                                                                   "BreakoutGameController");
        pieces.match.waterSurface = waterSurface;
        pieces.match.shockWaveParent = shockWaveParent;
        world.match = &pieces.match;
        world.controller = &pieces.controller;
        world.controller->ball = ball;
        world.controller->bricksHandler = bricks;
    }});
    return world;
}

// The frame-rate readout, small in the HUD's bottom-left corner.
ui::Text& FpsText(Engine& engine, GameObject& hud) {
    GameObject& o = engine.CreateObject("FpsText", &hud.transform());
    auto& rect = o.AddComponent<ui::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 0.0f};
    rect.anchoredPosition = {24.0f, 16.0f};
    rect.sizeDelta = {200.0f, 48.0f};
    auto& text = o.AddComponent<ui::Text>();
    text.fontSize = 30.0f;
    text.alignment = TextAlign::Left;
    text.color = Color::White().WithAlpha(0.6f);
    return text;
}

}  // namespace

void BuildBreakoutScene(Engine& engine) {
    const World world = BuildWorld(engine);
    const GameScreens<BreakoutTypes> screens = BuildGameScreens<BreakoutTypes>(
        engine, *world.audio,
        // No accuracy: every brick is smashed in the end.
        {.title = "Breakout",
         .accent = Color::Hex(0xFF6B3D),
         .endLines = {end_lines::Score(), end_lines::BiggestSerie()}});
    screens.hud.fpsText = FpsText(engine, screens.hud.gameObject());

    AddEntryObject<BreakoutManager>(engine, *world.controller,
                                    {.match = *world.match,
                                     .player = *world.player,
                                     .arena = *world.arena,
                                     .ui = screens.ui,
                                     .audio = *world.audio});
}

}  // namespace ruvo
