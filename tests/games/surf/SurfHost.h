// Test support: a host that plays Surf end to end — the handshake, LoadGame, initGame and
// startGame through Module::Call, then a forces sample every fixed frame — and reads what the
// module sent back.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "tests/support/HostDriver.h"
#include "games/surf/SurfStatsHandler.h"
#include "platform/ui/Pointer.h"

namespace ruvo::testing {

class SurfHost : public HostDriver {
public:
    explicit SurfHost(std::uint32_t seed = 7u) : HostDriver(seed) {
        Frames(1);
        Call("IntroManager", "UnityLoadedAck");
        Call("ScenesManager", "LoadGame", "KANGAROO_SURFING");
        Frames(1);
        Call("SurfManager", "initGame");
    }

    CallResult Start(std::string_view configJson) { return Call("SurfManager", "startGame", configJson); }

    /// Frames for `seconds`, each after a sample with these two left/right forces.
    void Ride(double seconds, float first = 50.0f, float second = 50.0f) {
        const std::string forces = fmt::format(R"({{"first": {}, "second": {}}})", first, second);
        const int frames = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < frames; ++i) {
            Call("SurfManager", "setPlatformForces", forces);
            Frames(1);
        }
    }

    ui::PressResult Press(ui::ButtonRole role) { return ui::PressButton(engine(), role); }

    /// The statistics of the first message that starts with `prefix` ("GameEnded_"); null if none.
    nlohmann::json Report(std::string_view prefix = "GameEnded_") const {
        for (const SentMessage& m : bridge().sent)
            if (m.text.starts_with(prefix)) return nlohmann::json::parse(m.text.substr(prefix.size()));
        return nullptr;
    }
    int CountStartingWith(std::string_view prefix) const {
        int n = 0;
        for (const SentMessage& m : bridge().sent) n += m.text.starts_with(prefix);
        return n;
    }

    SurfStatsHandler& Stats() { return *engine().FindObjectOfType<SurfStatsHandler>(); }
};

}  // namespace ruvo::testing
