#include "games/breakout/BreakoutMatchEndUI.h"

namespace ruvo {

void BreakoutMatchEndUI::Show(GameMatch& match) {
    MatchEndUI::Show(match);  // the score; the series and accuracy lines hidden
    ShowSerie(match);
    ShowButtonsFor(match);
}

}  // namespace ruvo
