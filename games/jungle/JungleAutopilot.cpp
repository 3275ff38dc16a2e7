/*
 * Reads the river afresh for each call and turns the best place for Ruvo into the input that
 * brings him there. UpcomingMethod settles which input the next call uses and keeps it in
 * sendingForce_; Next builds its values from that, so UpcomingMethod has to run first. Both go
 * through Look, which yields nothing unless Ruvo takes input and his volume, the match and the
 * arena are there. PlanJunglePlace makes the choice of place from plain values alone, without the
 * engine.
 */
#include "games/jungle/JungleAutopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "autopilot/PlatformForcesCall.h"
#include "autopilot/SceneReading.h"
#include "games/jungle/JungleCollectable.h"
#include "games/jungle/JungleEnemy.h"
#include "games/jungle/JungleItemsHandler.h"
#include "games/jungle/JungleMatch.h"
#include "games/jungle/JunglePlayerController.h"
#include "host/records/Constants.h"
#include "platform/GameObject.h"
#include "platform/NumberText.h"
#include "platform/physics/Trigger3D.h"

namespace ruvo {
namespace {

// An enemy this far ahead (or less) is one to keep clear of now: he glides there in well under
// the time it takes to come.
constexpr float kDangerAhead = 5.0f;
// Room kept between his volume and an enemy's, on each axis.
constexpr float kClearance = 0.3f;

// The depth span of Ruvo's volume.
float NearFace(const JungleSteering& ruvo) { return ruvo.volumeOffset.z - ruvo.volumeSize.z / 2.0f; }
float FarFace(const JungleSteering& ruvo) { return ruvo.volumeOffset.z + ruvo.volumeSize.z / 2.0f; }

// Whether an enemy in the danger span would touch him at `place`.
bool Threatens(const JungleSteering& ruvo, Vec2 place, const JungleComer& enemy) {
    // Enemies come towards smaller z, so the back face arrives first. With Ruvo's volume from -0.5
    // to 0.5, an enemy 1 deep counts while its middle lies between -1.3 (kClearance past him) and
    // 6 (kDangerAhead before him).
    const float back = enemy.at.z - enemy.size.z / 2.0f;
    const float front = enemy.at.z + enemy.size.z / 2.0f;
    if (front < NearFace(ruvo) - kClearance || back > FarFace(ruvo) + kDangerAhead) return false;
    const Vec2 centre = place + Vec2(ruvo.volumeOffset);
    // Boxes overlap on an axis when their middles are closer than half the sum of their sizes, and
    // a touch needs both axes. Widths 1 and 1.7 give 1.35, or 1.65 with the clearance.
    return std::fabs(centre.x - enemy.at.x) < (ruvo.volumeSize.x + enemy.size.x) / 2.0f + kClearance &&
           std::fabs(centre.y - enemy.at.y) < (ruvo.volumeSize.y + enemy.size.y) / 2.0f + kClearance;
}

}  // namespace

Vec2 PlanJunglePlace(const JungleSteering& ruvo, std::span<const JungleComer> fruits,
                     std::span<const JungleComer> enemies) {
    // The nearest fruit still ahead of his volume's near face.
    const JungleComer* next = nullptr;
    // A fruit stays a goal until its far face has passed Ruvo's near face. Among those left the
    // smallest z wins, and on a tie the earlier in the list.
    for (const JungleComer& fruit : fruits)
        if (math::IsFinite(fruit.at) && fruit.at.z + fruit.size.z / 2.0f >= NearFace(ruvo) &&
            (!next || fruit.at.z < next->at.z))
            next = &fruit;
    // With no fruit to go for, he wants the place he is at, so he moves only to dodge.
    const Vec2 wanted{ruvo.sideways && next ? next->at.x : ruvo.at.x, ruvo.upDown && next ? next->at.y : ruvo.at.y};

    // The wanted place goes first, followed by five fixed stops on each axis he can move; a fixed
    // axis keeps its single entry. With both axes free that makes 6 × 6 = 36 candidates.
    std::vector<float> xs{wanted.x}, ys{wanted.y};
    if (ruvo.sideways) xs.insert(xs.end(), {-ruvo.side, -ruvo.side / 2.0f, 0.0f, ruvo.side / 2.0f, ruvo.side});
    if (ruvo.upDown) ys.insert(ys.end(), {-ruvo.band, -ruvo.band / 2.0f, 0.0f, ruvo.band / 2.0f, ruvo.band});
    Vec2 best = wanted;
    float bestCost = std::numeric_limits<float>::infinity();
    for (float x : xs)
        for (float y : ys) {
            const Vec2 place{x, y};
            const bool clear = std::none_of(enemies.begin(), enemies.end(), [&](const JungleComer& enemy) {
                return math::IsFinite(enemy.at) && Threatens(ruvo, place, enemy);
            });
            // While distances stay below 1000, a clear place beats a threatened one: clear at
            // distance 3 costs 3, the wanted place under threat costs 1000. If no place is clear,
            // the wanted one is still the cheapest, so he goes for the fruit anyway.
            const float cost = glm::length(place - wanted) + (clear ? 0.0f : 1000.0f);
            if (cost < bestCost) {
                bestCost = cost;
                best = place;
            }
        }
    return best;
}

namespace {

// Gives the middle of the volume, not the object's origin, so the planner can work out faces from
// it. A thing whose trigger is missing or off is left out of the plan.
std::optional<JungleComer> ComerOf(const GameObject& thing) {
    const auto* volume = thing.GetComponent<BoxTrigger3D>();
    if (!volume || !volume->IsActiveAndEnabled()) return std::nullopt;
    return JungleComer{thing.transform().LocalPosition() + volume->Offset(), volume->Size()};
}

class JungleAutopilot final : public Autopilot {
public:
    // Each call that finds the river flips the turn, so an extra call before Next would switch
    // inputs where both steer. Where only one steers, the flip does not affect the choice.
    std::string_view UpcomingMethod(const Engine& engine) override {
        const std::optional<River> river = Look(engine);
        if (!river) return {};
        // Where both inputs steer him, each goes in turn.
        sendForce_ = !sendForce_;
        const bool bothInputs = river->platformsSideways && river->forceUpDown;
        sendingForce_ = river->forceUpDown && (sendForce_ || !bothInputs);
        return sendingForce_ ? kSetForce : kSetPlatformForces;
    }

