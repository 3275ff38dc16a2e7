// LineRenderer: an open line strip through points a scene sets — a path, a trail, a rope.
// The scene renderer draws it in x and y through every camera that shows world objects.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/Color.h"

namespace ruvo {

class LineRenderer : public Component {
public:
    /// More points than this are refused: a strip costs its length in triangles every frame.
    static constexpr std::size_t kMaxPositions = 10000;

    /// True: the points are world positions; false: they are local to the object's transform.
    bool useWorldSpace = true;
    /// World units, whichever space the points are in.
    float width = 0.1f;
    Color color;
    /// Drawn among the sprites by the same order: lower first; ties go in creation order.
    int sortingOrder = 0;

    /// Replaces the points. A list with a non-finite point or more than kMaxPositions points is
    /// refused (returns false, logged; the old points stay).
    bool SetPositions(std::vector<Vec3> positions);
    int positionCount() const { return static_cast<int>(positions_.size()); }
    /// The point at `index`; the zero vector outside [0, positionCount()).
    Vec3 GetPosition(int index) const;
    const std::vector<Vec3>& positions() const { return positions_; }

private:
    std::vector<Vec3> positions_;
};

}  // namespace ruvo
