/*
 * Runs a match from start to report, leaving each game's differences to virtual hooks. Begin
 * resets leftovers of the last match, subscribes to the match's and the HUD's events and starts
 * play; those events then lead to EndSet or EndMatch, which stop input, close the statistics and
 * send them as JSON. Every step reaches its pieces through Running(), so the typed controller must
 * have stored its context first.
 */
#include "entry/GameController.h"

#include <string>

#include "host/ReactNativeCom.h"
#include "platform/Engine.h"
#include "presentation/hud/MatchUI.h"

namespace ruvo {

namespace {

// One key shared by EndMatchAfter, which schedules under it, and by Begin and EndMatch, which
// cancel it.
constexpr const char* kPendingEnd = "PendingMatchEnd";

}  // namespace

void GameController::Begin(std::shared_ptr<const GameConfig> config) {
    const MatchContext& context = Running();
    GameMatch& match = context.Match();
    GamePlayer& player = context.Player();
    UIHelper& ui = context.Ui();
    AudioController& audio = context.Audio();
    CancelInvoke(kPendingEnd);
    // A sound still waiting from the last match (frozen by its end) would greet this one.
    audio.CancelPending();

    InitializePlayer();
    player.acceptInputs = true;

    // Subscribed before StartMatch, so an event raised while the match starts already finds its
    // handler.
    match.OnSetEnded.Subscribe(this, &GameController::Match_OnSetEnded);
    match.OnMatchEnding.Subscribe(this, &GameController::Match_OnMatchEnding);
    match.OnMatchEnded.Subscribe(this, &GameController::Match_OnMatchEnded);
    match.StartMatch(std::move(config));
    PreparePieces();

    ui.MatchStarted(match);
    audio.PlayMatchTheme();

    MatchUI& hud = ui.Hud();
    hud.OnBackButtonPressed.Subscribe(this, &GameController::MatchUi_OnBackButtonPressed);
    hud.OnRedoButtonPressed.Subscribe(this, &GameController::MatchUi_OnRedoButtonPressed);
    hud.OnEndButtonPressed.Subscribe(this, &GameController::MatchUi_OnEndButtonPressed);

    StartPieces();
}

// Player and audio are fetched before the match advances, so a missing piece throws while the set
// is still unchanged. Input returns last, once the pieces have restarted.
void GameController::StartNextSet() {
    const MatchContext& context = Running();
    GamePlayer& player = context.Player();
    AudioController& audio = context.Audio();
    if (!context.Match().StartNextSet()) return;
    audio.PlayMatchTheme();
    RestartPieces();
    player.acceptInputs = true;
}

void GameController::EndMatch() {
    const MatchContext& context = Running();
    // Keeps a timed end from reporting again: with EndMatchAfter(2) pending and the end button
    // pressed after 1 second, only the button's report goes out.
    CancelInvoke(kPendingEnd);
    CleanUpBeforeReport();
    GameMatch& match = context.Match();
    // Must come before ToJson below, so that the report holds the closed series.
    match.statsHandler().CloseSeries();
    context.Ui().ShowEndScreen();
    AfterEndScreen();
    context.Player().acceptInputs = false;
    context.Audio().PlayMenuTheme();
    Report("GameEnded_" + match.stats().ToJson());
}

void GameController::EndSet() {
    const MatchContext& context = Running();
    context.Player().acceptInputs = false;
    PausePieces();
    GameMatch& match = context.Match();
    match.statsHandler().SetEnded();
    context.Audio().StopTheme();
    Report("SetEnded_" + match.stats().ToJson());
}

void GameController::MoveByPlatformForces(const PlatformForces& forces) { Running().Player().MoveByPlatformForces(forces); }

void GameController::SingleForce(float force) { Running().Player().MoveByDynamometerForce(force); }

const MatchContext& GameController::Running() const {
    const MatchContext* context = Kept();
    if (!context) throw std::logic_error("no match has started");
    return *context;
}

void GameController::EndMatchAfter(float seconds) {
    Invoke(kPendingEnd, seconds, [this] { EndMatch(); });
}

void GameController::sendToRn(std::string_view msg) { ReactNativeCom::sendToRn(engine(), msg); }

void GameController::Match_OnSetEnded() {
    EndSet();
    engine().log().Info("SET ENDED");
}

void GameController::Match_OnMatchEnding() { Running().Player().acceptInputs = false; }

void GameController::Match_OnMatchEnded() {
    EndMatch();
    engine().log().Info("MATCH ENDED");
}

void GameController::Report(std::string_view message) {
    // Logged first, so the text is on record even if sending throws.
    engine().log().Info(message);
    sendToRn(message);
}

}  // namespace ruvo
