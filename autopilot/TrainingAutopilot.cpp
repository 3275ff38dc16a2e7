/*
 * Turns one frame of a game's scene into at most one host call. Next reads the player, gives up
 * when no force could move him, then branches on the match's training type. On the stream, a
 * wanted height is planned from items and enemies and turned back into a force; for repetitions, a
 * push-and-rest cycle is carried from turn to turn.
 */
#include "autopilot/TrainingAutopilot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/records/Constants.h"
#include "match/GameMatch.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "training/repcount/RepCountCollectable.h"

namespace ruvo {

namespace {

// Items a little behind him may still touch his body.
constexpr float kBehindReach = 0.4f;
// Room kept between an enemy and his body.
constexpr float kClearance = 0.3f;
// Seconds he takes to get out of an enemy's way.
constexpr float kRiseSeconds = 0.35f;
// Back this close to his height at no force, a repetition is over and the next may start.
constexpr float kRestReach = 0.3f;
// Seconds a user rests between two repetitions.
constexpr double kRestSeconds = 0.8;

}  // namespace

std::optional<float> PlanStreamY(const StreamRider& rider, std::span<const StreamRunner> items,
                                 std::span<const StreamRunner> enemies) {
    std::optional<float> wanted;
    const StreamRunner* next = nullptr;
    for (const StreamRunner& item : items)
        if (std::isfinite(item.x) && std::isfinite(item.y) && item.x >= rider.x - kBehindReach && (!next || item.x < next->x))
            next = &item;
    if (next) wanted = next->y - rider.bodyOffsetY;
    for (const StreamRunner& enemy : enemies) {
        // Negated comparisons, so a NaN in the rider's x or lookAhead skips the enemy as well.
        if (!std::isfinite(enemy.x) || !(enemy.x >= rider.x - kBehindReach) || !(enemy.x <= rider.x + rider.lookAhead))
            continue;
        // With no item, or one level with the enemy or higher, he goes over even when he may pass
        // under. The height compared is the one earlier enemies have already shifted.
        if (rider.mayPassUnder && wanted && *wanted + rider.bodyOffsetY < enemy.y) {
            // For an enemy at 2 with half height 0.5, and a body of half height 0.4 without
            // offset: under is 2 - 0.5 - 0.3 - 0.4 = 0.8, and over is 3.2.
            const float under = enemy.y - enemy.halfHeight - kClearance - rider.bodyHalfHeight - rider.bodyOffsetY;
            wanted = std::min(*wanted, under);
            continue;
        }
        const float over = enemy.y + enemy.halfHeight + kClearance + rider.bodyHalfHeight - rider.bodyOffsetY;
        wanted = std::max(wanted.value_or(over), over);
    }
    return wanted;
}

std::optional<StreamRunner> RunnerOf(const ParentFrame& frame, const Component& thing) {
    const SpriteRenderer* picture = thing.gameObject().GetComponent<SpriteRenderer>();
    if (!picture) return std::nullopt;
    const Vec3 at = frame.PositionOf(thing.transform());
    return StreamRunner{at.x, at.y, picture->size.y * frame.ScaleOf(thing.transform()).y / 2.0f};
}

namespace {

class TrainingAutopilot final : public Autopilot {
public:
    explicit TrainingAutopilot(std::unique_ptr<TrainingScene> scene) : scene_(std::move(scene)) {}

    std::optional<AutopilotCall> Next(const Engine& engine) override {
        const std::optional<TrainedPlayer> player = scene_->Player(engine);
        if (!player || !player->transform || !player->match) return std::nullopt;
        const float top = player->match->ConfigAddedTargetSum();
        // Equal heights at no force and full force leave nothing to steer; the negated tests also
        // stop on NaN.
        if (!(top > 0.0f) || !(std::fabs(player->atFullForce - player->atNoForce) > 0.0f)) return std::nullopt;
        const auto& type = player->match->config().trainingType;
        if (IsTargetTraining(type)) return band_.Next(engine, *player);

        const ParentFrame frame(player->transform->Parent());
        const Vec3 at = frame.PositionOf(*player->transform);
        if (Is(type, TrainingType::REPCOUNT))
            return Repetition(engine.FindObjectOfType<RepCountCollectable>(), *player, at.y, top, engine.time().Now());

        std::vector<StreamRunner> items, enemies;
        float speed = 0.0f;
        scene_->Stream(engine, frame, items, enemies, speed);
        // Faster streams are looked at further ahead: a speed of 4 gives 1 + 4 × 0.35 = 2.4 units.
        const StreamRider rider{at.x, player->bodyOffsetY, player->bodyHalfHeight, 1.0f + speed * kRiseSeconds,
                                player->mayPassUnder};
        // With nothing to reach or clear, he lets go.
        const float y = PlanStreamY(rider, items, enemies).value_or(player->atNoForce);
        return Force(player->ForceFor(y, top));
    }

private:
    // Two decimals also make tiny changes the same text, which a SendThrottle does not send again.
    static AutopilotCall Force(float force) { return {"setForce", fmt::format("{:.2f}", force)}; }

    // One repetition: push until he bursts the bubble, tell the host the repetition once, let
    // go until he is back, rest, and push again once the bubble is whole.
    std::optional<AutopilotCall> Repetition(const RepCountCollectable* bubble, const TrainedPlayer& player, float y, float top,
                                            double now) {
        if (pushing_) {
            if (!bubble || bubble->IsWhole()) return Force(top);
            pushing_ = false;
            restingSince_.reset();
            // pushing_ is already cleared, so this is returned once per burst. That matters
            // because a SendThrottle lets every empty argument through, and a repeat would count
            // as another repetition.
            return AutopilotCall{"setRepCycleHappened", ""};
        }
        // How far he still is from rest, positive towards full force whichever way that lies: from
        // 3 at no force to -1 at full, a y of 2.5 gives 0.5, not yet within kRestReach.
        const float pushed = (y - player.atNoForce) * (player.atFullForce > player.atNoForce ? 1.0f : -1.0f);
        if (!restingSince_ && pushed <= kRestReach) restingSince_ = now;
        // The rest runs on the engine's clock from his first moment back. The new push starts on
        // the next turn; this one still sends 0.
        if (restingSince_ && now >= *restingSince_ + kRestSeconds && bubble && bubble->IsWhole()) pushing_ = true;
        return Force(0.0f);
    }

    std::unique_ptr<TrainingScene> scene_;
    // Starts true, so the first repetition needs no rest before it.
    bool pushing_ = true;
    std::optional<double> restingSince_;
    BandPilot band_;
};

}  // namespace

std::unique_ptr<Autopilot> MakeTrainingAutopilot(std::unique_ptr<TrainingScene> scene) {
    return std::make_unique<TrainingAutopilot>(std::move(scene));
}

}  // namespace ruvo
