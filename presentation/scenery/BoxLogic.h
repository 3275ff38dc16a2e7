// BoxLogic: a demo spinner — turns its object about its own axes at a fixed rate.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace ruvo {

class BoxLogic : public Component {
public:
    /// Degrees per second about the object's own x, y and z axes.
    static constexpr Vec3 kDegreesPerSecond{200.0f, 100.0f, -90.0f};

protected:
    void Update() override;
};

}  // namespace ruvo
