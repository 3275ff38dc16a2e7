/*
 * Produces the table of games by asking the games themselves which calls they accept. For each
 * catalog entry GamesListing has CallsColumn fetch the calls through EntryCalls, which starts a
 * separate module, runs it for one frame and reads the entry object with PublishedCalls. The lines
 * are gathered first and printed by Games once the arguments have been accepted.
 */
#include "app/Games.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "module/Module.h"
#include "platform/GameObject.h"
#include "platform/HostObject.h"

namespace ruvo::app {

namespace {

constexpr std::string_view kUsage =
    "usage: ruvo games\n"
    "\n"
    "Lists the game types LoadGame accepts, the scene that plays each, the scene's entry object\n"
    "(the object the host calls) and the calls that object accepts.\n"
    "\n"
    "  -h, --help    show this help\n";

std::string CallsColumn(const GameDescriptor& game) {
    const std::optional<std::vector<std::string>> calls = EntryCalls(game);
    if (!calls) return fmt::format("(none yet: the scene has no {})", game.entryObject);
    if (calls->empty()) return "(none)";
    return fmt::format("{}", fmt::join(*calls, " "));
}

}  // namespace

std::optional<std::vector<std::string>> PublishedCalls(const Engine& engine, std::string_view object) {
    const GameObject* found = engine.FindObject(object);
    if (found == nullptr) return std::nullopt;
    // Stays empty when the object exists but publishes nothing, which CallsColumn shows as
    // "(none)"; a missing object gives nullopt and a different text.
    std::vector<std::string> calls;
    for (const auto& component : found->Components())
        if (const auto* host = dynamic_cast<const HostObject*>(component.get()))
            for (const HostMethod& method : host->HostMethods()) calls.emplace_back(method.name);
    return calls;
}

std::optional<std::vector<std::string>> EntryCalls(const GameDescriptor& game) {
    // A module of its own, with no bridge and no log sink: nothing it does reaches anyone.
    Module module;
    Engine& engine = module.engine();
    engine.LoadScene(game.sceneName);  // replaces the start-up scene's request: the first frame builds the game
    // The lookup below depends on this frame: before it the requested scene has not been built,
    // and the entry object would not be found.
    module.Frame(1.0 / 60);
    // The names come back as strings of their own, so they outlive the module, which is destroyed
    // on return.
    return PublishedCalls(engine, game.entryObject);
}

std::vector<std::string> GamesListing() {
    constexpr std::array<std::string_view, 4> kHeading{"GAME TYPE", "SCENE", "ENTRY OBJECT", "CALLS"};
    // Widths start from the headings, so a column whose values are all shorter still fits its
    // title.
    std::size_t typeWidth = kHeading[0].size(), sceneWidth = kHeading[1].size(), entryWidth = kHeading[2].size();
    for (const GameDescriptor& game : kGames) {
        typeWidth = std::max(typeWidth, game.gameType.size());
        sceneWidth = std::max(sceneWidth, game.sceneName.size());
        entryWidth = std::max(entryWidth, game.entryObject.size());
    }
    // Each padded column takes two arguments, the text and then its width; the calls come last and
    // need no padding. The widths must be final before the first row is made, or the rows would
    // not line up.
    const auto row = [&](std::string_view type, std::string_view scene, std::string_view entry, std::string_view calls) {
        return fmt::format("{:<{}}  {:<{}}  {:<{}}  {}", type, typeWidth, scene, sceneWidth, entry, entryWidth, calls);
    };
    std::vector<std::string> lines{row(kHeading[0], kHeading[1], kHeading[2], kHeading[3])};
    for (const GameDescriptor& game : kGames)
        lines.push_back(row(game.gameType, game.sceneName, game.entryObject, CallsColumn(game)));
    return lines;
}

int Games(Args args) {
    // The option list is empty because ParseArgs handles --help and -h itself; other options are
    // refused there, and a positional argument is refused by the handler.
    const auto stop = HandleUsage("games", kUsage, [&] {
        return ParseArgs(args, {}, [](std::string_view arg) {
            throw UsageError(fmt::format("unexpected argument '{}'", arg));
        });
    });
    // Holds 0 after the help and 2 after a usage error; in both cases no module is started.
    if (stop) return *stop;
    for (const std::string& line : GamesListing()) PrintLine(line);
    return kExitOk;
}

}  // namespace ruvo::app
