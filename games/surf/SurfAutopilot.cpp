#include "games/surf/SurfAutopilot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "autopilot/PlatformForcesCall.h"
#include "autopilot/SceneReading.h"
#include "autopilot/SendThrottle.h"
#include "games/surf/SurfCollectable.h"
#include "games/surf/SurfEnemy.h"
#include "games/surf/SurfPlayerController.h"
#include "input/Arena.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/physics/Collider2D.h"

namespace ruvo {

namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

// An item counts as caught only this far inside the reach of the surfer's trigger, and an enemy
// as missed only this far outside it: triggers meet at fixed steps, and the board leans.
constexpr float kCatchMargin = 0.15f;
constexpr float kClearance = 0.3f;
// The plan follows the glide at the physics' step, where triggers meet.
constexpr double kSample = Time::kFixedStep;
// A glide has all but settled by then: an item still to come within reach that long after it
// could first be caught is never caught.
constexpr double kSettleSeconds = 2.0;
// How far ahead enemies are watched: longer than a glide across the arena takes.
constexpr double kEnemyHorizon = 1.0;
// The share of his reach he may stand off an item's centre towards the item after it.
constexpr float kLeanShare = 0.5f;
// The places weighed, evenly across the range, when the one wanted is not clear of enemies.
constexpr int kPlaces = 81;
// A throttled call takes effect up to a send interval late; a catch must hold then, and a
// place be clear whether the call goes at once or that late.
constexpr std::array kDelays{0.0, kSendInterval};

// The seconds from now during which a faller overlaps the height of the surfer's trigger.
struct Window {
    double enter = 0.0;
    double leave = 0.0;

    bool Holds(double t) const { return t >= enter && t <= leave; }
};

struct Timed {
    SurfFaller faller;
    Window window;
};

bool IsNumber(const SurfFaller& f) {
    return std::isfinite(f.x) && std::isfinite(f.y) && std::isfinite(f.radius) && std::isfinite(f.fall) &&
           f.radius >= 0.0f && f.fall >= 0.0f;
}

bool IsNumber(const SurfRider& r) {
    return std::isfinite(r.x) && std::isfinite(r.target) && std::isfinite(r.rate) &&
           std::isfinite(r.triggerOffsetX) && std::isfinite(r.halfWidth) && std::isfinite(r.bottom) &&
           std::isfinite(r.top);
}

// When `f` overlaps the trigger's height, from now on; none once it has passed, or when it
// stands still out of reach.
std::optional<Window> Overlap(const SurfRider& rider, const SurfFaller& f) {
    const double bottom = static_cast<double>(f.y - f.radius);
    const double top = static_cast<double>(f.y + f.radius);
    if (f.fall == 0.0f) {
        const bool level = bottom < static_cast<double>(rider.top) && top > static_cast<double>(rider.bottom);
        return level ? std::optional<Window>(Window{0.0, kNever}) : std::nullopt;
    }
    const double fall = static_cast<double>(f.fall);
    const double leave = (top - static_cast<double>(rider.bottom)) / fall;
    if (!(leave > 0.0)) return std::nullopt;
    return Window{std::max(0.0, (bottom - static_cast<double>(rider.top)) / fall), leave};
}

std::vector<Timed> Timeds(const SurfRider& rider, std::span<const SurfFaller> fallers) {
    std::vector<Timed> timed;
    for (const SurfFaller& f : fallers)
        if (IsNumber(f))
            if (const std::optional<Window> window = Overlap(rider, f)) timed.push_back({f, *window});
    return timed;
}

// Where the surfer is `t` seconds from now, gliding towards his target and, from `delay` on,
// towards `to`.
float GlideAt(const SurfRider& rider, float to, double delay, double t) {
    const auto remaining = [&](double seconds) {
        return static_cast<float>(std::exp(-static_cast<double>(rider.rate) * seconds));
    };
    if (t <= delay) return rider.target + (rider.x - rider.target) * remaining(t);
    const float turned = rider.target + (rider.x - rider.target) * remaining(delay);
    return to + (turned - to) * remaining(t - delay);
}

// Whether his trigger's middle `t` seconds from now is within `reach` of `x`.
bool Within(const SurfRider& rider, float to, double delay, double t, float x, float reach) {
    return std::fabs(GlideAt(rider, to, delay, t) + rider.triggerOffsetX - x) < reach;
}

// Whether gliding to `to` catches `item`, with the call taking effect as late as it may.
bool Catches(const SurfRider& rider, float to, const Timed& item) {
    const float reach = rider.halfWidth + item.faller.radius - kCatchMargin;
    const double end = std::min(item.window.leave, item.window.enter + kSettleSeconds);
    const auto steps = static_cast<int>(std::ceil((end - item.window.enter) / kSample));
    for (int i = 0; i <= steps; ++i) {
        const double t = std::min(end, item.window.enter + i * kSample);
        if (Within(rider, to, kDelays.back(), t, item.faller.x, reach)) return true;
    }
    return false;
}

// The soonest an enemy would touch him on the way to `to` or while there, for any delay of
// the call; kNever when none would within the horizon.
double FirstHit(const SurfRider& rider, float to, std::span<const Timed> enemies) {
    const auto steps = static_cast<int>(std::ceil(kEnemyHorizon / kSample));
    double first = kNever;
    for (const double delay : kDelays)
        for (int i = 0; i <= steps && i * kSample < first; ++i) {
            const double t = i * kSample;
            for (const Timed& enemy : enemies)
                if (enemy.window.Holds(t) &&
                    Within(rider, to, delay, t, enemy.faller.x, rider.halfWidth + enemy.faller.radius + kClearance)) {
                    first = t;
                    break;
                }
        }
    return first;
}

// The place nearest `wanted` that no enemy touches; when every place is touched, the one
// touched last.
float Clear(const SurfRider& rider, float wanted, float hold, float extent, std::span<const Timed> enemies) {
    float best = wanted;
    double bestHit = FirstHit(rider, wanted, enemies);
    if (bestHit == kNever) return wanted;
    const auto better = [&](float place) {
        const double hit = FirstHit(rider, place, enemies);
        if (hit > bestHit || (hit == bestHit && std::fabs(place - wanted) < std::fabs(best - wanted))) {
            best = place;
            bestHit = hit;
        }
    };
    better(hold);
    for (int i = 0; i < kPlaces; ++i)
        better(-extent + 2.0f * extent * static_cast<float>(i) / static_cast<float>(kPlaces - 1));
    return best;
}

}  // namespace

