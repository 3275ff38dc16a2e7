// RugbyGameController: Rugby on the game template — one timed period. Balls and opponents come
// from their spawners; a catch scores by its factor, cheers, and sets off fireworks 0.8 s later;
// a lost ball and an opponent's touch break the series (the touch costs points). The crowd
// chants every oleOleEverySeconds of game time from 5 s on. At the match end the pitch is
// cleared and the game freezes under the end screen.
#pragma once

#include "entry/GameController.h"
#include "games/rugby/RugbyAudioController.h"
#include "games/rugby/RugbyBallSpawner.h"
#include "games/rugby/RugbyEnemiesHandler.h"
#include "games/rugby/RugbyMatch.h"
#include "games/rugby/RugbyMatchUI.h"
#include "games/rugby/RugbyPlayerController.h"
#include "games/rugby/RugbyTypes.h"
#include "games/rugby/RugbyUIHelper.h"

namespace ruvo {

class RugbyGameController : public GameControllerFor<RugbyTypes> {
public:
    /// Seconds of game time between a catch and its fireworks.
    static constexpr float kFireworksDelay = 0.8f;
    /// Game time of a match's first chant.
    static constexpr float kFirstChantAt = 5.0f;

    /// Set with the scene.
    Ref<RugbyBallSpawner> ballSpawner;
    Ref<RugbyEnemiesHandler> enemiesHandler;
    float oleOleEverySeconds = 40.0f;

protected:
    void StartPieces() override;
    void CleanUpBeforeReport() override;
    void Update() override;

private:
    RugbyBallSpawner& Balls() const;
    RugbyEnemiesHandler& Enemies() const;

    void Balls_OnReady() { Stats().BallReadyForCollection(); }
    void Balls_OnCaught(float factor);
    void Balls_OnLost();
    void Enemies_OnPlayerHit();

    bool running_ = false;
    double nextOleOlePlayAt_ = 0.0;
};

}  // namespace ruvo