    std::optional<AutopilotCall> Next(const Engine& engine) override {
        const std::optional<River> river = Look(engine);
        if (!river) return std::nullopt;
        const Vec3 at = river->player->transform().LocalPosition();
        JungleSteering ruvo{{at.x, at.y}, river->volume->Offset(), river->volume->Size(), river->platformsSideways,
                            river->platformsUpDown || river->forceUpDown, river->player->Reach(),
                            river->player->HeightReach()};
        std::vector<JungleComer> fruits, enemies;
        if (const JungleItemsHandler* spawner = spawner_.Get(engine))
            for (const Ref<GameObject>& item : spawner->liveItems()) {
                const GameObject* thing = item.Get();
                if (thing == nullptr || !thing->ActiveInHierarchy()) continue;
                const auto* fruit = thing->GetComponent<JungleCollectable>();
                const auto* enemy = fruit ? nullptr : thing->GetComponent<JungleEnemy>();
                if ((fruit == nullptr || !Findable(*fruit)) && (enemy == nullptr || !Findable(*enemy))) continue;
                if (const auto comer = ComerOf(*thing)) (fruit ? fruits : enemies).push_back(*comer);
            }
        const Vec2 place = PlanJunglePlace(ruvo, fruits, enemies);

        const JungleGameConfig& config = river->match->Config();
        if (sendingForce_) return ForceCall(place.y, ruvo.band, config.GetGameModeEnum(), river->match->GetCurrentSetTarget());
        if (!river->platformsSideways && !river->platformsUpDown) return std::nullopt;
        // The module's mapping: targetX = -c1 × W/2, targetY = c2 × band.
        const Vec2 aim{river->platformsSideways ? place.x : 0.0f, river->platformsUpDown ? place.y : 0.0f};
        const PlatformForces forces = CursorForces(aim, {river->arena->Width(), 2.0f * ruvo.band},
                                                   PlatformSensorType::GetRangeOfInterestSizePerSensor(config.platformSensorType));
        return AutopilotCall{std::string(kSetPlatformForces), PlatformForcesText(forces)};
    }

private:
    static constexpr std::string_view kSetForce = "setForce";

