// ruvo — a command-line host for the games module.
//
// Each command is one row of kCommands: a name, a one-line summary for the usage text, and the
// function that runs it with the arguments after the command name. The function's return value
// is the process exit code. Each command answers --help itself.
//
// A closed pipe is a failed write like any other: SIGPIPE is ignored, and the write's error
// ends the run with status 1.
//
// Built with RUVO_DRAWING_PROGRAM (the headless `ruvo`), a command that draws runs that program
// instead (DrawingProgram.h).

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/CommandLine.h"
#include "app/DrawingProgram.h"
#include "app/Games.h"
#include "app/Play.h"
#include "app/Record.h"
#include "app/Replay.h"
#include "app/Snapshot.h"

namespace {

using ruvo::app::Args;
using ruvo::app::kExitUsage;
using ruvo::app::PrintError;

struct Command {
    std::string_view name;
    std::string_view summary;
    int (*run)(Args args);
};

int Help(Args args);
int Version(Args args);

constexpr std::array kCommands{
    Command{"help", "show this help, or a command's: ruvo help COMMAND", &Help},
    Command{"play", "play a game headless, printing every call and message", &ruvo::app::Play},
    Command{"record", "play, and write the calls made to a session file", &ruvo::app::Record},
    Command{"replay", "replay a session file, printing every message", &ruvo::app::Replay},
    Command{"snapshot", "play a game silently up to a moment and write its picture", &ruvo::app::Snapshot},
    Command{"games", "list the game types, their scenes and entry objects", &ruvo::app::Games},
    Command{"version", "print the module's version (also: ruvo --version)", &Version},
};

// Written as PrintError writes: a stream that takes nothing (a full disk) must not end ruvo
// before it returns its status.
void PrintUsage(std::FILE* out) {
    std::string usage =
        "ruvo — a command-line host for the games module\n"
        "\n"
        "usage: ruvo <command> [arguments]\n"
        "\n"
        "commands:\n";
    for (const Command& command : kCommands) {
        usage += fmt::format("  {:<10} {}\n", command.name, command.summary);
    }
    usage += "\n'ruvo <command> --help' shows a command's usage. Exit status: 0 on success, 1 on a\n"
             "failure, 2 on bad usage.\n";
    std::fwrite(usage.data(), 1, usage.size(), out);
}

const Command* FindCommand(std::string_view name) {
    for (const Command& command : kCommands) {
        if (command.name == name) {
            return &command;
        }
    }
    return nullptr;
}

int Help(Args args) {
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        PrintUsage(stdout);
        return 0;
    }
    const Command* command = FindCommand(args[0]);
    if (command == nullptr || args.size() > 1) {
        PrintError(fmt::format("ruvo help: {} '{}'\ntry 'ruvo help'\n",
                               command == nullptr ? "unknown command" : "unexpected argument",
                               command == nullptr ? args[0] : args[1]));
        return kExitUsage;
    }
    constexpr std::array<std::string_view, 1> kHelp{"--help"};
    return command->run(kHelp);
}

// The text ruvo_version_text() gives: both are the project's version.
int Version(Args args) {
    if (!args.empty() && args[0] != "--help" && args[0] != "-h") {
        PrintError(fmt::format("ruvo version: unexpected argument '{}'\ntry 'ruvo version --help'\n", args[0]));
        return kExitUsage;
    }
    if (!args.empty()) {
        ruvo::app::PrintLine("usage: ruvo version\n\nPrints the module's version, major.minor.patch.");
        return 0;
    }
    ruvo::app::PrintLine(RUVO_VERSION_TEXT);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
#ifdef RUVO_DRAWING_PROGRAM
    if (ruvo::app::DrawsAnything(args)) {
        PrintError(fmt::format("ruvo: {}\n", ruvo::app::HandOver(RUVO_DRAWING_PROGRAM, argv)));
        return ruvo::app::kExitFailure;
    }
#endif
    if (args.empty()) {
        PrintError("ruvo: a command is missing\ntry 'ruvo --help'\n");
        return kExitUsage;
    }

    const std::string_view name = args.front();
    if (name == "--help" || name == "-h") {
        return Help({});
    }
    if (name == "--version") {
        return Version(Args(args).subspan(1));
    }

    const Command* command = FindCommand(name);
    if (command == nullptr) {
        PrintError(fmt::format("ruvo: unknown {} '{}'\ntry 'ruvo --help'\n", name.starts_with("-") ? "option" : "command",
                               name));
        return kExitUsage;
    }
    int status = ruvo::app::kExitFailure;
    try {
        status = command->run(Args(args).subspan(1));
    } catch (const std::exception& error) {
        PrintError(fmt::format("ruvo: {}\n", error.what()));
    }
    // Output that never arrived (a full disk, a closed pipe) is a failure, not a success.
    if (ruvo::app::StandardOutputFailed()) {
        PrintError(fmt::format("ruvo: cannot write the output: {}\n", std::strerror(errno)));
        return status == 0 ? ruvo::app::kExitFailure : status;
    }
    return status;
}
