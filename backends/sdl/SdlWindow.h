// SdlWindow: a resizable window with a hardware renderer (vsync; SDL's software one where
// there is none), and the keyboard, mouse and gamepad read as plain state once per frame.
// What that state means for the game — which force a held arrow is — is the app's business;
// the window only reports it.
//
// All SDL use — every window, canvas and snapshot of the backend — belongs on one thread.
// Several windows may be open at once: SDL has one event queue for the process, and the pump of
// any window hands each event to the window it names (keys, mouse, window events), or to every
// window when it names none (quit, gamepads, synthetic events).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/SdlCanvas.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/render/DrawList.h"

namespace ruvo {

/// A mouse button pressed this frame, where it was pressed (canvas pixels, y down).
struct Click {
    float x = 0.0f, y = 0.0f;
    /// 1 left, 2 middle, 3 right.
    int button = 1;
};

/// The input of one frame, as PumpEvents leaves it.
struct InputState {
    /// Arrow keys or W, A, S, D held down now; W, A, S, D by their place on the keyboard (a
    /// US layout's), so they keep their shape on any layout.
    bool left = false, right = false, up = false, down = false;
    /// Mouse wheel notches rolled away from the user (up) minus towards, since the window
    /// opened, and within this frame.
    float wheel = 0.0f;
    float wheelThisFrame = 0.0f;
    /// Space held down now.
    bool space = false;
    /// P and M (by the letter on the key) went down this frame (key repeats do not count).
    bool pausePressed = false;
    bool mutePressed = false;
    /// Escape went down this frame (key repeats do not count).
    bool escapePressed = false;
    /// The first gamepad's left stick, each axis -1..1, y up; zero without a gamepad.
    Vec2 stick{0.0f};
    bool gamepad = false;
    std::vector<Click> clicks;
    /// The user asked to close the window (stays true).
    bool closeRequested = false;
};

struct WindowOptions {
    std::string title = "ruvo";
    /// The first size, in screen points.
    int width = 960, height = 540;
    CanvasOptions canvas;
};

class SdlWindow {
public:
    /// Opens the window. Without a display (or any other failure) returns nullptr with the
    /// reason in `error`. `log` must outlive the window.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, const Log& log, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    /// Handles every waiting event; call once per frame, before reading Input(). Events for
    /// other open windows are handed to them, to show in their next PumpEvents.
    const InputState& PumpEvents();
    /// SDL's id of the window (the windowID of the events addressed to it).
    std::uint32_t Id() const;
    const InputState& Input() const;
    /// The size to build draw lists for: the renderer's output in pixels.
    int PixelWidth() const;
    int PixelHeight() const;
    /// Paints `list` and shows it (waiting for the display's refresh under vsync).
    void Present(const DrawList& list);
    /// Keeps the display from dimming and its screen saver off while `awake` (what the module
    /// asks of the screen); otherwise, and from the window's opening on, the system's setting
    /// holds. The screen saver is the process's: it stays off while any open window asks.
    void KeepScreenAwake(bool awake);
    SdlCanvas& Canvas();

private:
    struct Impl;
    explicit SdlWindow(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace ruvo
