// Feeds random text to the readers of host input: the richest configuration record, the force
// sample and the number reader. Anything but a value or MalformedInput is a finding.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "games/jungle/JungleGameConfig.h"
#include "host/records/PlatformForces.h"
#include "platform/NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto number = ruvo::ReadNumber(text); number && !std::isfinite(*number)) std::abort();
    try {
        const auto config = ruvo::ReadJsonRecord<ruvo::JungleGameConfig>(text);
        if (!std::isfinite(config.durationSec) || !std::isfinite(config.difficulty)) std::abort();
    } catch (const ruvo::MalformedInput&) {
    }
    try {
        const auto f = ruvo::ReadJsonRecord<ruvo::PlatformForces>(text);
        for (float channel : {f.first, f.second, f.up, f.down})
            if (!std::isfinite(channel)) std::abort();
    } catch (const ruvo::MalformedInput&) {
    }
    return 0;
}