    // Ruvo taking input, and the axes each input steers him on.
    struct River {
        const JunglePlayerController* player = nullptr;
        const BoxTrigger3D* volume = nullptr;
        const JungleMatch* match = nullptr;
        const Arena* arena = nullptr;
        bool platformsSideways = false;
        bool platformsUpDown = false;
        bool forceUpDown = false;
    };

    std::optional<River> Look(const Engine& engine) {
        const JunglePlayerController* player = player_.Get(engine);
        const auto* volume = player ? player->gameObject().GetComponent<BoxTrigger3D>() : nullptr;
        const JungleMatch* match = match_.Get(engine);
        const Arena* arena = player ? player->AreaOfMovement() : nullptr;
        if (!player || !player->IsActiveAndEnabled() || !player->acceptInputs || !volume || !match || !arena)
            return std::nullopt;
        const JungleGameConfig& config = match->Config();
        const JungleGameModeEnum mode = config.GetGameModeEnum();
        const OrientationTypeEnum orientation = config.GetOrientationTypeEnum();
        const bool platforms = mode == JungleGameModeEnum::FORCE_PLATFORMS;
        River river{player, volume, match, arena};
        // FORCE_PLATFORMS gives the platforms the side for HORIZONTAL, the height for VERTICAL and
        // both for BOTH; with UNKNOWN the height goes by the force. The other two modes leave the
        // height to the force whatever the orientation.
        river.platformsSideways =
            mode == JungleGameModeEnum::FORCE_PLATORM_AND_SENS ||
            (platforms && (orientation == OrientationTypeEnum::HORIZONTAL || orientation == OrientationTypeEnum::BOTH));
        river.platformsUpDown =
            platforms && (orientation == OrientationTypeEnum::VERTICAL || orientation == OrientationTypeEnum::BOTH);
        river.forceUpDown = !platforms || orientation == OrientationTypeEnum::UNKNOWN;
        return river;
    }

    // The single force that puts his height at `y`: 0 for the bottom of the band, the target for
    // its top (the reverse where the mode inverts it).
    static std::optional<AutopilotCall> ForceCall(float y, float band, JungleGameModeEnum mode, float target) {
        // The negated tests also refuse a NaN band or target, and a zero band would make the
        // division below meaningless.
        if (!(band > 0.0f) || !(target > 0.0f) || !std::isfinite(target)) return std::nullopt;
        // With band 2, target 20 and y 1, n is 0.5 and the force 15; inverted, n is -0.5 and the
        // force 5.
        float n = math::Clamp(y / band, -1.0f, 1.0f);
        if (mode == JungleGameModeEnum::FORCE_PLATORM_AND_SENS) n = -n;
        return AutopilotCall{std::string(kSetForce), FloatText((n + 1.0f) / 2.0f * target)};
    }

    Kept<JunglePlayerController> player_;
    Kept<JungleMatch> match_;
    Kept<JungleItemsHandler> spawner_;
    // The input this frame's call goes by, chosen in turn when both steer.
    bool sendForce_ = false;
    bool sendingForce_ = false;
};

}  // namespace

std::unique_ptr<Autopilot> MakeJungleAutopilot() { return std::make_unique<JungleAutopilot>(); }

}  // namespace ruvo
