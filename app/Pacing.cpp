/*
 * A single due time moves forward by each frame's step and the pacer sleeps until it, so a frame
 * that took too long is made up by shorter waits.
 */
#include "app/Pacing.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <thread>

namespace ruvo::app {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kMostBehind{250};

}  // namespace

Pacer RealTimePacer() {
    auto due = std::make_shared<std::optional<Clock::time_point>>();
    return [due](double frameSeconds) {
        const Clock::time_point now = Clock::now();
        const double step = std::isfinite(frameSeconds) && frameSeconds > 0.0 ? frameSeconds : 0.0;
        const auto length = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(step));
        if (!*due || now - **due > kMostBehind) *due = now;
        **due += length;
        // A due time already past returns at once, which is how small delays are caught up.
        std::this_thread::sleep_until(**due);
    };
}

}  // namespace ruvo::app
