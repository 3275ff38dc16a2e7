// BossPhasesHandler: runs the boss's looping list of phases, one behaviour enabled at a time.
// A phase with a duration ends when it has run that long, whatever its behaviour did; one
// without ends when its behaviour reports completion. Balloons popped during the "Boss Charge"
// phase send a hit flying to the boss; each hit that arrives takes 10 of its life, which may go
// below 0 (the fight goes on until the user ends the match).
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Scene.h"

namespace ruvo {

class PhaseEvents;

/// One phase of the loop: its behaviour on the boss and its length (≤ 0: until the behaviour
/// completes).
struct BossPhase {
    std::string phaseName;
    Ref<Component> behavior;
    float duration = 0.0f;
};

class BossPhasesHandler : public Component {
public:
    static constexpr const char* kBossTag = "BossDrone";
    static constexpr const char* kHitTag = "DroneBlueHit";
    static constexpr const char* kChargePhaseName = "Boss Charge";
    static constexpr float kFullLife = 100.0f;
    static constexpr float kLifePerHit = 10.0f;

    /// Set with the scene.
    std::vector<BossPhase> phases;
    Ref<PhaseEvents> phaseEvents;
    /// Flies from a popped balloon to the boss; carries a BossBalloonHit.
    Template baloonHitVfxPrefab;

    Event<float> OnLifeChanged;

    /// A boss match starts: the boss shows, at full life, in phase 0.
    void MatchStarted();
    /// The match ended: the phases stop, the current behaviour is disabled and the boss hides.
    void MatchEnded();
    /// A balloon popped at `collectionPos`: during the charge phase a hit flies to the boss.
    void BaloonCollected(Vec3 collectionPos);

    bool IsStarted() const { return started_; }
    float Life() const { return life_; }
    int CurrentPhaseIndex() const { return currentPhaseIndex_; }
    /// The current phase's name; empty while the list is.
    std::string CurrentPhaseName() const;

    void OnTriggerEnter(GameObject& other) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void StartPhase(int index);
    void SetBehaviorEnabled(int index, bool enabled);
    void PhaseEvents_OnPhaseComplete();

    int currentPhaseIndex_ = 0;
    float phaseTimer_ = 0.0f;
    bool started_ = false;
    float life_ = kFullLife;
};

}  // namespace ruvo
