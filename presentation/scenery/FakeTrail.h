// FakeTrail: a line trail behind a moving object that drifts away as if left in the wind. Point
// 0 follows the object; a new point 1 is laid whenever the object has moved far enough; older
// points drift by -velocity and the oldest goes after `lifetime`.
//
// Every frame: drop expired points, drift the others, lay a point if needed, keep at most the
// line renderer's kMaxPositions (the oldest go first), hand the points to the object's line
// renderer (in world space).
#pragma once

#include <deque>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ruvo {

class LineRenderer;

class FakeTrail : public Component {
public:
    /// Seconds of game time a laid point lives.
    float lifetime = 5.0f;
    /// World units the object moves before a new point is laid.
    float minimumVertexDistance = 0.1f;
    /// The drift of laid points, world units per second (they move by its opposite).
    Vec3 velocity{0.0f};

    const std::vector<Vec3>& points() const { return points_; }

protected:
    void Awake() override;
    void Update() override;

private:
    Ref<LineRenderer> line_;
    std::vector<Vec3> points_;
    std::deque<double> laidAt_;  // game times of points 1 and up, oldest first
};

}  // namespace ruvo
