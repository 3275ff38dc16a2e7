// RepCountFreeItem: the content set free when the repetition bubble bursts. It flies along its
// parent's x and is removed once its world x reaches targetX.
//
// Every frame while started: local x −= speed × the frame's game step; then the check.
#pragma once

#include "platform/Component.h"

namespace ruvo {

class RepCountFreeItem : public Component {
public:
    /// Starts the flight: units per second along the parent's x (negative: towards +x), and
    /// the world x where it is removed.
    virtual void Initialize(float targetX, float speed);

    bool started() const { return started_; }

protected:
    void Update() override;

private:
    float targetX_ = 0.0f;
    float speed_ = 0.0f;
    bool started_ = false;
};

}  // namespace ruvo
