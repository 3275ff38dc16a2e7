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
#include "games/surf/SurfCollectablesController.h"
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
// The surfer's lean is held to his controller's degrees per unit of way still to go, and a lean
// past a quarter turn is none he takes.
constexpr float kRollPerUnit = SurfPlayerController::kRollPerUnit;
constexpr float kMostLean = 90.0f;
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
           std::isfinite(r.top) && std::isfinite(r.pivotY);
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

// What his trigger covers leaning either way by up to `degrees`, as a box about his x: wide
// enough for the turned box and for its middle swinging aside, from the lowest its corner dips
// to the highest it rises.
struct Cover {
    float offsetX = 0.0f;
    float halfWidth = 0.0f;
    float bottom = 0.0f;
    float top = 0.0f;
};

// His trigger's shape as a lean turns it, the same however far he leans.
struct LeanShape {
    explicit LeanShape(const SurfRider& rider)
        : halfHeight((rider.top - rider.bottom) / 2.0f),
          above((rider.top + rider.bottom) / 2.0f - rider.pivotY),
          corner(std::hypot(rider.halfWidth, halfHeight)),
          cornerDown(std::atan2(rider.halfWidth, halfHeight)) {}

    float halfHeight;
    float above;  // the trigger's middle over the pivot
    // A corner reaches furthest from the middle at the lean where it points straight down.
    float corner;
    float cornerDown;
};

Cover Leaning(const SurfRider& rider, const LeanShape& shape, float degrees) {
    const float turn = std::min(std::fabs(degrees), kMostLean) * math::kDegToRad;
    const float c = std::cos(turn), s = std::sin(turn);
    const float reach = shape.cornerDown <= turn ? shape.corner : rider.halfWidth * s + shape.halfHeight * c;
    return {rider.triggerOffsetX * c,
            rider.halfWidth * c + shape.halfHeight * s + std::fabs(shape.above) * s +
                std::fabs(rider.triggerOffsetX) * (1.0f - c),
            rider.pivotY + std::min(shape.above * c, shape.above) - reach,
            rider.pivotY + std::max(shape.above, shape.above * c) + reach};
}

// The soonest an enemy would touch him and the soonest one would come within the clearance of
// him; kNever for none within the horizon. A place is weighed by the first, then the second.
struct Hits {
    double touch = kNever;
    double near = kNever;

    bool None() const { return touch == kNever && near == kNever; }
    bool LaterThan(const Hits& other) const {
        return touch != other.touch ? touch > other.touch : near > other.near;
    }
    bool SameAs(const Hits& other) const { return touch == other.touch && near == other.near; }
};

// The moments the enemies are watched at, and what at each does not depend on the place he
// goes to — the enemies' heights, his glide's share still to go — worked out once for every
// place weighed.
class Lookahead {
public:
    Lookahead(const SurfRider& rider, std::span<const SurfFaller> enemies)
        : rider_(rider), enemies_(enemies), shape_(rider), moments_(static_cast<int>(std::ceil(kEnemyHorizon / kSample)) + 1) {
        const auto remaining = [&](double seconds) {
            return static_cast<float>(std::exp(-static_cast<double>(rider.rate) * seconds));
        };
        // However he leans, his trigger stays within this height of his pivot (a little more
        // for rounding): a moment when no enemy is that high needs no glide worked out.
        const float band = std::fabs(shape_.above) + shape_.corner + 1e-3f;
        heights_.resize(static_cast<std::size_t>(moments_) * enemies.size());
        for (int i = 0; i < moments_; ++i) {
            const double t = i * kSample;
            bool level = false;
            for (std::size_t e = 0; e < enemies.size(); ++e) {
                const SurfFaller& enemy = enemies[e];
                const auto y = static_cast<float>(static_cast<double>(enemy.y) - static_cast<double>(enemy.fall) * t);
                heights_[static_cast<std::size_t>(i) * enemies.size() + e] = y;
                level = level || (y - enemy.radius < rider.pivotY + band && y + enemy.radius > rider.pivotY - band);
            }
            level_.push_back(level);
            fromNow_.push_back(remaining(t));
            for (std::size_t d = 0; d < kDelays.size(); ++d) afterDelay_[d].push_back(remaining(t - kDelays[d]));
        }
        for (std::size_t d = 0; d < kDelays.size(); ++d) atDelay_[d] = remaining(kDelays[d]);
    }

