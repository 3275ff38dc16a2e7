#include "backends/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

namespace ruvo {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;

float StickAxis(Sint16 value) { return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

struct SdlWindow::Impl {
    const Log& log;
    Uint32 subsystems = 0;  // those this window started and must stop
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlCanvas> canvas;
    SDL_GameController* pad = nullptr;
    SDL_JoystickID padId = -1;
    InputState input;
    // Held keys, tracked from the events themselves: arrows first, then W, A, S, D.
    bool arrowLeft = false, arrowRight = false, arrowUp = false, arrowDown = false;
    bool keyA = false, keyD = false, keyW = false, keyS = false;

    explicit Impl(const Log& l) : log(l) {}
    ~Impl() {
        canvas.reset();  // its renderer before the window
        if (pad) SDL_GameControllerClose(pad);
        if (window) SDL_DestroyWindow(window);
        if (subsystems) SDL_QuitSubSystem(subsystems);
    }

    void Key(SDL_Keycode key, bool down, bool repeat) {
        switch (key) {
            case SDLK_LEFT: arrowLeft = down; break;
            case SDLK_RIGHT: arrowRight = down; break;
            case SDLK_UP: arrowUp = down; break;
            case SDLK_DOWN: arrowDown = down; break;
            case SDLK_a: keyA = down; break;
            case SDLK_d: keyD = down; break;
            case SDLK_w: keyW = down; break;
            case SDLK_s: keyS = down; break;
            case SDLK_p: input.pausePressed = input.pausePressed || (down && !repeat); break;
            case SDLK_m: input.mutePressed = input.mutePressed || (down && !repeat); break;
            default: break;
        }
    }

    void ReleaseAll() { arrowLeft = arrowRight = arrowUp = arrowDown = keyA = keyD = keyW = keyS = false; }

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
            case SDL_KEYUP: Key(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0); break;
            case SDL_MOUSEWHEEL: {
                const float notches = e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
                input.wheel += notches;
                input.wheelThisFrame += notches;
                break;
            }
            case SDL_MOUSEBUTTONDOWN: {
                const Vec2 at = ToPixels(e.button.x, e.button.y);
                input.clicks.push_back({at.x, at.y, e.button.button});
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
    return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(impl)));
}

const InputState& SdlWindow::PumpEvents() {
    Impl& d = *impl_;
    d.input.wheelThisFrame = 0.0f;
    d.input.pausePressed = d.input.mutePressed = false;
    d.input.clicks.clear();
    SDL_Event event;
    while (SDL_PollEvent(&event)) d.Handle(event);
    d.input.left = d.arrowLeft || d.keyA;
    d.input.right = d.arrowRight || d.keyD;
    d.input.up = d.arrowUp || d.keyW;
    d.input.down = d.arrowDown || d.keyS;
    return d.input;
}

const InputState& SdlWindow::Input() const { return impl_->input; }

int SdlWindow::PixelWidth() const { return impl_->canvas->Width(); }

int SdlWindow::PixelHeight() const { return impl_->canvas->Height(); }

void SdlWindow::Present(const DrawList& list) {
    impl_->canvas->Draw(list);
    impl_->canvas->Present();
}

SdlCanvas& SdlWindow::Canvas() { return *impl_->canvas; }

}  // namespace ruvo
