// GameController: the template every game's controller follows. It starts a match on the
// scene's pieces, answers the match's and the HUD's events, ends sets and the match and reports
// them to the host ("SetEnded_" / "GameEnded_" + the statistics JSON). A game derives
// <Game>GameController from GameControllerOf<its match, player, UI helper, audio controller>
// and supplies only its differences: the shape of its matches and the hooks below.
//
// Runs on the host's calls (StartGame, StartNextSet) and on events; no per-frame work.
#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "input/Arena.h"
#include "input/GamePlayer.h"
#include "input/TrainingCalls.h"
#include "match/GameMatch.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "presentation/audio/AudioController.h"
#include "presentation/UIHelper.h"

namespace ruvo {

class GameController : public Component {
public:
    /// Set with the scene.
    Ref<GameMatch> match;

    /// Starts a fresh match of `config` on these pieces (kept until the next StartGame): the
    /// player takes input within `arena`, the match and its statistics start, the HUD shows
    /// and the theme plays, then the game's own pieces start. Throws std::logic_error, with
    /// nothing changed, for pieces of the wrong types or a scene without a match.
    void StartGame(std::shared_ptr<const GameConfig> config, GamePlayer& playerController, Arena& arena,
                   UIHelper& uiHelper, AudioController& audioController);
    /// The host's startNextSet. Refused, with nothing else happening, when the match has no set
    /// entry left; otherwise the next set begins and the game's pieces restart.
    void StartNextSet();
    /// Ends the match: the end screen, no more input, the theme silenced, "GameEnded_" sent.
    /// Each call reports again (a condition end followed by the end button sends twice).
    void OnMatchEnded();
    /// Ends a set of a set-based game: no input, the pieces paused, the theme stopped,
    /// "SetEnded_" sent. Nothing moves until the host's startNextSet.
    void OnSetEnded();

    /// The player of the running match; throws std::logic_error before StartGame (forces that
    /// arrive before the match are dropped so).
    GamePlayer& PlayerController() const;
    /// Where the host's training calls go; throws std::logic_error in a game without training.
    virtual TrainingCalls& Training() { throw std::logic_error("this game runs no training"); }

protected:
    /// The game plays several sets, each ended by its clock, with a pause for the host between.
    virtual bool HasSets() const { return false; }
    /// The match's repetition goal ends sets and the match too (the training games).
    virtual bool EndsByConditions() const { return false; }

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

    /// Refuses (std::logic_error) pieces that are not the game's own types.
    virtual void CheckPieces(GamePlayer& /*player*/, UIHelper& /*uiHelper*/, AudioController& /*audio*/) const {}

    /// The scene's match; throws std::logic_error when there is none.
    GameMatch& Match() const;
    /// The running match's pieces (the arena is the player's area of movement); each throws
    /// std::logic_error before StartGame.
    Arena& ArenaOfMatch() const;
    UIHelper& UiHelper() const;
    AudioController& Audio() const;

    /// Ends the match `seconds` of game time from now (the last brick, the last pair), unless it
    /// ends before: any match end, and a new StartGame, drop the pending end.
    void EndMatchAfter(float seconds);

    /// Sends `msg` to the host (see ReactNativeCom).
    void sendToRn(std::string_view msg);

private:
    void Match_OnMatchDurationEnded();
    void Match_OnSetEndByConditions();
    void Match_OnMatchEndingByConditions();
    void Match_OnMatchEndByConditions();
    void MatchUi_OnEndButtonPressed() { OnMatchEnded(); }
    void MatchUi_OnRedoButtonPressed() { sendToRn("RedoPressed"); }
    void MatchUi_OnBackButtonPressed() { sendToRn("BackPressed"); }

    // Logs `message`, then sends it.
    void Report(std::string_view message);

    Ref<GamePlayer> playerController_;
    Ref<UIHelper> uiHelper_;
    Ref<AudioController> audioController_;
};

/// A game's controller: its pieces as the game's own types.
template <class TMatch, class TPlayer, class TUIHelper, class TAudio>
class GameControllerOf : public GameController {
    static_assert(std::is_base_of_v<GameMatch, TMatch> && std::is_base_of_v<GamePlayer, TPlayer> &&
                  std::is_base_of_v<UIHelper, TUIHelper> && std::is_base_of_v<AudioController, TAudio>);

protected:
    TMatch& Match() const { return static_cast<TMatch&>(GameController::Match()); }
    TPlayer& Player() const { return static_cast<TPlayer&>(PlayerController()); }
    TUIHelper& UiHelper() const { return static_cast<TUIHelper&>(GameController::UiHelper()); }
    TAudio& Audio() const { return static_cast<TAudio&>(GameController::Audio()); }

    void CheckPieces(GamePlayer& player, UIHelper& uiHelper, AudioController& audio) const override {
        if (!Is<TMatch>(*match) || !Is<TPlayer>(player) || !Is<TUIHelper>(uiHelper) || !Is<TAudio>(audio))
            throw std::logic_error("the scene's pieces are not this game's");
    }

private:
    template <class T, class U>
    static bool Is(U& piece) {
        if constexpr (std::is_base_of_v<T, U>) return true;
        else return dynamic_cast<T*>(&piece) != nullptr;
    }
};

}  // namespace ruvo
