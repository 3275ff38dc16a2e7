// The scene renderer's world part: cameras in depth order with their clears and viewports,
// sprites and lines in sorting order, placed by their transforms, and what must not be drawn.
#include "platform/render/SceneRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/platform/render/SceneChecks.h"
#include "tests/support/BadNumbers.h"

namespace ruvo::testing {
namespace {

// These tests build small scenes, run them through DrawScene into a draw list and read the
// resulting triangles back by colour. Objects get colours of their own, so the order of colour
// runs shows painting order and the box around a colour shows where it landed. With the usual
// camera a world point (x, y) lands at pixel (100 + 10x, 50 - 10y), which is how the expected
// boxes are worked out. The fixture's one list serves every Draw in a test and must hold only the
// latest frame. The last test instead lets the engine drive an attached SceneRenderer through
// Frame.
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f}, kGreen{0.0f, 1.0f, 0.0f, 1.0f}, kBlue{0.0f, 0.0f, 1.0f, 1.0f};
const Color kYellow{1.0f, 1.0f, 0.0f, 1.0f}, kMagenta{1.0f, 0.0f, 1.0f, 1.0f};

Rgba8 Px(Color c) { return ToRgba8(c); }

// A 200 × 100 screen. The usual camera shows 10 world units from bottom to top, 10 pixels a
// unit, the world origin at pixel (100, 50).
struct SceneRendererTest : ::testing::Test {
    Engine engine;
    DrawList list;
    // Bound to `list`, so it has to be declared after it.
    DrawListBuilder builder{list};

    SceneRendererTest() { engine.screen().SetSize(200, 100); }

