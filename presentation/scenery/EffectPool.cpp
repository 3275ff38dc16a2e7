/*
 * Reuses particle systems from a caller's list, with the object's active flag marking an entry as
 * busy or free. Play claims an inactive entry and records it in lent_; TakeBackFinished walks
 * lent_ and switches finished ones off, so Play can find them again. Without that call, finished
 * effects stay busy and Play runs out of entries.
 */
#include "presentation/scenery/EffectPool.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/effects/ParticleSystem.h"

namespace ruvo {

ParticleSystem* EffectPool::Play(std::span<const Ref<ParticleSystem>> entries, Vec3 at, Color tint) {
    if (!math::IsFinite(at)) return nullptr;
    const auto free = std::ranges::find_if(entries, [](const Ref<ParticleSystem>& entry) {
        return entry.IsAlive() && !entry->gameObject().ActiveSelf();
    });
    if (free == entries.end()) return nullptr;
    ParticleSystem& effect = **free;
    effect.gameObject().SetActive(true);
    Transform& place = effect.transform();
    place.SetPosition({at.x, at.y, place.Position().z});
    effect.startColor = tint;
    effect.Play();
    lent_.push_back(effect);
    return &effect;
}

void EffectPool::TakeBackFinished() {
    std::erase_if(lent_, [](const Ref<ParticleSystem>& lent) {
        ParticleSystem* effect = lent.Get();
        if (!effect || !lent.IsAlive() || !effect->gameObject().ActiveSelf()) return true;
        if (effect->isPlaying()) return false;
        effect->gameObject().SetActive(false);
        return true;
    });
}

}  // namespace ruvo
