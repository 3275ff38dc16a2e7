#include "app/Play.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "host/GameType.h"
#include "module/Module.h"
#include "platform/Numeric.h"

namespace ruvo::app {
namespace {

constexpr std::string_view kUsage =
    "usage: ruvo play GAME_TYPE [--seconds S] [--fps F] [--seed N]\n"
    "\n"
    "Plays the host's part against the module, headless, for S seconds (default 10, at most\n"
    "86400) at F frames a second (default 60, at most 1000) with random seed N (default 5489):\n"
    "the handshake, LoadGame GAME_TYPE, then initGame. Prints every inbound call as\n"
    "'→ Object.method argument' and every outbound message as '← message'. A frame is at most\n"
    "1/3 s of game time, so below 3 frames a second less game time passes than S.\n"
    "\n"
    "GAME_TYPE: KANGAROO_BREAKOUT KANGAROO_DESERT DRONE JUNGLE KANGAROO_MEMORY KANGAROO_RUGBY\n"
    "           KANGAROO_SCUBA KANGAROO_SMOOTHIE KANGAROO_SURFING\n";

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
    if (!GameType::GetSceneName(options.gameType))
        throw UsageError(fmt::format("'{}' is not a game type", options.gameType));
    return options;
}

// Prints each outbound message as it leaves and keeps it for the host's next turn.
class PrintingBridge : public HostBridge {
public:
    int sent = 0;
    std::vector<std::string> unanswered;
    void Send(std::string_view message) override {
        fmt::print("← {}\n", message);
        unanswered.emplace_back(message);
        ++sent;
    }
};

// The host's side: answers the module's messages between frames, printing each call.
class Host {
public:
    Host(Module& module, std::string gameType) : module_(module), gameType_(std::move(gameType)) {}

    void React(const std::string& message) {
        if (message == "UnityLoaded" && !acknowledged_) {
            acknowledged_ = true;
            Call("IntroManager", "UnityLoadedAck");
            Call("ScenesManager", "LoadGame", gameType_);
        } else if (message.starts_with("GameLoaded_")) {
            Call(std::string(FindGame(gameType_)->entryObject), "initGame");
        }
    }

private:
    void Call(const std::string& object, std::string_view method,
              std::optional<std::string_view> argument = std::nullopt) {
        fmt::print("→ {}.{}{}{}\n", object, method, argument ? " " : "", argument.value_or(""));
        const CallResult result = module_.Call(object, method, argument);
        if (result.outcome != CallResult::Outcome::Handled)
            fmt::print("  ({}{}{})\n", OutcomeName(result.outcome), result.error.empty() ? "" : ": ", result.error);
    }

    Module& module_;
    std::string gameType_;
    bool acknowledged_ = false;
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

    Module module({options.seed});
    Engine& engine = module.engine();
    auto bridge = std::make_shared<PrintingBridge>();
    module.AttachBridge(bridge);
    engine.log().SetSink([](LogLevel level, std::string_view line) {
        fmt::print(stderr, "[{}] {}\n", LevelName(level), line);
    });
    Host host(module, options.gameType);

    const double step = 1.0 / options.fps;
    const int frames = TruncateToInt(std::ceil(options.seconds * options.fps - 1e-9));
    for (int i = 0; i < frames; ++i) {
        module.Frame(step);
        // The host answers between frames, as a real host does.
        for (const std::string& message : std::exchange(bridge->unanswered, {})) host.React(message);
    }

    fmt::print("{} frames, {:.2f} s of game time, {} messages sent\n", engine.time().FrameCount(),
               engine.time().FrameTime(), bridge->sent);
    return 0;
}

}  // namespace ruvo::app
