// AnimationCurve: sorting the keys, wrapping the time into the key range and the Hermite
// segments. The arithmetic is done in double, so long loops keep their phase and huge keys
// cannot overflow before the result is held at the float range.
#include "platform/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ruvo {

namespace {

constexpr double kFloatMax = static_cast<double>(std::numeric_limits<float>::max());

float ToFloat(double v) { return static_cast<float>(std::clamp(v, -kFloatMax, kFloatMax)); }

bool Finite(const Keyframe& k) {
    return std::isfinite(k.time) && std::isfinite(k.value) && std::isfinite(k.inTangent) &&
           std::isfinite(k.outTangent);
}

// `offset` seconds past the first key, brought into [0, length]: Loop into [0, length), PingPong
// back and forth; both repeat the same way before the first key as after the last.
double Wrap(double offset, double length, WrapMode mode) {
    if (mode == WrapMode::Loop) {
        const double phase = std::fmod(offset, length);
        return phase < 0.0 ? phase + length : phase;
    }
    const double phase = std::fmod(std::fabs(offset), 2.0 * length);
    return phase > length ? 2.0 * length - phase : phase;
}

// The Hermite segment from a to b at `time` (a.time <= time <= b.time, a.time < b.time).
double Segment(const Keyframe& a, const Keyframe& b, double time) {
    const double span = static_cast<double>(b.time) - static_cast<double>(a.time);
    const double s = (time - static_cast<double>(a.time)) / span;
    const double s2 = s * s;
    const double s3 = s2 * s;
    const double h00 = 2.0 * s3 - 3.0 * s2 + 1.0;
    const double h10 = s3 - 2.0 * s2 + s;
    const double h01 = -2.0 * s3 + 3.0 * s2;
    const double h11 = s3 - s2;
    return h00 * static_cast<double>(a.value) + h10 * span * static_cast<double>(a.outTangent) +
           h01 * static_cast<double>(b.value) + h11 * span * static_cast<double>(b.inTangent);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::erase_if(keys_, [](const Keyframe& k) { return !Finite(k); });
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Length() const {
    if (keys_.size() < 2) return 0.0f;
    return ToFloat(static_cast<double>(keys_.back().time) - static_cast<double>(keys_.front().time));
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    if (keys_.size() == 1 || !std::isfinite(time)) return first.value;

    const double start = static_cast<double>(first.time);
    const double length = static_cast<double>(last.time) - start;
    double t = static_cast<double>(time);
    if (t < start || t >= static_cast<double>(last.time)) {
        const WrapMode mode = t < start ? preWrapMode : postWrapMode;
        if (mode == WrapMode::Clamp || length <= 0.0) return t < start ? first.value : last.value;
        t = start + Wrap(t - start, length, mode);
        // Rounding may land a loop on the last key's moment, which belongs to the next cycle;
        // PingPong turns there.
        if (t >= static_cast<double>(last.time)) {
            if (mode == WrapMode::PingPong) return last.value;
            t = start;
        }
    }
    // The segment ending at the first key later than t: keys at t itself start the segment.
    const auto right = std::upper_bound(keys_.begin(), keys_.end(), t, [](double at, const Keyframe& k) {
        return at < static_cast<double>(k.time);
    });
    return ToFloat(Segment(*(right - 1), *right, t));
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    const double span = static_cast<double>(t1) - static_cast<double>(t0);
    const float slope =
        span == 0.0 ? 0.0f : ToFloat((static_cast<double>(v1) - static_cast<double>(v0)) / span);
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

}  // namespace ruvo
