/*
 * Turns an autopilot's paced decisions into calls on the play's entry object, at most one before
 * each frame, and settles from the play's options and the game's descriptor whether a play gets
 * such a driver.
 */
#include "app/AutopilotDriver.h"

#include "games/Catalog.h"

namespace ruvo::app {

bool AutopilotDriver::BeforeFrame(PlayHost& host) {
    // With no entry object there is nothing to call, so the frame goes ahead without asking the
    // autopilot.
    if (host.EntryObject().empty()) return true;
    if (const std::optional<AutopilotCall> call = paced_.Due(host.engine(), host.Clock()))
        host.Call(host.EntryObject(), call->method, call->argument);
    return true;
}

std::unique_ptr<PlayDriver> AutopilotFor(PlayHost& host) {
    const PlayOptions& options = host.options();
    if (!AutopilotPlays(options)) return nullptr;
    const GameDescriptor* game = FindGame(options.gameType);
    if (game == nullptr || game->makeAutopilot == nullptr) {
        if (options.pilot == Pilot::Autopilot)
            host.engine().log().Warning("{} has no autopilot yet: it plays idle", options.gameType);
        return nullptr;
    }
    return std::make_unique<AutopilotDriver>(game->makeAutopilot());
}

}  // namespace ruvo::app
