// DesertRuvoShadow: Ruvo's shadow on the sand. It stays under him, a little behind, and
// narrows as he rises between the bounds of his travel; its animation runs only while he is on
// the ground.
#pragma once

#include "input/PathBounds.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace ruvo {

class Animator;

class DesertRuvoShadow : public Component {
public:
    /// Its x behind Ruvo's, and its width at the bottom and the top bound.
    static constexpr float kBehind = 1.2f;
    static constexpr float kWidestScale = 1.6f;
    static constexpr float kNarrowestScale = 0.5f;

    /// Set with the scene (optional).
    Ref<Animator> anim;

    void Init(PathBounds bounds) { pathBounds_ = bounds; }
    /// Local x := innerRuvoNewPos.x − 1.2; x scale from 1.6 at the bottom bound to 0.5 at the
    /// top, by |outerRuvoY − bottom|.
    void UpdatePos(Vec3 innerRuvoNewPos, float outerRuvoY);
    void UpdateIsOnAir(bool isOnAir);

    const PathBounds& pathBounds() const { return pathBounds_; }

private:
    PathBounds pathBounds_;
};

}  // namespace ruvo
