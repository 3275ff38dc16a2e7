// Rect transforms: anchoring, stretching, pivots and scale in canvas units, on a landscape and a
// portrait screen, and the same rects in screen pixels; rects nested in rects.
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/platform/ui/UiBuild.h"

namespace ruvo::testing {
namespace {

using namespace ui;

// Compares field by field, so a failure shows which edge or size is off. Both rects must be in the
// same system: canvas units with y up, or pixels with y down.
void ExpectRect(const UiRect& got, const UiRect& want, float tolerance, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, tolerance) << what;
    EXPECT_NEAR(got.y, want.y, tolerance) << what;
    EXPECT_NEAR(got.width, want.width, tolerance) << what;
    EXPECT_NEAR(got.height, want.height, tolerance) << what;
}

// A screen with the scale a canvas should reach on it, worked out apart from the canvas so that
// the expected rects don't depend on the code under test.
struct ScreenCase {
    const char* what;
    int width, height;
    float scale;  // of the default canvas: the geometric mean of the two ratios
};
// The portrait ratios are 0.5625 and 2.2222, so its scale is √1.25 ≈ 1.118 and its canvas measures
// about 966 × 2147 units.
const std::vector<ScreenCase> kScreens = {
    {"1920 × 1080", 1920, 1080, 1.0f},
    {"1080 × 2400", 1080, 2400, std::sqrt(1080.0f / 1920.0f * 2400.0f / 1080.0f)},
};

// Each layout is laid out on both screens, with the expected rect given as a function of the
// canvas size. That separates what sticks to an edge or stretches from what keeps a fixed size.
TEST(RectTransform, AnchorsPivotsAndScaleLayOutTheRectOnEveryScreen) {
    struct Case {
        const char* what;
        Layout layout;
        Vec2 scale;
        std::function<UiRect(float w, float h)> expected;  // w, h: the canvas in canvas units
    };
    // A rect's size is the anchors' span of the parent plus the size given, and its pivot sits at
    // the anchors plus the position. With margins along the bottom, the width is w − 40 around w /
    // 2, so x = w / 2 − (w − 40) / 2 = 20. Scale then works about the pivot; a mirrored rect moves
    // to the pivot's other side but keeps a positive width.
    const std::vector<Case> cases = {
        {"centred by default", {}, {1.0f, 1.0f}, [](float w, float h) { return UiRect{w / 2 - 50, h / 2 - 50, 100, 100}; }},
        {"pinned to the top-left corner", {{0, 1}, {0, 1}, {0, 1}, {20, -20}, {200, 50}}, {1.0f, 1.0f},
         [](float, float h) { return UiRect{20, h - 70, 200, 50}; }},
        {"pinned to the bottom-right by its own corner", {{1, 0}, {1, 0}, {1, 0}, {-10, 10}, {80, 80}}, {1.0f, 1.0f},
         [](float w, float) { return UiRect{w - 90, 10, 80, 80}; }},
        {"stretched over the canvas", kFill, {1.0f, 1.0f}, [](float w, float h) { return UiRect{0, 0, w, h}; }},
        {"stretched along the bottom with margins", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 120}}, {1.0f, 1.0f},
         [](float w, float) { return UiRect{20, 10, w - 40, 120}; }},
        {"the right half", {{0.5f, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0}}, {1.0f, 1.0f},
         [](float w, float h) { return UiRect{w / 2, 0, w / 2, h}; }},
        {"the pivot at the anchor", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 100}}, {1.0f, 1.0f},
         [](float w, float h) { return UiRect{w / 2, h / 2, 100, 100}; }},
        {"scaled about a corner pivot", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 100}}, {2.0f, 0.5f},
         [](float w, float h) { return UiRect{w / 2, h / 2, 200, 50}; }},
        {"scaled about the middle", {}, {2.0f, 0.5f}, [](float w, float h) { return UiRect{w / 2 - 100, h / 2 - 25, 200, 50}; }},
        {"mirrored about a left pivot", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {0, 0}, {100, 100}}, {-1.0f, 1.0f},
         [](float w, float h) { return UiRect{w / 2 - 100, h / 2 - 50, 100, 100}; }},
    };
    for (const ScreenCase& screen : kScreens) {
        Engine engine;
        engine.screen().SetSize(screen.width, screen.height);
        GameObject& canvas = CanvasObject(engine, "canvas");
        // Dividing the pixels by the scale gives the canvas size in units: 1920 × 1080 stays as it
        // is, and 1080 becomes about 966.
        const float w = static_cast<float>(screen.width) / screen.scale, h = static_cast<float>(screen.height) / screen.scale;
        for (const Case& c : cases) {
            GameObject& o = UiObject(engine, c.what, canvas, c.layout);
            // The scale lives on the transform and not in the layout, so it is set after the
            // object is built and before any rect is read.
            o.transform().SetLocalScale({c.scale, 1.0f});
            const RectTransform& rect = *o.GetComponent<RectTransform>();
            const UiRect want = c.expected(w, h);
            const std::string what = std::string(c.what) + " on " + screen.what;
            ExpectRect(rect.Rect(), want, 1e-3f, what);
            const float s = screen.scale;
            // Pixels count down from the top while canvas units count up, so the top edge, y +
            // height, becomes the pixel y. On 1920 × 1080 the top-left case has y = 1010 and
            // height 50, which gives 1080 − 1060 = 20.
            ExpectRect(rect.ScreenRect(),
                       {want.x * s, static_cast<float>(screen.height) - (want.y + want.height) * s, want.width * s, want.height * s},
                       2e-3f, what + ", in pixels");
        }
    }
}

