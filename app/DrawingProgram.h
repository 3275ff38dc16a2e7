// `ruvo` is built without the SDL backend, whose libraries would take most of a headless play's
// start-up to load; a command that draws — a picture or a window — is handed over to the same
// program built with it, which lies beside it.
#pragma once

#include <string>
#include <string_view>

#include "app/CommandLine.h"

namespace ruvo::app {

/// Whether the arguments after the program's name ask for a picture or a window: the snapshot
/// command, or --snapshot or --window given to any command.
bool DrawsAnything(Args args);

/// Runs `program`, from the folder of the running program, in its place with the same
/// arguments; returns only when it cannot, with the reason.
std::string HandOver(std::string_view program, char** argv);

}  // namespace ruvo::app
