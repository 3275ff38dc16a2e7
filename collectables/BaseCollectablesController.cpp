/*
 * Holds references to spawned objects and relays their events: each report enters a virtual
 * handler, which by default raises the controller's own event. Update drops dead entries before
 * SpawnStep, so spawning starts from a pruned list.
 */
#include "collectables/BaseCollectablesController.h"

#include "collectables/BaseCollectable.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

void BaseCollectablesController::StopAndClear() {
    started_ = false;
    // An entry may have died since the last Update pruned the list, so each is checked before
    // Destroy.
    for (const Ref<GameObject>& item : liveItems_)
        if (GameObject* object = item.Get(); object && item.IsAlive()) engine().Destroy(*object);
    liveItems_.clear();
}

void BaseCollectablesController::Untrack(int instanceId) {
    // An entry whose reference gives null never matches and is left for Update to drop.
    std::erase_if(liveItems_, [instanceId](const Ref<GameObject>& item) {
        const GameObject* object = item.Get();
        return object && object->InstanceId() == instanceId;
    });
}

void BaseCollectablesController::Watch(BaseCollectable& item) {
    // The handlers are virtual, so a derived spawner's override runs instead and must raise the
    // event itself or call the base.
    item.OnCollectableReadyForCollection.Subscribe(this, &BaseCollectablesController::CollectableReady);
    item.OnCollectableCollected.Subscribe(this, &BaseCollectablesController::CollectableCollected);
}

void BaseCollectablesController::WatchHits(Event<int, std::string_view>& onHitPlayer) {
    onHitPlayer.Subscribe(this, &BaseCollectablesController::EnemyHitPlayer);
}

void BaseCollectablesController::CollectableReady(BaseCollectable& item) { OnCollectableReadyForCollection.Raise(item); }

void BaseCollectablesController::CollectableCollected(BaseCollectable& item) { OnCollectableCollected.Raise(item); }

void BaseCollectablesController::EnemyHitPlayer(int instanceId, std::string_view tag) { OnHitPlayer.Raise(instanceId, tag); }

void BaseCollectablesController::Update() {
    std::erase_if(liveItems_, [](const Ref<GameObject>& item) { return !item.IsAlive(); });
    if (started_) SpawnStep();
}

}  // namespace ruvo
