/*
 * Steers the Breakout board without a player: each call reads the scene, picks the x where the
 * board should stand and turns it into the text of a platform-forces call. Next gathers ball,
 * board, walls and live bricks into a BreakoutCourt and a list of positions, all in the frame of
 * the player's parent, so they can be compared directly. PlanBreakoutX works on those numbers
 * alone, using FoldBetween to carry the ball between the walls and Bounce to turn it at the board.
 * No plan is kept between calls, so a changed bounce or a smashed brick is taken up at the next
 * one.
 */
#include "games/breakout/BreakoutAutopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "autopilot/PlatformForcesCall.h"
#include "autopilot/SceneReading.h"
#include "games/breakout/BreakoutBall.h"
#include "games/breakout/BreakoutBrick.h"
#include "games/breakout/BreakoutBricksHandler.h"
#include "games/breakout/BreakoutPlayerController.h"
#include "games/breakout/BreakoutScene.h"
#include "input/Arena.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace ruvo {

namespace {

// The board meets the ball at most this share of its half width off its centre: further out a
// late board would miss it.
constexpr float kAimShare = 0.6f;
// The offsets weighed, evenly across that span.
constexpr int kAims = 25;
// A bounce that leaves flatter than this (units per second upwards) is not planned with.
constexpr float kMinRise = 0.5f;

// Leaves out reach, which PlanBreakoutX checks before it calls this.
bool IsNumber(const BreakoutCourt& c) {
    return math::IsFinite(c.ball) && math::IsFinite(c.velocity) && std::isfinite(c.ballRadius) &&
           math::IsFinite(c.board) && std::isfinite(c.boardTop) && std::isfinite(c.boardHalfWidth) &&
           math::IsFinite(c.edgeCentre) &&
           std::isfinite(c.edgeRadius) && std::isfinite(c.left) && std::isfinite(c.right);
}

// The brick to send the ball at: among the lowest (the first the ball meets from below), the
// one nearest `x`.
std::optional<Vec2> TargetBrick(std::span<const Vec2> bricks, float x) {
    std::optional<Vec2> best;
    for (const Vec2 brick : bricks) {
        if (!math::IsFinite(brick)) continue;
        // Rows lie a brick apart; within a few hundredths of a unit is the same row.
        const bool lower = !best || brick.y < best->y - 0.05f;
        // On equal distance the earlier brick in the list stays. With x = 0 and best at (2, 3), a
        // brick at (-1, 3.02) replaces it as nearer in the same row, while one at (0, 3.6) is a
        // row higher and is passed over.
        const bool sameRow = best && std::fabs(brick.y - best->y) <= 0.05f;
        if (lower || (sameRow && std::fabs(brick.x - x) < std::fabs(best->x - x))) best = brick;
    }
    return best;
}

// The ball's velocity after bouncing at `contact` off the board standing at `boardX`.
Vec2 Bounce(const BreakoutCourt& c, Vec2 contact, float boardX) {
    // A board without an edge circle counts as flat: the normal points straight up wherever the
    // ball lands.
    Vec2 normal{0.0f, 1.0f};
    if (c.edgeRadius > 0.0f) {
        const Vec2 centre{boardX + c.edgeCentre.x, c.board.y + c.edgeCentre.y};
        const Vec2 out = contact - centre;
        const float length = std::hypot(out.x, out.y);
        if (length > 0.0f) normal = out / length;
    }
    const float along = c.velocity.x * normal.x + c.velocity.y * normal.y;
    // Mirrors the velocity only when it runs into the surface; a ball already leaving keeps its
    // course. For velocity (0, -5) and normal (0.6, 0.8), along is -4 and the result (4.8, 1.4),
    // still of speed 5: a hit right of the circle's centre sends the ball right.
    return along < 0.0f ? c.velocity - 2.0f * along * normal : c.velocity;
}

}  // namespace

