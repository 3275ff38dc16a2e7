// GameContext<T>: the match context of game T (see input/MatchContext.h), built from T's own
// pieces and handing them out as T's types. It is the one value the scene names for its entry
// object, and what the controller gives the player and the game's pieces at each match start.
// The casts below are sound because the only way in is the typed constructor (and the match
// takes only records of its game's type).
#pragma once

#include "entry/GameTypes.h"
#include "input/MatchContext.h"

namespace ruvo {

template <GameTypes T>
class GameContext {
public:
    /// The scene's pieces, as T's types.
    struct Pieces {
        typename T::Match& match;
        typename T::Player& player;
        Arena& arena;
        typename T::UIHelper& ui;
        typename T::Audio& audio;
        GameObject* items = nullptr;
    };

    explicit GameContext(const Pieces& pieces)
        : context_{pieces.match, pieces.player, pieces.arena, pieces.ui, pieces.audio, pieces.items} {}

    /// The same pieces as their base types, for the shared logic.
    const MatchContext& Base() const { return context_; }
    operator const MatchContext&() const { return context_; }  // NOLINT: a typed view converts to its base

    // Each throws std::logic_error when the piece is gone (see MatchContext).
    typename T::Match& Match() const { return static_cast<typename T::Match&>(context_.Match()); }
    typename T::Player& Player() const { return static_cast<typename T::Player&>(context_.Player()); }
    Arena& Area() const { return context_.Area(); }
    typename T::UIHelper& Ui() const { return static_cast<typename T::UIHelper&>(context_.Ui()); }
    typename T::Hud& Hud() const { return static_cast<typename T::Hud&>(Ui().Hud()); }
    typename T::Audio& Audio() const { return static_cast<typename T::Audio&>(context_.Audio()); }
    GameObject& Items() const { return context_.Items(); }
    /// The match's statistics handler.
    typename T::Stats& Stats() const { return static_cast<typename T::Stats&>(Match().statsHandler()); }
    /// The running match's configuration (a default one before the first).
    const typename T::Config& Config() const { return static_cast<const typename T::Config&>(Match().config()); }

private:
    MatchContext context_;
};

}  // namespace ruvo
