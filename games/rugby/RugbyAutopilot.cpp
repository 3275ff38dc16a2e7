#include "games/rugby/RugbyAutopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "autopilot/PlatformForcesCall.h"
#include "autopilot/SceneReading.h"
#include "games/rugby/RugbyBall.h"
#include "games/rugby/RugbyBallSpawner.h"
#include "games/rugby/RugbyEnemiesHandler.h"
#include "games/rugby/RugbyEnemy.h"
#include "games/rugby/RugbyPlayerController.h"
#include "host/records/Constants.h"
#include "input/Arena.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace ruvo {
namespace {

// How far ahead the opponents' runs are watched, in seconds, and how finely.
constexpr float kHorizon = 1.6f;
constexpr float kSample = 0.05f;
// The places weighed along his axis.
constexpr int kPlaces = 81;
// Ruvo's glide covers this share of the way in the time he is given (rate 6: 95 % in 0.5 s).
constexpr float kGlideSeconds = 0.5f;

// Rounding in the moments below is far less than this.
constexpr float kRounding = 1e-3f;

// True when, on an axis, the whole of `runner`'s run over the horizon lies further than its reach
// from the whole of the way from `from` to `place`: then no moment brings them near.
bool FarApart(const RugbyRunnerView& runner, Vec2 from, Vec2 place) {
    const Vec2 runEnd = runner.at + runner.velocity * (kHorizon + kSample);
    for (const int axis : {0, 1}) {
        const float runLow = std::min(runner.at[axis], runEnd[axis]), runHigh = std::max(runner.at[axis], runEnd[axis]);
        const float wayLow = std::min(from[axis], place[axis]), wayHigh = std::max(from[axis], place[axis]);
        if (std::max(runLow - wayHigh, wayLow - runHigh) >= runner.reach[axis] + kRounding) return true;
    }
    return false;
}

// True when `runner` comes within its reach of `place` at some moment of the horizon, or of the
// way from `from` to `place` during the glide.
bool Crosses(const RugbyRunnerView& runner, Vec2 from, Vec2 place) {
    if (FarApart(runner, from, place)) return false;
    for (float t = 0.0f; t <= kHorizon; t += kSample) {
        const Vec2 there = runner.at + runner.velocity * t;
        const float share = std::min(t / kGlideSeconds, 1.0f);
        const Vec2 ruvo = from + (place - from) * share;
        const Vec2 off = glm::abs(there - ruvo);
        if (off.x < runner.reach.x && off.y < runner.reach.y) return true;
    }
    return false;
}

}  // namespace

namespace {

// Landed balls come first, the one waiting longest; then the one landing soonest.
float Urgency(const RugbyBallView& b) { return b.landsIn > 0.0f ? b.landsIn : -b.waited; }

}  // namespace

std::optional<RugbyBallView> FirstBall(std::span<const RugbyBallView> balls) {
    const auto first = std::min_element(balls.begin(), balls.end(),
                                        [](const RugbyBallView& a, const RugbyBallView& b) { return Urgency(a) < Urgency(b); });
    return first != balls.end() ? std::optional<RugbyBallView>(*first) : std::nullopt;
}

Vec2 PlanRugbyPlace(const RugbyRuvoView& ruvo, std::span<const RugbyBallView> balls,
                    std::span<const RugbyRunnerView> runners) {
    const auto onHisAxes = [&](Vec2 place) {
        if (!ruvo.sideways) place.x = ruvo.at.x;
        if (!ruvo.upAndDown) place.y = ruvo.at.y;
        return place;
    };
    const auto clear = [&](Vec2 place) {
        return std::none_of(runners.begin(), runners.end(),
                            [&](const RugbyRunnerView& r) { return Crosses(r, ruvo.at, place); });
    };
    std::vector<RugbyBallView> byUrgency(balls.begin(), balls.end());
    std::stable_sort(byUrgency.begin(), byUrgency.end(),
                     [](const RugbyBallView& a, const RugbyBallView& b) { return Urgency(a) < Urgency(b); });
    const Vec2 wanted = onHisAxes(byUrgency.empty() ? Vec2{0.0f, 0.0f} : byUrgency.front().at);
    if (runners.empty() || (ruvo.sideways && ruvo.upAndDown)) return wanted;
    // The first ball an opponent leaves him free to reach.
    for (const RugbyBallView& ball : byUrgency)
        if (clear(onHisAxes(ball.at))) return onHisAxes(ball.at);
    // None: along his one axis, the clear place nearest the first ball (the first of equally
    // near ones); none clear, stay. The places are tried nearest first.
    const bool alongX = ruvo.sideways;
    const float half = alongX ? ruvo.halfArena.x : ruvo.halfArena.y;
    struct Place {
        Vec2 at;
        float way;
    };
    std::vector<Place> places;
    places.reserve(kPlaces);
    for (int i = 0; i < kPlaces; ++i) {
        const float along = -half + 2.0f * half * static_cast<float>(i) / (kPlaces - 1);
        const Vec2 place = alongX ? Vec2{along, wanted.y} : Vec2{wanted.x, along};
        const float way = glm::length(place - wanted);
        if (way < std::numeric_limits<float>::infinity()) places.push_back({place, way});
    }
    std::ranges::stable_sort(places, {}, &Place::way);
    for (const Place& place : places)
        if (clear(place.at)) return place.at;
    return ruvo.at;
}

