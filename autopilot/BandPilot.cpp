/*
 * Plays a training game by following a drawn band: each Next reads the band and the player's
 * position and returns at most one call. By default that is a force, which TrainedPlayer::ForceFor
 * derives from the band's height a little ahead of him. Some turns go instead to a flag, whether
 * he is on the band, or to his success rate; extraAt_ spaces these out so that forces go between
 * them.
 */
#include "autopilot/BandPilot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/records/Constants.h"
#include "match/GameMatch.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/LineRenderer.h"
#include "training/TempoTrainingPathCreator.h"

namespace ruvo {

namespace {

// He aims where the band will be when his force has taken effect.
constexpr float kLeadSeconds = 0.12f;
// A host re-sends its flag now and then; a turn spent on anything but the force is spaced so.
constexpr double kFlagEvery = 0.5;
constexpr double kRateEvery = 1.0;
constexpr double kExtraSpacing = 0.2;

}  // namespace

std::optional<float> BandHeightAt(std::span<const Vec2> line, float x) {
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Vec2 a = line[i], b = line[i + 1];
        if (x < a.x || x > b.x) continue;
        const float span = b.x - a.x;
        // A vertical segment would divide by zero; its higher end counts instead.
        return span > 0.0f ? a.y + (b.y - a.y) * (x - a.x) / span : std::max(a.y, b.y);
    }
    return std::nullopt;
}

// Works whether force lifts or lowers him: with 4 at no force and 0 at full force, y = 1 is a
// share of 0.75, or 37.5 of a top of 50. The two heights must differ, which Next checks.
float TrainedPlayer::ForceFor(float y, float top) const {
    const float share = (y - atNoForce) / (atFullForce - atNoForce);
    // Not clamped: a share of −0 (at no force, force taking him down) would send "-0.00".
    return share > 0.0f ? std::min(share, 1.0f) * top : 0.0f;
}

std::optional<AutopilotCall> BandPilot::Next(const Engine& engine, const TrainedPlayer& player) {
    const TempoTrainingPathCreator* band = engine.FindObjectOfType<TempoTrainingPathCreator>();
    const LineRenderer* drawn = band ? band->gameObject().GetComponent<LineRenderer>() : nullptr;
    const GameMatch& match = *player.match;
    const float top = match.ConfigAddedTargetSum();
    if (!drawn || !(top > 0.0f) || !(player.atFullForce != player.atNoForce)) return std::nullopt;

    const std::pair<std::uint64_t, int> set{match.matchesStarted(), match.currentSetIndex()};
    // A new set also empties lastFlag_, which then differs from both true and false, so the first
    // flag need not wait for flagDueAt_.
    if (set_ != set) {
        set_ = set;
        looks_ = onTargetLooks_ = 0;
        lastFlag_.reset();
    }

    const Vec3 origin = band->transform().Position();
    std::vector<Vec2> line;
    for (const Vec3& p : drawn->positions()) line.push_back({origin.x + p.x, origin.y + p.y});
    const Vec3 at = player.transform->Position();
    const float bodyOffset = player.bandBodyOffsetY;
    const double now = engine.time().Now();

    const std::optional<float> here = BandHeightAt(line, at.x);
    if (here) {
        ++looks_;
        const bool onTarget = std::fabs(at.y + bodyOffset - *here) <= drawn->width / 2.0f;
        onTargetLooks_ += onTarget;
        const bool tempo = Is(match.config().trainingType, TrainingType::TEMPO);
        // A flag goes when it changes or after 0.5 s, ahead of the rate. One sent at 10.0 holds
        // both back until 10.2, when a rate that is due can go.
        if (now >= extraAt_ && (lastFlag_ != onTarget || now >= flagDueAt_)) return Flag(onTarget, tempo, now);
        if (now >= extraAt_ && now >= rateDueAt_) {
            rateDueAt_ = now + kRateEvery;
            extraAt_ = now + kExtraSpacing;
            // A share of looks, not of time: 30 on target out of 40 gives 75.0.
            const double rate = 100.0 * static_cast<double>(onTargetLooks_) / static_cast<double>(looks_);
            return AutopilotCall{tempo ? "setTempoSuccessRate" : "setIsometrySuccessRate", fmt::format("{:.1f}", rate)};
        }
    }
    // Where the line does not reach the lead point, the band's height at his own x serves; failing
    // that, the lower of his two extreme heights.
    const float ahead = BandHeightAt(line, at.x + TempoTrainingPathCreator::PATH_SPEED * kLeadSeconds)
                            .value_or(here.value_or(std::min(player.atNoForce, player.atFullForce)));
    return AutopilotCall{"setForce", fmt::format("{:.2f}", player.ForceFor(ahead - bodyOffset, top))};
}

std::optional<AutopilotCall> BandPilot::Flag(bool onTarget, bool tempo, double now) {
    lastFlag_ = onTarget;
    flagDueAt_ = now + kFlagEvery;
    extraAt_ = now + kExtraSpacing;
    // The flag calls take no argument, so the pacing of the host's calls lets each through.
    const char* method = tempo ? (onTarget ? "setTempoIsOnTargetTrue" : "setTempoIsOnTargetFalse")
                               : (onTarget ? "setIsometryIsOnTargetTrue" : "setIsometryIsOnTargetFalse");
    return AutopilotCall{method, ""};
}

}  // namespace ruvo
