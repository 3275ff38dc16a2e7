#include "app/InputForces.h"

#include <algorithm>
#include <cmath>

#include "app/Printer.h"
#include "host/records/GameConfig.h"
#include "platform/Json.h"
#include "platform/Math.h"

namespace ruvo::app {

namespace {

float FiniteOrZero(float value) { return std::isfinite(value) ? value : 0.0f; }

double Step(double seconds) { return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0; }

// The share of `a` in a + b; even when they weigh nothing or cannot be weighed.
float Share(float a, float b) {
    const float total = a + b;
    if (!std::isfinite(a) || !std::isfinite(total) || !(total > 0.0f)) return 0.5f;
    return std::clamp(a / total, 0.0f, 1.0f);
}

// -1..1: towards the side of `toward` (a key), less `away`, plus the stick's axis.
float Axis(bool toward, bool away, float stick) {
    const float keys = (toward ? 1.0f : 0.0f) - (away ? 1.0f : 0.0f);
    return std::clamp(keys + std::clamp(FiniteOrZero(stick), -1.0f, 1.0f), -1.0f, 1.0f);
}

// A share that goes towards what `axis` asks for by at most `most`.
float NextShare(float share, float axis, float most) {
    return math::MoveTowards(share, 0.5f + (kMostShare - 0.5f) * axis, most);
}

}  // namespace

PlatformForces NextPlatformForces(const PlatformForces& previous, const SteerInput& input, double seconds) {
    const auto most = static_cast<float>(static_cast<double>(kMostShare - 0.5f) / kShiftSeconds * Step(seconds));
    // More weight on the left-hand platform steers left; the stick's x is to the right.
    const float sideways = Axis(input.left, input.right, -input.stick.x);
    const float forward = Axis(input.forward, input.backward, input.stick.y);
    const float first = NextShare(Share(previous.first, previous.second), sideways, most);
    const float up = NextShare(Share(previous.up, previous.down), forward, most);
    return {first * kAxisWeight, (1.0f - first) * kAxisWeight, up * kAxisWeight, (1.0f - up) * kAxisWeight};
}

Push NextPush(const Push& previous, const PushInput& input, double seconds, float top) {
    if (!std::isfinite(top) || !(top > 0.0f)) return {};
    const double step = Step(seconds);
    Push next;
    next.rest = std::clamp(FiniteOrZero(previous.rest) + FiniteOrZero(input.wheelNotches) * (top / kWheelNotches),
                           0.0f, top);
    const float force = std::clamp(FiniteOrZero(previous.force), 0.0f, top);
    const float target = input.held ? top : next.rest;
    const double rate = static_cast<double>(top) / (force < target ? kRiseSeconds : kFallSeconds);
    next.force = math::MoveTowards(force, target, static_cast<float>(rate * step));
    return next;
}

std::string PushText(float force) {
    const double hundredths = std::round(static_cast<double>(FiniteOrZero(force)) * 100.0) / 100.0;
    return NumberText(hundredths == 0.0 ? 0.0 : hundredths);  // never "-0"
}

float TopForce(std::string_view config) {
    float most = 0.0f;
    try {
        for (const ActivitySetConfig& set : ReadJsonRecord<GameConfig>(config).setConfigs)
            if (std::isfinite(set.target)) most = std::max(most, set.target);
    } catch (const MalformedInput&) {
        return kDefaultTopForce;
    }
    if (!(most > 0.0f)) return kDefaultTopForce;
    const float top = most * 1.25f;
    return std::isfinite(top) ? top : most;
}

}  // namespace ruvo::app
