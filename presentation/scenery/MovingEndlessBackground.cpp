/*
 * Moves a background tile along one axis and, once it has passed an edge object, places it beyond
 * its partner. Start looks up the edge and lets the first tile clone the second; each then refers
 * to the other. From there both tiles run their own Update, where PassedEndEdge decides, Recycle
 * jumps and the step is added. They all ask MovingAxis, so edge, jump and movement use the same
 * axis.
 */
#include "presentation/scenery/MovingEndlessBackground.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace ruvo {

// When both flags are set, moveVertically wins over moveZ.
MovingEndlessBackground::Axis MovingEndlessBackground::MovingAxis() const {
    if (moveVertically) return Axis::Vertical;
    if (moveZ) return Axis::Depth;
    return Axis::Horizontal;
}

void MovingEndlessBackground::Start() {
    renderer_ = gameObject().GetComponent<SpriteRenderer>();
    // The scene marks both ends of each axis; a tile scrolls past the one it moves toward.
    const Axis axis = MovingAxis();
    endEdge_ = engine().FindObject(axis == Axis::Horizontal ? kLeftEdge : axis == Axis::Vertical ? kBottomEdge : kCloseEdge);
    if (isEndless && initialize) CreateSibling();
}

void MovingEndlessBackground::CreateSibling() {
    // Without a build function there is nothing to clone: sibling stays as it was, and if it is
    // unset Update scrolls the tile without recycling it.
    if (!tileTemplate.build) return;
    const Bounds bounds = renderer_ ? renderer_->bounds() : Bounds{};
    const Vec3 world = transform().Position();
    const Vec3 local = transform().LocalPosition();
    Vec3 at{0.0f, world.y, world.z};
    switch (MovingAxis()) {
        // The offset is one full tile, so a tile at local x 0 with width 10 puts its clone at 10,
        // edge to edge.
        case Axis::Horizontal: at.x = local.x + bounds.size.x; break;
        case Axis::Vertical: at.y = local.y + bounds.size.y; break;
        case Axis::Depth:
            at.z = local.z + bounds.size.z;
            engine().log().Info("SPAWN Z {}", at.z);
            break;
    }
    GameObject& clone = engine().Instantiate(tileTemplate, transform().Parent());
    clone.transform().SetRotation(transform().Rotation());
    clone.transform().SetLocalPosition(at);
    clone.SetName(tileTemplate.name);
    if (auto* tile = clone.GetComponent<MovingEndlessBackground>()) {
        tile->speed = speed;
        // Start clones only while this is true, so clearing it keeps the clone from creating a
        // further tile.
        tile->initialize = false;
        tile->SetSibling(gameObject());
    }
    SetSibling(clone);
}

// Writes the sibling's field directly: the tiles refer to each other, so calling SetSpeed on the
// sibling would recurse without end.
void MovingEndlessBackground::SetSpeed(float newSpeed) {
    speed = newSpeed;
    if (sibling)
        if (auto* other = sibling->GetComponent<MovingEndlessBackground>()) other->speed = newSpeed;
}

void MovingEndlessBackground::Update() {
    if (isEndless && sibling) {
        const std::optional<bool> passed = PassedEndEdge();
        if (!passed) {
            if (!warnedNoEdge_) engine().log().Warning("'{}' has no end edge point to scroll by", Name());
            warnedNoEdge_ = true;
            return;
        }
        if (*passed) Recycle();
    }
    // A speed that is not a number (or infinite while paused) moves nothing.
    const float raw = engine().time().DeltaTime() * speed;
    // NaN is tested first because clamp would let it through. A negative product becomes 0, so
    // only oppositeMovement chooses the direction. A speed of 30 over 0.05 s gives 1.5, cut to 1.
    const float step = std::isnan(raw) ? 0.0f : std::clamp(raw, 0.0f, 1.0f);
    const float direction = oppositeMovement ? 1.0f : -1.0f;
    Vec3 position = transform().LocalPosition();
    switch (MovingAxis()) {
        case Axis::Horizontal: position.x += direction * step; break;
        case Axis::Vertical: position.y += direction * step; break;
        case Axis::Depth: position.z += direction * step; break;
    }
    transform().SetLocalPosition(position);
}

std::optional<bool> MovingEndlessBackground::PassedEndEdge() const {
    const Bounds bounds = renderer_ ? renderer_->bounds() : Bounds{};
    const Vec3 local = transform().LocalPosition();
    if (!endEdge_) return std::nullopt;
    switch (MovingAxis()) {
        case Axis::Horizontal:
            // Compares the edge with the tile's trailing side: with width 10 and the edge at -8,
            // the tile has passed once its local x is -13 or less.
            return endEdge_->transform().Position().x >= local.x + bounds.size.x / 2.0f;
        case Axis::Vertical:
            return endEdge_->transform().Position().y >= local.y + bounds.size.y / 2.0f;
        case Axis::Depth:
            return endEdge_->transform().Position().z >= local.z - bounds.size.y / 2.0f;
    }
    return std::nullopt;
}

void MovingEndlessBackground::Recycle() {
    SpriteRenderer* renderer = renderer_.Get();
    // The picture changes before the bounds are read, so the jump is measured on the tile as it
    // now looks. With fewer than two pictures the current one stays.
    if (renderer && spritesPool.size() > 1)
        renderer->sprite = spritesPool[engine().random().Index(spritesPool.size())];
    const Bounds bounds = renderer ? renderer->bounds() : Bounds{};
    const Vec3 world = transform().Position();
    // Needs a live sibling, which Update checks before it calls Recycle.
    const Vec3 other = sibling->transform().LocalPosition();
    Vec3 at{};
    switch (MovingAxis()) {
        case Axis::Horizontal: at = {other.x + bounds.size.x, world.y, world.z}; break;
        case Axis::Vertical: at = {0.0f, other.y + bounds.size.y, world.z}; break;
        case Axis::Depth: at = {0.0f, world.y, other.z + bounds.size.z}; break;
    }
    transform().SetLocalPosition(at);
}

}  // namespace ruvo
