/*
 * Plays Smoothie by turning what is on the beach into setForce calls. Next looks up the player and
 * the spawner, picks the fruit that will reach him first and hands its height to SmoothieForceFor,
 * which turns it into a force. No plan is kept between calls: positions, band and target are read
 * afresh, and without a fruit or a usable band no call is made.
 */
#include "games/smoothie/SmoothieAutopilot.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "autopilot/SceneReading.h"
#include "games/smoothie/SmoothieCollectable.h"
#include "games/smoothie/SmoothieCollectablesController.h"
#include "games/smoothie/SmoothiePlayerController.h"
#include "platform/physics/Collider2D.h"

namespace ruvo {

// Scales the height's share of the band by the target: in a band from -2 to 2 with target 10,
// height 1 is a share of 0.75 and gives 7.5. The negated comparisons turn away NaN as well as an
// empty band.
std::optional<float> SmoothieForceFor(float y, float low, float high, float target) {
    if (!(target > 0.0f) || !std::isfinite(target) || !(high > low) || !std::isfinite(y)) return std::nullopt;
    const float share = math::Clamp((y - low) / (high - low), 0.0f, 1.0f);
    return share * target;
}

namespace {

class SmoothieAutopilot final : public Autopilot {
public:
    std::string_view UpcomingMethod(const Engine&) override { return kSetForce; }

    std::optional<AutopilotCall> Next(const Engine& engine) override {
        const SmoothiePlayerController* player = player_.Get(engine);
        if (player == nullptr || !player->IsActiveAndEnabled() || !player->acceptInputs) return std::nullopt;
        const GameObject& ruvo = player->gameObject();
        const BoxCollider2D* trigger = ruvo.GetComponent<BoxCollider2D>();
        if (trigger == nullptr) return std::nullopt;
        // Ruvo and the fruit are measured in his parent's frame, so their positions and sizes
        // compare directly.
        const ParentFrame frame(ruvo.transform().Parent());
        const Vec3 at = frame.PositionOf(ruvo.transform());
        const float halfWidth = trigger->Size().x * frame.ScaleOf(ruvo.transform()).x / 2.0f;

        // The nearest fruit still in front of his trigger's back edge.
        std::optional<Circle> next;
        const SmoothieCollectablesController* spawner = spawner_.Get(engine);
        for (const Ref<GameObject>& live : spawner != nullptr ? spawner->liveItems() : kNothing) {
            const SmoothieCollectable* fruit = live.Get() != nullptr ? live->GetComponent<SmoothieCollectable>() : nullptr;
            if (fruit == nullptr || !Findable(*fruit) || !fruit->started() || fruit->collected()) continue;
            const std::optional<Circle> body = TriggerCircle(frame, fruit->gameObject());
            // A fruit counts until its right edge is behind the trigger's left edge: with that
            // edge at -4.5, a fruit of radius 0.3 counts at -4.7 but not at -4.9.
            if (!body || body->centre.x + body->radius < at.x - halfWidth) continue;
            if (!next || body->centre.x < next->centre.x) next = body;
        }
        if (!next) return std::nullopt;
        const std::optional<float> force =
            SmoothieForceFor(next->centre.y, player->GetPlayerNewY(-1.0f), player->GetPlayerNewY(1.0f), player->configTarget());
        if (!force) return std::nullopt;
        return AutopilotCall{std::string(kSetForce), fmt::format("{:.2f}", *force)};
    }

private:
    static constexpr std::string_view kSetForce = "setForce";
    static inline const std::vector<Ref<GameObject>> kNothing;

    Kept<SmoothiePlayerController> player_;
    Kept<SmoothieCollectablesController> spawner_;
};

}  // namespace

std::unique_ptr<Autopilot> MakeSmoothieAutopilot() { return std::make_unique<SmoothieAutopilot>(); }

}  // namespace ruvo
