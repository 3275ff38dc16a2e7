// DesertCloudSpawner: the clouds drifting across the Desert sky, whatever the match does. At
// start the sky is filled from destroyAtX up to the spawner with clouds one interval apart;
// then a cloud comes at the spawner every spawnEvery seconds (drawn afresh each time) and
// drifts left at `speed` to destroyAtX, where it goes. The first frame always spawns.
//
// An interval or speed of 0 or less (or not a number) fills nothing before the first cloud.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Scene.h"

namespace ruvo {

struct Art;

class DesertCloudSpawner : public Component {
public:
    /// Set with the scene: a template whose root carries a SpriteRenderer.
    Template cloudTemplate;
    std::vector<const Art*> sprites;
    float spawnEveryMin = 2.0f;
    float spawnEveryMax = 4.0f;
    float heightDeviation = 1.0f;
    float destroyAtX = -15.0f;
    float speed = 1.0f;

protected:
    void Start() override;
    void Update() override;

private:
    float DrawInterval();
    void SpawnCloud(float x);
    Routine Drift(Ref<GameObject> cloud, float startY);

    double nextSpawnTime_ = 0.0;
};

}  // namespace ruvo
