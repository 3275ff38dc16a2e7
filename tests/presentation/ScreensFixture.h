// Test support: a scene with the shared match screens over the test match, an audio controller
// with a theme player, and a bridge that records what the HUD tells the host.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/support/MatchFixture.h"
#include "platform/audio/AudioSource.h"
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
#include "presentation/screens/UIHelper.h"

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
    std::shared_ptr<MessageLog> host = std::make_shared<MessageLog>();
    GameObject& audioObject = engine.CreateObject("Audio");
    AudioSource& theme = audioObject.AddComponent<AudioSource>();
    AudioController& audio = [this]() -> AudioController& {
        auto& controller = audioObject.AddComponent<AudioController>();
        controller.themesAs = theme;
        controller.matchTheme = ToneClip("theme", 4.0f);
        return controller;
    }();
    MatchScreens screens = BuildMatchScreens<UIHelper, MatchUI, MatchEndUI>(engine, audio, {"Test", Color::White()});
    MatchUI& hud = *screens.matchUI;

    ScreensFixture() { engine.AttachBridge(host); }

    /// Starts a match of `config` and shows the HUD for it, as a game controller does.
    void Start(std::shared_ptr<const TestConfig> config) {
        match.StartMatch(std::move(config));
        screens.uiHelper->MatchStarted(match);
    }
    PressResult Press(ButtonRole role) { return PressButton(engine, role); }

    std::string ScoreText() const { return hud.scoreUI->scoreText->text; }
    std::string TimeText() const { return hud.timerUI->timeText->text; }
    bool Shown(const Component& c) const { return c.gameObject().ActiveInHierarchy(); }
};

}  // namespace ruvo::testing
