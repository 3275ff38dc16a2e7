#include "host/IntroManager.h"

#include <array>

#include "host/ReactNativeCom.h"

namespace ruvo {

std::span<const HostMethod> IntroManager::HostMethods() const {
    static constexpr std::array<HostMethod, 3> methods{{
        {"UnityLoadedAck", HostCall<&IntroManager::UnityLoadedAck>},
        {"UnityLoaded", HostCall<&IntroManager::UnityLoaded>},
        {"TriggerCoucou", HostCall<&IntroManager::TriggerCoucou>},
    }};
    return methods;
}

void IntroManager::UnityLoaded() { ReactNativeCom::sendToRn(engine(), "UnityLoaded"); }

void IntroManager::Awake() { StartRoutine(RepeatReadiness(), "RepeatReadiness"); }

// A failing bridge ends the repeater (the failure is logged where the routine runs); the host
// can still ask for the message with the inbound UnityLoaded.
Routine IntroManager::RepeatReadiness() {
    while (!unityLoadAcknowledged) {
        UnityLoaded();
        co_await Seconds(REPEAT_SECONDS);
    }
}

}  // namespace ruvo
