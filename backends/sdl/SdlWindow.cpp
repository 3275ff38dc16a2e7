#include "backends/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace ruvo {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;

float StickAxis(Sint16 value) { return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f); }

// The window an event is addressed to; 0 for one addressed to none (quit, gamepads).
Uint32 WindowOf(const SDL_Event& e) {
    switch (e.type) {
        case SDL_WINDOWEVENT: return e.window.windowID;
        case SDL_KEYDOWN:
        case SDL_KEYUP: return e.key.windowID;
        case SDL_MOUSEWHEEL: return e.wheel.windowID;
        case SDL_MOUSEBUTTONDOWN: return e.button.windowID;
        default: return 0;
    }
}

// SDL falls back on a driver that shows nothing (its offscreen one) where no display answers;
// that is no window for a person. Asked for by name (SDL_VIDEODRIVER), as tests do, it is.
bool NoDisplay(std::string_view driver) {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool chosen = asked != nullptr && std::string_view(asked).find(driver) != std::string_view::npos;
    return !chosen && (driver == "offscreen" || driver == "dummy");
}

}  // namespace

struct SdlWindow::Impl {
    const Log& log;
    Uint32 subsystems = 0;  // those this window started and must stop
    SDL_Window* window = nullptr;
    Uint32 id = 0;          // SDL's id of the window, 0 until it is open
    std::unique_ptr<SdlCanvas> canvas;
    SDL_GameController* pad = nullptr;
    SDL_JoystickID padId = -1;
    InputState input;
    // Held keys, tracked from the events themselves: arrows first, then W, A, S, D.
    bool arrowLeft = false, arrowRight = false, arrowUp = false, arrowDown = false;
    bool keyA = false, keyD = false, keyW = false, keyS = false;
    bool space = false;
    // What happened since this window's last PumpEvents; another window's pump may deliver it.
    float wheelSince = 0.0f;
    bool pauseSince = false, muteSince = false, escapeSince = false;
    std::vector<Click> clicksSince;
    bool keepAwake = false;  // what the window's module last asked of the screen

    // Every open window: SDL has one event queue for the process, and whichever window pumps it
    // hands each event to the window it is addressed to (or to all, when it names none).
    static std::vector<Impl*>& Open() {
        static std::vector<Impl*> open;
        return open;
    }

    explicit Impl(const Log& l) : log(l) {}
    ~Impl() {
        std::erase(Open(), this);
        ApplyScreenSaver();
        canvas.reset();  // its renderer before the window
        if (pad) SDL_GameControllerClose(pad);
        if (window) SDL_DestroyWindow(window);
        if (subsystems) SDL_QuitSubSystem(subsystems);
    }

    // SDL's screen saver belongs to the process (and SDL turns it off when its video starts): it
    // is kept off while any open window's module asks, and left to the system otherwise.
    static void ApplyScreenSaver() {
        if (std::ranges::any_of(Open(), &Impl::keepAwake))
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }

    static void Dispatch(const SDL_Event& e) {
        const Uint32 to = WindowOf(e);
        for (Impl* w : Open())
            if (to == 0 || w->id == to) w->Handle(e);
    }

    // The arrows, W, A, S, D and Space by where they sit on the keyboard (so WASD stays a
    // cross on any layout); P, M and Escape by what they bear.
    void Key(const SDL_Keysym& key, bool down, bool repeat) {
        switch (key.scancode) {
            case SDL_SCANCODE_LEFT: arrowLeft = down; break;
            case SDL_SCANCODE_RIGHT: arrowRight = down; break;
            case SDL_SCANCODE_UP: arrowUp = down; break;
            case SDL_SCANCODE_DOWN: arrowDown = down; break;
            case SDL_SCANCODE_A: keyA = down; break;
            case SDL_SCANCODE_D: keyD = down; break;
            case SDL_SCANCODE_W: keyW = down; break;
            case SDL_SCANCODE_S: keyS = down; break;
            case SDL_SCANCODE_SPACE: space = down; break;
            default: break;
        }
        const bool pressed = down && !repeat;
        if (key.sym == SDLK_p) pauseSince = pauseSince || pressed;
        if (key.sym == SDLK_m) muteSince = muteSince || pressed;
        if (key.sym == SDLK_ESCAPE) escapeSince = escapeSince || pressed;
    }

    void ReleaseAll() { arrowLeft = arrowRight = arrowUp = arrowDown = keyA = keyD = keyW = keyS = space = false; }

    // Window points to canvas pixels (they differ on high-density displays).
    Vec2 ToPixels(int x, int y) const {
        int pointsW = 0, pointsH = 0;
        SDL_GetWindowSize(window, &pointsW, &pointsH);
        const float sx = pointsW > 0 ? static_cast<float>(canvas->Width()) / static_cast<float>(pointsW) : 1.0f;
        const float sy = pointsH > 0 ? static_cast<float>(canvas->Height()) / static_cast<float>(pointsH) : 1.0f;
        return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
    }

