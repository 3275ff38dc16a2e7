// The cost of building a frame's draw list: what the platform pays every frame before any
// backend paints.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using namespace ruvo;

// A typical game item: six shapes, curves, a concave outline and a stroke.
Art Critter() {
    const Color fur = Color::Hex(0xB5651D), pale = Color::Hex(0xE8B77D), dark = Color::Hex(0x2B1B12);
    return {"critter",
            {
                art::Polyline({{-0.1f, -0.2f}, {-0.3f, -0.3f}, {-0.45f, -0.35f}}, 0.08f, fur),
                art::Ellipse({0.0f, -0.05f}, {0.35f, 0.55f}, fur).Rotated(-20.0f),
                art::Polygon({{-0.1f, -0.1f}, {0.1f, -0.2f}, {0.15f, 0.0f}, {0.05f, -0.05f}, {0.0f, 0.1f}}, pale),
                art::Ellipse({0.18f, 0.28f}, {0.22f, 0.17f}, fur),
                art::RoundedRect({0.0f, -0.45f}, {0.5f, 0.08f}, 0.04f, dark),
                art::Circle({0.2f, 0.3f}, 0.02f, dark),
            }};
}

// 200 items of six shapes spread over a 1280 × 720 view, then 20 HUD texts.
void BuildFrameOfSprites(benchmark::State& state) {
    // The art, the placements and the strings are made before the loop, so their allocations stay
    // out of the measured time.
    const Art critter = Critter();
    DrawList list;
    DrawListBuilder builder(list);
    std::vector<Placement> places;
    // Twenty columns by ten rows, one unit apart and centred on the origin: item 47 falls in
    // column 7 of row 2, at (-2.5, -2.5), turned by 47 * 7 = 329 degrees. The varied angles keep
    // the items from all sharing one rotation.
    for (int i = 0; i < 200; ++i)
        places.push_back({{static_cast<float>(i % 20) - 9.5f, static_cast<float>(i / 20) - 4.5f},
                          static_cast<float>(i * 7 % 360), {0.9f, 0.9f}});
    std::vector<std::string> texts;
    for (int i = 0; i < 20; ++i) texts.push_back("SCORE " + std::to_string(1000 + i));
    for (auto _ : state) {
        builder.Begin(1280, 720, Color::Hex(0x8ECAE6));
        builder.SetCamera({{0.0f, 0.0f}, 10.0f, {}});
        for (const Placement& p : places) builder.AddArt(critter, p);
        for (int i = 0; i < 20; ++i)
            builder.AddScreenText(texts[static_cast<std::size_t>(i)], {20.0f, 20.0f + 30.0f * static_cast<float>(i)}, 24.0f,
                                  Color::White());
        // Nothing else in the loop reads the vertices; handing their address to the benchmark
        // library keeps the compiler from dropping the work that wrote them.
        benchmark::DoNotOptimize(list.vertices.data());
    }
    // Counted once after the loop, so it adds nothing to the frame time.
    state.counters["triangles"] = static_cast<double>(list.TriangleCount());
}
BENCHMARK(BuildFrameOfSprites);

