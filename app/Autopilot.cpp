/*
 * Chooses an autopilot for a play and passes its calls on to the game. AutopilotFor checks the
 * options first, looks the game type up in a fixed table and wraps what it finds in an
 * AutopilotDriver. From then on the driver asks the pilot for a call before a frame and sends it
 * through the host when that method's throttle says it is due.
 */
#include "app/Autopilot.h"

#include <array>

#include "app/BreakoutAutopilot.h"
#include "app/MemoryAutopilot.h"
#include "app/SurfAutopilot.h"
#include "host/GameType.h"

namespace ruvo::app {

namespace {

struct AutopilotEntry {
    std::string_view gameType;
    std::unique_ptr<Autopilot> (*make)();
};

// Each game adds its row once it has an autopilot.
constexpr std::array kAutopilots{
    AutopilotEntry{GameType::BREAKOUT, &MakeBreakoutAutopilot},
    AutopilotEntry{GameType::MEMORY, &MakeMemoryAutopilot},
    AutopilotEntry{GameType::SURFING, &MakeSurfAutopilot},
};

}  // namespace

std::unique_ptr<Autopilot> MakeAutopilot(std::string_view gameType) {
    for (const AutopilotEntry& entry : kAutopilots)
        if (entry.gameType == gameType) return entry.make();
    return nullptr;
}

bool AutopilotDriver::BeforeFrame(PlayHost& host) {
    if (host.EntryObject().empty()) return true;
    const std::optional<AutopilotCall> call = pilot_->Next(host.engine());
    if (!call) return true;
    // The throttle has to outlive the frame, since it compares the new value and time with earlier
    // ones. Keeping one per method name stops two methods from holding each other back.
    auto sends = sends_.find(call->method);
    if (sends == sends_.end()) sends = sends_.emplace(call->method, SendThrottle{}).first;
    if (sends->second.Due(call->argument, host.Clock())) host.Call(host.EntryObject(), call->method, call->argument);
    return true;
}

std::unique_ptr<PlayDriver> AutopilotFor(PlayHost& host) {
    const PlayOptions& options = host.options();
    if (!AutopilotPlays(options)) return nullptr;
    std::unique_ptr<Autopilot> pilot = MakeAutopilot(options.gameType);
    if (!pilot) {
        // Only a play that names the autopilot outright is warned; one that gets here by another
        // choice of options goes idle quietly.
        if (options.pilot == Pilot::Autopilot)
            host.engine().log().Warning("{} has no autopilot yet: it plays idle", options.gameType);
        return nullptr;
    }
    return std::make_unique<AutopilotDriver>(std::move(pilot));
}

}  // namespace ruvo::app