// Fixed numbers instead of a formula: 20, 200 and 50 units times 1.11803 give 22.36, 223.6 and
// 55.90 pixels, with equal margins from the left and from the top.
TEST(RectTransform, ScreenRectsArePixelsFromTheTopLeft) {
    Engine engine;
    engine.screen().SetSize(1080, 2400);
    GameObject& canvas = CanvasObject(engine, "canvas");
    // 20 units in from the top-left corner at a scale of √1.25.
    const RectTransform& pinned = *UiObject(engine, "pinned", canvas, {{0, 1}, {0, 1}, {0, 1}, {20, -20}, {200, 50}})
                                       .GetComponent<RectTransform>();
    ExpectRect(pinned.ScreenRect(), {22.36068f, 22.36068f, 223.6068f, 55.90170f}, 1e-3f, "portrait");

    // The rect is not touched after the resize: the same reference must give new numbers, so the
    // layout may not be kept from the first reading.
    engine.screen().SetSize(1920, 1080);
    ExpectRect(pinned.ScreenRect(), {20.0f, 20.0f, 200.0f, 50.0f}, 1e-4f, "follows the screen's size");
}

// All expected rects are in canvas units from the canvas's bottom-left corner, not relative to the
// parent, so every level's offset and scale must add up.
TEST(RectTransform, NestedRectsLayOutInTheirParentsRectAndScaleWithIt) {
    Engine engine;
    GameObject& canvas = CanvasObject(engine, "canvas");
    // The canvas object's own rect is the whole canvas, whatever it says.
    RectTransform& own = Lay(canvas, {{0.2f, 0.2f}, {0.3f, 0.3f}, {0, 0}, {5, 5}, {7, 7}});
    ExpectRect(own.Rect(), {0, 0, 1920, 1080}, 1e-4f, "the canvas");

    // Stretched over the canvas and 200 smaller each way: 1920 − 200 by 1080 − 200 around the
    // middle, which leaves 100 on every side.
    GameObject& frame = UiObject(engine, "frame", canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-200, -200}});
    ExpectRect(frame.GetComponent<RectTransform>()->Rect(), {100, 100, 1720, 880}, 1e-3f, "frame");
    // The frame's top-right corner is at (1820, 980), and the corner's own top-right sits on it,
    // hence 1820 − 50 and 980 − 50.
    GameObject& corner = UiObject(engine, "corner", frame, {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50}});
    ExpectRect(corner.GetComponent<RectTransform>()->Rect(), {1770, 930, 50, 50}, 1e-3f, "in the frame's corner");

    // An object without a rect passes its parent's rect on.
    GameObject& group = engine.CreateObject("group", &frame.transform());
    // The same layout as the corner directly in the frame and the same result, so the plain group
    // in between adds no offset or size.
    GameObject& inGroup = UiObject(engine, "in group", group, {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50}});
    ExpectRect(inGroup.GetComponent<RectTransform>()->Rect(), {1770, 930, 50, 50}, 1e-3f, "through a plain object");

    // A parent's scale reaches its children: twice the size, twice as far from its pivot.
    frame.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    // The frame's pivot is its middle, (960, 540). An offset of 50 doubles to 100 and puts the
    // middle of this rect at (1060, 540); at 200 × 200 it starts at (960, 440).
    GameObject& beside = UiObject(engine, "beside", frame, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {100, 100}});
    ExpectRect(beside.GetComponent<RectTransform>()->Rect(), {960, 440, 200, 200}, 1e-3f, "under a scaled parent");
}

