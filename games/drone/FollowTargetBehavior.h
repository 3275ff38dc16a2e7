// FollowTargetBehavior: the chase phase — the boss flies at the drone, stopping stopDistance
// short, its up axis pointing the way. It never completes: its phase needs a duration.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace ruvo {

class PhaseEvents;

class FollowTargetBehavior : public Component {
public:
    static constexpr const char* kAnnouncement = "I WILL CATCH YOU!";

    /// Set with the scene.
    Ref<GameObject> target;
    Ref<PhaseEvents> phaseEvents;
    float speed = 5.0f;
    float stopDistance = 2.0f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool announced_ = false;
};

}  // namespace ruvo
