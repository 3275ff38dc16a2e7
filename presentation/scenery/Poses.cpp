#include "presentation/scenery/Poses.h"

#include <utility>
#include <vector>

namespace ruvo::poses {
namespace {

// Keys that stop at each value (zero tangents): a smooth swing from one extreme to the next.
AnimationCurve Swing(std::vector<std::pair<float, float>> points) {
    std::vector<Keyframe> keys;
    for (const auto& [time, value] : points) keys.push_back({time, value, 0.0f, 0.0f});
    return AnimationCurve(std::move(keys));
}

}  // namespace

Pose Shake() {
    Pose pose;
    pose.degrees = Swing({{0.0f, 0.0f}, {0.07f, 8.0f}, {0.18f, -8.0f}, {0.29f, 6.0f}, {0.4f, -3.5f}, {kShakeSeconds, 0.0f}});
    return pose;
}

Pose Vanish() {
    Pose pose;
    // Swells quickly, then falls to nothing faster and faster.
    pose.scale = AnimationCurve({{0.0f, 1.0f, 0.0f, 2.5f}, {0.1f, 1.15f, 0.0f, 0.0f}, {kVanishSeconds, 0.0f, -6.0f, 0.0f}});
    return pose;
}

Pose Hop() {
    Pose pose;
    // Leaps off fast, hangs at the top, lands fast: a throw under gravity.
    pose.y = AnimationCurve({{0.0f, 0.0f, 0.0f, 4.0f}, {0.2f, 0.4f, 0.0f, 0.0f}, {kHopSeconds, 0.0f, -3.2f, 0.0f}});
    return pose;
}

Pose Droop() {
    Pose pose;
    pose.y = Swing({{0.0f, 0.0f}, {0.2f, -0.15f}, {0.45f, -0.15f}, {kDroopSeconds, 0.0f}});
    pose.degrees = Swing({{0.0f, 0.0f}, {0.2f, -6.0f}, {0.45f, -6.0f}, {kDroopSeconds, 0.0f}});
    return pose;
}

}  // namespace ruvo::poses
