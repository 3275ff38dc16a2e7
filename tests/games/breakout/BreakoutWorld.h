// Test support for Breakout: the playing field built the way the scene builds it — a 20 × 11
// arena with its left, right and top walls, the board (flat box, zone and arc), the ball, the
// wall's handler with two brick templates, its break effects and shock wave, and the match —
// and a listener that writes down what the pieces report.
#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "games/breakout/BreakoutAudioController.h"
#include "games/breakout/BreakoutBall.h"
#include "games/breakout/BreakoutBrick.h"
#include "games/breakout/BreakoutBricksHandler.h"
#include "games/breakout/BreakoutMatch.h"
#include "games/breakout/BreakoutMatchUI.h"
#include "games/breakout/BreakoutPlayerController.h"
#include "input/Arena.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/scenery/ShockWaveManager.h"
#include "presentation/UIHelper.h"

namespace ruvo::testing {

inline constexpr Vec2 kArenaSize{20.0f, 11.0f};
inline constexpr float kWallThickness = 0.5f;
inline constexpr Vec2 kBoardSize{3.0f, 0.45f};
inline constexpr float kBoardY = -4.4f;
inline constexpr float kBallDiameter = 0.45f;
/// The board's arc rises this much above the flat top in the middle and meets it at the ends.
inline constexpr float kArcRise = 0.15f;
inline constexpr Vec2 kBrickSize{1.8f, 0.6f};
inline constexpr float kBrickZ = 0.5f;
inline constexpr Color kRedBrick{0.9f, 0.2f, 0.2f, 1.0f};
inline constexpr Color kBlueBrick{0.2f, 0.3f, 0.9f, 1.0f};

/// A brick template: its picture (1.8 × 0.6), a solid box of the same size, a "Bricks" tag.
inline Template BrickTemplate(std::string name, Color breakColor, Vec2 size = kBrickSize) {
    return {std::move(name), [=](GameObject& root) {
                root.SetTag("Bricks");
                root.transform().SetLocalPosition({0.0f, 0.0f, kBrickZ});
                root.AddComponent<SpriteRenderer>().size = size;
                root.AddComponent<BoxCollider2D>().SetSize(size);  // a bad size is refused, not asserted
                root.AddComponent<BreakoutBrick>().breakColor = breakColor;
            }};
}

/// The arc's top lies this far under the picture's top, so the ball resting on the picture
/// does not touch it (no contact at kick-off).
inline constexpr float kArcGap = 0.02f;

/// The board's physics: a circle whose arc rises kArcRise over the flat box in the middle (just
/// under the picture's top) and meets the box's top at both ends, switched on by the zone; the
/// box below it; a trigger zone above, from a little more than a ball's radius over the
/// picture's top up to 1.25.
inline void AddBoardColliders(GameObject& board) {
    board.AddComponent<Rigidbody2D>(BodyMode::TransformDriven);
    const float top = kBoardSize.y / 2.0f;
    const float boxTop = top - kArcGap - kArcRise;
    auto& box = board.AddComponent<BoxCollider2D>(Vec2(kBoardSize.x, boxTop + top));
    box.SetOffset({0.0f, (boxTop - top) / 2.0f});
    auto& zone = board.AddComponent<BoxCollider2D>(Vec2(kBoardSize.x, 1.0f));
    zone.SetTrigger(true);
    zone.SetOffset({0.0f, top + 0.25f + 0.5f});
    const float half = kBoardSize.x / 2.0f;
    const float radius = (half * half + kArcRise * kArcRise) / (2.0f * kArcRise);
    auto& arc = board.AddComponent<CircleCollider2D>(radius);
    arc.SetOffset({0.0f, top - kArcGap - radius});
}

/// Writes down what the ball, the wall and the board report.
class BreakoutListener : public Component {
public:
    std::vector<std::string> heard;
    int hitsOnBoard = 0;

    void Listen(BreakoutBall& ball, BreakoutBricksHandler& bricks, BreakoutPlayerController& player) {
        ball.OnHitGoal.Subscribe(this, &BreakoutListener::Goal);
        ball.OnHitCollider.Subscribe(this, &BreakoutListener::Collider);
        bricks.OnSmashed.Subscribe(this, &BreakoutListener::Smashed);
        bricks.BricksFinished.Subscribe(this, &BreakoutListener::Finished);
        player.BreakoutBallHitBoard.Subscribe(this, &BreakoutListener::Board);
    }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

private:
    void Goal() { heard.push_back("goal"); }
    void Collider(GameObject& other) { heard.push_back("hit " + other.Name()); }
    void Smashed(BreakoutBrick& brick) { heard.push_back("smashed " + brick.gameObject().Name()); }
    void Finished() { heard.push_back("finished"); }
    void Board() { ++hitsOnBoard; }
};

struct BreakoutWorld {
    struct Options {
        int effects = 2;
        bool walls = true;
        /// A wall under the board, above the goal line, for the tests that play without losing.
        bool floor = false;
        bool boardColliders = true;
        std::vector<Template> bricks{BrickTemplate("Red", kRedBrick), BrickTemplate("Blue", kBlueBrick)};
    };

    Engine engine;
    Arena* arena = nullptr;
    BreakoutStatsHandler* handler = nullptr;
    BreakoutMatch* match = nullptr;
    GameObject* board = nullptr;
    BreakoutPlayerController* player = nullptr;
    UIHelper* ui = nullptr;
    BreakoutAudioController* audio = nullptr;
    GameObject* ballObject = nullptr;
    BreakoutBall* ball = nullptr;
    Rigidbody2D* ballBody = nullptr;
    BreakoutBricksHandler* bricks = nullptr;
    ShockWaveManager* shockWave = nullptr;
    std::vector<ParticleSystem*> effects;
    BreakoutListener* listener = nullptr;

