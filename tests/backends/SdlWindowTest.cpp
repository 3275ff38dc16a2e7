// The window: it refuses to open without a display, and under SDL's display-less "dummy"
// driver it reports the keyboard, mouse and gamepad as plain state and shows draw lists.
#include "backends/sdl/SdlWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "platform/render/DrawListBuilder.h"
#include "tests/backends/BackendFixture.h"

namespace ruvo::testing {
namespace {

// With both display variables gone and the x11 driver forced, opening fails on a desktop machine
// as well as on a server. The variables stay changed for the whole process, so later tests must
// choose their own driver.
TEST(SdlWindowTest, OpeningWithoutADisplayFailsWithAClearError) {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    LogRecorder recorder;
    std::string error;
    EXPECT_EQ(SdlWindow::Open({}, recorder.log, error), nullptr);
    EXPECT_NE(error.find("cannot open a window"), std::string::npos) << error;
}

// A window under the dummy driver, fed with synthetic events (addressed to no window unless
// they say so).
class DummyWindowTest : public ::testing::Test {
protected:
    // Declared before the window so that it is destroyed after it: the window is opened with this
    // log.
    LogRecorder recorder;
    std::unique_ptr<SdlWindow> window;

    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        // SDL drops stick motion while no window has the keyboard, as a dummy window never does.
        ::setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
        // SDL chooses its driver when its video part starts, so the variables have to be set
        // before this call. They overwrite existing values, including the x11 driver another test
        // may have left.
        window = OpenWindow();
        if (!window) GTEST_SKIP() << "SDL's dummy video driver is not available";
    }
    // Every window opened here writes to the same recorder, so a test with two windows sees the
    // lines of both.
    std::unique_ptr<SdlWindow> OpenWindow() {
        std::string error;
        WindowOptions options;
        options.width = 160;
        options.height = 90;
        auto opened = SdlWindow::Open(options, recorder.log, error);
        EXPECT_TRUE(opened) << error;
        return opened;
    }
    // The key at `place`; `letter` is what the layout prints on it (by default a US layout's).
    static void Key(SDL_Scancode place, bool down, bool repeat = false, SDL_Keycode letter = SDLK_UNKNOWN,
                    Uint32 windowId = 0) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = windowId;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.scancode = place;
        // Without a given letter, the key prints what SDL's current layout has at that place.
        e.key.keysym.sym = letter != SDLK_UNKNOWN ? letter : SDL_GetKeyFromScancode(place);
        // The event only waits in SDL's queue; nothing changes in the window until its next
        // PumpEvents.
        SDL_PushEvent(&e);
    }
    static void Wheel(float notches) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.preciseY = notches;
        // The whole-number field loses fractions: -0.5 becomes 0 here and survives only in
        // preciseY, so the half notch tested below counts only if the window reads that one.
        e.wheel.y = static_cast<Sint32>(notches);
        e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        SDL_PushEvent(&e);
    }
    static void Click(int x, int y, Uint8 button, Uint32 windowId = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.windowID = windowId;
        e.button.button = button;
        e.button.state = SDL_PRESSED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
};

TEST_F(DummyWindowTest, HeldKeysStayHeldUntilReleasedAndArrowsMatchWasd) {
    Key(SDL_SCANCODE_LEFT, true);
    Key(SDL_SCANCODE_W, true);
    InputState input = window->PumpEvents();
    EXPECT_TRUE(input.left);
    EXPECT_TRUE(input.up);
    EXPECT_FALSE(input.right || input.down);

    // SDL sends a key event on a change, not for every frame, so the window has to remember which
    // keys are down between pumps.
    input = window->PumpEvents();
    EXPECT_TRUE(input.left && input.up) << "still held in a frame without events";

    // Two keys mean left, and the arrow goes up in the same frame as A goes down. Each key has to
    // be tracked by itself; a single flag for left could be cleared by the arrow's release.
    Key(SDL_SCANCODE_LEFT, false);
    Key(SDL_SCANCODE_A, true);
    Key(SDL_SCANCODE_D, true);
    Key(SDL_SCANCODE_DOWN, true);
    input = window->PumpEvents();
    EXPECT_TRUE(input.left) << "A holds left after the arrow is let go";
    EXPECT_TRUE(input.right && input.down && input.up);

    Key(SDL_SCANCODE_A, false);
    Key(SDL_SCANCODE_D, false);
    Key(SDL_SCANCODE_W, false);
    Key(SDL_SCANCODE_DOWN, false);
    input = window->PumpEvents();
    EXPECT_FALSE(input.left || input.right || input.up || input.down);
}

