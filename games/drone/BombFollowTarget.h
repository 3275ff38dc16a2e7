// BombFollowTarget: a boss bomb. It homes in on its target for followDuration seconds, then
// flies straight on; within explosionRadius of the target it explodes. It is removed when it
// leaves its allowed area.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Scene.h"

namespace ruvo {

class Arena;

class BombFollowTarget : public Component {
public:
    static constexpr float kExplosionSeconds = 1.0f;
    static constexpr float kExplosionScale = 4.0f;

    Ref<GameObject> target;
    float speed = 5.0f;
    float explosionRadius = 2.0f;
    /// Set with the scene; a bomb without one does not explode.
    Template explosionEffect;
    /// The area it may not leave; none: it is never removed for leaving.
    Ref<Arena> parentRect;
    float followDuration = 5.0f;

protected:
    void Update() override;

private:
    Vec3 lastDirection_{0.0f, 1.0f, 0.0f};
    float followTimer_ = 0.0f;
    bool isFollowing_ = true;
};

}  // namespace ruvo