    // The default clears nothing, so the triangles in the list come from the sprites and lines
    // alone unless a test asks for a clear.
    Camera& AddCamera(const char* name, Camera::ClearFlags clear = Camera::ClearFlags::Nothing) {
        auto& camera = engine.CreateObject(name).AddComponent<Camera>();
        camera.clearFlags = clear;
        return camera;
    }
    // The default art is white over its whole box, so the tint becomes the painted colour and
    // `size` the painted size. The sprite keeps a pointer to the art, which must outlive the
    // drawing; the shared arts are globals.
    SpriteRenderer& AddSprite(const char* name, Color color, Vec2 at = {}, Vec2 size = {1.0f, 1.0f},
                              const Art* art = &kSquare) {
        GameObject& o = engine.CreateObject(name);
        o.transform().SetPosition({at, 0.0f});
        auto& sprite = o.AddComponent<SpriteRenderer>();
        sprite.sprite = art;
        sprite.color = color;
        sprite.size = size;
        return sprite;
    }
    LineRenderer& AddLine(const char* name, Color color, std::vector<Vec3> points) {
        auto& line = engine.CreateObject(name).AddComponent<LineRenderer>();
        line.color = color;
        line.SetPositions(std::move(points));
        return line;
    }
    void Draw() { DrawScene(engine, builder); }
};

TEST_F(SceneRendererTest, AFrameWithoutCamerasIsTheScreenClearedToBlack) {
    AddSprite("unseen", kRed);
    Draw();
    EXPECT_EQ(list.width, 200);
    EXPECT_EQ(list.height, 100);
    EXPECT_EQ(list.clear, (Rgba8{0, 0, 0, 255}));
    EXPECT_TRUE(list.items.empty());

    engine.screen().SetSize(0, 0);
    // Even a camera that would clear has no pixels to paint once the screen is 0 × 0.
    AddCamera("camera", Camera::ClearFlags::SolidColor);
    Draw();
    EXPECT_EQ(list.width, 0);
    EXPECT_TRUE(list.items.empty()) << "a zero screen takes nothing";
}

TEST_F(SceneRendererTest, CamerasClearAndDrawInDepthOrderEachInItsOwnViewport) {
    Camera& right = AddCamera("right", Camera::ClearFlags::SolidColor);
    // Created first but given the greater depth, so this camera must still draw last: depth counts
    // before creation.
    right.depth = 1.0f;
    right.rect = {0.5f, 0.0f, 0.5f, 1.0f};
    right.backgroundColor = kRed;
    Camera& left = AddCamera("left", Camera::ClearFlags::SolidColor);
    left.rect = {0.0f, 0.0f, 0.5f, 1.0f};
    left.backgroundColor = kGreen;
    // Ties with `left` and comes after it, by creation.
    Camera& corner = AddCamera("upper left corner", Camera::ClearFlags::SolidColor);
    // The rect is in fractions of the screen with y upwards: x 0 to 0.25 is pixels 0 to 50, and y
    // 0.5 to 1 is the upper half, pixel rows 0 to 50.
    corner.rect = {0.0f, 0.5f, 0.25f, 0.5f};
    corner.backgroundColor = kYellow;
    // Keeps the block out of this camera; otherwise another blue run would stand between yellow
    // and red.
    corner.cullingMask = 0;
    AddSprite("block", kBlue, {0.0f, 0.0f}, {2.0f, 2.0f});

    Draw();
    EXPECT_EQ(ColourRuns(list), (std::vector<Rgba8>{Px(kGreen), Px(kBlue), Px(kYellow), Px(kRed), Px(kBlue)}));
    ExpectBox(BoundsOf(list, Px(kGreen)), 0.0f, 0.0f, 100.0f, 100.0f, "left clear");
    ExpectBox(BoundsOf(list, Px(kRed)), 100.0f, 0.0f, 200.0f, 100.0f, "right clear");
    ExpectBox(BoundsOf(list, Px(kYellow)), 0.0f, 0.0f, 50.0f, 50.0f, "corner clear, y measured from the bottom");
    // Each 100 × 100 viewport shows 10 units: the block is 20 pixels wide in the middle of each.
    ExpectBox(BoundsOf(list, Px(kBlue)), 40.0f, 40.0f, 160.0f, 60.0f, "the block, once through each camera");
    // The box spans both copies and the gap between them, so the area is what shows two blocks of
    // 20 × 20 pixels and nothing in between.
    EXPECT_NEAR(AreaOf(list, Px(kBlue)), 2.0 * 400.0, 1e-2);
}

TEST_F(SceneRendererTest, ACameraWithCullingMaskZeroDrawsOnlyItsClearWhichIsOpaque) {
    Camera& camera = AddCamera("camera", Camera::ClearFlags::SolidColor);
    camera.cullingMask = 0;
    // A quarter alpha on the background must not reach the list: the expected colour is the green
    // with full alpha.
    camera.backgroundColor = kGreen.WithAlpha(0.25f);
    AddSprite("block", kBlue);
    AddLine("path", kRed, {{-1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}});

    Draw();
    EXPECT_EQ(ColourRuns(list), std::vector<Rgba8>{Px(kGreen)}) << "a clear replaces what is under it";
    // Two triangles make up the one clear rectangle, so neither the block nor the line added any.
    EXPECT_EQ(list.TriangleCount(), 2u);

    camera.clearFlags = Camera::ClearFlags::Nothing;
    Draw();
    EXPECT_TRUE(list.items.empty());
}

TEST_F(SceneRendererTest, ViewportsReachingOffTheScreenClearOnlyTheirVisiblePart) {
    Camera& camera = AddCamera("camera", Camera::ClearFlags::SolidColor);
    camera.backgroundColor = kGreen;
    // In pixels the rect runs from -100 to 100 across and from 50 to 150 above the bottom. The
    // screen keeps 0 to 100 across and 50 to 100 above the bottom, which is rows 0 to 50 counted
    // from the top.
    camera.rect = {-0.5f, 0.5f, 1.0f, 1.0f};  // the upper left quarter is on the screen
    Draw();
    ExpectBox(BoundsOf(list, Px(kGreen)), 0.0f, 0.0f, 100.0f, 50.0f, "clipped clear");

    // Starts at pixel 300 on a screen 200 wide, so nothing is left after clipping.
    camera.rect = {1.5f, 0.0f, 1.0f, 1.0f};
    Draw();
    EXPECT_TRUE(list.items.empty()) << "wholly off the screen";
}

TEST_F(SceneRendererTest, SpritesAndLinesArePaintedBySortingOrderThenCreation) {
    AddCamera("camera");
    // Created first but painted last. The two at -1 come first in creation order (b, e), then c
    // and d with the default order, then a at 2. That c precedes d shows sprites and lines share
    // one sequence instead of being painted kind by kind.
    AddSprite("a", kRed, {-3.0f, 0.0f}).sortingOrder = 2;
    AddSprite("b", kGreen, {-2.0f, 0.0f}).sortingOrder = -1;
    AddSprite("c", kBlue, {-1.0f, 0.0f});
    AddLine("d", kYellow, {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}});
    AddSprite("e", kMagenta, {2.0f, 0.0f}).sortingOrder = -1;