// Steering follows the scancode, so the four keys keep their shape under the hand on any layout.
// Pause follows the keycode, so it is the key with P printed on it: Dvorak's P pauses from the
// place of R, and the key at the place of P does not.
TEST_F(DummyWindowTest, WasdGoesByTheKeysPlaceAndPauseByTheLetterOnIt) {
    struct Case {
        const char* what;
        SDL_Scancode place;
        SDL_Keycode letter;
        bool up, pause;
    };
    const std::vector<Case> cases = {
        {"AZERTY's Z, where a US layout has W", SDL_SCANCODE_W, SDLK_z, true, false},
        {"AZERTY's W, where a US layout has Z", SDL_SCANCODE_Z, SDLK_w, false, false},
        {"Dvorak's P, where a US layout has R", SDL_SCANCODE_R, SDLK_p, false, true},
        {"Dvorak's L, where a US layout has P", SDL_SCANCODE_P, SDLK_l, false, false},
    };
    for (const Case& c : cases) {
        Key(c.place, true, false, c.letter);
        const InputState& input = window->PumpEvents();
        EXPECT_EQ(input.up, c.up) << c.what;
        EXPECT_EQ(input.pausePressed, c.pause) << c.what;
        // The key is released before the next case, or W would still be held there and up would
        // read true.
        Key(c.place, false, false, c.letter);
        EXPECT_FALSE(window->PumpEvents().up) << c.what;
    }
}

TEST_F(DummyWindowTest, PauseAndMuteAreReportedInTheFrameTheirKeyWentDownOnly) {
    Key(SDL_SCANCODE_P, true);
    Key(SDL_SCANCODE_M, true);
    EXPECT_TRUE(window->PumpEvents().pausePressed);
    // Input gives the state of the last pump again without taking new events, so the press is
    // still visible.
    EXPECT_TRUE(window->Input().mutePressed);

    // Neither key has been released, so both are still held here; only a fresh press may count, or
    // a held P would switch pause on and off.
    Key(SDL_SCANCODE_P, true, /*repeat=*/true);
    const InputState& next = window->PumpEvents();
    EXPECT_FALSE(next.pausePressed) << "a key repeat is no new press";
    EXPECT_FALSE(next.mutePressed);
}

// The wheel is kept twice: a running total across frames, 1 + 2 - 0.5 = 2.5, and the share of this
// frame alone, which starts again from zero. Clicks keep the order in which they came and are
// dropped at the next pump.
TEST_F(DummyWindowTest, TheWheelAddsUpAndClicksKeepTheirPlaceForOneFrame) {
    Wheel(1.0f);
    Wheel(2.0f);
    Click(20, 30, SDL_BUTTON_LEFT);
    Click(100, 60, SDL_BUTTON_RIGHT);
    InputState input = window->PumpEvents();
    EXPECT_FLOAT_EQ(input.wheel, 3.0f);
    EXPECT_FLOAT_EQ(input.wheelThisFrame, 3.0f);
    ASSERT_EQ(input.clicks.size(), 2u);
    EXPECT_FLOAT_EQ(input.clicks[0].x, 20.0f);
    EXPECT_FLOAT_EQ(input.clicks[0].y, 30.0f);
    EXPECT_EQ(input.clicks[1].button, 3);

    Wheel(-0.5f);
    input = window->PumpEvents();
    EXPECT_FLOAT_EQ(input.wheel, 2.5f);
    EXPECT_FLOAT_EQ(input.wheelThisFrame, -0.5f);
    EXPECT_TRUE(input.clicks.empty());
}

TEST_F(DummyWindowTest, ClosingTheWindowIsReportedAndStays) {
    EXPECT_FALSE(window->PumpEvents().closeRequested);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_TRUE(window->PumpEvents().closeRequested);
    // No second quit event was sent; the request must outlast the frame that saw it.
    EXPECT_TRUE(window->PumpEvents().closeRequested);
}

TEST_F(DummyWindowTest, AGamepadsLeftStickIsReportedWithYUp) {
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    if (device < 0) GTEST_SKIP() << "no virtual joysticks: " << SDL_GetError();
    // This pump must come before the stick is looked up: it takes in the event of the new device
    // and opens it, and SDL finds a joystick by its instance only once it is open.
    EXPECT_TRUE(window->PumpEvents().gamepad);
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_NE(stick, nullptr);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -16384);  // pushed away: up

    const InputState& input = window->PumpEvents();
    EXPECT_NEAR(input.stick.x, 1.0f, 1e-4f);
    // SDL's y axis grows downwards, so the sign is turned: -16384 of 32767 becomes about 0.50002,
    // hence the wider tolerance.
    EXPECT_NEAR(input.stick.y, 0.5f, 1e-3f);

    SDL_JoystickDetachVirtual(device);
    const InputState& gone = window->PumpEvents();
    EXPECT_FALSE(gone.gamepad);
    // The stick was still pushed when the device went, and no event brings it back to the middle;
    // the window has to zero it, or the player would drift on.
    EXPECT_EQ(gone.stick, Vec2(0.0f));
}

