// Test support: a small game built on the match layer — its record, handler and match — in an
// engine driven by hand (the same fixture holds any game's match and handler), and a recorder
// that writes every match and statistics event it hears.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match/GameMatch.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/JsonWriter.h"

namespace ruvo::testing {

struct TestConfig : GameConfig {};

struct TestStats : GameStats {
    int enemiesHit = 0;

protected:
    void WriteMembers(JsonObjectWriter& json) const override {
        GameStats::WriteMembers(json);
        json.Member("EnemiesHit", enemiesHit);
    }
};

/// Scores like the games do: points first, then the base collection.
struct TestHandler : StatsHandlerOf<TestStats> {
    void Collect(int points, bool timed = true) {
        Stats().AddScore(points);
        CollectableCollected(timed);
    }
    void CollectWithoutPoints() { CollectableCollected(true); }
    /// A hit, as the games count one: the series breaks, the hit goes into the fresh record.
    void Hit() { FinishSerie().enemiesHit += 1; }
};

struct TestMatch : GameMatch {
    TestMatch() : GameMatch(std::make_shared<const TestConfig>()) {}
    float delay = 0.0f;
    bool points = true;
    bool sets = true;
    float ConditionEndDelaySeconds() const override { return delay; }
    bool HasPoints() const override { return points; }
    bool PlaysSets() const override { return sets; }
};

/// Writes "<Event> <argument>" for every event of a match and its handler.
class EventRecorder : public Component {
public:
    std::vector<std::string> heard;

    void Listen(GameMatch& match) {
        match.OnSetEnded.Subscribe(this, &EventRecorder::SetEnded);
        match.OnMatchEnding.Subscribe(this, &EventRecorder::MatchEnding);
        match.OnMatchEnded.Subscribe(this, &EventRecorder::MatchEnded);
        match.OnMatchDurationEnded.Subscribe(this, &EventRecorder::DurationEnded);
        StatsHandler& stats = match.statsHandler();
        stats.OnScorePointsChanged.Subscribe(this, &EventRecorder::Score);
        stats.OnSeriCountChanged.Subscribe(this, &EventRecorder::SeriCount);
        stats.OnSeriTimeFinished.Subscribe(this, &EventRecorder::SeriTimeFinished);
        stats.OnRepetitionsChanged.Subscribe(this, &EventRecorder::Repetitions);
        stats.OnTempoSuccessRateChanged.Subscribe(this, &EventRecorder::TempoSuccessRate);
    }
    /// The clock's events too; they come every frame.
    void ListenToTheClock(GameMatch& match) {
        match.OnMatchDurationChanged.Subscribe(this, &EventRecorder::DurationChanged);
    }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

private:
    void Note(std::string what) { heard.push_back(std::move(what)); }
    void DurationChanged(float seconds) { Note(fmt::format("DurationChanged {}", seconds)); }
    void DurationEnded() { Note("DurationEnded"); }
    void SetEnded() { Note("SetEnded"); }
    void MatchEnding() { Note("MatchEnding"); }
    void MatchEnded() { Note("MatchEnded"); }
    void Score(int score) { Note(fmt::format("Score {}", score)); }
    void SeriCount(int count) { Note(fmt::format("SeriCount {}", count)); }
    void SeriTimeFinished() { Note("SeriTimeFinished"); }
    void Repetitions(int reps) { Note(fmt::format("Repetitions {}", reps)); }
    void TempoSuccessRate(float p) { Note(fmt::format("TempoSuccessRate {}", p)); }
};

/// Runs an action when the event it is subscribed to is raised: a handler that calls back in.
class Reaction : public Component {
public:
    std::function<void()> action;
    void Run() { action(); }
    void RunWith(float) { action(); }
    void RunWithInt(int) { action(); }
};

/// An engine with one match object (a `TMatch` and its `THandler`), a recorder listening to it
/// and a reaction to subscribe.
template <typename TMatch, typename THandler>
struct MatchFixtureOf {
    Engine engine;
    GameObject& object = engine.CreateObject("Match");
    THandler& handler = object.AddComponent<THandler>();
    TMatch& match = [this]() -> TMatch& {
        TMatch& m = object.AddComponent<TMatch>();
        m.SetStatsHandler(handler);
        return m;
    }();
    EventRecorder& recorder = engine.CreateObject("Recorder").AddComponent<EventRecorder>();
    Reaction& reaction = engine.CreateObject("Reaction").AddComponent<Reaction>();

    MatchFixtureOf() { recorder.Listen(match); }

    void Frames(int count, double step) {
        for (int i = 0; i < count; ++i) engine.Frame(step);
    }
    /// Frames of `step` until game time reaches `moment`.
    void RunUntil(double moment, double step = 0.1) {
        while (engine.time().FrameTime() + Time::kTolerance < moment) engine.Frame(step);
    }
};

/// The test game's match.
struct MatchFixture : MatchFixtureOf<TestMatch, TestHandler> {
    static std::shared_ptr<const TestConfig> Config(std::string_view trainingType, std::vector<float> targets,
                                                    float durationSec = 30.0f, float targetReps = 0.0f) {
        auto config = std::make_shared<TestConfig>();
        if (!trainingType.empty()) config->trainingType = std::string(trainingType);
        for (float target : targets) config->setConfigs.push_back({target, 0.1f});
        config->durationSec = durationSec;
        config->targetReps = targetReps;
        return config;
    }
};

}  // namespace ruvo::testing
