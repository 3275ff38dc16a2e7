// DroneGameController: the Drone on the game template — a timed match of balloons, or in boss
// mode an untimed fight that only the pause screen's End ends. The spawner's balloons count,
// score and flash the drone and the terraces; a wave is announced; in a boss match the boss's
// phases are announced, switch the balloons on and off and move its life bar. The host's single
// force only drives the scene's "force" animators, at any time.
#pragma once

#include "entry/GameController.h"
#include "games/drone/DroneAudioController.h"
#include "games/drone/DroneMatch.h"
#include "games/drone/DroneMatchUI.h"
#include "games/drone/DronePlayerController.h"
#include "games/drone/DroneTypes.h"
#include "platform/Event.h"
#include "presentation/UIHelper.h"

namespace ruvo {

class Animator;
class BossPhasesHandler;
class DroneCollectablesController;
class PhaseEvents;

class DroneGameController : public GameControllerFor<DroneTypes> {
public:
    static constexpr const char* kWaveAnnouncement = "Incoming Wave!!";
    static constexpr float kPhaseAnnouncementSeconds = 3.0f;
    static constexpr const char* kGlowTrigger = "glow";
    static constexpr const char* kForceParameter = "force";

    /// Set with the scene.
    Ref<DroneCollectablesController> collectables;
    Ref<BossPhasesHandler> boss;
    Ref<PhaseEvents> phaseEvents;
    Ref<Animator> terraceLightsAnimator;
    /// Both optional: the host's single force sets their "force".
    Ref<Animator> droneAnimator;
    Ref<Animator> cubeAnimator;

    /// A level-up is due (the terraces move on); nothing in play raises it yet.
    Event<> OnShouldProceedLevel;

    /// Sets "force" on the two animators that are present; no match needed.
    void SingleForce(float force) override;

protected:
    void StartPieces() override;
    void CleanUpBeforeReport() override;
    void OnDestroy() override;

private:
    void Collectables_OnWillStartWave(float willStartAfter);
    void Collectables_OnBaloonSpawned();
    void Collectables_OnBaloonCollected(int instanceId, Vec3 at);
    void PhaseEvents_OnPhaseStart(std::string text);
    void PhaseEvents_OnPhaseAction(std::string action);
    void Boss_OnLifeChanged(float life) { Hud().UpdateBossLife(life); }

    /// A boss match runs: only then are the phases heard.
    bool bossMatch_ = false;
};

}  // namespace ruvo
