/*
 * Keeps a sky of drifting clouds going: Start fills it, Update adds a cloud whenever a random
 * interval has passed, and both go through SpawnCloud. Each cloud gets its own Drift routine,
 * which moves it on the fixed step and destroys it at the left end. The height drawn at spawning
 * is handed to that routine, so the cloud keeps it throughout.
 */
#include "games/desert/DesertCloudSpawner.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace ruvo {

namespace {

constexpr float kArrived = 0.1f;

}  // namespace

float DesertCloudSpawner::DrawInterval() { return engine().random().Range(spawnEveryMin, spawnEveryMax); }

void DesertCloudSpawner::Start() {
    // One draw sets the gap for the whole fill: 3 s at speed 1 puts the clouds 3 units apart.
    const float step = DrawInterval() * speed;
    // A step of no length would never reach the spawner.
    if (!std::isfinite(step) || step <= 0.0f) return;
    const float until = transform().LocalPosition().x - step;
    for (float x = destroyAtX + step; x < until; x += step) SpawnCloud(x);
}

void DesertCloudSpawner::Update() {
    if (engine().time().Now() < nextSpawnTime_) return;
    nextSpawnTime_ = engine().time().Now() + static_cast<double>(DrawInterval());
    SpawnCloud(transform().LocalPosition().x);
}

void DesertCloudSpawner::SpawnCloud(float x) {
    const float y = engine().random().Range(-heightDeviation, heightDeviation);
    GameObject& cloud = engine().Instantiate(cloudTemplate, &transform());
    cloud.transform().SetLocalPosition({x, y, transform().LocalPosition().z});
    if (!sprites.empty())
        if (SpriteRenderer* picture = cloud.GetComponent<SpriteRenderer>())
            picture->sprite = sprites[engine().random().Index(sprites.size())];
    StartRoutine(Drift(Ref<GameObject>(cloud), y));
}

Routine DesertCloudSpawner::Drift(Ref<GameObject> cloud, float startY) {
    for (;;) {
        co_await NextFixedStep{};
        // The cloud may have been destroyed during the wait, so the reference is checked before
        // each use.
        if (!cloud.IsAlive()) co_return;
        const Vec3 at = cloud->transform().LocalPosition();
        const Vec2 next = math::MoveTowards(Vec2{at.x, at.y}, Vec2{destroyAtX, startY}, speed * engine().time().DeltaTime());
        cloud->transform().SetLocalPosition({next.x, next.y, 0.0f});
        if (std::fabs(next.x - destroyAtX) < kArrived && std::fabs(next.y - startY) < kArrived) {
            engine().Destroy(*cloud);
            co_return;
        }
    }
}

}  // namespace ruvo
