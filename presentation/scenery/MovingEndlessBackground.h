// MovingEndlessBackground: an endless scrolling background from a pair of leap-frogging tiles.
// Each tile scrolls along its axis; once it has passed its end edge it jumps one tile-size
// beyond its sibling (with a fresh picture from the pool, if there is a choice), so the two
// cover the view for ever. The first tile of a pair clones the second at start.
//
// Every frame: recycle if past the edge, then move by clamp(game step × speed, 0, 1) units.
// The edge points are scene objects found by name at start; without the one its axis needs,
// the tile cannot scroll and stands still (logged once).
#pragma once

#include <optional>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/render/Art.h"

namespace ruvo {

class SpriteRenderer;

class MovingEndlessBackground : public Component {
public:
    /// Scroll rate, world units per second (at most one unit per frame).
    float speed = 1.0f;
    /// Toward +x (+y, +z) instead of -x (-y, -z).
    bool oppositeMovement = false;
    /// The tile cloned once by the first tile of the pair.
    Template tileTemplate;
    /// This tile creates its sibling at start (the clone gets false).
    bool initialize = true;
    /// The axis: vertical, depth, else horizontal.
    bool moveVertically = false;
    bool moveZ = false;
    /// Recycle the tiles.
    bool isEndless = true;
    /// The other tile of the pair.
    Ref<GameObject> sibling;
    /// Pictures to choose from when the tile is recycled.
    std::vector<const Art*> spritesPool;

    /// The pair scrolls at `newSpeed`: the sibling too, so the two tiles never drift apart.
    void SetSpeed(float newSpeed);
    void SetSibling(GameObject& other) { sibling = other; }

    static constexpr const char* kTopEdge = "backgroundTopEdgePoint";
    static constexpr const char* kBottomEdge = "backgroundBottomEdgePoint";
    static constexpr const char* kFarEdge = "BackgroundFarEdgePoint";
    static constexpr const char* kCloseEdge = "BackgroundCloseEdgePoint";
    static constexpr const char* kLeftEdge = "BackgroundLeftEdgePoint";
    static constexpr const char* kRightEdge = "BackgroundRightEdgePoint";

protected:
    void Start() override;
    void Update() override;

private:
    enum class Axis { Horizontal, Vertical, Depth };
    Axis MovingAxis() const;
    void CreateSibling();
    /// Past the end edge; empty when the edge point is missing.
    std::optional<bool> PassedEndEdge() const;
    void Recycle();

    Ref<SpriteRenderer> renderer_;
    Ref<GameObject> endEdge_;  // the edge point the tile's axis scrolls past
    bool warnedNoEdge_ = false;
};

}  // namespace ruvo
