/*
 * Copies the glow effect's state onto two sprites: both follow its enabled flag, and the halo's
 * alpha and size also follow its proximity.
 */
#include "games/desert/DesertBubbleLook.h"

#include "games/desert/DesertRepCountCollectableWrapper.h"
#include "platform/GameObject.h"
#include "platform/effects/VisualEffect.h"
#include "platform/render/SpriteRenderer.h"

namespace ruvo {

void DesertBubbleLook::LateUpdate() {
    const VisualEffect* glow = effect.Get();
    const bool shown = glow && glow->Enabled();
    if (SpriteRenderer* picture = film.Get()) picture->SetEnabled(shown);
    SpriteRenderer* ring = halo.Get();
    if (!ring) return;
    ring->SetEnabled(shown);
    if (!shown) return;
    // Maps −1..1 to 0..1: a proximity of 0 gives alpha 0.5 and scale 1.15.
    const float strength = (math::Clamp(glow->GetFloat(DesertRepCountCollectableWrapper::kProximity), -1.0f, 1.0f) + 1.0f) / 2.0f;
    ring->color.a = strength;
    ring->transform().SetLocalScale(Vec3(1.0f + (kFullGlowGrowth - 1.0f) * strength));
}

}  // namespace ruvo