    void OpenPad(int deviceIndex) {
        if (pad || !SDL_IsGameController(deviceIndex)) return;
        pad = SDL_GameControllerOpen(deviceIndex);
        if (!pad) return;
        padId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        input.gamepad = true;
    }

    void ClosePad(SDL_JoystickID which) {
        if (!pad || which != padId) return;
        SDL_GameControllerClose(pad);
        pad = nullptr;
        padId = -1;
        input.gamepad = false;
        input.stick = Vec2(0.0f);
    }

    void Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT: input.closeRequested = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) input.closeRequested = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();  // its key-ups go elsewhere
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: Key(e.key.keysym, e.type == SDL_KEYDOWN, e.key.repeat != 0); break;
            case SDL_MOUSEWHEEL: {
                const float notches = e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
                wheelSince += notches;
                break;
            }
            case SDL_MOUSEBUTTONDOWN: {
                const Vec2 at = ToPixels(e.button.x, e.button.y);
                clicksSince.push_back({at.x, at.y, e.button.button});
                break;
            }
            case SDL_CONTROLLERDEVICEADDED: OpenPad(e.cdevice.which); break;
            case SDL_CONTROLLERDEVICEREMOVED: ClosePad(e.cdevice.which); break;
            case SDL_CONTROLLERAXISMOTION:
                if (pad && e.caxis.which == padId) {
                    if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) input.stick.x = StickAxis(e.caxis.value);
                    if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) input.stick.y = -StickAxis(e.caxis.value);
                }
                break;
            default: break;
        }
    }

    // Makes what happened since the last pump this frame's input.
    void TakeFrame() {
        input.wheel += wheelSince;
        input.wheelThisFrame = wheelSince;
        input.pausePressed = pauseSince;
        input.mutePressed = muteSince;
        input.escapePressed = escapeSince;
        input.clicks.swap(clicksSince);
        clicksSince.clear();
        wheelSince = 0.0f;
        pauseSince = muteSince = escapeSince = false;
        input.left = arrowLeft || keyA;
        input.right = arrowRight || keyD;
        input.up = arrowUp || keyW;
        input.down = arrowDown || keyS;
        input.space = space;
    }
};

SdlWindow::SdlWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SdlWindow::~SdlWindow() = default;

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, const Log& log, std::string& error) {
    auto impl = std::make_unique<Impl>(log);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("cannot open a window (is there a display?): {}", SDL_GetError());
        return nullptr;
    }
    impl->subsystems = SDL_INIT_VIDEO;
    if (const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        NoDisplay(driver)) {
        error = fmt::format("cannot open a window (is there a display?): SDL found none, only its '{}' driver", driver);
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
        impl->subsystems = kSubsystems;
    else
        log.Warning("gamepads are off: {}", SDL_GetError());

    impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    std::max(options.width, 1), std::max(options.height, 1),
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) {
        error = fmt::format("cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        log.Warning("no hardware renderer ({}); drawing in software", SDL_GetError());
        renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        error = fmt::format("cannot draw into the window: {}", SDL_GetError());
        return nullptr;
    }
    impl->canvas = SdlCanvas::ForRenderer(renderer, log, options.canvas);
    impl->id = SDL_GetWindowID(impl->window);
    // A gamepad plugged in before this window opened announced itself to an earlier one (or
    // to nobody): look for one now.
    if (impl->subsystems & SDL_INIT_GAMECONTROLLER)
        for (int i = 0; i < SDL_NumJoysticks() && !impl->pad; ++i) impl->OpenPad(i);
    Impl::Open().push_back(impl.get());
    Impl::ApplyScreenSaver();
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(impl)));
}

const InputState& SdlWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Impl::Dispatch(event);
    impl_->TakeFrame();
    return impl_->input;
}

std::uint32_t SdlWindow::Id() const { return impl_->id; }

const InputState& SdlWindow::Input() const { return impl_->input; }

int SdlWindow::PixelWidth() const { return impl_->canvas->Width(); }

int SdlWindow::PixelHeight() const { return impl_->canvas->Height(); }

void SdlWindow::Present(const DrawList& list) {
    impl_->canvas->Draw(list);
    impl_->canvas->Present();
}

void SdlWindow::KeepScreenAwake(bool awake) {
    if (awake == impl_->keepAwake) return;
    impl_->keepAwake = awake;
    Impl::ApplyScreenSaver();
}

SdlCanvas& SdlWindow::Canvas() { return *impl_->canvas; }

}  // namespace ruvo
