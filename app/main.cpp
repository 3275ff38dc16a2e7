// ruvo — a command-line host for the games module.
//
// Each command is one row of kCommands: a name, a one-line summary for the usage text, and the
// function that runs it with the arguments after the command name. The function's return value
// is the process exit code.

#include <array>
#include <cstdio>
#include <exception>
#include <span>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "app/Play.h"

namespace {

using Args = std::span<const std::string_view>;

constexpr int kExitUsage = 2;

struct Command {
    std::string_view name;
    std::string_view summary;
    int (*run)(Args args);
};

int Help(Args args);

constexpr std::array kCommands{
    Command{"help", "show this help", &Help},
    Command{"play", "play a game headless, printing every message", &ruvo::app::Play},
};

void PrintUsage(std::FILE* out) {
    fmt::print(out,
               "ruvo — a command-line host for the games module\n"
               "\n"
               "usage: ruvo <command> [arguments]\n"
               "\n"
               "commands:\n");
    for (const Command& command : kCommands) {
        fmt::print(out, "  {:<10} {}\n", command.name, command.summary);
    }
}

int Help(Args /*args*/) {
    PrintUsage(stdout);
    return 0;
}

const Command* FindCommand(std::string_view name) {
    for (const Command& command : kCommands) {
        if (command.name == name) {
            return &command;
        }
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (args.empty()) {
        PrintUsage(stderr);
        return kExitUsage;
    }

    const std::string_view name = args.front();
    if (name == "--help" || name == "-h") {
        return Help({});
    }

    const Command* command = FindCommand(name);
    if (command == nullptr) {
        fmt::print(stderr, "ruvo: unknown command '{}'\n\n", name);
        PrintUsage(stderr);
        return kExitUsage;
    }
    try {
        return command->run(Args(args).subspan(1));
    } catch (const std::exception& error) {
        fmt::print(stderr, "ruvo: {}\n", error.what());
        return 1;
    }
}
