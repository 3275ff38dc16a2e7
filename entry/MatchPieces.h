// MatchPieces: the match step of every game's scene — the match object holding the game's
// statistics handler and its match wired to it, then the controller that runs that match — so
// a sheet names only its objects and wires only its game's own references.
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "entry/GameController.h"
#include "match/GameMatch.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "presentation/scenery/SceneKit.h"

namespace ruvo {

/// A game's match and the controller that runs it, as the game's own types.
template <class TMatch, class TController>
struct MatchPieces {
    TMatch& match;
    TController& controller;
};

/// Under `root`: `matchName` holding the statistics handler TMatch keeps (the type its
/// StatsHandler() returns) and a TMatch set up with it, then `controllerName` holding a
/// TController whose match is that one.
template <class TMatch, class TController>
MatchPieces<TMatch, TController> AddMatchPieces(Engine& engine, GameObject& root, std::string matchName,
                                                std::string controllerName) {
    static_assert(std::is_base_of_v<GameMatch, TMatch> && std::is_base_of_v<GameController, TController>);
    using Handler = std::remove_cvref_t<decltype(std::declval<const TMatch&>().StatsHandler())>;
    GameObject& matchObject = Child(engine, std::move(matchName), root, {0.0f, 0.0f});
    auto& stats = matchObject.AddComponent<Handler>();
    auto& match = matchObject.AddComponent<TMatch>();
    match.SetStatsHandler(stats);
    auto& controller = Child(engine, std::move(controllerName), root, {0.0f, 0.0f}).AddComponent<TController>();
    controller.match = match;
    return {match, controller};
}

}  // namespace ruvo
