// TerraceChanger: the terrace stack under the drone's sky. When the game controller asks for a
// level-up, the stack moves to its next height over 2 s along its change curve, and stays at
// the last height once there.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/animation/AnimationCurve.h"

namespace ruvo {

class DroneGameController;

class TerraceChanger : public Component {
public:
    static constexpr float kChangeSeconds = 2.0f;
    static constexpr float kArrivedDistance = 0.1f;

    /// Set with the scene: the stack it moves, its heights, the curve and the controller heard.
    Ref<GameObject> terracesWrapper;
    std::vector<float> terracesPosY{1.0f, -9.2f};
    AnimationCurve terraceChangeCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Ref<DroneGameController> gameController;

    /// Starts the move to the next height; nothing past the last one.
    void ProceedLevel();
    int CurrentTerraceIndex() const { return currentTerraceIndex_; }
    bool IsChanging() const { return changing_; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    int currentTerraceIndex_ = 0;
    bool changing_ = false;
    float elapsed_ = 0.0f;
    float startY_ = 0.0f;
};

}  // namespace ruvo
