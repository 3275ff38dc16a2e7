// BossProjectile: a shot of the boss's attack phase — it flies straight along its up axis and
// is removed once it leaves the arena.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ruvo {

class Arena;

class BossProjectile : public Component {
public:
    float speed = 8.0f;
    /// The area it flies in; set by whoever fires it.
    Ref<Arena> arena;

protected:
    void Update() override;
};

}  // namespace ruvo
