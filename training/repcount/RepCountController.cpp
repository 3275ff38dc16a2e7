/*
 * Places the bubble for a set, bursts it on a counted repetition and brings it back after a short
 * wait. placed_ links the calls: MatchStarted sets it, Withdraw clears it, and RNDidRepetition
 * acts only while it is set.
 */
#include "training/repcount/RepCountController.h"

#include "host/records/Constants.h"
#include "host/records/GameConfig.h"
#include "input/Arena.h"
#include "input/TrainingSupport.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "training/repcount/RepCountCollectable.h"
#include "training/repcount/RepCountCollectableWrapper.h"

namespace ruvo {

void RepCountController::MatchStarted(const TrainingSupport& player, const GameConfig& config, const Arena& arena) {
    RepCountCollectable* bubble = collectable.Get();
    if (!bubble) {
        engine().log().Warning("repetition controller '{}': the scene gives it no bubble", Name());
        return;
    }
    bubble->gameObject().SetActive(true);
    const Vec3 target = player.GetTarget();
    Vec3 start{target.x + player.GetRepCountOffsetXForItem() + kAheadOfPlayer, target.y, target.z};
    const auto* directed = dynamic_cast<const MoveDirectionSupport*>(&config);
    const GameObject* down = posDirectionDown.Get();
    bool isUp = true;
    // Down needs both a configuration that says so and a marker; otherwise the bubble counts as
    // upward. Without an up marker it keeps the height of the player's target.
    if (directed && !directed->IsMoveDirectionUp() && down) {
        start.y = down->transform().LocalPosition().y;
        isUp = false;
    } else if (const GameObject* up = posDirectionUp.Get()) {
        start.y = up->transform().LocalPosition().y;
    }
    // With an arena 10 wide, freed contents are removed at x -9: -5 for the left edge, less 4.
    bubble->Initialize(start, isUp, -arena.Width() / 2.0f - kFreedBeyondLeftEdge);
    placed_ = true;
}

void RepCountController::RNDidRepetition() {
    RepCountCollectable* bubble = collectable.Get();
    if (!placed_ || !bubble) return;
    // Does nothing if a touch has already burst the bubble, but the routine starts either way, so
    // that bubble re-forms too.
    bubble->CollectItem();
    StartRoutine(ReformAfterRepetition());
}

void RepCountController::Withdraw() {
    placed_ = false;
    if (RepCountCollectable* bubble = collectable.Get()) bubble->gameObject().SetActive(false);
}

Routine RepCountController::ReformAfterRepetition() {
    co_await Seconds(kReformSeconds);
    // Looked up again, since the bubble may have gone during the wait.
    RepCountCollectable* bubble = collectable.Get();
    if (!bubble) co_return;
    // Has to come before the respawn, which the shell would otherwise refuse.
    if (RepCountCollectableWrapper* shell = bubble->getWrapper()) shell->SetCanResetCollectable(true);
    bubble->RespawnCollectedItem();
}

}  // namespace ruvo
