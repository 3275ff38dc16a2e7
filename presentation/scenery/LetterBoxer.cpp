/*
 * Fits the camera's viewport to an allowed range of aspects and leaves the rest of the screen to a
 * second camera that clears it. Check runs in Awake and on each Update, but recalculates only when
 * the screen size differs from the cached one. FitLetterbox does the arithmetic, and its result in
 * box_ serves both the camera and the getters.
 */
#include "presentation/scenery/LetterBoxer.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Numeric.h"
#include "platform/render/Camera.h"

namespace ruvo {

namespace {

float Ratio(Vec2 pair) {
    const float low = AspectRatioRange::kMinRatioComponent;
    return std::max(pair.x, low) / std::max(pair.y, low);
}

}  // namespace

Letterbox FitLetterbox(int width, int height, const AspectRatioRange& range) {
    Letterbox box;
    const float a = static_cast<float>(width) / static_cast<float>(height);
    // A square screen (a exactly 1) uses the portrait range.
    const bool landscape = a > 1.0f;
    const float min = Ratio(landscape ? range.landscapeMin : range.portraitMin);
    const float max = Ratio(landscape ? range.landscapeMax : range.portraitMax);
    box.aspect = a < min ? min : std::min(a, max);
    if (a > box.aspect) {  // too wide: bars left and right
        // With the default range, 2000 × 1000 gives a = 2 and aspect 1.778, so width is 0.889, x
        // is 0.056 and the picture is 1777 pixels wide.
        box.viewport.width = box.aspect / a;
        box.viewport.x = (1.0f - box.viewport.width) / 2.0f;
    } else {  // too tall, or exact: bars above and below
        box.viewport.height = a / box.aspect;
        box.viewport.y = (1.0f - box.viewport.height) / 2.0f;
    }
    box.width = TruncateToInt(box.viewport.width * static_cast<float>(width));
    box.height = TruncateToInt(box.viewport.height * static_cast<float>(height));
    return box;
}

void LetterBoxer::Awake() {
    cam_ = gameObject().GetComponent<Camera>();
    Check();
    // The bars: a camera drawn first that shows nothing and clears the whole screen to black.
    GameObject& bars = engine().CreateObject(kBarsCameraName);
    Camera& painter = bars.AddComponent<Camera>();
    painter.cullingMask = 0;
    painter.clearFlags = Camera::ClearFlags::SolidColor;
    painter.backgroundColor = Color{0.0f, 0.0f, 0.0f, 1.0f};
    painter.depth = -100.0f;
    painter.farClipPlane = 1.0f;
    painter.useOcclusionCulling = false;
    painter.allowHDR = false;
    painter.allowMSAA = false;
}

void LetterBoxer::Update() { Check(); }

void LetterBoxer::Check() {
    const Screen& screen = engine().screen();
    if (screen.Width() == screenWidth_ && screen.Height() == screenHeight_) return;
    screenWidth_ = screen.Width();
    screenHeight_ = screen.Height();
    // The size is stored before this test, so coming back from a zero size counts as a change.
    // Leaving here also avoids dividing by a zero height and keeps the last box.
    if (screenWidth_ <= 0 || screenHeight_ <= 0) return;
    box_ = FitLetterbox(screenWidth_, screenHeight_, ratios);
    if (Camera* cam = cam_.Get()) cam->rect = box_.viewport;
}

}  // namespace ruvo
