// A stand-in for a game's scene in the app's tests, until the games have scenes of their own:
// an entry object publishing the calls a game's does and noting what it hears, under a canvas
// whose one button, of the pause role, covers the screen and counts its clicks.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "games/Catalog.h"
#include "platform/Engine.h"
#include "platform/HostObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/platform/ui/UiBuild.h"

namespace ruvo::testing {

/// What the fake game is steered with.
enum class Steering { Platforms, Force };

class FakeEntry : public HostObject {
public:
    Steering steering = Steering::Platforms;
    /// Every call heard, as method and argument.
    std::vector<std::pair<std::string, std::string>> heard;

    void initGame() {
        Heard("initGame", "");
        engine().SendToHost("GameInitialized");
    }
    void startGame(std::string_view config) {
        Heard("startGame", config);
        engine().SendToHost("GameStarted");
    }
    void setPlatformForces(std::string_view forces) { Heard("setPlatformForces", forces); }
    void setForce(std::string_view force) { Heard("setForce", force); }

    /// The arguments of the calls of `method`, in order.
    std::vector<std::string> ArgumentsOf(std::string_view method) const {
        std::vector<std::string> arguments;
        for (const auto& [name, argument] : heard)
            if (name == method) arguments.push_back(argument);
        return arguments;
    }

    std::span<const HostMethod> HostMethods() const override {
        static constexpr HostMethod kPlatforms[] = {{"initGame", HostCall<&FakeEntry::initGame>},
                                                    {"startGame", HostCall<&FakeEntry::startGame>},
                                                    {"setPlatformForces", HostCall<&FakeEntry::setPlatformForces>}};
        static constexpr HostMethod kForce[] = {{"initGame", HostCall<&FakeEntry::initGame>},
                                                {"startGame", HostCall<&FakeEntry::startGame>},
                                                {"setForce", HostCall<&FakeEntry::setForce>}};
        if (steering == Steering::Platforms) return kPlatforms;
        return kForce;
    }

private:
    void Heard(std::string_view method, std::string_view argument) {
        heard.emplace_back(std::string(method), std::string(argument));
    }
};

class ClickCounter : public Component {
public:
    int clicks = 0;
    void OnClick() { ++clicks; }
};

/// Replaces the scene of `game` in `engine` with the fake game, steered as `steering`.
inline void InstallFakeGame(Engine& engine, const GameDescriptor& game, Steering steering) {
    engine.RegisterScene(std::string(game.sceneName), [entryName = std::string(game.entryObject), steering](Engine& e) {
        e.CreateObject(entryName).AddComponent<FakeEntry>().steering = steering;
        GameObject& canvas = CanvasObject(e, "hud");
        GameObject& pause = UiObject(e, "pause", canvas, kFill);
        pause.AddComponent<ui::Image>();
        auto& button = pause.AddComponent<ui::Button>();
        button.role = ui::ButtonRole::Pause;
        button.onClick.Subscribe(&pause.AddComponent<ClickCounter>(), &ClickCounter::OnClick);
    });
}

/// The fake game's entry object in `engine`, or nullptr while its scene is not loaded.
inline FakeEntry* FindFakeEntry(const Engine& engine, const GameDescriptor& game) {
    GameObject* entry = engine.FindObject(game.entryObject);
    return entry != nullptr ? entry->GetComponent<FakeEntry>() : nullptr;
}

/// The clicks the fake game's pause button took (-1 while its scene is not loaded).
inline int PauseClicks(const Engine& engine) {
    GameObject* pause = engine.FindObject("pause");
    return pause != nullptr ? pause->GetComponent<ClickCounter>()->clicks : -1;
}

}  // namespace ruvo::testing
