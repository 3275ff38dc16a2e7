// CongratulationsGenerator: the phrase a player sees for a series, from "Bravo!" for a small one
// to "Phenomenal!" at the top of the range the game gives.
#pragma once

#include <array>
#include <string_view>

namespace ruvo {

class CongratulationsGenerator {
public:
    static constexpr std::array<std::string_view, 20> kPhrases = {
        "Bravo!", "Well done!", "Nice job!", "Cool!", "Superb!", "Fantastic!", "Great!",
        "Amazing!", "Awesome!", "Excellent!", "Impressive!", "You're a star!", "Keep it up!",
        "Outstanding!", "Exceptional!", "Way to go!", "Terrific!", "You nailed it!",
        "You're on fire!", "Phenomenal!"};

    /// The phrase for `value` within [min, max], spread evenly over the list (in double): the
    /// first below `min` or for an empty range, the last above `max`. Non-finite input gives
    /// the first.
    static std::string_view GetCongratulation(double value, double min, double max);
};

}  // namespace ruvo