    Draw();
    EXPECT_EQ(ColourRuns(list), (std::vector<Rgba8>{Px(kGreen), Px(kMagenta), Px(kBlue), Px(kYellow), Px(kRed)}));
}

TEST_F(SceneRendererTest, ParticlesAreDrawnWithTheSpritesAndFadeOverTheirLife) {
    AddCamera("camera");
    // Large enough to lie behind the whole burst, and a lower order puts it underneath, so green
    // must be the first run and the particles the second.
    AddSprite("under", kGreen, {3.0f, 0.0f}, {4.0f, 4.0f}).sortingOrder = -1;
    GameObject& sparks = engine.CreateObject("sparks");
    sparks.transform().SetPosition({3.0f, 0.0f, 0.0f});
    auto& system = sparks.AddComponent<ParticleSystem>();
    system.startColor = kRed;
    system.startSize = 0.5f;
    system.burstCount = 6;
    system.particleArt = &kSquare;
    system.startLifetime = 1.0f;
    system.Play();

    Draw();  // just emitted: full colour, over the sprite, around the system
    EXPECT_EQ(ColourRuns(list), (std::vector<Rgba8>{Px(kGreen), Px(kRed)}));
    // The system sits at x = 3, pixel 130. A particle of 0.5 units is 5 pixels wide, so its left
    // edge is at 130 - 2.5 = 127.5 and its lower edge at 50 + 2.5 = 52.5.
    const PixelBox box = BoundsOf(list, Px(kRed));
    EXPECT_NEAR(box.left, 127.5f, 1e-3f);
    EXPECT_NEAR(box.bottom, 52.5f, 1e-3f);

    engine.Frame(0.25);
    engine.Frame(0.25);  // half their life: half their alpha
    Draw();
    // Faded particles no longer equal the full red, so they are found by position as the second
    // run; the size must hold before index 1 is read.
    ASSERT_EQ(ColourRuns(list).size(), 2u);
    // Half of 255 is 127.5; the tolerance leaves room for rounding.
    EXPECT_NEAR(ColourRuns(list)[1].a, 128, 2);
}

