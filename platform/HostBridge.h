// HostBridge: where outbound messages leave the module — a callback for the C interface, the
// Java bridge on Android, a recorder in tests, standard output in the command-line host.
#pragma once

#include <string_view>

namespace ruvo {

class HostBridge {
public:
    virtual ~HostBridge() = default;
    /// Delivers one message. A failure is reported by throwing; it reaches the sender.
    virtual void Send(std::string_view message) = 0;
};

}  // namespace ruvo
