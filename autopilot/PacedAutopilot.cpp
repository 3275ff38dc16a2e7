/*
 * Checks the throttle of the method the autopilot announces before letting it plan, then passes
 * the planned value through that call's own throttle.
 */
#include "autopilot/PacedAutopilot.h"

namespace ruvo {

std::optional<AutopilotCall> PacedAutopilot::Due(const Engine& engine, double clock) {
    const std::string_view upcoming = pilot_.UpcomingMethod(engine);
    if (!upcoming.empty() && !ThrottleOf(upcoming).Open(clock)) return std::nullopt;
    std::optional<AutopilotCall> call = pilot_.Next(engine);
    // Looked up by the call's own method, since an empty announcement skips the check above.
    if (!call || !ThrottleOf(call->method).Due(call->argument, clock)) return std::nullopt;
    return call;
}

SendThrottle& PacedAutopilot::ThrottleOf(std::string_view method) {
    auto it = throttles_.find(method);
    if (it == throttles_.end()) it = throttles_.emplace(std::string(method), SendThrottle{}).first;
    return it->second;
}

}  // namespace ruvo