TEST_F(SceneRendererTest, SpritesArePlacedByTheirWorldTransformSizeFlipsAndTurn) {
    AddCamera("camera");
    // The art's bottom-left quarter, in a sprite 3 × 2 units wide centred at (2, 1): x from
    // 0.5 to 2, y from 0 to 1 in the world.
    struct Case {
        const char* what;
        Vec3 scale;
        float degrees;
        bool flipX, flipY;
        float left, top, right, bottom;
    };
    // The first box follows from the world range above: x 0.5 to 2 gives pixels 105 to 120, and y
    // 0 to 1 gives rows 50 up to 40. Mirroring in x is about the sprite's centre at x = 2, so the
    // range becomes 2 to 3.5, pixels 120 to 135.
    const std::vector<Case> cases = {
        {"as drawn", {1.0f, 1.0f, 1.0f}, 0.0f, false, false, 105.0f, 40.0f, 120.0f, 50.0f},
        {"flipped in x", {1.0f, 1.0f, 1.0f}, 0.0f, true, false, 120.0f, 40.0f, 135.0f, 50.0f},
        {"flipped in y", {1.0f, 1.0f, 1.0f}, 0.0f, false, true, 105.0f, 30.0f, 120.0f, 40.0f},
        {"a negative scale mirrors", {-1.0f, 1.0f, 1.0f}, 0.0f, false, false, 120.0f, 40.0f, 135.0f, 50.0f},
        {"a flip undoes a negative scale", {1.0f, -1.0f, 1.0f}, 0.0f, false, true, 105.0f, 40.0f, 120.0f, 50.0f},
        // A quarter turn counter-clockwise takes the quarter's middle (-0.75, -0.5) to (0.5, -0.75).
        {"turned a quarter", {1.0f, 1.0f, 1.0f}, 90.0f, false, false, 120.0f, 40.0f, 130.0f, 55.0f},
    };
    for (const Case& c : cases) {
        // A new engine for each case keeps earlier sprites out of the box, while the fixture's
        // builder and list are used again.
        Engine scene;
        scene.screen().SetSize(200, 100);
        scene.CreateObject("camera").AddComponent<Camera>().clearFlags = Camera::ClearFlags::Nothing;
        GameObject& holder = scene.CreateObject("holder");
        holder.transform().SetPosition({2.0f, 1.0f, 4.0f});
        // Stretches the child's 2 × 2 size to 3 × 2, so the cases also test that the parent's
        // scale is taken in.
        holder.transform().SetLocalScale({1.5f, 1.0f, 1.0f});
        GameObject& o = scene.CreateObject("sprite", &holder.transform());
        o.transform().SetLocalScale(c.scale);
        // The combined scale acts along the sprite's own axes before the turn. The quarter is 1.5
        // wide and 1 high, so after 90 degrees it is 1 wide and 1.5 high: x 2 to 3 and y -0.5 to
        // 1, pixels 120 to 130 by 40 to 55. Scaling after the turn would give 120 to 135 by 40 to
        // 50 instead.
        o.transform().SetLocalEulerAngles({0.0f, 0.0f, c.degrees});
        auto& sprite = o.AddComponent<SpriteRenderer>();
        sprite.sprite = &kCorner;
        sprite.size = {2.0f, 2.0f};
        sprite.flipX = c.flipX;
        sprite.flipY = c.flipY;
        DrawScene(scene, builder);
        ExpectBox(VertexBounds(list), c.left, c.top, c.right, c.bottom, c.what);
    }
}

TEST_F(SceneRendererTest, LinePointsAreWorldPointsOrLocalToTheTransformWithAWorldWidth) {
    AddCamera("camera");
    LineRenderer& line = AddLine("path", kRed, {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}});
    line.width = 0.2f;
    // Move, scale and turn are all set before the first draw, so the world-space box also proves
    // that none of them touches world points.
    line.transform().SetPosition({1.0f, 0.0f, 0.0f});
    line.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    line.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});

    Draw();
    // From pixel 100 to 110, 2 pixels wide, its ends cut square at the points.
    ExpectBox(VertexBounds(list), 100.0f, 49.0f, 110.0f, 51.0f, "world space");

    // The point (1, 0) is scaled to (2, 0), turned to (0, 2) and moved to (1, 2), pixel (110, 30).
    // The width stays 2 pixels, 109 to 111, although the transform's scale is 2.
    line.useWorldSpace = false;
    Draw();
    // (0, 0) and (1, 0) become (1, 0) and (1, 2): upright, still 0.2 units wide.
    ExpectBox(VertexBounds(list), 109.0f, 30.0f, 111.0f, 50.0f, "local space");
}

TEST_F(SceneRendererTest, HiddenRenderersAndSpritesWithoutArtDrawNothing) {
    AddCamera("camera");
    AddSprite("no art", kRed).sprite = nullptr;
    AddSprite("disabled", kRed).SetEnabled(false);
    AddSprite("inactive", kRed).gameObject().SetActive(false);
    GameObject& parent = engine.CreateObject("inactive parent");
    parent.SetActive(false);
    // The child's own active flag is still on; only its place under an inactive parent hides it.
    AddSprite("child", kRed).transform().SetParent(&parent.transform());
    // No engine frame runs between this and Draw, so a destroyed object must vanish from drawing
    // at once.
    engine.Destroy(AddSprite("destroyed", kRed).gameObject());
    AddLine("disabled line", kRed, {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}}).SetEnabled(false);
    // A single point is accepted by the renderer but has no segment to draw.
    AddLine("one point", kRed, {{0.0f, 0.0f, 0.0f}});
    engine.CreateObject("hidden camera").AddComponent<Camera>().SetEnabled(false);

    Draw();
    EXPECT_TRUE(list.items.empty());
}

