/*
 * Chooses where the drone should go and turns that into a platform forces call. Next gathers the
 * started balloons and the threats from the boss, its bombs, shots, warning bars and live guns,
 * with positions in the frame of the drone's parent. PlanDroneTarget then scores the balloons, a
 * grid of spots and the drone's own place, and the cheapest becomes the target. Threats are
 * segments with a reach, so that points and beams go through the same distance test.
 */
#include "games/drone/DroneAutopilot.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "autopilot/PlatformForcesCall.h"
#include "autopilot/SceneReading.h"
#include "games/drone/AttackBehavior.h"
#include "games/drone/Baloon.h"
#include "games/drone/BombFollowTarget.h"
#include "games/drone/BombSpawnBehavior.h"
#include "games/drone/BossCornerBombSpawnBehavior.h"
#include "games/drone/BossCornerChargeAndHitBehavior.h"
#include "games/drone/BossPhasesHandler.h"
#include "games/drone/BossProjectile.h"
#include "games/drone/DroneCollectablesController.h"
#include "games/drone/DroneGameController.h"
#include "games/drone/DronePlayerController.h"
#include "host/records/Constants.h"
#include "input/Arena.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

namespace {

// How far each thing on screen reaches, with room for the drone's own size.
constexpr float kBombReach = 2.5f;
constexpr float kShotReach = 1.2f;
constexpr float kBossReach = 2.5f;
constexpr float kBeamReach = 1.2f;
constexpr float kBeamLength = 24.0f;
// Weighed against kBaloonBonus: being 0.3 units inside a threat's reach costs 20 * 0.3 = 6, which
// cancels the bonus of a balloon there.
constexpr float kDangerCost = 20.0f;
constexpr float kBaloonBonus = 6.0f;
constexpr int kSpotsAcross = 9, kSpotsUp = 5;

// The clamp keeps the nearest point between a and b. When the ends coincide t is 0, which avoids
// dividing by zero and gives the plain distance to a: from (3, 4) to a point threat at (0, 0) it
// is 5.
float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    const float t = length2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(p, a + t * ab);
}

// Adds up how deep p lies within the reach of the threats, so overlapping ones weigh more. A shot
// 0.7 away with a reach of 1.2 adds 0.5; one beyond its reach adds nothing.
float Danger(Vec2 p, std::span<const DroneThreat> threats) {
    float danger = 0.0f;
    for (const DroneThreat& t : threats) danger += std::max(0.0f, t.reach - DistanceToSegment(p, t.from, t.to));
    return danger;
}

}  // namespace

// The lowest cost wins. Without threats a balloon 4 units away costs 0.4 - 6 = -5.6, a bare spot
// equally far 0.4 and staying put 0, so the drone goes for balloons and otherwise rests. The path
// is judged by its midpoint alone, at half weight.
Vec2 PlanDroneTarget(Vec2 drone, std::span<const Vec2> baloons, std::span<const DroneThreat> threats, Vec2 arenaHalf) {
    Vec2 best = drone;
    float bestCost = std::numeric_limits<float>::infinity();
    const auto consider = [&](Vec2 p, float bonus) {
        // The way there counts too: a spot behind a bomb is no refuge.
        const float cost = glm::distance(p, drone) * 0.1f - bonus +
                           kDangerCost * (Danger(p, threats) + 0.5f * Danger((p + drone) / 2.0f, threats));
        // The strict comparison keeps the earlier candidate on a tie, so balloons, tried first,
        // win over grid spots.
        if (cost < bestCost) {
            bestCost = cost;
            best = p;
        }
    };
    for (const Vec2 b : baloons) consider(b, kBaloonBonus);
    // The grid spans 0.8 of the half size to either side of the centre: i = 0 gives -0.8, i = 4
    // gives 0 and i = 8 gives 0.8. This keeps refuge spots off the arena's edges.
    for (int i = 0; i < kSpotsAcross; ++i)
        for (int j = 0; j < kSpotsUp; ++j)
            consider({arenaHalf.x * (-0.8f + 1.6f * static_cast<float>(i) / (kSpotsAcross - 1)),
                      arenaHalf.y * (-0.8f + 1.6f * static_cast<float>(j) / (kSpotsUp - 1))},
                     0.0f);
    consider(drone, 0.0f);
    return best;
}