TEST_F(DummyWindowTest, EachOfTwoWindowsGetsItsOwnEventsWhicheverPumpsFirst) {
    auto other = OpenWindow();
    ASSERT_TRUE(other);
    ASSERT_NE(window->Id(), other->Id());
    Key(SDL_SCANCODE_LEFT, true, false, SDLK_UNKNOWN, other->Id());
    Click(10, 20, SDL_BUTTON_LEFT, window->Id());
    Click(30, 40, SDL_BUTTON_RIGHT, other->Id());

    const InputState& mine = window->PumpEvents();  // takes every waiting event off SDL's queue
    EXPECT_FALSE(mine.left) << "the other window's key";
    ASSERT_EQ(mine.clicks.size(), 1u);
    EXPECT_FLOAT_EQ(mine.clicks[0].x, 10.0f);

    // These events left SDL's queue in the first window's pump, so they must have been set aside
    // for this window until it asked.
    const InputState& theirs = other->PumpEvents();
    EXPECT_TRUE(theirs.left);
    ASSERT_EQ(theirs.clicks.size(), 1u);
    EXPECT_EQ(theirs.clicks[0].button, 3);

    SDL_Event quit{};
    quit.type = SDL_QUIT;  // addressed to no window: every window hears it
    SDL_PushEvent(&quit);
    EXPECT_TRUE(window->PumpEvents().closeRequested);
    EXPECT_TRUE(other->PumpEvents().closeRequested);
    EXPECT_TRUE(other->Input().clicks.empty()) << "a frame's clicks are shown once";
}

TEST_F(DummyWindowTest, ListsArePaintedAtTheWindowsPixelSizeAndPresented) {
    const int w = window->PixelWidth(), h = window->PixelHeight();
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    DrawList list;
    DrawListBuilder builder(list);
    builder.Begin(w, h, Color::Hex(0x000000));
    builder.AddScreenRect({0.0f, 0.0f}, {static_cast<float>(w) / 2.0f, static_cast<float>(h)}, Color::Hex(0xFF0000));
    // Read before presenting: what a window holds after it is shown is undefined.
    window->Canvas().Draw(list);
    const Image image = window->Canvas().ReadPixels();
    // The sizes must agree before pixels are read, since the positions below are worked out from
    // the window's size.
    ASSERT_EQ(image.width, w);
    // The samples lie in the middle of each half, well away from the edge at w / 2, where rounding
    // could decide the colour.
    EXPECT_EQ(image.At(w / 4, h / 2), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(image.At(3 * w / 4, h / 2), (Rgba8{0, 0, 0, 255}));
    window->Present(list);
    EXPECT_EQ(recorder.Count("error"), 0);
}

// SDL has one screen saver switch for the whole process, while each window has its own wish, so
// the wishes have to be combined.
TEST_F(DummyWindowTest, TheScreenSaverIsOffWhileAnyOpenWindowAsksAndTheSystemsOtherwise) {
    // SDL turns the screen saver off by default when its video part starts, so opening a window
    // has to undo that for this to hold.
    EXPECT_TRUE(SDL_IsScreenSaverEnabled()) << "the system's setting until a window asks";
    window->KeepScreenAwake(true);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    {
        const std::unique_ptr<SdlWindow> other = OpenWindow();
        ASSERT_TRUE(other);
        EXPECT_FALSE(SDL_IsScreenSaverEnabled()) << "a window asking nothing leaves the other's wish";
        other->KeepScreenAwake(true);
        // The first window takes back its wish while the second still has one; simply switching
        // the saver on here would override the second.
        window->KeepScreenAwake(false);
        EXPECT_FALSE(SDL_IsScreenSaverEnabled()) << "the other still asks";
    }
    // The second window never withdrew its wish, so closing it has to do so, or the saver would
    // stay off with nobody asking.
    EXPECT_TRUE(SDL_IsScreenSaverEnabled()) << "the window that asked has closed";
}

}  // namespace
}  // namespace ruvo::testing
