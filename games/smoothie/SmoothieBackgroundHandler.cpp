/*
 * Keeps traffic on the sea and stages the cheers. Update paces the crossings; a spawn takes a
 * depth out of the pool of its kind, and TargetReached puts it back when the item reports its
 * arrival, so two crossings of one kind never share a depth. BackgroundChanged sets the day flag
 * that later spawns and cheers read, while items already crossing carry on. Cheers run apart from
 * the pools, as routines or a particle system.
 */
#include "games/smoothie/SmoothieBackgroundHandler.h"

#include "games/smoothie/SmoothieSeaMovingItem.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Spawn.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

namespace ruvo {

void SmoothieBackgroundHandler::Update() {
    const double now = engine().time().Now();
    // The next time starts at 0, so the first crossing comes with the first update after the match
    // started, not an interval later. It is moved on before the spawn, so a skipped try also waits
    // the full interval.
    if (!spawningEnabled_ || !(now > nextSpawnAt_)) return;
    nextSpawnAt_ = now + static_cast<double>(spawnEverySeconds);
    SpawnBackgroundMovingItem();
}

void SmoothieBackgroundHandler::BackgroundChanged(bool isDay) {
    isDay_ = isDay;
    if (SpriteRenderer* picture = sky.Get()) picture->sprite = isDay ? daySky : nightSky;
    for (const Ref<SpriteRenderer>& tinted : nightTinted)
        if (SpriteRenderer* picture = tinted.Get()) picture->color = isDay ? Color::White() : nightTint;
}

void SmoothieBackgroundHandler::SpawnBackgroundMovingItem() {
    const bool surfer = engine().random().Range(0, 2) == 1 && isDay_;
    const std::vector<Template>& templates = surfer ? surfPrefabs : shipPrefabs;
    std::vector<float>& pool = surfer ? surfAvailableSpawnZs_ : shipAvailableSpawnZs_;
    const GameObject* lane = (surfer ? surfMoveY : shipMoveY).Get();
    GameObject* parent = spawnParent.Get();
    if (templates.empty() || !lane || !parent) return;
    const Template& from = templates[engine().random().Index(templates.size())];
    if (pool.empty()) {
        engine().log().Info("No available spawn Z");
        return;
    }
    const auto slot = pool.begin() + static_cast<std::ptrdiff_t>(engine().random().Index(pool.size()));
    const float z = *slot;
    pool.erase(slot);

    // While the flag is false, an item starts at -11 and heads right; the next starts at 11 and is
    // mirrored to face left.
    const float startX = lastSpawnFacingRight_ ? kSideX : -kSideX;
    SmoothieSeaMovingItem* item = InstantiateWith<SmoothieSeaMovingItem>(engine(), from, &parent->transform());
    if (!item) {
        // The depth was already taken, so a failed clone must give it back or the pool would stay
        // one short. The direction flag is left as it was too.
        pool.push_back(z);
        return;
    }
    Transform& t = item->transform();
    t.SetPosition({startX, lane->transform().Position().y, z});
    Vec3 local = t.LocalPosition();
    // The depth must be exact in the parent's frame, because TargetReached reads it back from the
    // local position to refill the pool.
    local.z = z;
    t.SetLocalPosition(local);
    if (lastSpawnFacingRight_) {
        Vec3 scale = t.LocalScale();
        scale.x = -scale.x;
        t.SetLocalScale(scale);
    }
    item->OnBackgroundTargetReached.Subscribe(this, &SmoothieBackgroundHandler::TargetReached);
    item->Initialize({-startX, local.y, local.z}, !surfer);
    lastSpawnFacingRight_ = !lastSpawnFacingRight_;
}

void SmoothieBackgroundHandler::TargetReached(SmoothieSeaMovingItem& item) {
    (item.isShip() ? shipAvailableSpawnZs_ : surfAvailableSpawnZs_).push_back(item.transform().LocalPosition().z);
    engine().Destroy(item.gameObject());
}

void SmoothieBackgroundHandler::CheerSerie() {
    if (!isDay_) {
        if (ParticleSystem* stars = shootingStarsPs.Get()) stars->Play();
        return;
    }
    // The second dolphin follows 0.1 to 0.5 seconds later, 0.4 to 1.0 further along x; a first at
    // 2.0 may be followed by one at 2.7.
    const float x0 = engine().random().Range(LocalX(dolphinSpawnMinX), LocalX(dolphinSpawnMaxX));
    StartRoutine(Dolphin(0.0f, x0));
    const float wait = engine().random().Range(0.1f, 0.5f);
    StartRoutine(Dolphin(wait, x0 + engine().random().Range(0.4f, 1.0f)));
}

float SmoothieBackgroundHandler::LocalX(const Ref<GameObject>& marker) const {
    const GameObject* at = marker.Get();
    return at ? at->transform().LocalPosition().x : 0.0f;
}

Routine SmoothieBackgroundHandler::Dolphin(float wait, float x) {
    if (wait > 0.0f) co_await Seconds(wait);
    GameObject* parent = spawnParent.Get();
    if (!parent || !dolphinPrefab.build) co_return;
    const GameObject* height = dolphinSpawnY.Get();
    GameObject& dolphin = engine().Instantiate(dolphinPrefab, &parent->transform());
    dolphin.transform().SetLocalPosition({x, height ? height->transform().LocalPosition().y : 0.0f, dolphinSpawnZ});
    // The dolphin may be destroyed by something else during the jump, so it is held by a Ref
    // across the wait and checked before it is destroyed here.
    const Ref<GameObject> jumping = dolphin;
    co_await Seconds(kDolphinSeconds);
    if (GameObject* gone = jumping.Get(); gone && jumping.IsAlive()) engine().Destroy(*gone);
}

}  // namespace ruvo