namespace {

// Passes null through, so a missing boss object simply yields no behaviour.
template <class T>
const T* On(const GameObject* object) {
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

// The copies on `lists` that carry a T taking part in the game, in the order they were made.
template <class T>
std::vector<const GameObject*> Made(std::initializer_list<const SpawnedList*> lists) {
    std::vector<const GameObject*> found;
    for (const SpawnedList* list : lists) {
        if (list == nullptr) continue;
        for (const Ref<GameObject>& copy : list->copies())
            if (const GameObject* made = copy.Get())
                if (const T* piece = made->GetComponent<T>(); piece != nullptr && Findable(*piece)) found.push_back(made);
    }
    // Sorting across the lists makes the result independent of which list held a copy.
    std::ranges::sort(found, {}, &GameObject::InstanceId);
    return found;
}

class DroneAutopilot final : public Autopilot {
public:
    std::string_view UpcomingMethod(const Engine&) override { return kSetPlatformForces; }

    std::optional<AutopilotCall> Next(const Engine& engine) override {
        const DronePlayerController* drone = drone_.Get(engine);
        const Arena* arena = drone != nullptr ? drone->AreaOfMovement() : nullptr;
        // No call is made while the drone is missing, refuses input or has no area to move in.
        if (drone == nullptr || !drone->acceptInputs || arena == nullptr) return std::nullopt;

        // The planner compares positions with each other and with the arena's half size, so they
        // must share one frame.
        const ParentFrame frame(drone->transform().Parent());
        const auto at = [&](const GameObject& o) { return Vec2(frame.PositionOf(o.transform())); };
        std::vector<Vec2> baloons;
        if (const DroneCollectablesController* spawner = baloons_.Get(engine))
            for (const Baloon* b : spawner->Baloons())
                if (Findable(*b) && b->IsStarted()) baloons.push_back(at(b->gameObject()));
        std::vector<DroneThreat> threats;
        // A point threat is a segment whose two ends are the same.
        const auto point = [&](const GameObject& o, float reach) { threats.push_back({at(o), at(o), reach}); };
        // The boss and what it sends: its bombs, shots and warning bars, as its phases keep them.
        const DroneGameController* game = game_.Get(engine);
        const BossPhasesHandler* boss = game != nullptr ? game->boss.Get() : nullptr;
        const GameObject* bossObject = boss != nullptr ? &boss->gameObject() : nullptr;
        const auto* dropping = On<BombSpawnBehavior>(bossObject);
        const auto* bombing = On<BossCornerBombSpawnBehavior>(bossObject);
        const auto* shooting = On<AttackBehavior>(bossObject);
        const auto* guns = On<BossCornerChargeAndHitBehavior>(bossObject);
        for (const GameObject* bomb : Made<BombFollowTarget>({dropping ? &dropping->bombs() : nullptr,
                                                              bombing ? &bombing->bombs() : nullptr}))
            point(*bomb, kBombReach);
        for (const GameObject* shot : Made<BossProjectile>({shooting ? &shooting->shots() : nullptr}))
            point(*shot, kShotReach);
        if (boss != nullptr && Findable(*boss)) point(*bossObject, kBossReach);
        // A warning bar shows where a beam will run; a gun shown is a beam live now.
        if (guns != nullptr)
            for (const Ref<GameObject>& shown : guns->bars().copies()) {
                const GameObject* bar = shown.Get();
                if (bar == nullptr || !bar->ActiveInHierarchy() || !bar->CompareTag(BossCornerChargeAndHitBehavior::kWarningTag))
                    continue;
                const Transform& t = bar->transform();
                // Half the bar's length, turned with the bar: a scale of 10 along x at 90 degrees
                // gives (0, 5), so the segment runs from 5 below the centre to 5 above it.
                const Vec2 half = Vec2(math::Rotate(t.Rotation(), {t.LossyScale().x / 2.0f, 0.0f, 0.0f}));
                threats.push_back({at(*bar) - half, at(*bar) + half, kBeamReach});
            }
        if (guns != nullptr && Findable(*guns))
            for (const Ref<GameObject>* gun : {&guns->gunLeftParent, &guns->gunRightParent})
                if (const GameObject* g = gun->Get(); g && g->ActiveInHierarchy() && g->transform().Parent()) {
                    // The beam is taken from the gun's parent, along that parent's up axis, not
                    // from the picture itself.
                    const Transform& mount = *g->transform().Parent();
                    const Vec2 from = Vec2(frame.PositionOf(mount));
                    threats.push_back({from, from + Vec2(mount.Up()) * kBeamLength, kBeamReach});
                }

        const Vec2 target = PlanDroneTarget(at(drone->gameObject()), baloons, threats, arena->size / 2.0f);
        const DroneGameConfig* config = drone->config();
        // The range depends on the sensor type; without a config an empty type is passed.
        const float range =
            PlatformSensorType::GetRangeOfInterestSizePerSensor(config ? config->platformSensorType : OptionalText());
        return AutopilotCall{std::string(kSetPlatformForces), PlatformForcesText(CursorForces(target, arena->size, range))};
    }

private:
    // The drone, the balloons' spawner, and the game that knows the boss: one of each in the scene.
    Kept<DronePlayerController> drone_;
    Kept<DroneCollectablesController> baloons_;
    Kept<DroneGameController> game_;
};

}  // namespace

std::unique_ptr<Autopilot> MakeDroneAutopilot() { return std::make_unique<DroneAutopilot>(); }

}  // namespace ruvo
