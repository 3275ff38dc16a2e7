#include "games/desert/DesertAutopilot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "autopilot/SceneReading.h"
#include "games/desert/DesertBandPilot.h"
#include "games/desert/DesertCollectable.h"
#include "games/desert/DesertEnemy.h"
#include "games/desert/DesertPlayerController.h"
#include "host/records/Constants.h"
#include "match/GameMatch.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "training/repcount/RepCountCollectable.h"

namespace ruvo {

namespace {

// Items a little behind him may still touch his body.
constexpr float kBehindReach = 0.4f;
// Room kept over an animal's head.
constexpr float kClearance = 0.3f;
// Seconds he takes to rise over an animal.
constexpr float kRiseSeconds = 0.35f;
// Back this close to the bottom of his travel, a repetition is over and the next may start.
constexpr float kRestReach = 0.3f;
// Seconds a user rests at the bottom between two repetitions.
constexpr double kRestSeconds = 0.8;

}  // namespace

std::optional<float> PlanDesertY(const DesertRider& rider, std::span<const DesertRunner> items,
                                 std::span<const DesertRunner> enemies) {
    std::optional<float> wanted;
    const DesertRunner* next = nullptr;
    for (const DesertRunner& item : items)
        if (std::isfinite(item.x) && std::isfinite(item.y) && item.x >= rider.x - kBehindReach && (!next || item.x < next->x))
            next = &item;
    if (next) wanted = next->y - rider.bodyOffsetY;
    for (const DesertRunner& enemy : enemies) {
        if (!std::isfinite(enemy.x) || !(enemy.x >= rider.x - kBehindReach) || !(enemy.x <= rider.x + rider.lookAhead))
            continue;
        const float clear = enemy.y + enemy.halfHeight + kClearance + rider.bodyHalfHeight - rider.bodyOffsetY;
        wanted = std::max(wanted.value_or(clear), clear);
    }
    return wanted;
}

namespace {

std::optional<DesertRunner> RunnerOf(const ParentFrame& frame, const Component& thing) {
    const SpriteRenderer* picture = thing.gameObject().GetComponent<SpriteRenderer>();
    if (!picture) return std::nullopt;
    const Vec3 at = frame.PositionOf(thing.transform());
    return DesertRunner{at.x, at.y, picture->size.y * frame.ScaleOf(thing.transform()).y / 2.0f};
}

class DesertAutopilot final : public Autopilot {
public:
    std::optional<AutopilotCall> Next(const Engine& engine) override {
        const GameObject* ruvo = engine.FindObject(DesertPlayerController::kObjectName);
        const DesertPlayerController* player = ruvo ? ruvo->GetComponent<DesertPlayerController>() : nullptr;
        // His first trigger is the running body's.
        const BoxCollider2D* body = ruvo ? ruvo->GetComponent<BoxCollider2D>() : nullptr;
        const GameMatch* match = player ? player->match() : nullptr;
        if (!player || !player->acceptInputs || !body || !match) return std::nullopt;
        if (IsTargetTraining(match->config().trainingType)) return band_.Next(engine, *player, *match);
        const float top = match->ConfigAddedTargetSum();
        const float lo = player->MinYpos();
        const float hi = player->MaxYpos(true);
        if (!(top > 0.0f) || !(hi > lo)) return std::nullopt;

        const ParentFrame frame(ruvo->transform().Parent());
        if (Is(match->config().trainingType, TrainingType::REPCOUNT))
            return Repetition(engine.FindObjectOfType<RepCountCollectable>(), frame.PositionOf(ruvo->transform()).y, lo, top,
                              engine.time().Now());

        std::vector<DesertRunner> items, enemies;
        float speed = 0.0f;
        for (const DesertCollectable* item : engine.FindObjectsOfType<DesertCollectable>())
            if (item->started() && !item->collected())
                if (const auto runner = RunnerOf(frame, *item)) {
                    items.push_back(*runner);
                    speed = std::max(speed, item->moveSpeed());
                }
        for (const DesertEnemy* enemy : engine.FindObjectsOfType<DesertEnemy>())
            if (enemy->started() && enemy->canHit())
                if (const auto runner = RunnerOf(frame, *enemy)) {
                    enemies.push_back(*runner);
                    speed = std::max(speed, enemy->moveSpeed());
                }
        const DesertRider rider{frame.PositionOf(ruvo->transform()).x, body->Offset().y, body->Size().y / 2.0f,
                                1.0f + speed * kRiseSeconds};
        const float y = PlanDesertY(rider, items, enemies).value_or(lo);
        const float force = std::clamp((y - lo) / (hi - lo), 0.0f, 1.0f) * top;
        return Force(force);
    }

private:
    static AutopilotCall Force(float force) { return {"setForce", fmt::format("{:.2f}", force)}; }

    // One repetition: push until he bursts the bubble, tell the host the repetition once, let
    // go until he is back down, rest, and push again once the bubble is whole.
    std::optional<AutopilotCall> Repetition(const RepCountCollectable* bubble, float y, float lo, float top, double now) {
        if (pushing_) {
            if (!bubble || bubble->IsWhole()) return Force(top);
            pushing_ = false;
            restingSince_.reset();
            return AutopilotCall{"setRepCycleHappened", ""};
        }
        if (!restingSince_ && y <= lo + kRestReach) restingSince_ = now;
        if (restingSince_ && now >= *restingSince_ + kRestSeconds && bubble && bubble->IsWhole()) pushing_ = true;
        return Force(0.0f);
    }

    bool pushing_ = true;
    std::optional<double> restingSince_;
    DesertBandPilot band_;
};

}  // namespace

std::unique_ptr<Autopilot> MakeDesertAutopilot() { return std::make_unique<DesertAutopilot>(); }

}  // namespace ruvo
