#include "app/Session.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include <unistd.h>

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

std::optional<SessionStep> SessionReader::Read(std::string_view line) {
    ++line_;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.size() > kMaxSessionLineBytes) Fail(fmt::format("longer than {} bytes", kMaxSessionLineBytes));
    // The JSON parser would stop at a NUL and take the line for what comes before it.
    if (line.find('\0') != std::string_view::npos) Fail("holds a NUL byte");
    if (line.find_first_not_of(kBlank) == std::string_view::npos) return std::nullopt;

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
        // Quoted as JSON, so that what the file holds reaches a terminal escaped.
        if (!role) Fail(fmt::format("unknown press role {} (one of {})", JsonString(*press), RoleList()));
        step.action = *role;
    } else if (target) {
        step.action = SessionCall{std::move(*target), std::move(*method), std::move(argument)};
    }
    lastAt_ = step.at;
    return step;
}

std::vector<SessionStep> ReadSession(std::string_view text) {
    SessionReader reader;
    std::vector<SessionStep> steps;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (std::optional<SessionStep> step = reader.Read(text.substr(0, end))) steps.push_back(std::move(*step));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return steps;
}

namespace {

// Cuts the blocks of a session into lines for a SessionReader, holding at most one line.
class LineCutter {
public:
    explicit LineCutter(const StepSink& sink) : sink_(sink) {}

    /// False once the sink has asked to stop.
    bool Feed(std::string_view block) {
        for (const char c : block) {
            if (c == '\n') {
                if (!Line()) return false;
            } else if (line_.size() < kMaxSessionLineBytes || (line_.size() == kMaxSessionLineBytes && c == '\r')) {
                line_.push_back(c);  // a CR past the limit may still be the line's end
            } else {
                reader_.TooLong();
            }
        }
        return true;
    }
    void End() {
        if (!line_.empty()) Line();
    }

private:
    bool Line() {
        const std::optional<SessionStep> step = reader_.Read(line_);
        line_.clear();
        return !step || !sink_ || sink_(*step);
    }

    const StepSink& sink_;
    SessionReader reader_;
    std::string line_;
};

// What one reading of a session took in: its length and a hash of its bytes (FNV-1a), enough
// to tell a file that changed between its check and its replay.
struct Digest {
    std::uint64_t bytes = 0;
    std::uint64_t hash = 14695981039346656037u;

    void Add(std::string_view block) {
        bytes += block.size();
        for (const char c : block) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    }
};

// Reads the session in `file` from where it stands to its end, handing each step to `sink`, and
// each block read to `copy` too when there is one. The digest of what it read, or none when the
// sink stopped the reading.
std::optional<Digest> ReadSteps(std::FILE* file, const std::string& path, const StepSink& sink,
                                std::FILE* copy = nullptr) {
    LineCutter lines(sink);
    Digest digest;
    char block[64 * 1024];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file)) {
        if (copy != nullptr && std::fwrite(block, 1, count, copy) != count)
            throw SessionFileError(fmt::format("cannot keep a copy of '{}' to read it again: {}", path,
                                               std::strerror(errno)));
        digest.Add({block, count});
        if (!lines.Feed({block, count})) return std::nullopt;
    }
    if (std::ferror(file)) throw SessionFileError(fmt::format("cannot read '{}': {}", path, std::strerror(errno)));
    lines.End();
    return digest;
}

}  // namespace

namespace {

// The session at `path`, "-" for standard input (a copy of its descriptor, so that closing the
// session leaves standard input as it was).
std::FILE* OpenSession(const std::string& path) {
    if (path != "-") return std::fopen(path.c_str(), "rb");
    const int input = ::dup(STDIN_FILENO);
    if (input < 0) return nullptr;
    std::FILE* file = ::fdopen(input, "rb");
    if (file == nullptr) ::close(input);
    return file;
}

}  // namespace

CheckedSessionFile::CheckedSessionFile(std::string path)
    : path_(std::move(path)), file_(OpenSession(path_), &std::fclose), copy_(nullptr, &std::fclose) {
    if (!file_) throw SessionFileError(fmt::format("cannot open '{}': {}", path_, std::strerror(errno)));
    if (std::fseek(file_.get(), 0, SEEK_SET) != 0) {
        copy_.reset(std::tmpfile());
        if (!copy_)
            throw SessionFileError(fmt::format("cannot keep a copy of '{}' to read it again: {}", path_,
                                               std::strerror(errno)));
    }
    const StepSink last = [this](const SessionStep& step) {
        lastAt_ = step.at;
        return true;
    };
    const Digest checked = ReadSteps(file_.get(), path_, last, copy_.get()).value();  // the sink never stops it
    checkedBytes_ = checked.bytes;
    checkedHash_ = checked.hash;
}

void CheckedSessionFile::ForEachStep(const StepSink& sink) {
    std::FILE* source = copy_ ? copy_.get() : file_.get();
    if (std::fseek(source, 0, SEEK_SET) != 0)
        throw SessionFileError(fmt::format("cannot read '{}' again: {}", path_, std::strerror(errno)));
    const std::optional<Digest> read = ReadSteps(source, path_, sink);
    if (read && (read->bytes != checkedBytes_ || read->hash != checkedHash_))
        throw SessionFileError(fmt::format("'{}' changed while it was replayed", path_));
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
