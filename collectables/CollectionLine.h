// CollectionLine: the line an item of a stream must pass to count as one the player could have
// collected (and so towards the accuracy). Streams run towards lower coordinates, down or to the
// left, and games differ in whether reaching the line counts.
#pragma once

#include "platform/Math.h"

namespace ruvo {

class CollectionLine {
public:
    /// Passed once strictly below local y `y`: a stream coming down.
    static CollectionLine Below(float y) { return {false, y, false}; }
    /// Passed once at or left of local x `x`: a stream coming in from the right.
    static CollectionLine AtOrLeftOf(float x) { return {true, x, true}; }

    /// Where it is, on its axis.
    float at() const { return at_; }
    /// Whether an item at local `position` has passed it.
    bool PassedBy(Vec3 position) const {
        const float along = alongX_ ? position.x : position.y;
        return reachedCounts_ ? along <= at_ : along < at_;
    }

private:
    CollectionLine(bool alongX, float at, bool reachedCounts) : alongX_(alongX), at_(at), reachedCounts_(reachedCounts) {}

    bool alongX_;
    float at_;
    bool reachedCounts_;
};

}  // namespace ruvo
