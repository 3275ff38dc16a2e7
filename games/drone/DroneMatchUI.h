// DroneMatchUI: the Drone's HUD — the shared one, and in boss mode the boss's life bar (the
// match then has no clock and no points, so the timer, score and series stay hidden).
#pragma once

#include "platform/Ref.h"
#include "presentation/hud/MatchUI.h"

namespace ruvo {

namespace ui {
class RectTransform;
}

class DroneMatchUI : public MatchUI {
public:
    /// The life a full bar shows.
    static constexpr float kFullLife = 100.0f;

    /// Set with the scene: the bar, and its fill, whose width is the share of life left.
    Ref<GameObject> bossLifeSlider;
    Ref<ui::RectTransform> bossLifeFill;

    /// The shared HUD, then the life bar shown only in boss mode.
    void MatchStarted(GameMatch& started) override;
    /// The bar shows `life` of kFullLife, held within its ends (the boss's life may go below 0).
    void UpdateBossLife(float life);
    /// The life the bar shows.
    float BossLife() const { return bossLife_; }

private:
    float bossLife_ = kFullLife;
};

}  // namespace ruvo
