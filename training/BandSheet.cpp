/*
 * Assembles the band as one child object, so the line, its trigger and the placed items all move
 * when the scroller shifts that object. The path creator looks up these sibling components in
 * Wire, when a band is created.
 */
#include "training/BandSheet.h"

#include <utility>

#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/LineRenderer.h"
#include "presentation/scenery/MovingEndlessBackground.h"
#include "presentation/scenery/SceneKit.h"
#include "training/TempoTrainingPathCreator.h"

namespace ruvo {

TempoTrainingPathCreator& BuildBand(Engine& engine, GameObject& arena, BandTemplates templates) {
    GameObject& band = Child(engine, "TempoTrainingPathCreator", arena, {0.0f, 0.0f});
    auto& line = band.AddComponent<LineRenderer>();
    // Positions are in the band's own space, so scrolling carries the line along without rewriting
    // its points.
    line.useWorldSpace = false;
    line.sortingOrder = templates.lineOrder;
    band.AddComponent<EdgeCollider2D>().SetTrigger(true);
    auto& scroller = band.AddComponent<MovingEndlessBackground>();
    scroller.isEndless = false;
    scroller.speed = 0.0f;
    auto& path = band.AddComponent<TempoTrainingPathCreator>();
    path.collectablePrefab = std::move(templates.collectable);
    path.useCustomBigPrefabsY = templates.bigObstacleY.has_value();
    // The 0 is a filler that Wire reads only when the flag above is set.
    path.customBigObstacleY = templates.bigObstacleY.value_or(0.0f);
    path.rockPrefabs = std::move(templates.rocks);
    path.plantPrefabs = std::move(templates.plants);
    path.jellyFishPrefabs = std::move(templates.jellyFish);
    band.SetActive(false);
    return path;
}

}  // namespace ruvo
