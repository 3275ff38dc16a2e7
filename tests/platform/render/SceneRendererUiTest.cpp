// The scene renderer's UI part: canvases after the cameras, in sorting order, each tree in
// painter's order; images and texts at their pixel rects, scaled with the canvas and their
// parents.
#include "platform/render/SceneRenderer.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/Json.h"  // a HUD sees both the records' Text field type and ui::Text
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/platform/render/SceneChecks.h"
#include "tests/platform/ui/UiBuild.h"

namespace ruvo::testing {
namespace {

// These tests build canvases with images and texts, draw them through DrawScene and compare the
// list with pixel rects worked out by hand. Images arrive as coloured triangles, read by colour
// run or bounding box, while texts arrive as separate entries with a position, height and
// alignment. Canvas units become pixels by the screen's size against a 1920 × 1080 reference, so
// the same layout gives other pixels on other screens. Rows count downwards in the list but layout
// offsets count upwards, which is why a y offset of -30 moves a label down.
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f}, kGreen{0.0f, 1.0f, 0.0f, 1.0f}, kBlue{0.0f, 0.0f, 1.0f, 1.0f};
const Color kYellow{1.0f, 1.0f, 0.0f, 1.0f}, kMagenta{1.0f, 0.0f, 1.0f, 1.0f}, kCyan{0.0f, 1.0f, 1.0f, 1.0f};

Rgba8 Px(Color c) { return ToRgba8(c); }

struct SceneRendererUiTest : ::testing::Test {
    Engine engine;
    DrawList list;
    DrawListBuilder builder{list};

    // No sprite is set, so the image starts as a plain rectangle in `color`; tests that need art
    // assign it afterwards.
    ui::Image& AddImage(GameObject& parent, const char* name, Color color, const Layout& layout = kFill) {
        ui::Image& image = UiObject(engine, name, parent, layout).AddComponent<ui::Image>();
        image.color = color;
        return image;
    }
    void Draw() { DrawScene(engine, builder); }
};

TEST_F(SceneRendererUiTest, TheHudTextLandsInTheListAtItsPixelRectAfterTheWorld) {
    engine.screen().SetSize(960, 540);  // half the reference: half a pixel per canvas unit
    engine.CreateObject("camera").AddComponent<Camera>();
    GameObject& world = engine.CreateObject("block");
    // Gives the world something to draw, so that finding the text as the last item says something
    // about order.
    world.AddComponent<SpriteRenderer>().sprite = &kSquare;
    GameObject& hud = CanvasObject(engine, "hud");
    // 400 × 80 units, 40 in from the left and 30 down from the top: pixels 20..220 × 15..55.
    struct Case {
        TextAlign align;
        float x;
    };
    for (const Case& c : {Case{TextAlign::Left, 20.0f}, Case{TextAlign::Center, 120.0f}, Case{TextAlign::Right, 220.0f}}) {
        // Half a pixel a unit puts the left edge at 20, the right at 20 + 200 = 220 and the centre
        // at 120. The text's x is whichever of these its alignment names. The top is at 15 and the
        // height 40, so the middle is 35.
        GameObject& label = UiObject(engine, "score", hud, {{0, 1}, {0, 1}, {0, 1}, {40, -30}, {400, 80}});
        ui::Text& score = label.AddComponent<ui::Text>();
        score.text = "SCORE 120";
        score.fontSize = 48.0f;
        score.alignment = c.align;
        score.bold = true;
        score.color = kYellow;

        Draw();
        ASSERT_EQ(list.texts.size(), 1u);
        ASSERT_EQ(list.items.back().kind, DrawItem::Kind::Text) << "the HUD comes after the world";
        const DrawText& drawn = list.texts[0];
        EXPECT_EQ(drawn.text, "SCORE 120");
        EXPECT_FLOAT_EQ(drawn.x, c.x);
        EXPECT_FLOAT_EQ(drawn.y, 35.0f) << "the rect's vertical middle";
        EXPECT_FLOAT_EQ(drawn.height, 24.0f) << "48 units at half a pixel each";
        EXPECT_EQ(drawn.align, c.align);
        EXPECT_TRUE(drawn.bold);
        EXPECT_EQ(drawn.color, Px(kYellow));
        engine.Destroy(label);
        // A frame runs after the destroy and before the next label, so each case starts with the
        // old one gone and finds one text.
        engine.Frame(1.0 / 60);
    }
}

TEST_F(SceneRendererUiTest, CanvasesPaintBySortingOrderAndTheirTreesInHierarchyOrder) {
    // Created before `base` but with the higher order, so it must paint after it.
    GameObject& top = CanvasObject(engine, "top", 1);
    AddImage(top, "top panel", kRed);
    GameObject& base = CanvasObject(engine, "base", 0);
    ui::Image& parent = AddImage(base, "parent", kGreen);
    AddImage(parent.gameObject(), "child", kBlue);
    AddImage(base, "sibling", kYellow);
    // Everything that must stay unseen is cyan, a colour missing from the expected runs, so one
    // stray panel fails the comparison.
    AddImage(base, "hidden", kCyan).gameObject().SetActive(false);
    AddImage(base, "disabled", kCyan).SetEnabled(false);
    // A canvas nested in `base` paints as a canvas of its own, by its own order.
    GameObject& popup = UiObject(engine, "popup", base, kFill);
    // Order 5 is compared with the other canvases, not within `base`: the popup paints after `top`
    // at 1 although its parent canvas is at 0.
    popup.AddComponent<ui::Canvas>().sortingOrder = 5;
    AddImage(popup, "popup panel", kMagenta);
    GameObject& off = CanvasObject(engine, "off", 9);
    AddImage(off, "off panel", kCyan);
    // Disabling only the canvas component must hide its panel too, though that panel is active and
    // enabled itself.
    off.GetComponent<ui::Canvas>()->SetEnabled(false);

    Draw();
    EXPECT_EQ(ColourRuns(list), (std::vector<Rgba8>{Px(kGreen), Px(kBlue), Px(kYellow), Px(kRed), Px(kMagenta)}));
    ExpectBox(BoundsOf(list, Px(kRed)), 0.0f, 0.0f, 1920.0f, 1080.0f, "a panel stretched over the canvas");
}

TEST_F(SceneRendererUiTest, ImagesStretchTheirArtOrFitItSquareAndMirrorWithTheirScale) {
    GameObject& hud = CanvasObject(engine, "hud");
    // 200 × 100 units in the middle of the 1920 × 1080 canvas: pixels 860..1060 × 490..590.
    const Layout middle{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}};
    ui::Image& image = AddImage(hud, "image", kGreen, middle);
    Draw();
    ExpectBox(VertexBounds(list), 860.0f, 490.0f, 1060.0f, 590.0f, "a plain rectangle");

