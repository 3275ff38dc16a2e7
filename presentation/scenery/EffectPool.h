// EffectPool: lends the particle effects of a pool a scene set up — a few systems on inactive
// objects, an inactive one being free — so an effect can play wherever something happens without
// objects being made and destroyed for each one. A lent effect is taken back (its object
// deactivated) once it has finished playing.
//
// The entries stay with whoever the scene gave them to; the pool keeps only the ones it lent, so
// taking back, done every frame, looks at the few effects playing and never at the whole list.
#pragma once

#include <span>
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/render/Color.h"

namespace ruvo {

class ParticleSystem;

class EffectPool {
public:
    /// Lends the first free entry of `entries` (alive, its object inactive): activates it,
    /// moves it to `at`'s x and y keeping its own z, tints its start colour and plays it.
    /// Nothing when every entry is busy or `at` is not finite (returns nullptr).
    ParticleSystem* Play(std::span<const Ref<ParticleSystem>> entries, Vec3 at, Color tint);

    /// Deactivates the lent effects that have finished, so they are free again; forgets those
    /// destroyed or deactivated by someone else meanwhile. Call it every frame.
    void TakeBackFinished();

    /// The effects lent and not yet taken back.
    const std::vector<Ref<ParticleSystem>>& lent() const { return lent_; }

private:
    std::vector<Ref<ParticleSystem>> lent_;
};

}  // namespace ruvo