float PlanSurfX(const SurfRider& given, std::span<const SurfFaller> items, std::span<const SurfFaller> enemies,
                float extent) {
    if (!(extent > 0.0f) || !std::isfinite(extent)) return 0.0f;
    const float hold = std::clamp(std::isfinite(given.target) ? given.target : 0.0f, -extent, extent);
    if (!IsNumber(given)) return hold;
    SurfRider rider = given;
    rider.rate = std::max(0.0f, rider.rate);

    // The items he can still catch, the soonest to pass his trigger's bottom first.
    std::vector<Timed> catchable = Timeds(rider, items);
    std::ranges::stable_sort(catchable, {}, [](const Timed& item) { return item.window.leave; });
    const auto under = [&](float x) { return std::clamp(x - rider.triggerOffsetX, -extent, extent); };
    float wanted = hold;
    for (std::size_t i = 0; i < catchable.size(); ++i) {
        const Timed& item = catchable[i];
        const float place = under(item.faller.x);
        if (!Catches(rider, place, item)) continue;
        wanted = place;
        if (i + 1 < catchable.size()) {
            const float lean = kLeanShare * (rider.halfWidth + item.faller.radius - kCatchMargin);
            const float towards = std::clamp(under(catchable[i + 1].faller.x), place - lean, place + lean);
            if (Catches(rider, towards, item)) wanted = towards;
        }
        break;
    }
    return Clear(rider, wanted, hold, extent, Timeds(rider, enemies));
}

namespace {

// An item or enemy by its trigger; none without an active one. Both fall along their parent's
// y, which is the arena the surfer moves in, and neither turns.
std::optional<SurfFaller> FallerOf(const ParentFrame& frame, const Component& thing, float fall) {
    const std::optional<Circle> trigger = TriggerCircle(frame, thing.gameObject());
    if (!trigger) return std::nullopt;
    return SurfFaller{trigger->centre.x, trigger->centre.y, trigger->radius, fall};
}

class SurfAutopilot final : public Autopilot {
public:
    std::optional<AutopilotCall> Next(const Engine& engine) override {
        const SurfPlayerController* player = player_.Get(engine);
        const GameObject* surfer = player != nullptr ? &player->gameObject() : nullptr;
        const BoxCollider2D* trigger = surfer != nullptr ? surfer->GetComponent<BoxCollider2D>() : nullptr;
        const Arena* arena = player != nullptr ? player->AreaOfMovement() : nullptr;
        if (player == nullptr || !player->IsActiveAndEnabled() || !player->acceptInputs || trigger == nullptr ||
            !trigger->IsActiveAndEnabled() || arena == nullptr)
            return std::nullopt;
        // The module's mapping: targetX = -v × extent.
        const float extent = SurfPlayerController::ARENA_WIDTH_FACTOR * arena->Width() / 2.0f;
        if (!(extent > 0.0f) || !std::isfinite(extent)) return std::nullopt;

        const ParentFrame frame(surfer->transform().Parent());
        const Vec2 scale = frame.ScaleOf(surfer->transform());
        const Vec3 at = frame.PositionOf(surfer->transform());
        const Vec2 size = trigger->Size() * scale;
        const Vec2 offset = trigger->Offset() * scale;
        const SurfRider rider{at.x, player->targetX, player->speed, offset.x, size.x / 2.0f,
                              at.y + offset.y - size.y / 2.0f, at.y + offset.y + size.y / 2.0f};

        // Items and enemies both move straight: one pass over the scene finds both kinds.
        std::vector<SurfFaller> items;
        std::vector<SurfFaller> enemies;
        for (const StraightMover* mover : engine.FindObjectsOfType<StraightMover>()) {
            if (const auto* item = dynamic_cast<const SurfCollectable*>(mover)) {
                if (item->started() && !item->collected())
                    if (const auto faller = FallerOf(frame, *item, item->moveSpeed())) items.push_back(*faller);
            } else if (const auto* enemy = dynamic_cast<const SurfEnemy*>(mover)) {
                if (enemy->started() && enemy->canHit())
                    if (const auto faller = FallerOf(frame, *enemy, enemy->moveSpeed())) enemies.push_back(*faller);
            }
        }

        const float x = PlanSurfX(rider, items, enemies, extent);
        return AutopilotCall{std::string(kSetPlatformForces), PlatformForcesText(BalanceForces(-x / extent))};
    }

private:
    Kept<SurfPlayerController> player_;
};

}  // namespace

std::unique_ptr<Autopilot> MakeSurfAutopilot() { return std::make_unique<SurfAutopilot>(); }

}  // namespace ruvo
