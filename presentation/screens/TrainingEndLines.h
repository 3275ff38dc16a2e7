// TrainingEndLines: the end screen's table of the training games, by the match's training type:
// the plain type shows the score, the biggest series and the collection accuracy; "TEMPO" and
// "ISOMETRY" the biggest series and the host's success rate; "REPCOUNT" the repetitions.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/records/Constants.h"
#include "match/GameMatch.h"
#include "presentation/screens/MatchEndUI.h"

namespace ruvo {

namespace training_end_lines {

// `line`, shown only for the matches whose training type `shown` accepts.
inline EndScreenLine Only(EndScreenLine line, bool (*shown)(const OptionalText&)) {
    line.value = [read = std::move(line.value), shown](const GameMatch& match) -> std::optional<std::string> {
        if (!shown(match.config().trainingType)) return std::nullopt;
        return read(match);
    };
    return line;
}

inline bool Plain(const OptionalText& type) { return !IsTargetTraining(type) && !Is(type, TrainingType::REPCOUNT); }
inline bool NotRepCount(const OptionalText& type) { return !Is(type, TrainingType::REPCOUNT); }
inline bool RepCount(const OptionalText& type) { return Is(type, TrainingType::REPCOUNT); }
inline bool Guided(const OptionalText& type) { return IsTargetTraining(type); }

}  // namespace training_end_lines

/// The table for a game whose set record is `Stats` (a CollectionStats).
template <class Stats>
std::vector<EndScreenLine> TrainingEndLines() {
    using namespace training_end_lines;
    return {Only(end_lines::Score(), &Plain), Only(end_lines::BiggestSerie(), &NotRepCount),
            Only(end_lines::Accuracy<Stats>(&Stats::CollectAccuracyPercentage), &Plain),
            Only(end_lines::Accuracy<Stats>(&Stats::TempoSuccessPercent), &Guided),
            Only(end_lines::Repetitions(), &RepCount)};
}

}  // namespace ruvo