float FoldBetween(float x, float dx, float lo, float hi) {
    const double low = static_cast<double>(lo);
    const double width = static_cast<double>(hi) - low;
    const double end = static_cast<double>(x) + static_cast<double>(dx);
    // Without a usable end or width there is nothing to fold, so the start is returned, clamped if
    // the bounds allow it.
    if (!std::isfinite(end) || !(width > 0.0) || !std::isfinite(width)) {
        if (!std::isfinite(x) || !std::isfinite(lo) || !std::isfinite(hi) || hi < lo) return x;
        return std::clamp(x, lo, hi);
    }
    // The path unfolded: every wall crossed mirrors it, so it repeats every two widths.
    double u = std::fmod(end - low, 2.0 * width);
    // fmod keeps the sign of its first argument, so an end left of lo is moved up into 0 to two
    // widths.
    if (u < 0.0) u += 2.0 * width;
    // The second width is the way back. Between -5 and 5, x = 3 and dx = 4 end at 7: u is 12, past
    // the width of 10, giving -5 + 20 - 12 = 3.
    return static_cast<float>(u <= width ? low + u : low + 2.0 * width - u);
}

float PlanBreakoutX(const BreakoutCourt& court, std::span<const Vec2> bricks) {
    const float reach = court.reach;
    if (!(reach > 0.0f) || !std::isfinite(reach)) return 0.0f;
    const auto within = [reach](float x) { return std::clamp(x, -reach, reach); };
    const float hold = within(std::isfinite(court.board.x) ? court.board.x : 0.0f);
    if (!IsNumber(court)) return hold;

    const std::optional<Vec2> target = TargetBrick(bricks, court.board.x);
    // Before the kick-off the board waits under the target brick, or stays put when no brick is
    // left.
    if (!court.inPlay) return target ? within(target->x) : hold;
    // While the ball rises the board just keeps below it; aiming starts once it falls.
    if (court.velocity.y >= 0.0f) return within(court.ball.x);

    // Where the falling ball's centre reaches the board's top, between the walls.
    const float lo = court.left + court.ballRadius;
    // The centre turns back one radius before each wall, hence the narrowed span.
    const float hi = court.right - court.ballRadius;
    const float contactY = court.boardTop + court.ballRadius;
    const float seconds = (court.ball.y - contactY) / -court.velocity.y;
    // A ball already below the contact height gives negative seconds; the zero makes its present x
    // the crossing.
    const float crossing = FoldBetween(court.ball.x, court.velocity.x * std::max(0.0f, seconds), lo, hi);
    if (!target || !std::isfinite(crossing)) return within(crossing);

    const float span = kAimShare * std::max(0.0f, court.boardHalfWidth);
    // Stands if every aim below is rejected.
    float best = within(crossing);
    float bestMiss = std::numeric_limits<float>::infinity();
    float bestAim = bestMiss;
    for (int i = 0; i < kAims; ++i) {
        // With a half width of 1.5 the span is 0.9 and the aims run from -0.9 to 0.9 in steps of
        // 0.075.
        const float aim = -span + 2.0f * span * static_cast<float>(i) / static_cast<float>(kAims - 1);
        const float boardX = within(crossing - aim);
        // Clamping to the reach can shift the board off the intended aim, so the real offset is
        // measured again and checked against the span.
        const float offset = crossing - boardX;
        if (std::fabs(offset) > span + 1e-4f) continue;
        const Vec2 out = Bounce(court, {crossing, contactY}, boardX);
        if (!(out.y > kMinRise)) continue;
        const float rise = (target->y - contactY) / out.y;
        // The miss is taken at the target's height, after any side wall bounces on the way up.
        const float miss = std::fabs(FoldBetween(crossing, out.x * rise, lo, hi) - target->x);
        // Near-equal misses go to the hit closest to the board's centre. On a flat board every aim
        // misses alike, so this rule alone decides.
        if (miss < bestMiss - 1e-4f || (std::fabs(miss - bestMiss) <= 1e-4f && std::fabs(offset) < bestAim)) {
            best = boardX;
            bestMiss = miss;
            bestAim = std::fabs(offset);
        }
    }
    return best;
}

