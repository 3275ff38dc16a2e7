// BaseCollectablesController: the base of every spawner of a stream of items (and the enemies
// among them). It keeps what it spawned in play, passes on what its items and enemies report,
// and says when spawning is on. A game's spawner adds where and when its items come; the game
// controller (or the training controller) hears only these events.
//
// Every frame: entries that are gone (items and enemies that reached their exit, or were
// collected and removed themselves) leave the live list; while spawning is on, SpawnStep.
#pragma once

#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

namespace ruvo {

class Arena;
class BaseCollectable;
class GameMatch;
class PlayerController;

class BaseCollectablesController : public Component {
public:
    /// A wave of items starts in this many seconds (for the spawners that come in waves).
    Event<float> OnWillStartWave;
    /// An item passed the collection line (or was collected before it, just before its
    /// collection).
    Event<BaseCollectable&> OnCollectableReadyForCollection;
    Event<BaseCollectable&> OnCollectableCollected;
    /// An enemy hit the player: (the enemy object's instance id, its tag; "" for none).
    Event<int, std::string_view> OnHitPlayer;

    /// A match of the training controller's plain type starts in `arena` with `player`; a
    /// spawner driven by the training controller reads what it needs here. Nothing by default.
    virtual void MatchStartedWith(Arena& /*arena*/, GameMatch& /*match*/, PlayerController& /*player*/) {}
    /// The next set begins: spawning is on again.
    virtual void SetStarted() { StartSpawning(); }
    /// A set ends: spawning stops and everything in play is destroyed.
    virtual void SetEnded() { StopAndClear(); }
    /// The match ends: spawning stops and everything in play is destroyed.
    virtual void MatchEnded() { StopAndClear(); }
    /// The items' speed in this match, and its range over the difficulties; 0 for a spawner
    /// whose items have none.
    virtual float getMoveSpeed() const { return 0.0f; }
    virtual float getMaxMoveSpeed() const { return 0.0f; }
    virtual float getMinMoveSpeed() const { return 0.0f; }

    bool started() const { return started_; }
    /// Every item and enemy spawned and still in play.
    const std::vector<Ref<GameObject>>& liveItems() const { return liveItems_; }
    /// Keeps a spawned object in play until it is gone or cleared; also one placed by hand,
    /// as a scene sketched in a test is.
    void Track(GameObject& spawned) { liveItems_.push_back(spawned); }

protected:
    void StartSpawning() { started_ = true; }
    /// Spawning stops; everything in play that still exists is destroyed.
    void StopAndClear();

    /// Takes the object of `instanceId` out of play: a clear no longer destroys it.
    void Untrack(int instanceId);
    /// Passes on `item`'s ready and collected reports (through CollectableReady and
    /// CollectableCollected).
    void Watch(BaseCollectable& item);
    /// Passes on an enemy's hits (through EnemyHitPlayer).
    void WatchHits(Event<int, std::string_view>& onHitPlayer);

    /// What the spawner does with its items' and enemies' reports; by default it raises its own
    /// event. A spawner that reacts first (an effect, a flight to the score) extends these.
    virtual void CollectableReady(BaseCollectable& item);
    virtual void CollectableCollected(BaseCollectable& item);
    virtual void EnemyHitPlayer(int instanceId, std::string_view tag);

    /// One frame's spawning, while spawning is on.
    virtual void SpawnStep() {}

    void Update() override;

private:
    bool started_ = false;
    std::vector<Ref<GameObject>> liveItems_;
};

}  // namespace ruvo