TEST_F(SceneRendererTest, BadNumbersDrawNothingOfTheirOwnAndLeaveTheRestAlone) {
    AddCamera("camera");
    Camera& unordered = AddCamera("NaN depth", Camera::ClearFlags::SolidColor);
    // NaN compares false with every number, so it has no place in a sort by depth and could upset
    // the order of the other cameras.
    unordered.depth = kNaN;
    unordered.backgroundColor = kGreen;
    Camera& nowhere = AddCamera("NaN viewport", Camera::ClearFlags::SolidColor);
    nowhere.rect = {kNaN, 0.0f, 1.0f, 1.0f};
    nowhere.backgroundColor = kYellow;
    AddCamera("NaN size").orthographicSize = kNaN;
    AddCamera("negative size").orthographicSize = -5.0f;

    AddSprite("good", kBlue);
    AddSprite("NaN place", kRed, {kNaN, 0.0f});
    AddSprite("infinite size", kRed, {}, {kInf, 1.0f});
    AddSprite("NaN size", kRed, {}, {kNaN, 1.0f});
    // The scale is finite, yet the sprite would reach about 1e31 pixels. It must be dropped whole,
    // not cut down to a screen full of red.
    AddSprite("enormous", kRed).transform().SetLocalScale({1e30f, 1e30f, 1.0f});
    // Only the red channel is bad. The checks below ask that it does not come out as pure red and
    // that its vertices stay on the screen; they do not say whether it is painted.
    AddSprite("NaN tint", {kNaN, 0.0f, 0.0f, 1.0f}, {3.0f, 3.0f});
    AddLine("NaN width", kRed, {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}}).width = kNaN;
    GameObject& lost = engine.CreateObject("lost");
    lost.transform().SetLocalScale({kNaN, 1.0f, 1.0f});
    // Its points are good and its own scale is untouched: the NaN arrives through the parent, and
    // matters because the points are local.
    LineRenderer& local = AddLine("local under NaN", kRed, {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}});
    local.useWorldSpace = false;
    local.transform().SetParent(&lost.transform());

    Draw();
    const std::vector<Rgba8> runs = ColourRuns(list);
    // The good sprite must survive beside all the bad ones, painted as a single run.
    EXPECT_EQ(std::count(runs.begin(), runs.end(), Px(kBlue)), 1);
    EXPECT_EQ(std::count(runs.begin(), runs.end(), Px(kRed)), 0);
    EXPECT_EQ(std::count(runs.begin(), runs.end(), Px(kGreen)), 0) << "a camera without an order is not drawn";
    EXPECT_EQ(std::count(runs.begin(), runs.end(), Px(kYellow)), 0);
    EXPECT_TRUE(AllVerticesWithin(list, 0.0f, 0.0f, 200.0f, 100.0f));
}

TEST_F(SceneRendererTest, AsTheEnginesRendererItRebuildsTheListEveryFrame) {
    auto owned = std::make_unique<SceneRenderer>();
    // Taken before ownership moves to the engine, since `owned` is null afterwards. The reference
    // stays usable because the engine holds the renderer until the test ends.
    const SceneRenderer& renderer = *owned;
    engine.AttachRenderer(std::move(owned));
    AddCamera("camera");
    SpriteRenderer& block = AddSprite("block", kBlue);

    engine.Frame(1.0 / 60);
    ExpectBox(VertexBounds(renderer.list()), 95.0f, 45.0f, 105.0f, 55.0f, "first frame");

    block.transform().SetPosition({-5.0f, 0.0f, 0.0f});
    // Twice the height means 20 pixels a unit and the origin at (200, 100). The block at x = -5 is
    // centred on pixel 100 and reaches 10 pixels each way, so 90 to 110 on both axes.
    engine.screen().SetSize(400, 200);
    engine.Frame(1.0 / 60);
    EXPECT_EQ(renderer.list().width, 400);
    ExpectBox(VertexBounds(renderer.list()), 90.0f, 90.0f, 110.0f, 110.0f, "moved, on a larger screen");

    block.gameObject().SetActive(false);
    engine.Frame(1.0 / 60);
    // The list is rebuilt even when nothing is visible, so the previous frame's block must not
    // linger.
    EXPECT_TRUE(renderer.list().items.empty());
}

}  // namespace
}  // namespace ruvo::testing
