// Pacing a host's calls: a stream of values (a player's forces) sent no faster than a person's
// input would change them, so the host's log stays readable.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ruvo {

/// The least time between two calls of one kind.
inline constexpr double kSendInterval = 0.1;

/// Keeps a stream of values from flooding the host's log: a value goes through only when it
/// differs from the last one that went, and no sooner than kSendInterval after it; a change
/// held back goes at the first chance after. A call without a value (an event, such as a
/// repetition) always goes and leaves the stream's pacing as it was.
class SendThrottle {
public:
    /// Whether to send `text` at `clock` (seconds on the host's clock); remembers it when so.
    /// A non-finite clock sends nothing.
    bool Due(std::string_view text, double clock);
    /// Whether a value that differs from the last one sent would go at `clock`.
    bool Open(double clock) const;

private:
    std::string last_;
    std::optional<double> lastAt_;
};

}  // namespace ruvo
