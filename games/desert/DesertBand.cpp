#include "games/desert/DesertBand.h"

#include <memory>
#include <utility>

#include "games/desert/DesertArt.h"
#include "games/desert/DesertBandArt.h"
#include "games/desert/DesertPlayerController.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorSheet.h"
#include "platform/physics/Collider2D.h"
#include "presentation/scenery/SceneKit.h"
#include "presentation/scenery/StatePose.h"
#include "training/BandCollectable.h"
#include "training/BandSheet.h"
#include "training/TempoTrainingPathCreator.h"

namespace ruvo {

namespace {

using namespace desert_art;

constexpr int kBandOrder = kSandOrder + 2;
constexpr int kObstacleOrder = kItemOrder - 2;
// The rocks lie on the sand: their middle half their height over the ground.
constexpr float kRockY = kSandTop + kRockSize.y / 2.0f - 0.05f;
constexpr float kJellyBobSeconds = 1.6f;
constexpr Vec2 kRockRoom{1.0f, 1.0f};
constexpr Vec2 kCactusRoom{0.9f, 0.6f};
constexpr Vec2 kJellyRoom{1.6f, 1.3f};

Template GemTemplate() {
    return {"BandGem", [](GameObject& root) {
                Picture(root, &kBandGem, kBandGemSize, kItemOrder);
                root.AddComponent<BandCollectable>().collectorName = DesertPlayerController::kObjectName;
                root.AddComponent<CircleCollider2D>(0.3f).SetTrigger(true);
            }};
}

// Obstacles are scenery: their box (the picture's size × `room`) only keeps the next ones and
// the band at a distance — a cactus's the upper part of its trunk, a jellyfish's wider than it
// so the air stays open.
Template ObstacleTemplate(const art_kit::SizedArt& look, Vec2 room, bool floats) {
    return {look.art->name, [look, room, floats](GameObject& root) {
                Picture(root, look.art, look.size, kObstacleOrder);
                root.AddComponent<BoxCollider2D>(look.size * room).SetTrigger(true);
                if (!floats) return;
                using namespace animator_sheet;
                static const auto bob = Animations("jellyfish", {}, {Looping("idle", kJellyBobSeconds)}, {});
                root.AddComponent<Animator>().SetController(bob);
                Pose floating;
                AnimationCurve y({{0.0f, 0.0f}, {kJellyBobSeconds / 2.0f, 0.25f}, {kJellyBobSeconds, 0.0f}});
                y.postWrapMode = WrapMode::Loop;
                floating.y = std::move(y);
                root.AddComponent<StatePose>().SetPose("idle", std::move(floating));
            }};
}

}  // namespace

TempoTrainingPathCreator& BuildDesertBand(Engine& engine, GameObject& arena) {
    BandTemplates templates;
    templates.collectable = GemTemplate();
    templates.bigObstacleY = kRockY;
    templates.lineOrder = kBandOrder;
    for (const auto& rock : kRocks) templates.rocks.push_back(ObstacleTemplate(rock, kRockRoom, false));
    for (const auto& plant : kPlants) templates.plants.push_back(ObstacleTemplate(plant, kCactusRoom, false));
    for (const auto& jelly : kJellyfish) templates.jellyFish.push_back(ObstacleTemplate(jelly, kJellyRoom, true));
    return BuildBand(engine, arena, std::move(templates));
}

}  // namespace ruvo
