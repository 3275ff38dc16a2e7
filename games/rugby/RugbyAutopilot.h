// The Rugby autopilot: a skilled player at the platforms. Before a frame where its call could go,
// it reads the pitch — Ruvo, the balls with their size (how high they still are) and the opponents
// running at him — and steers Ruvo through the module's own mapping in reverse (CursorForces:
// targetX = -c1 × W/2, targetY = c2 × H/2).
//
// The plan: the ball that comes down first (a landed one before any still falling, the one
// waiting longest first) is where he heads, on the axes he runs on. With opponents about, he
// heads for the first ball whose place no opponent will cross within the next moments and that
// he can reach without running into one; with none such, for the clear place along his axis
// nearest the first ball.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "autopilot/Autopilot.h"
#include "platform/Math.h"

namespace ruvo {

/// A ball as the plan sees it, in the arena's frame.
struct RugbyBallView {
    Vec2 at{0.0f};
    /// Seconds until it lands; 0 once landed.
    float landsIn = 0.0f;
    /// Seconds since it landed; 0 while falling.
    float waited = 0.0f;
};

/// An opponent still able to touch Ruvo: where it is, its velocity, and how far from it, on
/// each axis, Ruvo's centre is in its way (its trigger and his, its swing, a margin).
struct RugbyRunnerView {
    Vec2 at{0.0f};
    Vec2 velocity{0.0f};
    Vec2 reach{0.0f};
};

/// Ruvo on the pitch: where he is, which axes he runs on, and half the arena on each.
struct RugbyRuvoView {
    Vec2 at{0.0f};
    bool sideways = true;
    bool upAndDown = false;
    Vec2 halfArena{0.0f};
};

/// The ball he should go for; none without balls.
std::optional<RugbyBallView> FirstBall(std::span<const RugbyBallView> balls);
/// Where Ruvo should head: see the file's head. With no ball, the centre of his axes.
Vec2 PlanRugbyPlace(const RugbyRuvoView& ruvo, std::span<const RugbyBallView> balls,
                    std::span<const RugbyRunnerView> runners);

/// The Rugby autopilot: reads RugbyRuvo, his arena and configuration, the RugbyBall balls (each
/// timed from its landing) and the RugbyEnemy opponents that have not touched him, from their
/// spawners' lists, and sends setPlatformForces (CursorForces) for PlanRugbyPlace's place while
/// Ruvo takes input.
std::unique_ptr<Autopilot> MakeRugbyAutopilot();

}  // namespace ruvo
