/*
 * Gives water and sea their fixed match speeds; the configuration has no influence, and a missing
 * water or sea is skipped.
 */
#include "games/surf/SurfUIHelper.h"

#include "platform/render/SpriteRenderer.h"
#include "presentation/scenery/MovingEndlessBackground.h"

namespace ruvo {

void SurfUIHelper::SetBackgroundMoveSpeed(const SurfGameConfig& /*config*/) {
    if (SpriteRenderer* water = waterShader.Get()) water->material().SetFloat(kMoveSpeed, kWaterMoveSpeed);
    if (MovingEndlessBackground* sea = seaBackground.Get()) sea->SetSpeed(kSeaSpeed);
}

}  // namespace ruvo
