// LetterBoxer: keeps the camera's picture within an aspect-ratio range, so a very wide or very
// tall screen shows black bars instead of more (or less) of the arena than the designer laid
// out. It sits on the game's camera and adds a second camera that paints the bars.
//
// At creation it checks the screen once; then every frame, when the screen size in pixels has
// changed and neither side is 0, it picks the picture's aspect and the camera's viewport.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/render/DrawListBuilder.h"

namespace ruvo {

class Camera;

/// The allowed picture aspects: landscape when the screen is wider than tall, else portrait.
struct AspectRatioRange {
    /// Each a (width, height) pair; components below kMinRatioComponent count as that.
    Vec2 landscapeMin{3.0f, 2.0f};
    Vec2 landscapeMax{16.0f, 9.0f};
    Vec2 portraitMin{9.0f, 16.0f};
    Vec2 portraitMax{2.0f, 3.0f};

    static constexpr float kMinRatioComponent = 0.01f;
};

/// The picture chosen for a screen.
struct Letterbox {
    /// Width / height of the picture.
    float aspect = 1.0f;
    /// Where the picture lies on the screen, normalised.
    Viewport viewport;
    /// The picture's size in pixels, truncated.
    int width = 0;
    int height = 0;
};

/// The picture for a screen of `width` × `height` pixels (both > 0).
Letterbox FitLetterbox(int width, int height, const AspectRatioRange& range);

class LetterBoxer : public Component {
public:
    AspectRatioRange ratios;

    float GetAspect() const { return box_.aspect; }
    /// The picture's size in pixels.
    int GetScreenWidth() const { return box_.width; }
    int GetScreenHeight() const { return box_.height; }

    /// Name of the object that paints the bars.
    static constexpr const char* kBarsCameraName = "Letter Boxer Camera";

protected:
    void Awake() override;
    void Update() override;

private:
    void Check();

    Ref<Camera> cam_;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    Letterbox box_;
};

}  // namespace ruvo
