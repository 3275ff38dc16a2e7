// MatchPieces: the match step of every game's scene — the match object holding the game's
// statistics handler and its match wired to it, then the controller that runs that match — so
// a sheet names only its objects and wires only its game's own references.
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "entry/GameController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "presentation/scenery/SceneKit.h"

namespace ruvo {

/// A game's match and the controller that runs it, as the game's own types.
template <class TController>
struct MatchPieces {
    typename TController::Types::Match& match;
    TController& controller;
};

/// Under `root`: `matchName` holding the game's statistics handler and its match set up with
/// it, then `controllerName` holding a TController. The match goes into the scene's context.
template <class TController>
MatchPieces<TController> AddMatchPieces(Engine& engine, GameObject& root, std::string matchName,
                                        std::string controllerName) {
    using Types = typename TController::Types;
    static_assert(std::is_base_of_v<GameControllerFor<Types>, TController>);
    GameObject& matchObject = Child(engine, std::move(matchName), root, {0.0f, 0.0f});
    auto& stats = matchObject.AddComponent<typename Types::Stats>();
    auto& match = matchObject.AddComponent<typename Types::Match>();
    match.SetStatsHandler(stats);
    auto& controller = Child(engine, std::move(controllerName), root, {0.0f, 0.0f}).AddComponent<TController>();
    return {match, controller};
}

}  // namespace ruvo
