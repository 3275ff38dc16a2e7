// GameStats: one set's statistics, the record the host receives as JSON after "SetEnded_" and
// "GameEnded_". Each game derives its own record from it and appends its members to the JSON.
#pragma once

#include <string>
#include <vector>

namespace ruvo {

class JsonObjectWriter;

class GameStats {
public:
    GameStats() = default;
    // Records live in their handler; a copy through the base would drop a game's members.
    GameStats(const GameStats&) = delete;
    GameStats& operator=(const GameStats&) = delete;
    virtual ~GameStats() = default;

    /// Points of the set; never below 0.
    int Score() const { return score_; }
    /// The length of every finished series of the set, in the order they finished.
    const std::vector<int>& achievedSerieCounts() const { return achievedSerieCounts_; }
    /// The longest finished series, 0 when none has finished.
    int MaxSerieCount() const;
    /// The last tempo or isometry success percentage the host reported for the set.
    float TempoSuccessPercent() const { return tempoSuccessPercent_; }
    int Repetitions() const { return repetitions_; }

    /// Adds points (the games add, never subtract, through it).
    void AddScore(int points);
    /// Takes points away; the score stops at 0.
    void RemoveScore(int points);
    void SerieAchieved(int count) { achievedSerieCounts_.push_back(count); }
    void DidRepetition();
    void UpdateTempoSuccessRate(float percent) { tempoSuccessPercent_ = percent; }

    /// The record as the host receives it: one JSON object, the base members first.
    std::string ToJson() const;

protected:
    /// Writes the members in order; a game's record calls the base first, then adds its own.
    virtual void WriteMembers(JsonObjectWriter& json) const;

private:
    int score_ = 0;
    std::vector<int> achievedSerieCounts_;
    float tempoSuccessPercent_ = 0.0f;
    int repetitions_ = 0;
};

}  // namespace ruvo
