// GamePlayer: what every game's player offers the entry template — whether it takes input, the
// arena it keeps within, and the host's force samples. Each game's player derives from it
// (directly, or through PlayerController for the players steered by one force).
#pragma once

#include <stdexcept>

#include "host/records/PlatformForces.h"
#include "input/Arena.h"
#include "input/MatchContext.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace ruvo {

class GamePlayer : public Component {
public:
    /// Forces move the player only while true: from a match's start to its end, except
    /// between sets.
    bool acceptInputs = false;

    /// At every match start: the player keeps within the context's arena. A game's player that
    /// needs more of the match declares its own Initialize, taking the game's typed context, and
    /// calls this one.
    void Initialize(const MatchContext& context) { areaOfMovement_ = context.arena; }
    /// The arena, or nullptr before the first match.
    Arena* AreaOfMovement() const { return areaOfMovement_.Get(); }

    /// One sample of the two force platforms. Only the games steered by the platforms publish
    /// the call, so the base refuses it.
    virtual void MoveByPlatformForces(const PlatformForces& /*forces*/) {
        throw std::logic_error("this player is not steered by the force platforms");
    }
    /// One single-channel force. Only the games steered by one force publish the call.
    virtual void MoveByDynamometerForce(float /*force*/) {
        throw std::logic_error("this player is not steered by a single force");
    }

private:
    Ref<Arena> areaOfMovement_;
};

}  // namespace ruvo
