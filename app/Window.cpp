/*
 * Connects a play to a window: input goes to the host before each frame, picture and sound come
 * back after it. OpenWindow opens the window and hands it to a WindowDriver, which the play then
 * calls around each frame. The forces are state kept between frames: SendForces moves them one
 * step from the current input, and a SendThrottle for each of the two calls decides whether the
 * new text goes out.
 */
#include "app/Window.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "app/Games.h"
#include "app/InputForces.h"
#include "autopilot/SendThrottle.h"
#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/SdlWindow.h"
#include "platform/audio/AudioSource.h"

namespace ruvo::app {

namespace {

constexpr std::string_view kSetForce = "setForce";
constexpr int kLeftButton = 1;

class WindowDriver final : public PlayDriver {
public:
    WindowDriver(std::unique_ptr<SdlWindow> window, const Log& log, Pacer pacer, float topForce)
        : window_(std::move(window)), audio_(log), pacer_(std::move(pacer)), topForce_(topForce) {}

    bool BeforeFrame(PlayHost& host) override {
        const InputState& input = window_->PumpEvents();
        // Checked first, so clicks and presses pumped together with the closing are dropped.
        if (input.closeRequested || input.escapePressed) return false;
        // A click lands on the picture shown, laid out at the size it was drawn at.
        for (const Click& click : input.clicks)
            if (click.button == kLeftButton) host.Click({click.x, click.y});
        if (input.pausePressed) host.Press(ButtonRole::Pause);
        if (input.mutePressed) host.Press(ButtonRole::Mute);
        host.engine().screen().SetSize(window_->PixelWidth(), window_->PixelHeight());
        // With --autopilot or --idle the keys and the stick move no one.
        if (UserPlays(host.options())) SendForces(host, input);
        return true;
    }

    bool AfterFrame(PlayHost& host) override {
        // Without a picture nothing is presented, but the sound and the pacing still run.
        if (const DrawList* picture = host.Picture()) window_->Present(*picture);
        window_->KeepScreenAwake(host.engine().screen().SleepTimeout() == Screen::Sleep::NeverSleep);
        audio_.Play(AudibleVoices(host.engine()), host.engine().time().RealDeltaTime());
        // The wait asked for is one frame's length, 1/60 s at 60 frames a second; with an empty
        // pacer there is none.
        if (pacer_) pacer_(1.0 / host.options().fps);
        return true;
    }

private:
    // Which calls the entry object takes is asked every frame: it appears once its scene has
    // loaded, and a later LoadGame may replace it.
    void SendForces(PlayHost& host, const InputState& input) {
        const std::optional<std::vector<std::string>> calls = PublishedCalls(host.engine(), host.EntryObject());
        // With no published calls nothing is sent, and forces_ and push_ keep their values.
        if (!calls) return;
        const auto takes = [&](std::string_view call) { return std::ranges::find(*calls, call) != calls->end(); };
        const bool platforms = takes(kSetPlatformForces);
        const double step = 1.0 / host.options().fps;
        if (platforms) {
            const SteerInput steer{input.left, input.right, input.up, input.down, input.stick};
            // Advanced whether or not the text is then sent, so that the next one due carries the
            // current forces.
            forces_ = NextPlatformForces(forces_, steer, step);
            const std::string text = PlatformForcesText(forces_);
            if (platformSends_.Due(text, host.Clock())) host.Call(host.EntryObject(), kSetPlatformForces, text);
        }
        // Not an alternative to the platforms: an entry object that takes both calls can get both
        // in one frame, each through its own throttle.
        if (takes(kSetForce)) {
            // Up steers forward where the platforms are played; Space pushes in every game.
            const PushInput pushInput{input.space || (input.up && !platforms), input.wheelThisFrame};
            push_ = NextPush(push_, pushInput, step, topForce_);
            const std::string text = PushText(push_.force);
            if (forceSends_.Due(text, host.Clock())) host.Call(host.EntryObject(), kSetForce, text);
        }
    }

    std::unique_ptr<SdlWindow> window_;
    SdlAudio audio_;
    Pacer pacer_;
    float topForce_;
    // All four start equal, at half of kAxisWeight, so no side outweighs another before the first
    // input.
    PlatformForces forces_{kAxisWeight / 2, kAxisWeight / 2, kAxisWeight / 2, kAxisWeight / 2};
    Push push_;
    SendThrottle platformSends_;
    SendThrottle forceSends_;
};

}  // namespace

std::unique_ptr<PlayDriver> OpenWindow(PlayHost& host, std::string& error, Pacer pacer) {
    const PlayOptions& options = host.options();
    WindowOptions window;
    window.title = fmt::format("ruvo — {}", options.gameType);
    window.width = options.size.width;
    window.height = options.size.height;
    const Log& log = host.engine().log();
    std::unique_ptr<SdlWindow> opened = SdlWindow::Open(window, log, error);
    if (!opened) return nullptr;
    // The top force is worked out once, from the start configuration, and stays the same for the
    // whole play.
    return std::make_unique<WindowDriver>(std::move(opened), log, std::move(pacer), TopForce(StartConfig(options)));
}

}  // namespace ruvo::app
