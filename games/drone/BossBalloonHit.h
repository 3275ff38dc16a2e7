// BossBalloonHit: the hit a popped balloon sends during the boss's charge — it flies straight to
// where the boss was when it set off, and vanishes there (the boss's trigger takes the life on
// its way in).
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace ruvo {

class Transform;

class BossBalloonHit : public Component {
public:
    static constexpr float kArrivedDistance = 0.05f;

    /// Set with the scene: units per second.
    float moveSpeed = 12.0f;

    /// Sets off towards `target`'s world position now.
    void Init(const Transform& target);

protected:
    void Update() override;

private:
    bool started_ = false;
    Vec3 targetPos_{0.0f};
};

}  // namespace ruvo
