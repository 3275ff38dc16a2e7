/*
 * Adds cheering to the shared HUD's series handling: each override runs the base handler first, so
 * the count is updated before a pulse or congratulation follows.
 */
#include "presentation/hud/CheeringMatchUI.h"

#include "presentation/hud/CongratulationsGenerator.h"
#include "presentation/hud/SerieScoreUI.h"

namespace ruvo {

namespace {

constexpr int kPulseEvery = 10;
constexpr double kCongratulationMin = 0.0;
constexpr double kCongratulationMax = 2000.0;

}  // namespace

void CheeringMatchUI::StatsHandler_OnSeriTimeFinished() {
    MatchUI::StatsHandler_OnSeriTimeFinished();
    if (SerieScoreUI* serie = serieScoreUI.Get()) serie->HideCongrats();
}

void CheeringMatchUI::StatsHandler_OnSeriCountChanged(int seriCount) {
    MatchUI::StatsHandler_OnSeriCountChanged(seriCount);
    SerieScoreUI* serie = serieScoreUI.Get();
    if (!serie || seriCount <= 0) return;
    if (seriCount % kPulseEvery == 0) serie->PulseText();
    // With seriToCheer at 25, a count of 50 pulses and congratulates; 50 / 2000 × 19 = 0.475
    // floors to the first phrase. Testing seriToCheer first keeps a zero out of the modulo.
    if (seriToCheer > 0 && seriCount % seriToCheer == 0)
        serie->NotifyCongrats(seriCount, CongratulationsGenerator::GetCongratulation(seriCount, kCongratulationMin,
                                                                                     kCongratulationMax));
}

}  // namespace ruvo
