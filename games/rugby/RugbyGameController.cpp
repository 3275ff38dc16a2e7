/*
 * Connects the two spawners to the sounds, the score, the player and the interface. StartPieces
 * subscribes to the spawners' events, starts both and sets running_; from then on the handlers
 * turn each event into its effects while Update times the chants. CleanUpBeforeReport clears the
 * pitch and stops the chants.
 */
#include "games/rugby/RugbyGameController.h"

#include <vector>

#include "platform/Engine.h"

namespace ruvo {
namespace {

constexpr const char* kFireworks = "Fireworks";

}  // namespace

RugbyBallSpawner& RugbyGameController::Balls() const { return Required(ballSpawner, "the Rugby scene has no ball spawner"); }

RugbyEnemiesHandler& RugbyGameController::Enemies() const {
    return Required(enemiesHandler, "the Rugby scene has no opponents' spawner");
}

void RugbyGameController::StartPieces() {
    RugbyBallSpawner& balls = Balls();
    RugbyEnemiesHandler& enemies = Enemies();
    // A catch late in the previous match may have left its delayed fireworks pending; they must
    // not go off in this one.
    CancelInvoke(kFireworks);
    balls.OnBallReadyForCollection.Subscribe(this, &RugbyGameController::Balls_OnReady);
    balls.OnBallCaught.Subscribe(this, &RugbyGameController::Balls_OnCaught);
    balls.OnBallLost.Subscribe(this, &RugbyGameController::Balls_OnLost);
    enemies.OnPlayerHit.Subscribe(this, &RugbyGameController::Enemies_OnPlayerHit);
    // Started after subscribing, so the spawners' first events already find their handlers.
    enemies.MatchStarted(Context().Area(), Config());
    balls.MatchStarted(Context().Area(), Config());
    nextOleOlePlayAt_ = engine().time().Now() + static_cast<double>(kFirstChantAt);
    running_ = true;
    Audio().PlayStartSfx();
}

void RugbyGameController::CleanUpBeforeReport() {
    Balls().ClearBalls();
    Enemies().MatchEnded();
    Hud().ToggleMatchPause(true);
    // Without this Update would go on playing the chant after the match.
    running_ = false;
}

void RugbyGameController::Update() {
    if (!running_ || !engine().time().Reached(nextOleOlePlayAt_)) return;
    // The first chant has its own delay, set in StartPieces; later ones follow at this interval.
    nextOleOlePlayAt_ = engine().time().Now() + static_cast<double>(oleOleEverySeconds);
    Audio().PlayOleOle();
}

void RugbyGameController::Balls_OnCaught(float factor) {
    RugbyAudioController& audio = Audio();
    audio.PlayGainSfx();
    audio.PlayCrowdCheerGoal();
    Stats().BallCaught(factor);
    Player().PlayerCollected();
    // The picture and the sound below use the same delay so that they come together.
    Invoke(kFireworks, kFireworksDelay, [this] { Context().Ui().PlayFireworks(); });
    audio.PlayOneOfAfter(kFireworksDelay, std::vector<SoundEffect>{audio.fireworkSfx, audio.fireworkSfx2});
}

void RugbyGameController::Balls_OnLost() {
    Audio().PlayBallLostSfx();
    Audio().PlayCrowdHuu();
    Stats().BallLost();
}

void RugbyGameController::Enemies_OnPlayerHit() {
    Audio().PlayHitSfx("");
    Stats().PlayerHit();
    Player().PlayerHit();
}

}  // namespace ruvo
