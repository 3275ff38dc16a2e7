// BandCollectable: an item on a training band, on the root of the band's item template. It does
// not run by itself: it rides on the scrolling band, is ready for collection once its world x
// reaches kReadyAtX, and removes itself at world x kExitAtX. The player named `collectorName`
// collects it by touching its trigger.
//
// Needs a trigger collider on the same object.
#pragma once

#include <string>

#include "collectables/BaseCollectable.h"

namespace ruvo {

class BandCollectable : public BaseCollectable {
public:
    static constexpr float kReadyAtX = 0.0f;
    static constexpr float kExitAtX = -30.0f;

    /// Set with the template: the name of the player's object.
    std::string collectorName;

    BandCollectable() : BaseCollectable(Axis::X, kExitAtX, 0.0f) {}

    /// Starts riding (the band builder calls it once it has placed the item).
    void Initialize();

    void OnTriggerEnter(GameObject& other) override;

protected:
    // The band moves it: the line and the exit are read in world x.
    void Moved(Vec3 position) override;
    bool AtExit(float x) const override;
};

}  // namespace ruvo
