// Canvas scale: pixels per canvas unit on screens of other shapes than the reference, and the
// fallback for screens and settings that give no scale.
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"

namespace ruvo::testing {
namespace {

using namespace ui;

// The expected scales follow from the ratios of screen to reference in width and height. For 1080
// × 2400 against 1920 × 1080 they are 0.5625 and 2.2222; halfway between their logarithms lies the
// root of their product, √1.25 ≈ 1.118, where a plain average would give 1.39.
TEST(Canvas, ScaleBlendsTheWidthAndHeightRatiosByTheirLogarithms) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        int width, height;
        Vec2 reference;
        float match;
        float scale;
    };
    // Twice as wide and half as high gives ratios of 2 and 0.5, whose logarithms cancel out to a
    // scale of 1. Sizes that are zero, negative or NaN, and a NaN match, must give exactly the
    // neutral scale 1 rather than spread into the layout.
    const std::vector<Case> cases = {
        {"the reference screen", 1920, 1080, {1920.0f, 1080.0f}, 0.5f, 1.0f},
        {"twice the reference", 3840, 2160, {1920.0f, 1080.0f}, 0.5f, 2.0f},
        {"half the reference", 960, 540, {1920.0f, 1080.0f}, 0.5f, 0.5f},
        {"twice as wide, half as high", 3840, 540, {1920.0f, 1080.0f}, 0.5f, 1.0f},
        {"portrait phone by width", 1080, 2400, {1920.0f, 1080.0f}, 0.0f, 0.5625f},
        {"portrait phone by height", 1080, 2400, {1920.0f, 1080.0f}, 1.0f, 2400.0f / 1080.0f},
        {"portrait phone halfway", 1080, 2400, {1920.0f, 1080.0f}, 0.5f, std::sqrt(1.25f)},
        {"match below 0 is 0", 1080, 2400, {1920.0f, 1080.0f}, -3.0f, 0.5625f},
        {"match above 1 is 1", 1080, 2400, {1920.0f, 1080.0f}, 4.0f, 2400.0f / 1080.0f},
        {"NaN match", 1080, 2400, {1920.0f, 1080.0f}, nan, 1.0f},
        {"zero screen", 0, 0, {1920.0f, 1080.0f}, 0.5f, 1.0f},
        {"zero reference", 1920, 1080, {0.0f, 1080.0f}, 0.5f, 1.0f},
        {"negative reference", 1920, 1080, {-1920.0f, 1080.0f}, 0.5f, 1.0f},
        {"NaN reference", 1920, 1080, {nan, 1080.0f}, 0.5f, 1.0f},
    };
    Engine engine;
    // One canvas serves all the cases, so each pass sets both fields before asking for the scale;
    // a field left out would carry over from the case before.
    auto& canvas = engine.CreateObject("canvas").AddComponent<Canvas>();
    for (const Case& c : cases) {
        Screen screen;
        screen.SetSize(c.width, c.height);
        canvas.referenceResolution = c.reference;
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFactor(screen), c.scale, 1e-5f) << c.what;
    }
}

}  // namespace
}  // namespace ruvo::testing
