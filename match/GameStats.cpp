/*
 * Keeps the counters of one set within the int range through saturating arithmetic and writes them
 * as a JSON object.
 */
#include "match/GameStats.h"

#include <algorithm>

#include "platform/JsonWriter.h"
#include "platform/Numeric.h"

namespace ruvo {

int GameStats::MaxSerieCount() const {
    // max_element returns the end iterator for an empty list, which must not be dereferenced.
    return achievedSerieCounts_.empty() ? 0 : *std::ranges::max_element(achievedSerieCounts_);
}

void GameStats::AddScore(int points) { score_ = SaturatingAdd(score_, points); }

void GameStats::RemoveScore(int points) {
    // Removing 8 from a score of 5 gives -3, stored as 0.
    score_ = std::max(0, SaturatingSub(score_, points));
}

void GameStats::DidRepetition() { repetitions_ = SaturatingAdd(repetitions_, 1); }

std::string GameStats::ToJson() const {
    JsonObjectWriter json;
    WriteMembers(json);
    return json.Text();
}

void GameStats::WriteMembers(JsonObjectWriter& json) const {
    json.Member("Score", score_)
        .Member("achievedSerieCounts", achievedSerieCounts_)
        .Member("MaxSerieCount", MaxSerieCount())
        .Member("TempoSuccessPercent", tempoSuccessPercent_)
        .Member("Repetitions", repetitions_);
}

}  // namespace ruvo
