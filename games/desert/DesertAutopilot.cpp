/*
 * Translates the live desert scene into the plain values that the training autopilot plans with.
 * One method describes Ruvo and the range of heights he can reach, the other gathers what is
 * running towards him. The reader keeps no state and looks everything up in the engine on each
 * call, so it holds no pointers to objects that may have gone.
 */
#include "games/desert/DesertAutopilot.h"

#include <algorithm>
#include <vector>

#include "games/desert/DesertCollectable.h"
#include "games/desert/DesertEnemy.h"
#include "games/desert/DesertPlayerController.h"
#include "host/records/Constants.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"

namespace ruvo {

namespace {

class DesertReading final : public TrainingScene {
public:
    std::optional<TrainedPlayer> Player(const Engine& engine) const override {
        const GameObject* ruvo = engine.FindObject(DesertPlayerController::kObjectName);
        const DesertPlayerController* player = ruvo ? ruvo->GetComponent<DesertPlayerController>() : nullptr;
        // His first trigger is the running body's.
        const BoxCollider2D* body = ruvo ? ruvo->GetComponent<BoxCollider2D>() : nullptr;
        const GameMatch* match = player ? player->match() : nullptr;
        if (!player || !player->acceptInputs || !body || !match) return std::nullopt;
        const Collider2D* fly = player->colliderFly.Get();
        // Target trainings need the gliding trigger for the band offset; in the others a missing
        // one just leaves that offset at 0.
        if (IsTargetTraining(match->config().trainingType) && !fly) return std::nullopt;
        const float lo = player->MinYpos();
        const float hi = player->MaxYpos(true);
        // Written as a negation so that a NaN bound is refused too, along with an empty or
        // reversed range, which could not map force to height.
        if (!(hi > lo)) return std::nullopt;
        return TrainedPlayer{.transform = &ruvo->transform(),
                             .match = match,
                             .bodyOffsetY = body->Offset().y,
                             .bodyHalfHeight = body->Size().y / 2.0f,
                             .bandBodyOffsetY = fly ? fly->Offset().y * ruvo->transform().LocalScale().y : 0.0f,
                             .atNoForce = lo,
                             .atFullForce = hi};
    }

    // Appends to the lists and only ever raises `speed`, so the caller supplies the starting
    // values. Runners at 4 and 6 turn a starting 0 into 6. Anything RunnerOf gives no value for
    // adds neither an entry nor its speed.
    void Stream(const Engine& engine, const ParentFrame& frame, std::vector<StreamRunner>& items,
                std::vector<StreamRunner>& enemies, float& speed) const override {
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
    }
};

}  // namespace

std::unique_ptr<Autopilot> MakeDesertAutopilot() { return MakeTrainingAutopilot(std::make_unique<DesertReading>()); }

}  // namespace ruvo