namespace {

class RugbyAutopilot final : public Autopilot {
public:
    std::string_view UpcomingMethod(const Engine&) override { return kSetPlatformForces; }

    std::optional<AutopilotCall> Next(const Engine& engine) override {
        const RugbyPlayerController* player = player_.Get(engine);
        const GameObject* object = player ? &player->gameObject() : nullptr;
        const Arena* arena = player ? player->AreaOfMovement() : nullptr;
        const RugbyGameConfig* config = player ? player->config() : nullptr;
        if (!player || !player->IsActiveAndEnabled() || !player->acceptInputs || !arena || !config) return std::nullopt;
        const CircleCollider2D* trigger = object->GetComponent<CircleCollider2D>();
        const float ruvoRadius = trigger ? trigger->Radius() : 0.5f;

        const OrientationTypeEnum orientation = OrientationType::GetOrientationTypeEnum(config->orientationType);
        const Vec3 at = object->transform().LocalPosition();
        const RugbyRuvoView ruvo{{at.x, at.y},
                                 orientation != OrientationTypeEnum::VERTICAL,
                                 orientation == OrientationTypeEnum::VERTICAL || orientation == OrientationTypeEnum::BOTH,
                                 {arena->Width() / 2.0f, arena->Height() / 2.0f}};

        const double now = engine.time().Now();
        std::vector<RugbyBallView> balls;
        if (const RugbyBallSpawner* spawner = balls_.Get(engine))
            for (const Ref<RugbyBall>& spawned : spawner->spawnedBalls()) {
                const RugbyBall* ball = spawned.Get();
                if (ball == nullptr || !Findable(*ball)) continue;
                const Transform& t = ball->transform();
                const float scale = t.LocalScale().x;
                const float landsIn = ball->isFalling() ? std::max(scale - ball->finalScale, 0.0f) / ball->speed : 0.0f;
                // A landed ball's marker reddens as it waits.
                const std::optional<double> landed = ball->landedAt();
                const float waited = landed ? static_cast<float>(now - *landed) : 0.0f;
                balls.push_back({{t.LocalPosition().x, t.LocalPosition().y}, landsIn, waited});
            }
        std::vector<RugbyRunnerView> runners;
        if (const RugbyEnemiesHandler* opponents = enemies_.Get(engine))
            for (const Ref<RugbyEnemy>& spawned : opponents->spawnedEnemies()) {
                const RugbyEnemy* enemy = spawned.Get();
                if (enemy == nullptr || !Findable(*enemy) || enemy->hitPlayer()) continue;
                const Vec3 p = enemy->transform().LocalPosition();
                const Vec2 velocity =
                    enemy->moveHorizontal() ? Vec2{enemy->moveSpeed(), 0.0f} : Vec2{0.0f, -enemy->moveSpeed()};
                const CircleCollider2D* body = enemy->gameObject().GetComponent<CircleCollider2D>();
                // A wavy runner swings up to 1 to either side of its line, which lies within 1 of it.
                const float swing = enemy->moveSineWave() ? 2.0f * RugbyEnemy::amplitude : 0.0f;
                const float touch = (body ? body->Radius() : 0.5f) + ruvoRadius + kMargin;
                const Vec2 reach = enemy->moveHorizontal() ? Vec2{touch, touch + swing} : Vec2{touch + swing, touch};
                runners.push_back({{p.x, p.y}, velocity, reach});
            }
        const Vec2 place = PlanRugbyPlace(ruvo, balls, runners);
        const float range = PlatformSensorType::GetRangeOfInterestSizePerSensor(config->platformSensorType);
        return AutopilotCall{std::string(kSetPlatformForces),
                             PlatformForcesText(CursorForces(place, {arena->Width(), arena->Height()}, range))};
    }

private:
    static constexpr float kMargin = 0.15f;
    Kept<RugbyPlayerController> player_;
    Kept<RugbyBallSpawner> balls_;
    Kept<RugbyEnemiesHandler> enemies_;
};

}  // namespace

std::unique_ptr<Autopilot> MakeRugbyAutopilot() { return std::make_unique<RugbyAutopilot>(); }

}  // namespace ruvo
