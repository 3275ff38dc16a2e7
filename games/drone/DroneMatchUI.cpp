/*
 * Shows the boss's life bar for boss matches only and scales its fill: life 35 gives 0.35 of the
 * width, while −5 is stored as it is but drawn as 0.
 */
#include "games/drone/DroneMatchUI.h"

#include "games/drone/DroneMatch.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace ruvo {

void DroneMatchUI::MatchStarted(GameMatch& started) {
    MatchUI::MatchStarted(started);
    const auto* drone = dynamic_cast<const DroneMatch*>(&started);
    if (GameObject* bar = bossLifeSlider.Get()) bar->SetActive(drone && drone->IsBossMode());
}

void DroneMatchUI::UpdateBossLife(float life) {
    bossLife_ = life;
    if (ui::RectTransform* fill = bossLifeFill.Get()) fill->anchorMax.x = math::Clamp01(life / kFullLife);
}

}  // namespace ruvo
