// IntroManager: the start-up handshake. From its creation it tells the host "UnityLoaded" at once
// and every 0.4 s of game time until the host acknowledges; it lives only in the start-up scene.
#pragma once

#include "platform/HostObject.h"
#include "platform/Routine.h"

namespace ruvo {

class IntroManager : public HostObject {
public:
    /// Pause between two readiness messages, in seconds of game time.
    static constexpr float REPEAT_SECONDS = 0.4f;

    std::span<const HostMethod> HostMethods() const override;

    /// The host has seen the module: the repeater stops at its next step.
    void UnityLoadedAck() { unityLoadAcknowledged = true; }
    /// Sends one "UnityLoaded" at once.
    void UnityLoaded();
    /// The host's liveness probe; does nothing.
    void TriggerCoucou() {}

    bool unityLoadAcknowledged = false;

protected:
    void Awake() override;

private:
    Routine RepeatReadiness();
};

}  // namespace ruvo