// The same frame drawn from a scene: 200 sprite objects under a camera, and a canvas of 20
// texts on 20 images. The difference to the frame above is what finding, sorting and laying
// out the objects costs.
void DrawSceneOfSprites(benchmark::State& state) {
    // Each sprite below keeps only a pointer to this art. Declared before the engine, it is
    // destroyed after it and so outlives the objects that point to it.
    const Art critter = Critter();
    Engine engine;
    engine.screen().SetSize(1280, 720);
    auto& camera = engine.CreateObject("camera").AddComponent<Camera>();
    camera.backgroundColor = Color::Hex(0x8ECAE6);
    for (int i = 0; i < 200; ++i) {
        GameObject& o = engine.CreateObject("critter");
        // Position, angle and size follow the formulas of BuildFrameOfSprites; they must change
        // together, or the two times can no longer be compared.
        o.transform().SetPosition({static_cast<float>(i % 20) - 9.5f, static_cast<float>(i / 20) - 4.5f, 0.0f});
        o.transform().SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(i * 7 % 360)});
        auto& sprite = o.AddComponent<SpriteRenderer>();
        sprite.sprite = &critter;
        sprite.size = {0.9f, 0.9f};
        // Neighbours get different orders (0, 1, 2, 0, ...), so creation order is not drawing
        // order and the sort has real work to do.
        sprite.sortingOrder = i % 3;
    }
    GameObject& hud = engine.CreateObject("hud");
    hud.AddComponent<ui::Canvas>();
    for (int i = 0; i < 20; ++i) {
        GameObject& row = engine.CreateObject("row", &hud.transform());
        auto& rect = row.AddComponent<ui::RectTransform>();
        // With anchors and pivot all in the top left corner, the position below is the offset from
        // that corner, negative y going down: row 0 starts at -20, row 1 at -70, and the height of
        // 40 leaves a gap of 10.
        rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 1.0f};
        rect.anchoredPosition = {20.0f, -20.0f - 50.0f * static_cast<float>(i)};
        rect.sizeDelta = {300.0f, 40.0f};
        row.AddComponent<ui::Image>().color = Color::Hex(0x023047, 0.5f);
        GameObject& label = engine.CreateObject("label", &row.transform());
        auto& fill = label.AddComponent<ui::RectTransform>();
        // Anchors on opposite corners and no extra size stretch the label over its whole row, so
        // its layout depends on the parent's rectangle.
        fill.anchorMin = {0.0f, 0.0f};
        fill.anchorMax = {1.0f, 1.0f};
        fill.sizeDelta = {0.0f, 0.0f};
        label.AddComponent<ui::Text>().text = "SCORE " + std::to_string(1000 + i);
    }
    DrawList list;
    DrawListBuilder builder(list);
    // The loop never calls engine.Frame, so no component updates are timed, only the drawing of a
    // scene that stands still.
    for (auto _ : state) {
        DrawScene(engine, builder);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["triangles"] = static_cast<double>(list.TriangleCount());
}
BENCHMARK(DrawSceneOfSprites);

// The same items, all outside the view: what culling leaves of the cost.
void BuildFrameOfCulledSprites(benchmark::State& state) {
    const Art critter = Critter();
    DrawList list;
    DrawListBuilder builder(list);
    for (auto _ : state) {
        builder.Begin(1280, 720, Color::Hex(0x8ECAE6));
        builder.SetCamera({{0.0f, 0.0f}, 10.0f, {}});
        // x runs from 100 to 299, far to the right of a camera at the origin. There are no HUD
        // texts here, so compare this with the sprite part of BuildFrameOfSprites only.
        for (int i = 0; i < 200; ++i) builder.AddArt(critter, {{100.0f + static_cast<float>(i), 0.0f}, 0.0f, {0.9f, 0.9f}});
        benchmark::DoNotOptimize(list.vertices.data());
    }
}
BENCHMARK(BuildFrameOfCulledSprites);

// One concave outline of N corners, cut by ear clipping.
void CutConcavePolygon(benchmark::State& state) {
    std::vector<Vec2> star;
    const int n = static_cast<int>(state.range(0));
    // Corners alternate between radius 0.5 and 0.2, so every second one points inwards: 16 corners
    // give 8 spikes, 22.5 degrees between corners. The count must be even, or the last corner and
    // the first would both be outer ones. The first corner is not repeated at the end.
    for (int i = 0; i < n; ++i) {
        const float angle = 2.0f * math::kPi * static_cast<float>(i) / static_cast<float>(n);
        const float radius = i % 2 == 0 ? 0.5f : 0.2f;
        star.push_back(radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    const Art art{"star", {art::Polygon(star, Color::White())}};
    DrawList list;
    DrawListBuilder builder(list);
    for (auto _ : state) {
        builder.Begin(800, 600, Color::Hex(0));
        builder.SetCamera({{0.0f, 0.0f}, 2.0f, {}});
        builder.AddArt(art, {});
        benchmark::DoNotOptimize(list.vertices.data());
    }
}
// Each size is four times the one before, which shows how the cost grows: about 4 times the time
// per step means linear, about 16 times means quadratic.
BENCHMARK(CutConcavePolygon)->Arg(16)->Arg(64)->Arg(256);

}  // namespace
