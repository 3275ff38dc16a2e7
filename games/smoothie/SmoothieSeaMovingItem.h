// SmoothieSeaMovingItem: a ship or a surfer crossing the sea behind the beach, on the root of
// its template. Once initialised its local position moves straight towards the destination at
// `speed`; on arrival it says so and stops (its handler takes it away).
#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace ruvo {

class SmoothieSeaMovingItem : public Component {
public:
    /// Units per second; each template may set another.
    float speed = 0.4f;

    Event<SmoothieSeaMovingItem&> OnBackgroundTargetReached;

    void Initialize(Vec3 targetPos, bool isShip);
    bool isShip() const { return isShip_; }
    bool started() const { return started_; }
    Vec3 targetPos() const { return targetPos_; }

protected:
    void Update() override;

private:
    Vec3 targetPos_{0.0f};
    bool started_ = false;
    bool isShip_ = true;
};

}  // namespace ruvo