    // The hits on the way to `to` or while there, for any delay of the call, his trigger leaning
    // as far as the way still to go allows at each moment.
    Hits FirstHits(float to) const {
        Hits first;
        for (std::size_t d = 0; d < kDelays.size(); ++d)
            for (int i = 0; i < moments_ && i * kSample < first.touch; ++i) {
                if (!level_[static_cast<std::size_t>(i)]) continue;
                const double t = i * kSample;
                const float x = GlideAt(to, d, i);
                const Cover cover = Leaning(rider_, shape_, kRollPerUnit * ((t <= kDelays[d] ? rider_.target : to) - x));
                for (std::size_t e = 0; e < enemies_.size(); ++e) {
                    const SurfFaller& enemy = enemies_[e];
                    const float y = heights_[static_cast<std::size_t>(i) * enemies_.size() + e];
                    if (!(y - enemy.radius < cover.top && y + enemy.radius > cover.bottom)) continue;
                    const float apart = std::fabs(x + cover.offsetX - enemy.x) - cover.halfWidth - enemy.radius;
                    if (apart < kClearance) first.near = std::min(first.near, t);
                    if (apart < 0.0f) first.touch = std::min(first.touch, t);
                }
            }
        return first;
    }

private:
    // Where he is at moment `i` with delay `d`, as GlideAt has it, from the shares worked out.
    float GlideAt(float to, std::size_t d, int i) const {
        const auto moment = static_cast<std::size_t>(i);
        if (i * kSample <= kDelays[d]) return rider_.target + (rider_.x - rider_.target) * fromNow_[moment];
        const float turned = rider_.target + (rider_.x - rider_.target) * atDelay_[d];
        return to + (turned - to) * afterDelay_[d][moment];
    }

    const SurfRider& rider_;
    std::span<const SurfFaller> enemies_;
    LeanShape shape_;
    int moments_;
    std::vector<float> heights_;  // a row of the enemies' heights for each moment
    std::vector<bool> level_;     // whether any enemy is within his reach's height then
    std::vector<float> fromNow_;  // the share of his glide still to go at each moment
    std::array<float, kDelays.size()> atDelay_{};
    std::array<std::vector<float>, kDelays.size()> afterDelay_;
};

// The place nearest `wanted` that no enemy comes near; when every place is come near, the one
// touched last, then come near last.
float Clear(const SurfRider& rider, float wanted, float hold, float extent, std::span<const SurfFaller> enemies) {
    const Lookahead ahead(rider, enemies);
    float best = wanted;
    Hits bestHits = ahead.FirstHits(wanted);
    if (bestHits.None()) return wanted;
    const auto better = [&](float place) {
        const Hits hits = ahead.FirstHits(place);
        if (hits.LaterThan(bestHits) || (hits.SameAs(bestHits) && std::fabs(place - wanted) < std::fabs(best - wanted))) {
            best = place;
            bestHits = hits;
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
    std::vector<SurfFaller> falling;
    for (const SurfFaller& enemy : enemies)
        if (IsNumber(enemy)) falling.push_back(enemy);
    return Clear(rider, wanted, hold, extent, falling);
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
    std::string_view UpcomingMethod(const Engine&) override { return kSetPlatformForces; }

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
                              at.y + offset.y - size.y / 2.0f, at.y + offset.y + size.y / 2.0f, at.y};

        // Items and enemies as the spawner keeps them in play.
        std::vector<SurfFaller> items;
        std::vector<SurfFaller> enemies;
        if (const SurfCollectablesController* spawner = spawner_.Get(engine))
            for (const Ref<GameObject>& live : spawner->liveItems()) {
                const GameObject* thing = live.Get();
                if (thing == nullptr) continue;
                if (const auto* item = thing->GetComponent<SurfCollectable>()) {
                    if (Findable(*item) && item->started() && !item->collected())
                        if (const auto faller = FallerOf(frame, *item, item->moveSpeed())) items.push_back(*faller);
                } else if (const auto* enemy = thing->GetComponent<SurfEnemy>()) {
                    if (Findable(*enemy) && enemy->started() && enemy->canHit())
                        if (const auto faller = FallerOf(frame, *enemy, enemy->moveSpeed())) enemies.push_back(*faller);
                }
            }

        const float x = PlanSurfX(rider, items, enemies, extent);
        return AutopilotCall{std::string(kSetPlatformForces), PlatformForcesText(BalanceForces(-x / extent))};
    }

private:
    Kept<SurfPlayerController> player_;
    Kept<SurfCollectablesController> spawner_;
};

}  // namespace

std::unique_ptr<Autopilot> MakeSurfAutopilot() { return std::make_unique<SurfAutopilot>(); }

}  // namespace ruvo
