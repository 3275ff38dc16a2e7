/*
 * Steps the boss through its phases by switching behaviours on and off. MatchStarted opens phase
 * 0; after that either Update, for a phase with a duration, or the completion event, for one
 * without, calls StartPhase with the next index, wrapping at the end of the list. Both paths share
 * the current index and do nothing unless started_ is set. Life runs apart from the phases,
 * lowered by trigger hits.
 */
#include "games/drone/BossPhasesHandler.h"

#include "games/drone/BossBalloonHit.h"
#include "games/drone/PhaseEvents.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

void BossPhasesHandler::MatchStarted() {
    if (PhaseEvents* events = phaseEvents.Get())
        events->OnPhaseComplete.Subscribe(this, &BossPhasesHandler::PhaseEvents_OnPhaseComplete);
    gameObject().SetActive(true);
    started_ = true;
    life_ = kFullLife;
    StartPhase(0);
    OnLifeChanged.Raise(life_);
}

void BossPhasesHandler::MatchEnded() {
    // Cleared first, so a completion reported while the behaviour shuts down can't start another
    // phase.
    started_ = false;
    SetBehaviorEnabled(currentPhaseIndex_, false);
    gameObject().SetActive(false);
}

std::string BossPhasesHandler::CurrentPhaseName() const {
    if (currentPhaseIndex_ < 0 || currentPhaseIndex_ >= static_cast<int>(phases.size())) return {};
    return phases[static_cast<std::size_t>(currentPhaseIndex_)].phaseName;
}

void BossPhasesHandler::SetBehaviorEnabled(int index, bool enabled) {
    if (index < 0 || index >= static_cast<int>(phases.size())) return;
    if (Component* behavior = phases[static_cast<std::size_t>(index)].behavior.Get()) behavior->SetEnabled(enabled);
}

void BossPhasesHandler::StartPhase(int index) {
    if (index < 0 || index >= static_cast<int>(phases.size())) return;
    // The old behaviour goes off before the new one comes on; in a one-phase list they are the
    // same, so this restarts it.
    SetBehaviorEnabled(currentPhaseIndex_, false);
    currentPhaseIndex_ = index;
    phaseTimer_ = 0.0f;
    SetBehaviorEnabled(index, true);
    engine().log().Info("Starting Phase: " + CurrentPhaseName());
}

void BossPhasesHandler::Update() {
    if (!started_ || phases.empty()) return;
    phaseTimer_ += engine().time().DeltaTime();
    const float duration = phases[static_cast<std::size_t>(currentPhaseIndex_)].duration;
    // Of four phases, index 3 is followed by (3 + 1) % 4 = 0. A duration of 0 or less doesn't time
    // out here.
    if (duration > 0.0f && phaseTimer_ >= duration)
        StartPhase((currentPhaseIndex_ + 1) % static_cast<int>(phases.size()));
}

void BossPhasesHandler::PhaseEvents_OnPhaseComplete() {
    if (!started_ || phases.empty()) return;
    // A timed phase ignores early completion and runs out its time in Update.
    if (phases[static_cast<std::size_t>(currentPhaseIndex_)].duration > 0.0f) return;
    engine().log().Info("Phase " + CurrentPhaseName() + " completed!");
    StartPhase((currentPhaseIndex_ + 1) % static_cast<int>(phases.size()));
}

void BossPhasesHandler::OnTriggerEnter(GameObject& other) {
    if (!other.CompareTag(kHitTag)) return;
    life_ -= kLifePerHit;
    OnLifeChanged.Raise(life_);
}

void BossPhasesHandler::BaloonCollected(Vec3 collectionPos) {
    // The phase is matched by name, so renaming it in the scene's list stops the hits.
    if (!started_ || CurrentPhaseName() != kChargePhaseName) return;
    engine().log().Info("HITNOW");
    if (!baloonHitVfxPrefab.build) return;
    GameObject& hit = engine().Instantiate(baloonHitVfxPrefab);
    Transform& t = hit.transform();
    t.SetLocalPosition({collectionPos.x, collectionPos.y, t.LocalPosition().z});
    if (BossBalloonHit* flying = hit.GetComponent<BossBalloonHit>()) flying->Init(transform());
}

void BossPhasesHandler::OnDestroy() {
    if (PhaseEvents* events = phaseEvents.Get())
        events->OnPhaseComplete.Unsubscribe(this, &BossPhasesHandler::PhaseEvents_OnPhaseComplete);
}

}  // namespace ruvo
