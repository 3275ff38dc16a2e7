#include "autopilot/SendThrottle.h"

#include <cmath>

#include "platform/Time.h"

namespace ruvo {

bool SendThrottle::Open(double clock) const {
    return std::isfinite(clock) && (!lastAt_ || clock + Time::kTolerance >= *lastAt_ + kSendInterval);
}

bool SendThrottle::Due(std::string_view text, double clock) {
    if (!std::isfinite(clock)) return false;
    // A call without a value is an event, not a stream: each one is meant.
    if (text.empty()) return true;
    if (!Open(clock) || (lastAt_ && text == last_)) return false;
    last_ = text;
    lastAt_ = clock;
    return true;
}

}  // namespace ruvo
