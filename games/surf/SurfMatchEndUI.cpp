/*
 * Fills the end screen from the finished match.
 */
#include "games/surf/SurfMatchEndUI.h"

#include "games/surf/SurfMatch.h"

namespace ruvo {

void SurfMatchEndUI::Show(GameMatch& match) {
    MatchEndUI::Show(match);
    ShowSerie(match);
    // Statistics of another type give null, and no accuracy is shown.
    if (const auto* stats = dynamic_cast<const SurfStats*>(&match.stats()))
        ShowAccuracy(static_cast<float>(stats->CollectAccuracyPercentage()));
    ShowButtonsFor(match);
}

}  // namespace ruvo
