#include "input/PlayerController.h"

#include "input/ForceUtils.h"

namespace ruvo {

std::optional<float> PlayerController::SingleChannelInput(float force) {
    OnSingleChannelInputChanged.Raise(force);
    // Read after the event: a handler may have ended or replaced the match.
    const GameMatch* running = match();
    if (!running) return std::nullopt;
    return ForceUtils::SingleChannel(force, running->ConfigAddedTargetSum());
}

}  // namespace ruvo