    BreakoutWorld() : BreakoutWorld(Options{}) {}
    explicit BreakoutWorld(const Options& o) {
        Physics::Of(engine).SetGravity({0.0f, -9.81f});
        engine.Instantiate(Template{"Breakout", [&](GameObject& root) {
            Transform& parent = root.transform();
            GameObject& arenaObject = engine.CreateObject("Arena", &parent);
            arena = &arenaObject.AddComponent<Arena>();
            arena->size = kArenaSize;
            if (o.walls) AddWalls(arenaObject.transform());
            if (o.floor) AddWall(arenaObject.transform(), "Floor", {0.0f, -5.0f}, {kArenaSize.x, kWallThickness});

            GameObject& matchObject = engine.CreateObject("Match", &parent);
            handler = &matchObject.AddComponent<BreakoutStatsHandler>();
            match = &matchObject.AddComponent<BreakoutMatch>();
            match->SetStatsHandler(*handler);
            // The context's other pieces, which the ball and the wall never read.
            ui = &matchObject.AddComponent<UIHelper>();
            audio = &matchObject.AddComponent<BreakoutAudioController>();

            board = &engine.CreateObject("Board", &arenaObject.transform());
            board->transform().SetLocalPosition({0.0f, kBoardY, 0.0f});
            player = &board->AddComponent<BreakoutPlayerController>();
            auto& picture = board->AddComponent<SpriteRenderer>();
            picture.size = kBoardSize;
            player->board = picture;
            if (o.boardColliders) AddBoardColliders(*board);

            ballObject = &engine.CreateObject("Ball", &arenaObject.transform());
            ballObject->SetTag("Ball");
            ballObject->transform().SetLocalPosition({0.0f, 0.0f, -0.5f});
            ballObject->AddComponent<SpriteRenderer>().size = {kBallDiameter, kBallDiameter};
            ballBody = &ballObject->AddComponent<Rigidbody2D>();
            ballBody->SetGravityScale(0.0f);
            ballBody->SetFreezeRotation(true);
            ballBody->SetMaterial({0.0f, 1.0f});
            ballObject->AddComponent<CircleCollider2D>(kBallDiameter / 2.0f);
            ball = &ballObject->AddComponent<BreakoutBall>();

            GameObject& bricksObject = engine.CreateObject("Bricks handler", &parent);
            bricks = &bricksObject.AddComponent<BreakoutBricksHandler>();
            bricks->brickTemplates = o.bricks;
            bricks->startY = 4.2f;
            GameObject& wave = engine.CreateObject("Shock wave", &parent);
            wave.AddComponent<SpriteRenderer>();
            shockWave = &wave.AddComponent<ShockWaveManager>();
            wave.SetActive(false);
            bricks->shockWave = *shockWave;
            for (int i = 0; i < o.effects; ++i) {
                GameObject& fx = engine.CreateObject(fmt::format("BreakFx{}", i), &bricksObject.transform());
                fx.transform().SetPosition({0.0f, 0.0f, -1.0f});
                fx.SetActive(false);
                effects.push_back(&fx.AddComponent<ParticleSystem>());
                bricks->breakFXpool.push_back(*effects.back());
            }
            listener = &engine.CreateObject("Listener", &parent).AddComponent<BreakoutListener>();
        }});
        listener->Listen(*ball, *bricks, *player);
    }

    void AddWall(Transform& under, const char* name, Vec2 at, Vec2 size) {
        GameObject& wall = engine.CreateObject(name, &under);
        wall.SetTag("Wall");
        wall.transform().SetLocalPosition({at.x, at.y, 0.0f});
        wall.AddComponent<BoxCollider2D>(size);
    }
    /// Left, right and top, just inside the arena's edges; the sides reach past its corners.
    void AddWalls(Transform& under) {
        const float halfW = kArenaSize.x / 2.0f, halfH = kArenaSize.y / 2.0f, t = kWallThickness;
        AddWall(under, "LeftWall", {-halfW + t / 2.0f, 0.0f}, {t, kArenaSize.y + 2.0f});
        AddWall(under, "RightWall", {halfW - t / 2.0f, 0.0f}, {t, kArenaSize.y + 2.0f});
        AddWall(under, "TopWall", {0.0f, halfH - t / 2.0f}, {kArenaSize.x, t});
    }

    static std::shared_ptr<const BreakoutGameConfig> Config(float difficulty, bool lowGraphics = false) {
        auto config = std::make_shared<BreakoutGameConfig>();
        config->difficulty = difficulty;
        config->lowGraphics = lowGraphics;
        return config;
    }
    /// The match and the wall, as the game controller starts them; the ball stays off.
    void StartWall(float difficulty, bool lowGraphics = false) {
        match->StartMatch(Config(difficulty, lowGraphics));
        bricks->MatchStarted(Context());
    }
    /// The match context the game controller gives the ball and the wall.
    GameContext<BreakoutTypes> Context() const {
        return GameContext<BreakoutTypes>({.match = *match, .player = *player, .arena = *arena, .ui = *ui, .audio = *audio});
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60);
    }
    /// Frames of one fixed step each.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(Time::kFixedStep);
    }
    Vec2 BallAt() const {
        const Vec3 p = ballObject->transform().Position();
        return {p.x, p.y};
    }
    std::vector<BreakoutBrick*> Bricks() const { return engine.FindObjectsOfType<BreakoutBrick>(); }
};

}  // namespace ruvo::testing
