#include "app/Session.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/Printer.h"
#include "platform/Time.h"

namespace ruvo::app {

namespace {

using nlohmann::json;

constexpr std::string_view kBlank = " \t\r\n\v\f";

// The text member `name`, none when absent; anything but a string is malformed.
std::optional<std::string> TextMember(const json& object, const char* name,
                                      const std::function<void(const std::string&)>& fail) {
    const auto found = object.find(name);
    if (found == object.end()) return std::nullopt;
    if (!found->is_string()) fail(fmt::format("'{}' must be text", name));
    return found->get<std::string>();
}

std::string RoleList() {
    std::string list;
    for (ButtonRole role : kButtonRoles) list += fmt::format("{}{}", list.empty() ? "" : ", ", RoleName(role));
    return list;
}

}  // namespace

void SessionReader::Fail(const std::string& what) const { throw SessionError(line_, what); }

void SessionReader::TooLong() {
    ++line_;
    Fail(fmt::format("longer than {} bytes", kMaxSessionLineBytes));
}

void SessionReader::Read(std::string_view line) {
    ++line_;
    if (line.size() > kMaxSessionLineBytes) Fail(fmt::format("longer than {} bytes", kMaxSessionLineBytes));
    if (line.find_first_not_of(kBlank) == std::string_view::npos) return;

    json object;
    try {
        object = json::parse(line);
    } catch (const json::parse_error& error) {
        Fail(fmt::format("not valid JSON (at byte {})", error.byte));
    } catch (const json::exception& error) {
        // A number out of range ("number overflow parsing '1e400'"): the reason, without the
        // library's "[json.exception.…] " prefix.
        const std::string_view what = error.what();
        const std::size_t start = what.find("] ");
        Fail(fmt::format("not valid JSON: {}", start == std::string_view::npos ? what : what.substr(start + 2)));
    }
    if (!object.is_object()) Fail("not a JSON object");

    SessionStep step;
    step.line = line_;
    const auto at = object.find("at");
    if (at == object.end()) Fail("no 'at'");
    if (!at->is_number()) Fail("'at' must be a number");
    step.at = at->get<double>();
    if (!std::isfinite(step.at)) Fail("'at' is not a finite number");
    if (step.at < 0.0) Fail("'at' is negative");
    if (step.at > kMaxSessionSeconds) Fail(fmt::format("'at' is beyond {} s", kMaxSessionSeconds));
    if (step.at < lastAt_)
        Fail(fmt::format("'at' goes back in time: {} after {}", NumberText(step.at), NumberText(lastAt_)));

    const auto fail = [this](const std::string& what) { Fail(what); };
    std::optional<std::string> target = TextMember(object, "object", fail);
    std::optional<std::string> method = TextMember(object, "method", fail);
    std::optional<std::string> argument = TextMember(object, "arg", fail);
    const std::optional<std::string> press = TextMember(object, "press", fail);
    if (press && target) Fail("both 'press' and 'object'");
    if (target && !method) Fail("'object' without 'method'");
    if (!target && method) Fail("'method' without 'object'");
    if (!target && argument) Fail("'arg' without 'object'");

    if (press) {
        const std::optional<ButtonRole> role = FindRole(*press);
        if (!role) Fail(fmt::format("unknown press role '{}' (one of {})", *press, RoleList()));
        step.action = *role;
    } else if (target) {
        step.action = SessionCall{std::move(*target), std::move(*method), std::move(argument)};
    }
    lastAt_ = step.at;
    steps_.push_back(std::move(step));
}

std::vector<SessionStep> ReadSession(std::string_view text) {
    SessionReader reader;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        reader.Read(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return reader.Take();
}

std::vector<SessionStep> ReadSessionFile(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) throw SessionFileError(fmt::format("cannot open '{}': {}", path, std::strerror(errno)));

    // Read in blocks, holding at most one line and one block, whatever the file's size.
    SessionReader reader;
    std::string line;
    char block[64 * 1024];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) {
        for (std::size_t i = 0; i < count; ++i) {
            if (block[i] == '\n') {
                reader.Read(line);
                line.clear();
            } else if (line.size() == kMaxSessionLineBytes) {
                reader.TooLong();
            } else {
                line.push_back(block[i]);
            }
        }
    }
    if (std::ferror(file.get())) throw SessionFileError(fmt::format("cannot read '{}': {}", path, std::strerror(errno)));
    if (!line.empty()) reader.Read(line);
    return reader.Take();
}

std::string SessionLine(const SessionStep& step) {
    std::string line = fmt::format("{{\"at\":{}", NumberText(step.at));
    if (const auto* call = std::get_if<SessionCall>(&step.action)) {
        line += fmt::format(",\"object\":{},\"method\":{}", JsonString(call->object), JsonString(call->method));
        if (call->argument) line += fmt::format(",\"arg\":{}", JsonString(*call->argument));
    } else if (const auto* role = std::get_if<ButtonRole>(&step.action)) {
        line += fmt::format(",\"press\":{}", JsonString(RoleName(*role)));
    }
    line += '}';
    return line;
}

double FrameStart(std::int64_t frame, double fps) { return static_cast<double>(frame - 1) / fps; }

bool DueBefore(double at, std::int64_t frame, double fps) {
    return FrameStart(frame, fps) + Time::kTolerance >= at;
}

}  // namespace ruvo::app
