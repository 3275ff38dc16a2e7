// Test support: a game built on the entry template over the test match — a manager with the
// calls it is given, a controller whose hooks write what they do, a player that keeps the
// forces it receives — in a scene with the shared screens, driven as the host would.
#pragma once

#include <string>
#include <vector>

#include "entry/GameController.h"
#include "entry/GameManager.h"
#include "tests/presentation/ScreensFixture.h"
#include "tests/support/HostDriver.h"

namespace ruvo::testing {

struct ProbePlayer : GamePlayer {
    std::vector<std::string> moves;
    void MoveByPlatformForces(const PlatformForces& forces) override {
        if (acceptInputs) moves.push_back(fmt::format("forces {} {}", forces.first, forces.second));
    }
    void MoveByDynamometerForce(float force) override {
        if (acceptInputs) moves.push_back(fmt::format("force {}", force));
    }
};

/// Another game's player: the probe controller refuses it.
struct StrangePlayer : GamePlayer {};

struct ProbeTraining : TrainingCalls {
    std::vector<std::string> heard;
    void UpdateIsometryIsOnTarget(bool on) override { heard.push_back(fmt::format("isometry {}", on)); }
    void UpdateIsometrySuccessRateStats(float rate) override { heard.push_back(fmt::format("isometry rate {}", rate)); }
    void UpdateTempoIsOnTarget(bool on) override { heard.push_back(fmt::format("tempo {}", on)); }
    void UpdateTempoSuccessRateStats(float rate) override { heard.push_back(fmt::format("tempo rate {}", rate)); }
    void SetRepHappened() override { heard.push_back("rep"); }
};

/// The shape of the probe game's matches.
struct ProbeShape {
    bool sets = true;
    bool conditions = false;
    bool training = false;
    /// PreparePieces throws, as a game whose pieces cannot be readied does.
    bool failPreparing = false;
};

struct ProbeController : GameControllerOf<TestMatch, ProbePlayer, UIHelper, AudioController> {
    ProbeShape shape;
    ProbeTraining training;
    std::vector<std::string> hooks;
    /// What PreparePieces found when it ran: the match started, the HUD shown.
    std::vector<std::string> prepared;

    TrainingCalls& Training() override {
        return shape.training ? training : GameControllerOf::Training();
    }

protected:
    bool HasSets() const override { return shape.sets; }
    bool EndsByConditions() const override { return shape.conditions; }
    void PreparePieces() override {
        prepared.push_back(fmt::format("match started {}, HUD shown {}", Match().started(),
                                       engine().FindObjectOfType<MatchUI>() != nullptr));
        if (shape.failPreparing) throw std::runtime_error("no pieces");
    }
    void StartPieces() override { hooks.push_back("start pieces"); }
    void CleanUpBeforeReport() override { hooks.push_back("clean up"); }
    void AfterEndScreen() override {
        const bool shown = UiHelper().matchUI->matchEndUi->gameObject().ActiveInHierarchy();
        hooks.push_back(shown ? "after end screen" : "end screen not shown");
    }
    void PausePieces() override { hooks.push_back("pause pieces"); }
    void RestartPieces() override { hooks.push_back("restart pieces"); }
};

struct ProbeManager : GameManagerOf<TestConfig> {
    explicit ProbeManager(EntryCalls calls) : GameManagerOf(calls) {}
};

struct ProbeGame : ScreensFixture {
    ProbePlayer* player = nullptr;
    ProbeController* controller = nullptr;
    ProbeManager* manager = nullptr;
    std::vector<std::string> logged;

    explicit ProbeGame(EntryCalls calls = EntryCalls::PlatformForces | EntryCalls::SingleForce |
                                          EntryCalls::Training | EntryCalls::NextSet,
                       ProbeShape shape = {}) {
        engine.log().SetSink([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
        engine.Instantiate(Template{"Game", [&](GameObject& root) {
            GameObject& arena = engine.CreateObject("Arena", &root.transform());
            Arena& area = arena.AddComponent<Arena>();
            area.size = {20.0f, 11.0f};
            player = &engine.CreateObject("Player", &root.transform()).AddComponent<ProbePlayer>();
            controller = &engine.CreateObject("ProbeGameController", &root.transform()).AddComponent<ProbeController>();
            controller->match = match;
            controller->shape = shape;
            manager = &engine.CreateObject("ProbeManager", &root.transform()).AddComponent<ProbeManager>(calls);
            manager->ArenaTransform = area;
            manager->playerController = *player;
            manager->gameController = *controller;
            manager->uiHelper = *screens.uiHelper;
            manager->audioController = audio;
        }});
    }

    CallResult Call(std::string_view method, std::optional<std::string_view> arg = std::nullopt) {
        return engine.Call("ProbeManager", method, arg);
    }
    /// startGame with sets of these targets, each `seconds` long.
    void StartGame(int sets, float seconds = 1.0f, std::string_view extra = "") {
        std::string setConfigs;
        for (int i = 0; i < sets; ++i) setConfigs += fmt::format("{}{{\"target\": {}}}", i ? "," : "", 10 * (i + 1));
        Call("startGame", fmt::format(R"({{"durationSec": {}, "setConfigs": [{}]{}}})", seconds, setConfigs, extra));
    }
    /// The messages sent so far, each cut to its first `length` characters.
    std::vector<std::string> Heads(std::size_t length = 10) {
        std::vector<std::string> heads;
        for (const std::string& m : host->Take()) heads.push_back(m.substr(0, length));
        return heads;
    }
    bool Logged(std::string_view line) const {
        return std::find(logged.begin(), logged.end(), line) != logged.end();
    }
};

}  // namespace ruvo::testing
