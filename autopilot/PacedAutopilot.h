// An autopilot's calls as a host sends them: each method's values through a SendThrottle of its
// own, and the autopilot asked to plan a call only when one of that method could go.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "autopilot/Autopilot.h"
#include "autopilot/SendThrottle.h"

namespace ruvo {

class PacedAutopilot {
public:
    explicit PacedAutopilot(Autopilot& pilot) : pilot_(pilot) {}

    /// On the host's turn before each frame, at `clock` (the host's clock): the autopilot's
    /// call to send now, if any — a changed value of its method, no sooner than kSendInterval
    /// after that method's last.
    std::optional<AutopilotCall> Due(const Engine& engine, double clock);

private:
    SendThrottle& ThrottleOf(std::string_view method);

    Autopilot& pilot_;
    std::map<std::string, SendThrottle, std::less<>> throttles_;
};

}  // namespace ruvo
