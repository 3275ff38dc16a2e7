/*
 * Advances the frame clock once per frame, then lets fixed steps catch up with it one at a time;
 * whatever is left over waits for a later frame.
 */
#include "platform/Time.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ruvo {

float Time::DeltaTime() const {
    return static_cast<float>(inFixedStep_ ? kFixedStep : frameStep_);
}

bool Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) return false;
    timeScale_ = scale;
    return true;
}

double Time::ToSeconds(float duration) {
    if (!std::isfinite(duration)) return static_cast<double>(duration);
    // The shortest text that reads back as the float is the value that was written.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, duration);
    double seconds = 0.0;
    std::from_chars(text, written.ptr, seconds);
    return seconds;
}

double Time::BeginFrame(double realSeconds) {
    const double real = std::isfinite(realSeconds) && realSeconds > 0.0 ? realSeconds : 0.0;
    realDelta_ = real;
    realTime_ += real;
    // The clamp comes before the scale: a 2 s stall at scale 2 adds about 0.667 s of game time.
    frameStep_ = std::min(real, kMaxRealStep) * static_cast<double>(timeScale_);
    frameTime_ += frameStep_;
    ++frames_;
    return frameStep_;
}

bool Time::BeginFixedStep() {
    // Multiplying the count avoids summed rounding. With frameTime_ at 0.05, steps at 0.02 and
    // 0.04 begin and 0.06 is refused.
    const double next = static_cast<double>(fixedSteps_ + 1) * kFixedStep;
    if (next > frameTime_ + kTolerance) return false;
    ++fixedSteps_;
    inFixedStep_ = true;
    return true;
}

}  // namespace ruvo
