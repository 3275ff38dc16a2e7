// BossCornerBehavior: what the boss's three corner phases share — the arena's four world
// corners (bottom-left, top-left, top-right, bottom-right), flying to the current one while
// turning its up axis towards it, and then a turn at the corner. A phase adds what happens on
// arrival and once the turn is over.
#pragma once

#include <array>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ruvo {

class Arena;
class PhaseEvents;

class BossCornerBehavior : public Component {
public:
    /// Closer than this, the boss is at its corner.
    static constexpr float kArrivedDistance = 0.1f;
    /// A turn is over once the rotations agree this closely (|dot|: q and −q are one turn).
    static constexpr float kTurnDone = 0.999999f;

    /// Set with the scene.
    Ref<Arena> parentRect;
    Ref<PhaseEvents> phaseEvents;
    float movementSpeed = 5.0f;

    /// The rotation that keeps `current`'s forward axis and points its up axis along `way`.
    static Quat UpTowards(Quat current, Vec3 way);
    /// Whether two rotations are the same turn (within kTurnDone).
    static bool SameTurn(Quat a, Quat b) { return std::fabs(math::Dot(a, b)) > kTurnDone; }

protected:
    void Update() override;

    /// Reads the corners of parentRect.
    void ReadCorners();
    /// Puts the boss 5 units beyond corner `index` on both axes, outside the arena.
    void PlaceOutside(int index);
    void StartMoving() { isMoving_ = true; }
    Vec3 Corner(int index) const { return corners_[static_cast<std::size_t>(((index % 4) + 4) % 4)]; }
    /// A uniformly drawn corner.
    int DrawCorner();
    void Announce(const std::string& text);
    void Act(std::string_view action);
    void Complete();

    /// Once at the corner: the turn's target (by default up towards the opposite corner).
    virtual Quat CornerTurn() const;
    virtual void OnReachedCorner() {}
    virtual void OnTurned() = 0;

    int currentCornerIndex_ = -1;

private:
    std::array<Vec3, 4> corners_{};
    bool isMoving_ = false;
    bool isRotatingAtCorner_ = false;
};

}  // namespace ruvo
