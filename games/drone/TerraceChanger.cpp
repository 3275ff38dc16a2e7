/*
 * Slides the terrace stack between listed heights. Start subscribes to the controller's event,
 * ProceedLevel picks the next height and arms the move, and FixedUpdate carries it out.
 */
#include "games/drone/TerraceChanger.h"

#include <cmath>

#include "games/drone/DroneGameController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace ruvo {

void TerraceChanger::Start() {
    if (DroneGameController* controller = gameController.Get())
        controller->OnShouldProceedLevel.Subscribe(this, &TerraceChanger::ProceedLevel);
}

void TerraceChanger::ProceedLevel() {
    const GameObject* wrapper = terracesWrapper.Get();
    if (!wrapper || currentTerraceIndex_ + 1 >= static_cast<int>(terracesPosY.size())) return;
    ++currentTerraceIndex_;
    // Starting from the present height keeps a level-up during a running move from jumping.
    startY_ = wrapper->transform().LocalPosition().y;
    elapsed_ = 0.0f;
    changing_ = true;
}

void TerraceChanger::FixedUpdate() {
    GameObject* wrapper = terracesWrapper.Get();
    if (!changing_ || !wrapper) return;
    elapsed_ += engine().time().DeltaTime();
    const float target = terracesPosY[static_cast<std::size_t>(currentTerraceIndex_)];
    const float share = math::Clamp01(terraceChangeCurve.Evaluate(elapsed_ / kChangeSeconds));
    Transform& t = wrapper->transform();
    Vec3 at = t.LocalPosition();
    at.y = startY_ + (target - startY_) * share;
    t.SetLocalPosition(at);
    // From 1 to -9.2 this takes a share above about 0.99, so a curve that ends lower never
    // finishes the move.
    if (std::fabs(target - at.y) < kArrivedDistance) changing_ = false;
}

}  // namespace ruvo
