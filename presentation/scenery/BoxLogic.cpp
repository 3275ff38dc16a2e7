/*
 * Adds a turn scaled by frame time, multiplied on the right so it follows the object's own axes.
 */
#include "presentation/scenery/BoxLogic.h"

#include "platform/Engine.h"

namespace ruvo {

void BoxLogic::Update() {
    const Quat turn = math::Euler(kDegreesPerSecond * engine().time().DeltaTime());
    transform().SetLocalRotation(transform().LocalRotation() * turn);
}

}  // namespace ruvo
