// JunglePerspective: shows a travelling piece as seen from behind Ruvo. The piece itself moves in
// the world's depth; its picture, a child, is drawn where an eye 8 units behind Ruvo would see
// it: towards the vanishing point and smaller the farther it is, nearer pieces drawn over
// farther ones. At Ruvo's own depth (0) the picture is where the piece is, at its own size; a
// piece more than 3 units behind him is not drawn.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ruvo {

class SpriteRenderer;

class JunglePerspective : public Component {
public:
    /// How far behind Ruvo the eye is.
    static constexpr float kEyeDistance = 8.0f;
    /// Screen height of the vanishing point (the horizon).
    static constexpr float kHorizonY = 2.2f;
    /// Sorting order of a picture at depth 0; each unit of depth farther draws 10 orders earlier.
    static constexpr int kOrderAtZeroDepth = 2000;

    /// Set with the scene: the picture child and how far above the piece its middle stands.
    Ref<SpriteRenderer> picture;
    float lift = 0.0f;

    /// The screen place of world point `at` and the scale it is drawn at there; scale 0 at or
    /// behind the eye.
    static Vec3 Project(Vec3 at);
    /// The sorting order of a picture at depth `z`.
    static int OrderAt(float z);

protected:
    /// The picture waits for its first placing: a piece is put in its place after it is made.
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace ruvo
