/*
 * Reports at most one hit, and only during the run: touches before a successful Initialize or
 * after the exit are ignored.
 */
#include "collectables/StreamEnemy.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

// The player's name is kept as a view, so its characters must outlive this enemy.
StreamEnemy::StreamEnemy(std::string_view playerName, bool hitsSayTheTag)
    : StraightMover(Axis::X, -30.0f, 5.0f), playerName_(playerName), hitsSayTheTag_(hitsSayTheTag) {}

void StreamEnemy::Initialize(float speed) {
    if (!StartMove(speed)) engine().log().Warning("enemy '{}': refused a run at speed {}", Name(), speed);
}

void StreamEnemy::OnTriggerEnter(GameObject& other) {
    if (!started() || !canHit_ || other.Name() != playerName_) return;
    canHit_ = false;
    OnHitPlayer.Raise(gameObject().InstanceId(), hitsSayTheTag_ ? std::string_view(gameObject().Tag()) : "");
}

}  // namespace ruvo
