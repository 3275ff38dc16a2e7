/*
 * Runs a match from start to report. StartGame stores the scene's pieces and subscribes to the
 * match's and the HUD's events; from then on those events, the host's next-set call or a delayed
 * end drive it. A set's end stops input and pauses the pieces until StartNextSet, while a match's
 * end closes the statistics before their JSON goes out. Until StartGame has filled the stored
 * references, whatever needs them throws std::logic_error.
 */
#include "entry/GameController.h"

#include <string>

#include "host/ReactNativeCom.h"
#include "platform/Engine.h"
#include "presentation/hud/MatchUI.h"

namespace ruvo {

namespace {

constexpr const char* kNotStarted = "no match has started";
// EndMatchAfter schedules under this name, and StartGame and OnMatchEnded cancel by it, so all
// three must use the same text.
constexpr const char* kPendingEnd = "PendingMatchEnd";

}  // namespace

void GameController::StartGame(std::shared_ptr<const GameConfig> config, GamePlayer& playerController,
                               Arena& arena, UIHelper& uiHelper, AudioController& audioController) {
    // Match() throws when the scene has none, and a game's CheckPieces dereferences match, so this
    // lookup comes first; both checks precede the first change.
    GameMatch* running = &Match();
    CheckPieces(playerController, uiHelper, audioController);
    CancelInvoke(kPendingEnd);
    // A sound still waiting from the last match (frozen by its end) would greet this one.
    audioController.CancelPending();

    playerController_ = playerController;
    audioController_ = audioController;
    playerController.SetAreaOfMovement(arena);
    playerController.acceptInputs = true;

    running->OnMatchDurationEnded.Subscribe(this, &GameController::Match_OnMatchDurationEnded);
    if (EndsByConditions()) {
        running->OnMatchEndingByConditions.Subscribe(this, &GameController::Match_OnMatchEndingByConditions);
        running->OnMatchEndByConditions.Subscribe(this, &GameController::Match_OnMatchEndByConditions);
        running->OnSetEndByConditions.Subscribe(this, &GameController::Match_OnSetEndByConditions);
    }
    running->StartMatch(std::move(config));
    PreparePieces();

    // Stored only after PreparePieces: inside that hook UiHelper() throws for a first match and
    // still gives the previous match's helper for a later one.
    uiHelper_ = uiHelper;
    uiHelper.MatchStarted(*running);
    audioController.PlayMatchTheme();

    MatchUI& hud = uiHelper.MatchUI();
    hud.OnBackButtonPressed.Subscribe(this, &GameController::MatchUi_OnBackButtonPressed);
    hud.OnRedoButtonPressed.Subscribe(this, &GameController::MatchUi_OnRedoButtonPressed);
    hud.OnEndButtonPressed.Subscribe(this, &GameController::MatchUi_OnEndButtonPressed);

    StartPieces();
}

void GameController::StartNextSet() {
    // Both pieces are fetched before the match advances, so a call ahead of StartGame throws here
    // and no set is used up.
    GamePlayer& player = PlayerController();
    AudioController& audio = Audio();
    if (!Match().StartNextSet()) return;
    audio.PlayMatchTheme();
    RestartPieces();
    player.acceptInputs = true;
}

void GameController::OnMatchEnded() {
    // The clock, a condition or the end button can get here before a delayed end does; cancelling
    // it first keeps it from reporting again later.
    CancelInvoke(kPendingEnd);
    CleanUpBeforeReport();
    GameMatch& running = Match();
    running.statsHandler().MatchEnded();
    UiHelper().MatchEnded();
    AfterEndScreen();
    PlayerController().acceptInputs = false;
    Audio().PlayMenuTheme();
    Report("GameEnded_" + running.stats().ToJson());
}

void GameController::OnSetEnded() {
    PlayerController().acceptInputs = false;
    PausePieces();
    Audio().StopTheme();
    Report("SetEnded_" + Match().stats().ToJson());
}

GamePlayer& GameController::PlayerController() const { return Required(playerController_, kNotStarted); }
GameMatch& GameController::Match() const { return Required(match, "the scene gives the game controller no match"); }
UIHelper& GameController::UiHelper() const { return Required(uiHelper_, kNotStarted); }
AudioController& GameController::Audio() const { return Required(audioController_, kNotStarted); }

Arena& GameController::ArenaOfMatch() const {
    Arena* arena = PlayerController().AreaOfMovement();
    if (!arena) throw std::logic_error(kNotStarted);
    return *arena;
}

void GameController::EndMatchAfter(float seconds) {
    Invoke(kPendingEnd, seconds, [this] { OnMatchEnded(); });
}

void GameController::sendToRn(std::string_view msg) { ReactNativeCom::sendToRn(engine(), msg); }

void GameController::Match_OnMatchDurationEnded() {
    GameMatch& running = Match();
    // With sets left the subscription stays, because the next set's clock must arrive here too. If
    // HasMoreSets() answers true, true, false at three clock ends, the host gets two "SetEnded_"
    // reports, then "GameEnded_".
    if (HasSets() && running.HasMoreSets()) {
        OnSetEnded();
        engine().log().Info("SET ENDED");
        return;
    }
    running.OnMatchDurationEnded.Unsubscribe(this, &GameController::Match_OnMatchDurationEnded);
    OnMatchEnded();
    engine().log().Info("MATCH ENDED");
}

void GameController::Match_OnSetEndByConditions() {
    OnSetEnded();
    engine().log().Info("SET ENDED");
}

void GameController::Match_OnMatchEndingByConditions() { PlayerController().acceptInputs = false; }

void GameController::Match_OnMatchEndByConditions() { OnMatchEnded(); }

void GameController::Report(std::string_view message) {
    engine().log().Info(message);
    sendToRn(message);
}

}  // namespace ruvo
