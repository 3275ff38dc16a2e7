/*
 * Turns the events of a play into single lines, as text or as JSON, and hands each to a
 * LineOutput. Events come with a Moment, which MomentOf derives from the engine; the JSON lines
 * show it and the text lines leave it out. PrintingBridge passes on the module's messages at once
 * or, while holding, at Release, with the moment of sending kept. The number and string helpers
 * keep the JSON valid for values and bytes that JSON cannot hold.
 */
#include "app/Printer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

#include "app/CommandLine.h"
#include "platform/Time.h"

namespace ruvo::app {

namespace {

// Gives members without braces, so that each event can put them at the head of its own object.
// "game" appears only when MomentOf found it to differ from "at".
std::string MomentMembers(const Moment& when) {
    const std::string game = when.game ? fmt::format(",\"game\":{}", NumberText(*when.game)) : "";
    return fmt::format("\"at\":{}{},\"frame\":{}", NumberText(when.at), game, when.frame);
}

class TextPrinter final : public EventPrinter {
public:
    explicit TextPrinter(LineOutput out) : out_(std::move(out)) {}

    void Call(Moment, std::string_view object, std::string_view method,
              std::optional<std::string_view> argument) override {
        // The separating space depends on whether there is an argument, not on its text: an empty
        // argument leaves a trailing space, a missing one does not.
        out_(fmt::format("→ {}.{}{}{}", object, method, argument ? " " : "", ShownArgument(argument.value_or(""))));
    }
    void Press(Moment, std::string_view role) override { out_(fmt::format("→ press {}", role)); }
    void Message(Moment, std::string_view text) override { out_(fmt::format("← {}", text)); }
    void Error(Moment, std::string_view text) override { out_(fmt::format("  ({})", text)); }
    void Summary(const RunSummary& summary) override {
        out_(fmt::format("{} frames, {:.2f} s of game time, {} messages sent", summary.frames,
                         summary.seconds, summary.messages));
    }

private:
    LineOutput out_;
};

class JsonPrinter final : public EventPrinter {
public:
    explicit JsonPrinter(LineOutput out) : out_(std::move(out)) {}

    void Call(Moment when, std::string_view object, std::string_view method,
              std::optional<std::string_view> argument) override {
        std::string call = fmt::format("\"object\":{},\"method\":{}", JsonString(object), JsonString(method));
        // A call without an argument has no "arg" member, while an empty argument gives "arg":"".
        if (argument) call += fmt::format(",\"arg\":{}", JsonString(*argument));
        // Doubled braces are fmt's escape for one brace, so this yields
        // {"at":0.5,"frame":30,"call":{...}} for frame 30 at 60 a second.
        out_(fmt::format("{{{},\"call\":{{{}}}}}", MomentMembers(when), call));
    }
    void Press(Moment when, std::string_view role) override {
        out_(fmt::format("{{{},\"press\":{}}}", MomentMembers(when), JsonString(role)));
    }
    void Message(Moment when, std::string_view text) override {
        out_(fmt::format("{{{},\"message\":{}}}", MomentMembers(when), JsonString(text)));
    }
    void Error(Moment when, std::string_view text) override {
        out_(fmt::format("{{{},\"error\":{}}}", MomentMembers(when), JsonString(text)));
    }
    void Summary(const RunSummary& summary) override {
        out_(fmt::format("{{\"summary\":{{\"frames\":{},\"seconds\":{},\"messages\":{}}}}}", summary.frames,
                         NumberText(summary.seconds), summary.messages));
    }

private:
    LineOutput out_;
};

}  // namespace

// `fps` must be the rate the frames are run at, or "at" drifts from the play. At 2 frames a second
// frame 1 ends at 0.5 but passes at most 1/3 s of game time, so `game` is set.
Moment MomentOf(const Engine& engine, double fps) {
    const Time& time = engine.time();
    // A product, not a running sum of steps: frame 1 at 10 frames a second is at 0.1.
    Moment moment{static_cast<double>(time.FrameCount()) / fps, time.FrameCount(), std::nullopt};
    // The frame's game time, also inside a fixed step (whose clock runs a little behind).
    if (std::abs(time.FrameTime() - moment.at) > Time::kTolerance) moment.game = time.FrameTime();
    return moment;
}

std::unique_ptr<EventPrinter> MakeTextPrinter(LineOutput out) {
    return std::make_unique<TextPrinter>(std::move(out));
}

std::unique_ptr<EventPrinter> MakeJsonPrinter(LineOutput out) {
    return std::make_unique<JsonPrinter>(std::move(out));
}

// Folds each run of blanks into one space, then shortens what is left, so indented JSON of several
// lines shows as one line.
std::string ShownArgument(std::string_view argument) {
    constexpr std::string_view kBlank = " \t\r\n\v\f";
    std::string shown;
    bool blank = false;
    for (const char c : argument) {
        if (kBlank.find(c) != std::string_view::npos) {
            blank = true;
            continue;
        }
        // A run is written only when the next character arrives, however long it was; one that
        // ends the text is added after the loop.
        if (blank) shown += ' ';
        blank = false;
        shown += c;
    }
    if (blank) shown += ' ';
    if (shown.size() <= kShownArgumentBytes) return shown;
    // Back off the continuation bytes (10xxxxxx) of a character the cut would split.
    std::size_t cut = kShownArgumentBytes;
    while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0u) == 0x80u) --cut;
    // shown[cut] is the first byte left out, so the loop above stops where a character begins. The
    // count given is that of the original argument, blanks included, not of the folded text.
    return fmt::format("{}… ({} bytes)", shown.substr(0, cut), argument.size());
}

std::optional<std::string> CallError(const CallResult& result) {
    if (result.Ok()) return std::nullopt;
    // The module's own words come first; the outcome's name stands in when it gave none.
    if (!result.error.empty()) return result.error;
    return std::string(OutcomeName(result.outcome));
}

// to_chars gives the shortest text that reads back as the same double, whatever the locale: 0.1 is
// "0.1" and 60.0 is "60". Infinity and NaN become 0, since JSON has no form for them.
std::string NumberText(double value) {
    if (!std::isfinite(value)) return "0";
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc{}) return "0";  // cannot happen: 32 bytes hold any double's shortest form
    return std::string(buffer, end);
}

// The result includes its quotes. Invalid UTF-8 is replaced, where the library's default would
// throw; other non-ASCII text stays as it is.
std::string JsonString(std::string_view text) {
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void PrintingBridge::Send(std::string_view message) {
    if (holding_) {
        // The moment is taken now, not at Release, so a held message keeps its own time.
        held_.emplace_back(MomentOf(engine_, fps_), message);
    } else {
        printer_.Message(MomentOf(engine_, fps_), message);
    }
    // Holding delays only the printing: the message is queued for an answer and counted all the
    // same.
    if (keep_) unanswered_.emplace_back(message);
    ++sent_;
}

void PrintingBridge::Release() {
    holding_ = false;
    // The exchange empties held_ before the first line is printed, so the loop walks a list of its
    // own and a later Release repeats nothing.
    for (const auto& [when, message] : std::exchange(held_, {})) printer_.Message(when, message);
}

void LogToStandardError(Engine& engine, bool verbose) {
    // `verbose` is captured by value because the sink outlives this call. Only info lines are
    // filtered.
    engine.log().SetSink([verbose](LogLevel level, std::string_view line) {
        if (level == LogLevel::Info && !verbose) return;
        PrintError(fmt::format("[{}] {}\n", LevelName(level), line));
    });
}

}  // namespace ruvo::app