    image.sprite = &kSquare;
    Draw();
    ExpectBox(VertexBounds(list), 860.0f, 490.0f, 1060.0f, 590.0f, "the art stretched");

    // The largest square in 200 × 100 has sides of 100. Centred on x = 960 it spans 910 to 1010
    // and leaves 50 pixels free on either side.
    image.preserveAspect = true;
    Draw();
    ExpectBox(VertexBounds(list), 910.0f, 490.0f, 1010.0f, 590.0f, "the art square in the middle");

    image.preserveAspect = false;
    // This art fills only its bottom-left quarter, which makes mirroring visible. On the screen
    // that is the left half, 860 to 960, and the lower rows, 540 to 590.
    image.sprite = &kCorner;
    Draw();
    ExpectBox(VertexBounds(list), 860.0f, 540.0f, 960.0f, 590.0f, "the art's bottom-left quarter");
    // Mirrors about the pivot, here the rect's middle at x = 960, so 860 to 960 becomes 960 to
    // 1060 and the rows stay.
    image.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    Draw();
    ExpectBox(VertexBounds(list), 960.0f, 540.0f, 1060.0f, 590.0f, "mirrored by a negative scale");
}

TEST_F(SceneRendererUiTest, AScaledParentScalesItsChildrenAndTheirText) {
    engine.screen().SetSize(3840, 2160);  // two pixels per canvas unit
    GameObject& hud = CanvasObject(engine, "hud");
    GameObject& pop = UiObject(engine, "pop", hud, {});
    // Set on the parent only, so the label must inherit it. The text grows but stays centred on
    // the screen's middle, (1920, 1080).
    pop.transform().SetLocalScale({1.5f, 1.5f, 1.0f});
    ui::Text& text = UiObject(engine, "label", pop, kFill).AddComponent<ui::Text>();
    text.text = "+10";
    text.fontSize = 20.0f;

    Draw();
    ASSERT_EQ(list.texts.size(), 1u);
    EXPECT_FLOAT_EQ(list.texts[0].height, 60.0f) << "20 units × 1.5 × 2 pixels";
    EXPECT_FLOAT_EQ(list.texts[0].x, 1920.0f);
    EXPECT_FLOAT_EQ(list.texts[0].y, 1080.0f);
}

TEST_F(SceneRendererUiTest, TextsBeyondTheListsLimitsOrWithBadNumbersAreNotDrawn) {
    GameObject& hud = CanvasObject(engine, "hud");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto addText = [&](std::string content, float size, const Layout& layout = kFill) {
        ui::Text& t = UiObject(engine, "text", hud, layout).AddComponent<ui::Text>();
        t.text = std::move(content);
        t.fontSize = size;
    };
    // One byte over the limit.
    addText(std::string(kMaxTextBytes + 1, 'a'), 36.0f);
    // At one pixel per canvas unit the font size is the height in pixels, so this is just over the
    // limit.
    addText("too tall", kMaxTextHeight + 1.0f);
    addText("NaN size", nan);
    addText("", 36.0f);
    // The NaN is in an anchor here, so the size is good and only the place cannot be worked out.
    addText("NaN place", 36.0f, {{nan, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}});
    AddImage(hud, "NaN image", kRed, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {nan, 100}});
    // Added last, so the refused entries before it must not stop the rest of the canvas.
    addText("shown", 36.0f);

    Draw();
    ASSERT_EQ(list.texts.size(), 1u);
    EXPECT_EQ(list.texts[0].text, "shown");
    // A plain image would add triangles, so zero shows that the one with a NaN width was left out.
    EXPECT_EQ(list.TriangleCount(), 0u);
}

}  // namespace
}  // namespace ruvo::testing
