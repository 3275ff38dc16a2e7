// DroneManager: the Drone scene's entry object. The drone is flown by the force platforms; the
// single force only drives the scene's "force" animators, before, during and after a match.
// The screen stays awake while the scene runs.
#pragma once

#include "entry/GameManager.h"
#include "games/drone/DroneGameConfig.h"
#include "games/drone/DroneGameController.h"
#include "games/drone/DroneTypes.h"
#include "platform/Engine.h"

namespace ruvo {

class DroneManager : public GameManagerFor<DroneTypes> {
public:
    /// The entry object's name, as the host's catalogue addresses it.
    static constexpr const char* kObjectName = "DroneManager";

    DroneManager() : GameManagerFor(EntryCalls::PlatformForces | EntryCalls::SingleForce) {}

protected:
    void Start() override { engine().screen().SetSleepTimeout(Screen::Sleep::NeverSleep); }
};

}  // namespace ruvo
