// GameConfig: the base of every game's configuration, read from the host's startGame JSON. A
// game's record derives from it (through the two shared steps below), adds its fields and reads
// them after the base's. Members are matched by exact name; a member the JSON leaves out keeps
// the initial value below.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Json.h"

namespace ruvo {

/// One set's goal.
struct ActivitySetConfig {
    /// The set's target force, in the host's force unit.
    float target = 0.0f;
    /// Tolerated deviation as a fraction of `target` (0.12 is twelve per cent).
    float errorMargin = 0.0f;

    /// The tolerated deviation in force units.
    float Margin() const { return target * errorMargin; }
    void Read(const JsonObjectReader& json);
};

/// The phases of one tempo repetition, in seconds.
struct TempoTrainingConfig {
    float concentric = 0.0f;
    float hold = 0.0f;
    float eccentric = 0.0f;
    float pause = 0.0f;

    float FullDuration() const { return concentric + hold + eccentric + pause; }
    bool isValid() const { return FullDuration() > 0.0f; }
    void Read(const JsonObjectReader& json);
};

class GameConfig {
public:
    /// Bounds of every game's `difficulty`; games clamp while mapping, the JSON is kept as sent.
    static constexpr float DifficultyMin = 1.0f;
    static constexpr float DifficultyMax = 10.0f;

    virtual ~GameConfig() = default;

    /// Length of one timed set, in seconds; also where the countdown starts.
    float durationSec = 30.0f;
    /// Part of a prescribed activity: the screens offer redo and back.
    bool isActivity = false;
    /// One of TrainingType, or none.
    OptionalText trainingType;
    TempoTrainingConfig tempoTrainingConfig;
    /// Accepted and kept; nothing reads it.
    std::vector<float> setErrorMargins;
    /// One entry per set, in set order.
    std::vector<ActivitySetConfig> setConfigs;
    /// Repetitions that end a "REPCOUNT" set.
    float targetReps = 0.0f;
    /// Switches off costly decoration.
    bool lowGraphics = false;

    /// `targetReps` rounded down to a whole number.
    int TargetReps() const;

    /// Reads the base fields; a game's record overrides it to read its own after them.
    virtual void Read(const JsonObjectReader& json);
};

/// The base fields and a difficulty: every game's record starts so.
class DifficultyGameConfig : public GameConfig {
public:
    /// From DifficultyMin to DifficultyMax; kept as sent, clamped where it is mapped.
    float difficulty = 0.0f;

    void Read(const JsonObjectReader& json) override;
};

/// Adds how the items are shared out between the left and the right of the arena: the record of
/// the games steered sideways, which may add fields of their own after these.
class DistributionGameConfig : public DifficultyGameConfig {
public:
    float distributionLeft = 0.0f;
    float distributionRight = 0.0f;

    void Read(const JsonObjectReader& json) override;
};

}  // namespace ruvo
