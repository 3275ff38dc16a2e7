#include "app/Play.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/Engine.h"
#include "platform/Numeric.h"

namespace ruvo::app {
namespace {

constexpr std::string_view kUsage =
    "usage: ruvo play GAME_TYPE [--seconds S] [--fps F] [--seed N]\n"
    "\n"
    "Runs the module headless for S seconds (default 10, at most 86400) at F frames a second\n"
    "(default 60, at most 1000) with random seed N (default 5489), printing every outbound\n"
    "message as '← message'.\n";

struct PlayOptions {
    std::string gameType;
    double seconds = 10.0;
    double fps = 60.0;
    std::uint32_t seed = 5489u;
};

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Option values are read with from_chars: the same on every machine, whatever its locale.
double PositiveNumber(std::string_view flag, std::string_view text, double max) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !(value > 0.0 && value <= max))
        throw UsageError(fmt::format("{} needs a number above 0 and at most {}, not '{}'", flag, max, text));
    return value;
}

std::uint32_t Seed(std::string_view text) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        throw UsageError(fmt::format("--seed needs a whole number from 0 to 4294967295, not '{}'", text));
    return value;
}

PlayOptions Parse(std::span<const std::string_view> args) {
    PlayOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const auto value = [&]() -> std::string_view {
            if (i + 1 >= args.size()) throw UsageError(fmt::format("{} needs a value", arg));
            return args[++i];
        };
        if (arg == "--seconds") {
            options.seconds = PositiveNumber(arg, value(), 86400.0);
        } else if (arg == "--fps") {
            options.fps = PositiveNumber(arg, value(), 1000.0);
        } else if (arg == "--seed") {
            options.seed = Seed(value());
        } else if (arg.starts_with("-")) {
            throw UsageError(fmt::format("unknown option '{}'", arg));
        } else if (options.gameType.empty()) {
            options.gameType = arg;
        } else {
            throw UsageError(fmt::format("unexpected argument '{}'", arg));
        }
    }
    if (options.gameType.empty()) throw UsageError("GAME_TYPE is missing");
    return options;
}

// Prints each outbound message as it leaves.
class PrintingBridge : public HostBridge {
public:
    int sent = 0;
    void Send(std::string_view message) override {
        fmt::print("← {}\n", message);
        ++sent;
    }
};

}  // namespace

int Play(std::span<const std::string_view> args) {
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        fmt::print("{}", kUsage);
        return 0;
    }
    PlayOptions options;
    try {
        options = Parse(args);
    } catch (const UsageError& error) {
        fmt::print(stderr, "ruvo play: {}\n\n{}", error.what(), kUsage);
        return 2;
    }

    Engine engine({options.seed});
    auto bridge = std::make_shared<PrintingBridge>();
    engine.AttachBridge(bridge);
    engine.log().SetSink([](LogLevel level, std::string_view line) {
        fmt::print(stderr, "[{}] {}\n", LevelName(level), line);
    });
    fmt::print(stderr, "ruvo play: this build has no game scenes yet; running the frame loop only\n");

    const double step = 1.0 / options.fps;
    const int frames = TruncateToInt(std::ceil(options.seconds * options.fps - 1e-9));
    for (int i = 0; i < frames; ++i) engine.Frame(step);

    fmt::print("{} frames, {:.2f} s of game time, {} messages sent\n", engine.time().FrameCount(),
               engine.time().FrameTime(), bridge->sent);
    return 0;
}

}  // namespace ruvo::app
