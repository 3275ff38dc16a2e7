// BandSheet: a training game's band for "TEMPO" and "ISOMETRY", assembled from the game's own
// pictures — the line Ruvo follows (an edge trigger along it), scrolled by the band's own
// scroller, and the templates of its items and of the rocks, plants and jellyfish around it.
#pragma once

#include <optional>
#include <vector>

#include "platform/Scene.h"

namespace ruvo {

class Engine;
class GameObject;
class TempoTrainingPathCreator;

struct BandTemplates {
    Template collectable;
    std::vector<Template> rocks;
    std::vector<Template> plants;
    std::vector<Template> jellyFish;
    /// The height the big obstacles (the rocks) stand at, when the scene has a floor for them.
    std::optional<float> bigObstacleY;
    /// The line's sorting order.
    int lineOrder = 0;
};

/// The band's object under `arena`, inactive until a band training starts.
TempoTrainingPathCreator& BuildBand(Engine& engine, GameObject& arena, BandTemplates templates);

}  // namespace ruvo
