// The Breakout autopilot: a skilled player at the platforms. Before a frame where its call could
// go, it reads the court — the board and its round edge collider, the ball and its velocity, the
// side walls and the bricks still standing — plans where the board should be, and leans so that it
// goes there, through the module's own mapping in reverse (targetX = -v × reach, v the left-right
// balance, reach = W/2 - 0.95 × half the board's width).
//
// The plan: while the ball rests on the board, stand under the lowest brick (the one nearest
// the board among the lowest), so the kick-off straight up hits it. While the ball rises, follow
// it. While it falls, work out where it crosses the board's line (reflecting off the side walls)
// and meet it there a little off the board's centre: the arc of the edge collider sends it back
// tilted, and the offset chosen is the one whose bounce leads nearest the target brick.
#pragma once

#include <memory>
#include <span>

#include "autopilot/Autopilot.h"
#include "platform/Math.h"

namespace ruvo {

/// The court as the plan sees it, in the frame the board moves in (the arena's).
struct BreakoutCourt {
    /// The ball's centre, velocity (units per second) and radius; `inPlay` false while it rests.
    Vec2 ball{0.0f};
    Vec2 velocity{0.0f};
    float ballRadius = 0.0f;
    bool inPlay = false;
    /// The board's centre, the y of its top face and its half width.
    Vec2 board{0.0f};
    float boardTop = 0.0f;
    float boardHalfWidth = 0.0f;
    /// The round edge collider's centre, relative to the board's, and its radius; a radius of
    /// 0 (none) plans for a flat board.
    Vec2 edgeCentre{0.0f};
    float edgeRadius = 0.0f;
    /// The inner faces of the side walls.
    float left = 0.0f;
    float right = 0.0f;
    /// How far from 0 the board can go either way.
    float reach = 0.0f;
};

/// Where the ball's path from `x` moving `dx` ends between two walls at `lo` and `hi`,
/// reflected at each; `x` clamped into them when the numbers give no reflection.
float FoldBetween(float x, float dx, float lo, float hi);

/// Where the board should go, within [-reach, reach]: see the file's head. `bricks` are the
/// centres of those still standing; ones that are not numbers are left out. A court whose
/// numbers give no plan (no reach, walls that are not numbers) gives the board's own x, or 0.
float PlanBreakoutX(const BreakoutCourt& court, std::span<const Vec2> bricks);

/// The Breakout autopilot: reads the BreakoutPlayerController (its board picture, circle
/// collider and arena), the BreakoutBall (its CircleCollider2D and Rigidbody2D), the side walls
/// by their names and the BreakoutBricks not yet smashed, and sends setPlatformForces
/// (BalanceForces) for PlanBreakoutX's place while the board takes input.
std::unique_ptr<Autopilot> MakeBreakoutAutopilot();

}  // namespace ruvo
