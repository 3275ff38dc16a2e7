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
    bool training = false;
    /// A single force that drives something beyond the player, at any time.
    bool ownSingleForce = false;
    /// PreparePieces throws, as a game whose pieces cannot be readied does.
    bool failPreparing = false;
};

struct ProbeTypes {
    using Config = TestConfig;
    using Stats = TestHandler;
    using Match = TestMatch;
    using Player = ProbePlayer;
    using UIHelper = ruvo::UIHelper;
    using Hud = MatchUI;
    using Audio = AudioController;
};

struct ProbeController : GameControllerFor<ProbeTypes> {
    ProbeShape shape;
    ProbeTraining training;
    std::vector<std::string> hooks;
    /// What PreparePieces found when it ran: the match started, the HUD shown.
    std::vector<std::string> prepared;
    /// The single forces the game's own hook took.
    std::vector<float> forces;

    TrainingCalls& Training() override {
        return shape.training ? training : GameControllerFor::Training();
    }
    void SingleForce(float force) override {
        if (shape.ownSingleForce) forces.push_back(force);
        else GameControllerFor::SingleForce(force);
    }

protected:
    void PreparePieces() override {
        prepared.push_back(fmt::format("match started {}, HUD shown {}", Match().started(),
                                       engine().FindObjectOfType<MatchUI>() != nullptr));
        if (shape.failPreparing) throw std::runtime_error("no pieces");
    }
    void StartPieces() override { hooks.push_back("start pieces"); }
    void CleanUpBeforeReport() override { hooks.push_back("clean up"); }
    void AfterEndScreen() override {
        const bool shown = Hud().matchEndUi->gameObject().ActiveInHierarchy();
        hooks.push_back(shown ? "after end screen" : "end screen not shown");
    }
    void PausePieces() override { hooks.push_back("pause pieces"); }
    void RestartPieces() override { hooks.push_back("restart pieces"); }
};

struct ProbeManager : GameManagerFor<ProbeTypes> {
    ProbeManager(EntryCalls calls, EntryCalls loggedErrors) : GameManagerFor(calls, loggedErrors) {}
};

struct ProbeGame : ScreensFixture {
    ProbePlayer* player = nullptr;
    ProbeController* controller = nullptr;
    ProbeManager* manager = nullptr;
    std::vector<std::string> logged;

    explicit ProbeGame(EntryCalls calls = EntryCalls::PlatformForces | EntryCalls::SingleForce |
                                          EntryCalls::Training | EntryCalls::NextSet,
                       ProbeShape shape = {}, EntryCalls loggedErrors = EntryCalls::None) {
        match.sets = shape.sets;
        engine.log().SetSink([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
        engine.Instantiate(Template{"Game", [&](GameObject& root) {
            GameObject& arena = engine.CreateObject("Arena", &root.transform());
            Arena& area = arena.AddComponent<Arena>();
            area.size = {20.0f, 11.0f};
            player = &engine.CreateObject("Player", &root.transform()).AddComponent<ProbePlayer>();
            controller = &engine.CreateObject("ProbeGameController", &root.transform()).AddComponent<ProbeController>();
            controller->shape = shape;
            manager = &engine.CreateObject("ProbeManager", &root.transform()).AddComponent<ProbeManager>(calls, loggedErrors);
            manager->Wire(*controller, GameContext<ProbeTypes>({.match = match,
                                                                .player = *player,
                                                                .arena = area,
                                                                .ui = *screens.uiHelper,
                                                                .audio = audio}));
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
