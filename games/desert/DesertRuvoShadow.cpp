/*
 * Keeps the shadow behind Ruvo and narrows it with his height over the bottom bound. Init must set
 * the bounds before UpdatePos, which leaves the shadow's y alone.
 */
#include "games/desert/DesertRuvoShadow.h"

#include <cmath>

#include "input/RangeTransformer.h"
#include "platform/GameObject.h"
#include "platform/animation/Animator.h"

namespace ruvo {

void DesertRuvoShadow::UpdatePos(Vec3 innerRuvoNewPos, float outerRuvoY) {
    Vec3 position = transform().LocalPosition();
    position.x = innerRuvoNewPos.x - kBehind;
    transform().SetLocalPosition(position);
    const float rise = std::fabs(outerRuvoY - pathBounds_.bottomY);
    Vec3 scale = transform().LocalScale();
    // Halfway up gives 1.05, midway between 1.6 and 0.5.
    const float width = RangeTransformer::TransformRange(rise, 0.0f, pathBounds_.topY - pathBounds_.bottomY,
                                                         kWidestScale, kNarrowestScale);
    // Bounds without height can give no finite width; the last one then stays.
    if (std::isfinite(width)) scale.x = width;
    transform().SetLocalScale(scale);
}

void DesertRuvoShadow::UpdateIsOnAir(bool isOnAir) {
    if (Animator* animator = anim.Get()) animator->SetEnabled(!isOnAir);
}

}  // namespace ruvo
