/*
 * One reference is enough: the helper climbs from sandBackground to its parent and hands the speed
 * to each layer found below it.
 */
#include "games/desert/DesertUIHelper.h"

#include "platform/GameObject.h"
#include "presentation/scenery/MovingEndlessBackground.h"

namespace ruvo {

void DesertUIHelper::SetBackgroundMoveSpeed(float speed) {
    MovingEndlessBackground* sand = sandBackground.Get();
    if (!sand) return;
    Transform* layers = sand->transform().Parent();
    // Without a parent there are no siblings to reach.
    if (!layers) {
        sand->SetSpeed(speed);
        return;
    }
    for (MovingEndlessBackground* layer : layers->gameObject().GetComponentsInChildren<MovingEndlessBackground>())
        layer->SetSpeed(speed);
}

}  // namespace ruvo
