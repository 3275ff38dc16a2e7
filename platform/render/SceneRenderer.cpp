/*
 * Gathers the scene's drawable parts and hands them to the draw list builder in paint order, back
 * to front. DrawScene starts the frame, DrawCameras lays down the world, and the UI graphics
 * follow, so they lie over every camera's picture. Sprites, particles and lines are first
 * flattened into one sorted array of WorldItem, which each drawing camera then replays through its
 * own view. Line points sit in a second array that the items index, so the two must stay together
 * for the frame.
 */
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

namespace ruvo {

namespace {

const Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// A particle without art of its own: a soft round dot in its colour.
const Art kParticleDot{"particle", {art::Circle({0.0f, 0.0f}, 0.5f, Color::White())}};

// One sprite or line of the frame, in the order every camera draws them.
struct WorldItem {
    int sortingOrder;
    int creation;
    const Art* art;  // null for a line
    Color color;
    Placement placement;       // art
    // Offsets, not pointers: the shared array may reallocate while later lines append to it.
    std::size_t first, count;  // line: its points in the frame's shared array
    float width;
};

// Size, world scale and flips multiply as signed numbers, so two mirrors cancel: size 1, scale -2
// and flipX give a width of +2.
Placement PlacementOf(const SpriteRenderer& sprite) {
    const Transform& t = sprite.transform();
    const Vec3 at = t.Position();
    const Vec3 scale = t.LossyScale();
    const Vec2 flips(sprite.flipX ? -1.0f : 1.0f, sprite.flipY ? -1.0f : 1.0f);
    return {{at.x, at.y}, t.EulerAngles().z, sprite.size * Vec2(scale.x, scale.y) * flips};
}

// The frame's sprites and lines, sorted, with every line's points already in world x and y.
std::vector<WorldItem> WorldItems(const Engine& engine, std::vector<Vec2>& points) {
    std::vector<WorldItem> items;
    // A sprite without art must be skipped here, because a null art marks an item as a line.
    for (const SpriteRenderer* s : engine.FindObjectsOfType<SpriteRenderer>())
        if (s->IsActiveAndEnabled() && s->sprite)
            items.push_back({s->sortingOrder, s->InstanceId(), s->sprite, s->color, PlacementOf(*s), 0, 0, 0.0f});
    for (const ParticleSystem* system : engine.FindObjectsOfType<ParticleSystem>()) {
        if (!system->IsActiveAndEnabled()) continue;
        const Art* art = system->particleArt ? system->particleArt : &kParticleDot;
        for (const Particle& p : system->particles()) {
            // Fades out over its life.
            const float left = p.lifetime > 0.0f ? std::clamp(1.0f - p.age / p.lifetime, 0.0f, 1.0f) : 0.0f;
            // At age 1.5 of a lifetime of 2 a quarter is left, so alpha 0.8 becomes 0.2; a
            // lifetime of zero or less gives alpha 0 without dividing.
            items.push_back({system->sortingOrder, system->InstanceId(), art, p.color.WithAlpha(p.color.a * left),
                             {{p.position.x, p.position.y}, 0.0f, Vec2(p.size)}, 0, 0, 0.0f});
        }
    }
    for (const LineRenderer* line : engine.FindObjectsOfType<LineRenderer>()) {
        if (!line->IsActiveAndEnabled()) continue;
        const std::size_t first = points.size();
        const glm::mat4 toWorld = line->transform().LocalToWorld();
        for (const Vec3& p : line->positions()) {
            const Vec3 world = line->useWorldSpace ? p : Vec3(toWorld * glm::vec4(p, 1.0f));
            points.emplace_back(world.x, world.y);
        }
        items.push_back({line->sortingOrder, line->InstanceId(), nullptr, line->color, {}, first, points.size() - first,
                         line->width});
    }
    // Particles of one system tie on both keys, as they share its order and id; the stable sort
    // keeps them as the system lists them.
    std::stable_sort(items.begin(), items.end(), [](const WorldItem& a, const WorldItem& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.creation < b.creation;
    });
    return items;
}

// A camera's clear: its viewport on the screen filled with its colour, made opaque, since a
// clear replaces what lies beneath. A viewport off the screen, or not a number, fills nothing.
void Clear(const Camera& camera, DrawListBuilder& builder, Vec2 screen) {
    const Viewport& v = camera.rect;
    const float left = std::max(v.x * screen.x, 0.0f), right = std::min((v.x + v.width) * screen.x, screen.x);
    // Viewport y runs up and pixel y down: with y 0.5 and height 0.5 on a screen 600 pixels tall,
    // top is 0 and bottom is 300.
    const float top = std::max((1.0f - v.y - v.height) * screen.y, 0.0f);
    const float bottom = std::min((1.0f - v.y) * screen.y, screen.y);
    // Written as a negated test so that NaN edges fail it too; std::max and std::min above pass a
    // NaN first argument through.
    if (!(right > left && bottom > top)) return;
    builder.AddScreenRect({left, top}, {right - left, bottom - top}, camera.backgroundColor.WithAlpha(1.0f));
}

void DrawCameras(const Engine& engine, DrawListBuilder& builder) {
    std::vector<Camera*> cameras = engine.FindObjectsOfType<Camera>();
    // A NaN depth compares false with everything, which would break the strict ordering
    // std::stable_sort requires.
    std::erase_if(cameras, [](const Camera* c) { return !c->IsActiveAndEnabled() || std::isnan(c->depth); });
    if (cameras.empty()) return;
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    std::vector<Vec2> points;
    const std::vector<WorldItem> items = WorldItems(engine, points);
    const Vec2 screen(static_cast<float>(engine.screen().Width()), static_cast<float>(engine.screen().Height()));
    for (const Camera* camera : cameras) {
        if (camera->clearFlags == Camera::ClearFlags::SolidColor) Clear(*camera, builder, screen);
        // Tested after the clear, so a camera with an empty mask still paints its background. Any
        // other mask draws all items; single bits are not looked at.
        if (camera->cullingMask == 0) continue;
        builder.SetCamera(camera->View());
        for (const WorldItem& item : items) {
            if (item.art)
                builder.AddArt(*item.art, item.placement, item.color);
            else
                builder.AddLineStrip(std::span<const Vec2>(points).subspan(item.first, item.count), item.width, item.color);
        }
    }
}

void DrawImage(const ui::Image& image, const ui::detail::PlacedGraphic& placed, DrawListBuilder& builder) {
    const ui::UiRect& r = placed.screenRect;
    if (!image.sprite) {
        builder.AddScreenRect({r.x, r.y}, {r.width, r.height}, image.color);
        return;
    }
    Vec2 size(r.width, r.height);
    // The art's unit box is square, so keeping its shape means a square of the shorter side: a 200
    // × 100 rect gets 100 × 100 at its centre.
    if (image.preserveAspect) size = Vec2(std::min(r.width, r.height));
    // The rect lost the sign of a mirroring scale; the art keeps it.
    const Vec2 mirror(std::signbit(placed.pixelScale.x) ? -1.0f : 1.0f, std::signbit(placed.pixelScale.y) ? -1.0f : 1.0f);
    builder.AddScreenArt(*image.sprite, {r.Center(), 0.0f, size * mirror}, image.color);
}

void DrawLabel(const ui::Text& text, const ui::detail::PlacedGraphic& placed, DrawListBuilder& builder) {
    const ui::UiRect& r = placed.screenRect;
    const float x = text.alignment == TextAlign::Left    ? r.x
                    : text.alignment == TextAlign::Right ? r.x + r.width
                                                         : r.Center().x;
    // The absolute scale keeps the height positive under a mirroring scale, as the builder drops
    // texts below 1 pixel: size 20 at scale -1.5 is 30 pixels tall.
    builder.AddScreenText(text.text, {x, r.Center().y}, text.fontSize * std::fabs(placed.pixelScale.y), text.color,
                          text.alignment, text.bold);
}

}  // namespace

void DrawScene(const Engine& engine, DrawListBuilder& builder) {
    builder.Begin(engine.screen().Width(), engine.screen().Height(), kBlack);
    DrawCameras(engine, builder);
    for (const ui::detail::PlacedGraphic& placed : ui::detail::PaintOrder(engine)) {
        if (const auto* image = dynamic_cast<const ui::Image*>(placed.graphic))
            DrawImage(*image, placed, builder);
        else if (const auto* text = dynamic_cast<const ui::Text*>(placed.graphic))
            DrawLabel(*text, placed, builder);
    }
}

void SceneRenderer::Render(const Engine& engine) { DrawScene(engine, builder_); }

}  // namespace ruvo
