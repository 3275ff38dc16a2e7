// Baloon: one balloon of the Drone game. The drone pops it by hovering inside it for 0.1 s in
// one stay (leaving starts the count again); it swells while the drone is inside. A random
// balloon vanishes after its lifetime. A popped balloon bursts and is removed once its burst has
// played.
#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Scene.h"

namespace ruvo {

class Animator;

class Baloon : public Component {
public:
    static constexpr const char* kVanishTrigger = "vanish";
    static constexpr const char* kBoomTrigger = "boom";
    /// Seconds from vanishing to removal.
    static constexpr float kVanishSeconds = 0.3f;
    /// Seconds a burst effect stays.
    static constexpr float kBreakFxSeconds = 1.0f;
    static constexpr float kSwollenScale = 1.9f;

    /// Set with the scene.
    Ref<Animator> animator;
    Template breakFx;
    /// Where the burst shows; also the place the pop reports.
    Ref<GameObject> breakFxSpawnPos;
    /// Seconds the "boom" plays: the popped balloon is removed after it.
    float boomSeconds = 0.4f;

    float minimumTriggerEnteredDuration = 0.1f;

    /// Popped: its instance id and the world place of its burst.
    Event<int, Vec3> OnBaloonCollected;

    /// Starts the balloon, vanishing after `spawnDuration` seconds when `hasLifeTime`.
    void Initialize(bool hasLifeTime, float spawnDuration);
    void DestroyBaloon();

    /// Alive and poppable.
    bool IsStarted() const { return started_; }
    float TriggerDuration() const { return triggerDuration_; }

    void OnTriggerEnter(GameObject& other) override;
    void OnTriggerExit(GameObject& other) override;

protected:
    void Update() override;

private:
    void Pop();

    bool hasLifeTime_ = false;
    float spawnDuration_ = 0.0f;
    float lifeTimeSeconds_ = 0.0f;
    bool started_ = false;
    float triggerDuration_ = 0.0f;
    bool triggerIsEntered_ = false;
};

}  // namespace ruvo
