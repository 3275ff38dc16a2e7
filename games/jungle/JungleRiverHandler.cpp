/*
 * Keeps the water and both banks filled as they flow past. Start lays trees and plants from depth
 * 0 to 60 and remembers the farthest piece of each kind; Update measures against those to decide
 * when to recycle a segment or make a new piece. The movers do the travelling.
 */
#include "games/jungle/JungleRiverHandler.h"

#include "games/jungle/JungleMoving.h"
#include "platform/Engine.h"

namespace ruvo {

// The upper end is left out of the draw, so the + 1 lets 29 come too.
int JungleRiverHandler::TreeX() { return engine().random().Range(kTreeMinX, kTreeMaxX + 1); }

GameObject* JungleRiverHandler::MakePiece(const std::vector<Template>& from, Vec3 at) {
    if (from.empty()) return nullptr;
    GameObject& piece = engine().Instantiate(from[engine().random().Index(from.size())], &transform());
    piece.transform().SetLocalPosition(at);
    if (JungleMoving* mover = piece.GetComponent<JungleMoving>()) mover->SetSpeed(moveSpeed);
    return &piece;
}

void JungleRiverHandler::Start() {
    for (float side : {1.0f, -1.0f}) {
        Ref<GameObject>& lastTree = side > 0.0f ? lastRightTree_ : lastLeftTree_;
        // 31 trees a side, at 0, 2 and so on to 60; going outwards leaves the farthest in
        // lastTree.
        for (float z = 0.0f; z <= kFarZ; z += kTreeSpacing)
            lastTree = MakePiece(treeTemplates, {side * static_cast<float>(TreeX()), kTreeY, z});
    }
    for (float side : {1.0f, -1.0f}) {
        Ref<GameObject>& lastPlant = side > 0.0f ? lastRightPlant_ : lastLeftPlant_;
        for (float z = 0.0f; z <= kFarZ;
             z += static_cast<float>(engine().random().Range(kPlantMinSpacing, kPlantMaxSpacing + 1)))
            lastPlant = MakePiece(plantTemplates, {side * kPlantX, kPlantY, z});
    }
    for (const Ref<GameObject>& river : rivers)
        if (GameObject* segment = river.Get();
            segment && (!lastRiver_ || segment->transform().LocalPosition().z > lastRiver_->transform().LocalPosition().z))
            lastRiver_ = river;
}

void JungleRiverHandler::RecycleRiver() {
    GameObject* last = lastRiver_.Get();
    // With seven segments 20 apart, a farthest one at 79.9 means the nearest is at -40.1; that one
    // goes to 99.9.
    if (!last || !(last->transform().LocalPosition().z < kRecycleBelowZ)) return;
    GameObject* nearest = nullptr;
    for (const Ref<GameObject>& river : rivers)
        if (GameObject* segment = river.Get();
            segment && (!nearest || segment->transform().LocalPosition().z < nearest->transform().LocalPosition().z))
            nearest = segment;
    const Vec3 far = last->transform().LocalPosition();
    nearest->transform().SetLocalPosition({far.x, far.y, far.z + segmentLength});
    lastRiver_ = nearest;
}

void JungleRiverHandler::Refill(Ref<GameObject>& last, const std::vector<Template>& from, Vec3 at, float spacing) {
    // A bank whose last piece is gone (or that never had one) starts again at the far end.
    const GameObject* piece = last.Get();
    // A last tree at 57.9 is followed now (59.9 < 60), one at 58 not yet.
    if (piece && last.IsAlive() && !(piece->transform().Position().z + spacing < kFarZ)) return;
    if (GameObject* made = MakePiece(from, at)) last = made;
}

void JungleRiverHandler::Update() {
    RecycleRiver();
    Refill(lastRightTree_, treeTemplates, {static_cast<float>(TreeX()), kTreeY, kFarZ}, kTreeSpacing);
    Refill(lastLeftTree_, treeTemplates, {-static_cast<float>(TreeX()), kTreeY, kFarZ}, kTreeSpacing);
    // Drawn afresh each frame and shared by both banks: a last plant nearer than 51 is followed
    // whatever the draw, one at 54 or farther never.
    const float plantSpacing = static_cast<float>(engine().random().Range(kPlantMinSpacing, kPlantMaxSpacing + 1));
    Refill(lastRightPlant_, plantTemplates, {kPlantX, kPlantY, kFarZ}, plantSpacing);
    Refill(lastLeftPlant_, plantTemplates, {-kPlantX, kPlantY, kFarZ}, plantSpacing);
}

void JungleRiverHandler::SetSpeed(float newSpeed) {
    // Serves pieces made from now on; the call below changes those already flowing.
    moveSpeed = newSpeed;
    engine().log().Info("{}", newSpeed);
    JungleMoving::SetAllMovingObjectsSpeed(engine(), newSpeed);
}

}  // namespace ruvo
