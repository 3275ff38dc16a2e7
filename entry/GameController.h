// GameController: the template every game's controller follows. At each startGame it takes the
// scene's match context, starts the match on it, answers the match's and the HUD's events,
// ends sets and the match and reports them to the host ("SetEnded_" / "GameEnded_" + the
// statistics JSON). The match decides what ended (see GameMatch); each handler here is one
// straight line. A game derives <Game>GameController from GameControllerFor<its traits> and
// supplies only its differences: the hooks below.
//
// Runs on the host's calls (StartGame, StartNextSet, the forces) and on events; no per-frame work.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "entry/GameContext.h"
#include "host/records/PlatformForces.h"
#include "input/TrainingCalls.h"
#include "platform/Component.h"

namespace ruvo {

class GameController : public Component {
public:
    /// The host's startNextSet. Refused, with nothing else happening, when the match has no set
    /// entry left; otherwise the next set begins and the game's pieces restart.
    void StartNextSet();
    /// Ends the match: the end screen, no more input, the theme silenced, "GameEnded_" sent.
    /// Each call reports again (a condition end followed by the end button sends twice).
    void EndMatch();
    /// Ends a set of a set-based game: no input, the pieces paused, the running series closed
    /// into the set's record (see StatsHandler::SetEnded), the theme stopped, "SetEnded_" sent.
    /// Nothing moves until the host's startNextSet.
    void EndSet();

    /// A PlatformForces sample for the running match's player; throws std::logic_error before
    /// StartGame (forces that arrive before the match are dropped so).
    void MoveByPlatformForces(const PlatformForces& forces);
    /// The host's single force. By default the running match's player's, refused before
    /// StartGame as the platform forces are; a game whose force drives something else (and at
    /// any time) overrides it.
    virtual void SingleForce(float force);
    /// Where the host's training calls go; throws std::logic_error in a game without training.
    virtual TrainingCalls& Training() { throw std::logic_error("this game runs no training"); }

protected:
    /// Readies the game's own pieces once the match has started, before the HUD shows (Memory
    /// deals its cards here); what it throws stops StartGame before the HUD, theme and wiring.
    virtual void PreparePieces() {}
    /// Wires and starts the game's own pieces: the last step of StartGame.
    virtual void StartPieces() {}
    /// At match end, before the statistics close and the end screen shows.
    virtual void CleanUpBeforeReport() {}
    /// At match end, once the end screen shows, before the report.
    virtual void AfterEndScreen() {}
    /// At a set's end, before the report.
    virtual void PausePieces() {}
    /// When the next set has begun.
    virtual void RestartPieces() {}

    /// Starts a fresh match of `config` on the pieces of Running(), kept until the next
    /// StartGame: the player takes input within the arena, the match and its statistics start,
    /// the HUD shows and the theme plays, then the game's own pieces start.
    void Begin(std::shared_ptr<const GameConfig> config);
    /// The running match's pieces; throws std::logic_error before StartGame.
    const MatchContext& Running() const;

    /// Ends the match `seconds` of game time from now (the last brick, the last pair), unless it
    /// ends before: any match end, and a new StartGame, drop the pending end.
    void EndMatchAfter(float seconds);

    /// Sends `msg` to the host (see ReactNativeCom).
    void sendToRn(std::string_view msg);

private:
    /// The context kept by the game's typed controller; nullptr before StartGame.
    virtual const MatchContext* Kept() const = 0;
    /// Hands the context to the player, as the game's own player takes it.
    virtual void InitializePlayer() = 0;

    void Match_OnSetEnded();
    void Match_OnMatchEnding();
    void Match_OnMatchEnded();
    void MatchUi_OnEndButtonPressed() { EndMatch(); }
    void MatchUi_OnRedoButtonPressed() { sendToRn("RedoPressed"); }
    void MatchUi_OnBackButtonPressed() { sendToRn("BackPressed"); }

    // Logs `message`, then sends it.
    void Report(std::string_view message);
};

/// The controller of the game whose traits are T: StartGame takes only T's record and context,
/// and the running match's pieces come out as T's types.
template <GameTypes T>
class GameControllerFor : public GameController {
public:
    using Types = T;

    /// Starts a fresh match of `config` on `context` (see Begin).
    void StartGame(std::shared_ptr<const typename T::Config> config, const GameContext<T>& context) {
        static_assert(kWellFormedGameTypes<T>);
        context_.emplace(context);
        Begin(std::move(config));
    }

protected:
    /// The running match's pieces; each throws std::logic_error before StartGame.
    const GameContext<T>& Context() const {
        if (!context_) Running();  // throws
        return *context_;
    }
    typename T::Match& Match() const { return Context().Match(); }
    typename T::Player& Player() const { return Context().Player(); }
    typename T::Hud& Hud() const { return Context().Hud(); }
    typename T::Audio& Audio() const { return Context().Audio(); }
    typename T::Stats& Stats() const { return Context().Stats(); }
    const typename T::Config& Config() const { return Context().Config(); }

private:
    const MatchContext* Kept() const final { return context_ ? &context_->Base() : nullptr; }
    void InitializePlayer() final { Player().Initialize(Context()); }

    std::optional<GameContext<T>> context_;
};

}  // namespace ruvo
