#include "games/breakout/BreakoutMatchUI.h"

#include <limits>
#include <string>

#include "platform/Engine.h"
#include "platform/Numeric.h"
#include "platform/ui/Text.h"

namespace ruvo {

// 1 / 0 is +infinity and 1 / NaN is NaN under IEEE arithmetic, which TruncateToInt saturates or
// zeroes.
static_assert(std::numeric_limits<double>::is_iec559);

int FrameRate(double realStep) { return TruncateToInt(1.0 / realStep); }

void BreakoutMatchUI::OnEnable() {
    // Shown again after being hidden, the readout starts over: routines end with the object.
    StopRoutine(std::string_view(kFpsRoutine));
    StartRoutine(FpsReadout(), kFpsRoutine);
}

Routine BreakoutMatchUI::FpsReadout() {
    co_await Seconds(kFpsFirstReadout);
    while (true) {
        ShowFrameRate();
        co_await Seconds(kFpsInterval);
    }
}

void BreakoutMatchUI::ShowFrameRate() {
    if (ui::Text* text = fpsText.Get()) text->text = std::to_string(FrameRate(engine().time().RealDeltaTime()));
}

}  // namespace ruvo
