/*
 * Gives the shared training autopilot its view of the sea through two reads: Player describes the
 * diver's trigger and the heights his force reaches, Stream lists what still swims at him and how
 * fast. Both look the objects up in the engine on each call and keep no state of their own. Player
 * returns nothing until every piece it needs is there.
 */
#include "games/scuba/ScubaAutopilot.h"

#include <algorithm>
#include <vector>

#include "autopilot/TrainingAutopilot.h"
#include "collectables/BaseCollectable.h"
#include "host/records/Constants.h"
#include "input/PlayerController.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"

namespace ruvo {

namespace {

// The diver's object, as the scene names it.
constexpr const char* kDiverName = "scubakarl";

// The collecting trigger's half height: a box's or a circle's.
std::optional<float> HalfHeightOf(const Collider2D& trigger) {
    // Size is the full height, so a box 3 high gives 1.5, while a radius is half the height
    // already. Another collider shape gives nothing, and Player then reports no diver.
    if (const auto* box = dynamic_cast<const BoxCollider2D*>(&trigger)) return box->Size().y / 2.0f;
    if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&trigger)) return circle->Radius();
    return std::nullopt;
}

class ScubaReading final : public TrainingScene {
public:
    std::optional<TrainedPlayer> Player(const Engine& engine) const override {
        const GameObject* diver = engine.FindObject(kDiverName);
        const PlayerController* player = diver ? diver->GetComponent<PlayerController>() : nullptr;
        const Collider2D* body = diver ? diver->GetComponent<Collider2D>() : nullptr;
        const GameMatch* match = player ? player->match() : nullptr;
        if (!player || !player->acceptInputs || !body || !match) return std::nullopt;
        const std::optional<float> halfHeight = HalfHeightOf(*body);
        const std::optional<PathBounds> bounds = player->GetMaxMinBounds();
        const auto* direction = dynamic_cast<const MoveDirectionSupport*>(&match->config());
        if (!halfHeight || !bounds || !direction) return std::nullopt;
        // The force maps onto [bottom, −bottom]; which end no force keeps him at is the direction's.
        const float reach = -bounds->bottomY;
        // With a bottom bound of -4 the reach is 4: moving up, no force is -4 and full force 4;
        // moving down, the two swap.
        const float sign = direction->IsMoveDirectionUp() ? 1.0f : -1.0f;
        return TrainedPlayer{.transform = &diver->transform(),
                             .match = match,
                             .bodyOffsetY = body->Offset().y,
                             .bodyHalfHeight = *halfHeight,
                             .bandBodyOffsetY = body->Offset().y * diver->transform().LocalScale().y,
                             .atNoForce = -sign * reach,
                             .atFullForce = sign * reach,
                             .mayPassUnder = true};
    }

    void Stream(const Engine& engine, const ParentFrame& frame, std::vector<StreamRunner>& items,
                std::vector<StreamRunner>& enemies, float& speed) const override {
        for (const StraightMover* mover : engine.FindObjectsOfType<StraightMover>()) {
            if (!mover->started()) continue;
            const auto* item = dynamic_cast<const BaseCollectable*>(mover);
            // A collected item is skipped because it is no longer a target, though its object
            // still exists while it flies to the score.
            if (item && item->collected()) continue;
            if (const auto runner = RunnerOf(frame, *mover)) {
                (item ? items : enemies).push_back(*runner);
                // The speed is only ever raised, so the caller's starting value acts as a floor
                // and the fastest listed mover wins.
                speed = std::max(speed, mover->moveSpeed());
            }
        }
    }
};

}  // namespace

std::unique_ptr<Autopilot> MakeScubaAutopilot() { return MakeTrainingAutopilot(std::make_unique<ScubaReading>()); }

}  // namespace ruvo
