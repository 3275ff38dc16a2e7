// BaseCollectable: an item of a stream, on the root of an item template. It runs straight to
// its exit (StraightMover), says once that it passed its collection line, and when the player
// collects it says so — after saying it was ready, if it had not passed the line yet, so every
// collected item is also one the player could have collected and the accuracy never passes
// 100 %.
#pragma once

#include "collectables/CollectionLine.h"
#include "collectables/StraightMover.h"
#include "platform/Event.h"

namespace ruvo {

class BaseCollectable : public StraightMover {
public:
    /// Passed the collection line, or was collected before it (raised before the collection).
    Event<BaseCollectable&> OnCollectableReadyForCollection;
    Event<BaseCollectable&> OnCollectableCollected;

    const CollectionLine& collectionLine() const { return line_; }
    bool reachedCollectionLine() const { return reachedLine_; }
    /// Collected by the player (and so no longer running).
    bool collected() const { return collected_; }

protected:
    using StraightMover::StraightMover;

    /// Starts the run at `speed` towards the exit with `line` to pass. Refuses a negative or
    /// non-finite speed or a line that is not a number (returns false, nothing changes).
    bool StartRun(float speed, CollectionLine line);
    /// The player collected it: the run stops, ready is raised if it was not yet, then
    /// collected. Only while running; returns whether it was collected.
    bool Collect();

    void Moved(Vec3 position) override;

private:
    void ReachLine();

    CollectionLine line_ = CollectionLine::Below(0.0f);
    bool reachedLine_ = false;
    bool collected_ = false;
};

}  // namespace ruvo
