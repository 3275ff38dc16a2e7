/*
 * Builds the end screen on the base's Show, then adds series and buttons.
 */
#include "games/memory/MemoryMatchEndUI.h"

namespace ruvo {

void MemoryMatchEndUI::Show(GameMatch& match) {
    MatchEndUI::Show(match);
    ShowSerie(match);
    ShowButtonsFor(match);
}

}  // namespace ruvo
