// Test support: a scene with the shared match screens over the test match, an audio controller
// with a theme player, and a bridge that records what the HUD tells the host.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/MatchFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/Text.h"
#include "presentation/MatchScreens.h"
#include "presentation/audio/AudioController.h"
#include "presentation/hud/MatchUI.h"
#include "presentation/hud/ScoreUI.h"
#include "presentation/hud/SerieScoreUI.h"
#include "presentation/hud/TimerUI.h"
#include "presentation/screens/MatchEndUI.h"
#include "presentation/screens/MatchPauseUI.h"
#include "presentation/screens/MenuUI.h"
#include "presentation/UIHelper.h"

namespace ruvo::testing {

class MessageLog : public HostBridge {
public:
    void Send(std::string_view message) override { sent.emplace_back(message); }
    std::vector<std::string> Take() { return std::exchange(sent, {}); }
    std::vector<std::string> sent;
};

/// A clip of `seconds` of one tone.
inline std::shared_ptr<const AudioClip> ToneClip(std::string name, float seconds) {
    Tone tone;
    tone.seconds = seconds;
    return std::make_shared<const AudioClip>(std::move(name), std::vector<Tone>{tone});
}

struct ScreensFixture : MatchFixture {
    ScreensLook look;
    std::shared_ptr<MessageLog> host = std::make_shared<MessageLog>();
    AudioSource* themePlayer = nullptr;
    AudioController* controller = nullptr;
    MatchScreens screens = [this] {
        // As a scene is built: the references are set before anything wakes.
        engine.Instantiate(Template{"Audio", [this](GameObject& root) {
            themePlayer = &root.AddComponent<AudioSource>();
            controller = &root.AddComponent<AudioController>();
            controller->themesAs = *themePlayer;
            controller->matchTheme = ToneClip("theme", 4.0f);
        }});
        return BuildMatchScreens<UIHelper, MatchUI>(engine, *controller, look);
    }();
    AudioSource& theme = *themePlayer;
    AudioController& audio = *controller;
    MatchUI& hud = *screens.matchUI;

    explicit ScreensFixture(ScreensLook screensLook = {"Test", Color::White()}) : look(std::move(screensLook)) {
        engine.AttachBridge(host);
    }

    /// Starts a match of `config` and shows the HUD for it, as a game controller does.
    void Start(std::shared_ptr<const TestConfig> config) {
        match.StartMatch(std::move(config));
        screens.uiHelper->MatchStarted(match);
    }
    ui::PressResult Press(ui::ButtonRole role) { return ui::PressButton(engine, role); }

    std::string ScoreText() const { return hud.scoreUI->scoreText->text; }
    std::string TimeText() const { return hud.timerUI->timeText->text; }
    static bool Shown(const Component& c) { return c.gameObject().ActiveInHierarchy(); }
    static bool Shown(const GameObject& o) { return o.ActiveInHierarchy(); }
};

}  // namespace ruvo::testing