namespace {

// The inner face of a side wall: its box's edge towards the middle; `fallback` without one.
float InnerFace(const Engine& engine, const ParentFrame& frame, const char* name, float side, float fallback) {
    const GameObject* wall = engine.FindObject(name);
    const BoxCollider2D* box = wall != nullptr ? wall->GetComponent<BoxCollider2D>() : nullptr;
    if (box == nullptr || !box->IsActiveAndEnabled()) return fallback;
    const Vec2 scale = frame.ScaleOf(wall->transform());
    const float centre = frame.PositionOf(wall->transform()).x + box->Offset().x * scale.x;
    // side is -1 for the left wall and 1 for the right. A left wall centred at -10 and 0.5 wide
    // has its face at -9.75.
    return centre - side * box->Size().x * scale.x / 2.0f;
}

class BreakoutAutopilot final : public Autopilot {
public:
    std::string_view UpcomingMethod(const Engine&) override { return kSetPlatformForces; }

    std::optional<AutopilotCall> Next(const Engine& engine) override {
        const BreakoutPlayerController* player = player_.Get(engine);
        const BreakoutBall* ball = ball_.Get(engine);
        const Arena* arena = player != nullptr ? player->AreaOfMovement() : nullptr;
        if (player == nullptr || !player->IsActiveAndEnabled() || !player->acceptInputs || arena == nullptr ||
            ball == nullptr)
            return std::nullopt;
        const Rigidbody2D* body = ball->gameObject().GetComponent<Rigidbody2D>();
        const Vec2 boardSize = player->BoardSize();
        const float reach = player->Reach();
        // reach divides the planned x below, so it must be positive and finite.
        if (body == nullptr || !(reach > 0.0f) || !std::isfinite(reach)) return std::nullopt;

        const ParentFrame frame(player->transform().Parent());
        const std::optional<Circle> shape = TriggerCircle(frame, ball->gameObject());
        if (!shape) return std::nullopt;
        BreakoutCourt court;
        court.ball = shape->centre;
        court.ballRadius = shape->radius;
        court.velocity = body->Velocity();
        court.inPlay = ball->started();
        court.board = Vec2(frame.PositionOf(player->transform()));
        court.boardTop = court.board.y + boardSize.y / 2.0f;
        court.boardHalfWidth = boardSize.x / 2.0f;
        if (const CircleCollider2D* edge = player->circleCollider().Get()) {
            const Vec2 scale = frame.ScaleOf(player->transform());
            // Kept relative to the board, since Bounce adds it to each board position it tries.
            court.edgeCentre = edge->Offset() * scale;
            court.edgeRadius = edge->Radius() * std::max(scale.x, scale.y);
        }
        court.left = InnerFace(engine, frame, kBreakoutLeftWall, -1.0f, -arena->Width() / 2.0f);
        court.right = InnerFace(engine, frame, kBreakoutRightWall, 1.0f, arena->Width() / 2.0f);
        court.reach = reach;

        std::vector<Vec2> bricks;
        if (const BreakoutBricksHandler* handler = bricks_.Get(engine))
            for (const Ref<BreakoutBrick>& live : handler->liveBricks())
                if (const BreakoutBrick* brick = live.Get(); brick != nullptr && Findable(*brick) && !brick->smashed())
                    bricks.push_back(Vec2(frame.PositionOf(brick->transform())));

        const float x = PlanBreakoutX(court, bricks);
        // The plan lies within the reach, so the ratio stays between -1 and 1; its sign is turned,
        // so x = 3.5 with a reach of 7 asks for a balance of -0.5.
        return AutopilotCall{std::string(kSetPlatformForces), PlatformForcesText(BalanceForces(-x / reach))};
    }

private:
    Kept<BreakoutPlayerController> player_;
    Kept<BreakoutBall> ball_;
    Kept<BreakoutBricksHandler> bricks_;
};

}  // namespace

std::unique_ptr<Autopilot> MakeBreakoutAutopilot() { return std::make_unique<BreakoutAutopilot>(); }

}  // namespace ruvo
