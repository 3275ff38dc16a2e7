// AnimationCurve: a value over time drawn through keyframes, the way designers shape a pulse, a
// wobble or a fade. Between two neighbouring keys the curve is a cubic Hermite segment; outside
// the keys it wraps by the curve's pre- and post-wrap modes. Evaluation never yields NaN.
#pragma once

#include <vector>

namespace ruvo {

/// One point of a curve. Tangents are slopes in value per second: outTangent leaves the key
/// towards the next one, inTangent arrives at it from the previous one.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

/// What a curve does before its first key (pre) or after its last (post).
/// Clamp: holds the end key's value. Loop: repeats the range [first, last), so the moment of the
/// last key already starts the next cycle and reads as the first key. PingPong: runs the range
/// forwards and backwards in turn.
enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// Keys sorted by time (keys of equal time keep their order); keys with a non-finite number
    /// are dropped. Two keys at one time make a step: the later one holds from that time on.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// The value at `time` seconds. No keys: 0; one key: its value; a non-finite time: the value
    /// of the first key. Results beyond the float range are held at its largest magnitude.
    float Evaluate(float time) const;
    /// Seconds from the first key to the last (0 with fewer than two keys).
    float Length() const;
    const std::vector<Keyframe>& keys() const { return keys_; }

    /// `value` from t0 to t1.
    static AnimationCurve Constant(float t0, float t1, float value);
    /// A straight line from (t0, v0) to (t1, v1): both tangents are its slope.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// From (t0, v0) to (t1, v1), starting and ending flat (zero tangents).
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace ruvo
