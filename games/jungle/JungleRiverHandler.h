// JungleRiverHandler: the landscape flowing past Ruvo — river segments recycled from the near end
// to the far end, and trees and riverside plants on both banks made at the far end (depth 60)
// as the earlier ones come nearer. Everything rides a JungleMoving, so it flows at the travel
// speed; it runs from the scene's start, menu included.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Ref.h"

namespace ruvo {

class JungleRiverHandler : public Component {
public:
    static constexpr float kFarZ = 60.0f;
    static constexpr float kTreeSpacing = 2.0f;
    static constexpr float kTreeY = -2.0f;
    static constexpr int kTreeMinX = 9, kTreeMaxX = 29;
    static constexpr float kPlantX = 6.0f;
    static constexpr float kPlantY = -1.77f;
    static constexpr int kPlantMinSpacing = 6, kPlantMaxSpacing = 9;
    /// A segment is moved to the far end while the farthest one is nearer than this.
    static constexpr float kRecycleBelowZ = 80.0f;

    /// Set with the scene.
    std::vector<Template> plantTemplates;
    std::vector<Template> treeTemplates;
    std::vector<Ref<GameObject>> rivers;
    /// Length of one river segment along the depth axis.
    float segmentLength = 20.0f;
    /// Speed given to newly made trees and plants.
    float moveSpeed = 1.0f;

    /// The travel speed, for the new pieces and every mover of the scene.
    void SetSpeed(float newSpeed);

protected:
    void Start() override;
    void Update() override;

private:
    GameObject* MakePiece(const std::vector<Template>& from, Vec3 at);
    void RecycleRiver();
    // A fresh piece on one bank when the last one there has come `spacing` nearer than the far end.
    void Refill(Ref<GameObject>& last, const std::vector<Template>& from, Vec3 at, float spacing);
    int TreeX();

    Ref<GameObject> lastRiver_;
    Ref<GameObject> lastRightTree_, lastLeftTree_;
    Ref<GameObject> lastRightPlant_, lastLeftPlant_;
};

}  // namespace ruvo
