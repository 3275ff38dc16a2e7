/*
 * Starts the base match, restores the series window and, under lowGraphics, swaps the material of
 * each sprite below the reef picture's parent.
 */
#include "games/scuba/ScubaMatch.h"

#include "platform/GameObject.h"

namespace ruvo {

void ScubaMatch::StartMatch(std::shared_ptr<const GameConfig> config) {
    GameMatch::StartMatch(std::move(config));
    Stats().RestoreSeriTime();
    // The parameter was moved away above, so read Config().
    if (!Config().lowGraphics) return;
    const SpriteRenderer* reef = reefRenderer.Get();
    const Transform* layers = reef ? reef->transform().Parent() : nullptr;
    if (!layers) return;
    for (SpriteRenderer* picture : layers->gameObject().GetComponentsInChildren<SpriteRenderer>())
        picture->material() = lowGraphicsMaterial;
}

}  // namespace ruvo
