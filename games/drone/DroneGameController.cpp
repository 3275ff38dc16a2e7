/*
 * Connects the spawner, the boss and its phase events to the stats, the HUD, the sounds and the
 * animators. StartPieces subscribes to the spawner, and to the boss pieces only in a boss match.
 * From then on the handlers carry events across: a popped balloon reaches the stats, the lights,
 * the drone and the gain sound, while phase actions switch the spawner. bossMatch_ gates the phase
 * traffic and the passing of pops to the boss, and CleanUpBeforeReport clears it as it stops both.
 */
#include "games/drone/DroneGameController.h"

#include <algorithm>

#include "games/drone/BossPhasesHandler.h"
#include "games/drone/DroneCollectablesController.h"
#include "games/drone/PhaseEvents.h"
#include "platform/animation/Animator.h"

namespace ruvo {

void DroneGameController::SingleForce(float force) {
    for (const Ref<Animator>* animator : {&cubeAnimator, &droneAnimator})
        if (Animator* a = animator->Get()) a->SetFloat(kForceParameter, force);
}

void DroneGameController::StartPieces() {
    DroneCollectablesController& spawner = Required(collectables, "the Drone scene has no balloon spawner");
    spawner.OnWillStartWave.Subscribe(this, &DroneGameController::Collectables_OnWillStartWave);
    spawner.OnBaloonSpawned.Subscribe(this, &DroneGameController::Collectables_OnBaloonSpawned);
    spawner.OnBaloonCollected.Subscribe(this, &DroneGameController::Collectables_OnBaloonCollected);
    // Started only after the subscriptions, so nothing the spawner raises from here on is missed;
    // the boss's handler below follows the same order.
    spawner.MatchStarted(Context());

    bossMatch_ = Match().IsBossMode();
    if (!bossMatch_) return;
    PhaseEvents& events = Required(phaseEvents, "the Drone scene has no phase events");
    BossPhasesHandler& handler = Required(boss, "the Drone scene has no boss");
    events.OnPhaseStart.Subscribe(this, &DroneGameController::PhaseEvents_OnPhaseStart);
    events.OnPhaseAction.Subscribe(this, &DroneGameController::PhaseEvents_OnPhaseAction);
    handler.OnLifeChanged.Subscribe(this, &DroneGameController::Boss_OnLifeChanged);
    handler.MatchStarted();
}

void DroneGameController::CleanUpBeforeReport() {
    // The boss stops with its match, so its phases never reach a later one.
    if (bossMatch_)
        if (BossPhasesHandler* handler = boss.Get()) handler->MatchEnded();
    bossMatch_ = false;
    // Ended after the boss, so a phase action raised while the boss stops cannot leave random
    // spawning switched on.
    if (DroneCollectablesController* spawner = collectables.Get()) spawner->MatchEnded();
}

void DroneGameController::OnDestroy() {
    if (PhaseEvents* events = phaseEvents.Get()) {
        events->OnPhaseStart.Unsubscribe(this, &DroneGameController::PhaseEvents_OnPhaseStart);
        events->OnPhaseAction.Unsubscribe(this, &DroneGameController::PhaseEvents_OnPhaseAction);
    }
}

void DroneGameController::Collectables_OnWillStartWave(float willStartAfter) {
    // The text goes half a second before the first balloon: a wave due in 2 seconds is announced
    // for 1.5. Short notices still show for 0.5.
    Hud().ShowAnnouncement(kWaveAnnouncement, std::max(willStartAfter - 0.5f, 0.5f));
}

void DroneGameController::Collectables_OnBaloonSpawned() { Stats().BaloonSpawned(); }

void DroneGameController::Collectables_OnBaloonCollected(int /*instanceId*/, Vec3 at) {
    Stats().BaloonCollected();
    if (Animator* lights = terraceLightsAnimator.Get()) lights->SetTrigger(kGlowTrigger);
    Player().Electrify();
    Audio().PlayGainSfx();
    if (bossMatch_)
        if (BossPhasesHandler* handler = boss.Get()) handler->BaloonCollected(at);
}

void DroneGameController::PhaseEvents_OnPhaseStart(std::string text) {
    if (bossMatch_) Hud().ShowAnnouncement(std::move(text), kPhaseAnnouncementSeconds);
}

void DroneGameController::PhaseEvents_OnPhaseAction(std::string action) {
    if (!bossMatch_) return;
    DroneCollectablesController& spawner = Required(collectables, "the Drone scene has no balloon spawner");
    // Any other action is ignored here, as phases may raise actions meant for other listeners.
    if (action == phase_action::kStartBaloonSpawn) spawner.StartByPhase();
    else if (action == phase_action::kStopBaloonSpawn) spawner.StopByPhase();
}

}  // namespace ruvo
