// Arena: the rectangle of a scene's playing area, in scene units, centred on its object. The
// players keep within it, spawners place their items under it and size their paths by it.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace ruvo {

class Arena : public Component {
public:
    /// Width and height in scene units; set with the scene.
    Vec2 size{0.0f};

    float Width() const { return size.x; }
    float Height() const { return size.y; }
};

}  // namespace ruvo
