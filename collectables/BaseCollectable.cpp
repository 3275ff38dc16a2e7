/*
 * Reports an item as ready at most once, on whichever comes first: a step past its line or its
 * collection.
 */
#include "collectables/BaseCollectable.h"

#include <cmath>

namespace ruvo {

bool BaseCollectable::StartRun(float speed, CollectionLine line) {
    if (!std::isfinite(line.at()) || !StartMove(speed)) return false;
    line_ = line;
    return true;
}

bool BaseCollectable::Collect() {
    if (!started()) return false;
    // Stopped and marked before either event, so a handler that calls Collect again gets false.
    StopMove();
    collected_ = true;
    ReachLine();
    OnCollectableCollected.Raise(*this);
    return true;
}

void BaseCollectable::Moved(Vec3 position) {
    if (line_.PassedBy(position)) ReachLine();
}

void BaseCollectable::ReachLine() {
    if (reachedLine_) return;
    reachedLine_ = true;
    OnCollectableReadyForCollection.Raise(*this);
}

}  // namespace ruvo