// With its top-right corner on that of an 800 × 600 screen, the rect starts at 800 − 100 = 700 and
// 600 − 50 = 550. Seen from the top, its upper edge is at 0.
TEST(RectTransform, WithoutACanvasTheScreenInPixelsIsTheParentRect) {
    Engine engine;
    engine.screen().SetSize(800, 600);
    GameObject& loose = engine.CreateObject("loose");
    const RectTransform& rect = Lay(loose, {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}});
    ExpectRect(rect.Rect(), {700, 550, 100, 50}, 1e-4f, "canvas units are pixels");
    ExpectRect(rect.ScreenRect(), {700, 0, 100, 50}, 1e-4f, "from the top");
}

// A NaN or infinite layout value must not produce a rect that catches clicks. Each row spoils one
// field: an anchor, the pivot, the position or the size.
TEST(RectTransform, NonFiniteLayoutsGiveRectsThatContainNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    Engine engine;
    GameObject& canvas = CanvasObject(engine, "canvas");
    const std::vector<Layout> layouts = {
        {{nan, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}},
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, nan}, {0, 0}, {100, 100}},
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {inf, 0}, {100, 100}},
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {inf, 100}},
    };
    for (const Layout& layout : layouts) {
        const UiRect r = UiObject(engine, "bad", canvas, layout).GetComponent<RectTransform>()->ScreenRect();
        // Besides two ordinary points, the rect is probed at its own middle and corner. These may
        // be infinite or NaN themselves, and an infinite edge compared with itself is where a
        // careless test would say yes.
        for (const Vec2 probe : {Vec2(960, 540), Vec2(0, 0), r.Center(), Vec2(r.x, r.y)})
            EXPECT_FALSE(r.Contains(probe)) << r.x << ", " << r.y << ", " << r.width << " × " << r.height;
    }
}

// The rect covers 10 ≤ x < 40 and 20 ≤ y < 60, so two rects side by side don't both claim the edge
// they share.
TEST(UiRect, ContainsItsNearEdgesButNotItsFarOnes) {
    const UiRect r{10, 20, 30, 40};
    EXPECT_TRUE(r.Contains({10, 20}));
    EXPECT_TRUE(r.Contains({39.99f, 59.99f}));
    EXPECT_FALSE(r.Contains({40, 30}));
    EXPECT_FALSE(r.Contains({20, 60}));
    EXPECT_FALSE(r.Contains({std::numeric_limits<float>::quiet_NaN(), 30}));
    // At width 0 the near and the far edge coincide, and the excluded far edge wins.
    EXPECT_FALSE((UiRect{10, 20, 0, 40}.Contains({10, 30}))) << "a rect without width holds nothing";
    EXPECT_EQ(r.Center(), Vec2(25, 40));
}

}  // namespace
}  // namespace ruvo::testing
