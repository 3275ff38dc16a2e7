/*
 * Turns anchors, pivots and scales into rects on the screen. Each layout starts from CanvasFrame
 * and applies one ChildFrame per rect transform on the way down; InCanvas and ToScreen then give
 * canvas units and pixels. PlaceOf does this for one object by climbing to its canvas, PaintOrder
 * for whole trees from the root. The two must treat nested canvases and objects without a rect
 * alike, or a button's computed middle would not match where it is painted.
 */
#include "platform/ui/UiLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace ruvo::ui::detail {

namespace {

// The span from a to b along one axis, whichever way round: its near end and its length.
// A NaN end leaves the length NaN, so the rect contains nothing and draws nothing.
std::pair<float, float> Span(float a, float b) { return {b < a ? b : a, std::fabs(b - a)}; }

UiRect Normalised(float x0, float y0, float x1, float y1) {
    const auto [x, width] = Span(x0, x1);
    const auto [y, height] = Span(y0, y1);
    return {x, y, width, height};
}

Vec2 ScreenSize(const Screen& screen) {
    return {static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
}

}  // namespace

UiRect RectFrame::InCanvas() const {
    // A negative scale swaps the two corners, and Normalised puts them back in order: local 0 to
    // 100 at scale -1 and offset 200 maps to 200 and 100, giving x 100 and width 100.
    const Vec2 a = offset + scale * Vec2(local.x, local.y);
    const Vec2 b = offset + scale * Vec2(local.x + local.width, local.y + local.height);
    return Normalised(a.x, a.y, b.x, b.y);
}

RectFrame CanvasFrame(float scaleFactor, const Screen& screen) {
    // ScaleFactor falls back to 1 rather than give zero, so this division is sound. A screen 1920
    // pixels wide at factor 2 is 960 units wide.
    const Vec2 size = ScreenSize(screen) / scaleFactor;
    return {{0.0f, 0.0f, size.x, size.y}, Vec2(1.0f), Vec2(0.0f)};
}

RectFrame ChildFrame(const RectFrame& parent, const RectTransform& child) {
    const UiRect& in = parent.local;
    const Vec2 origin(in.x, in.y), span(in.width, in.height);
    const Vec2 anchorLow = origin + child.anchorMin * span;
    const Vec2 anchorHigh = origin + child.anchorMax * span;
    const Vec2 size = anchorHigh - anchorLow + child.sizeDelta;
    // With anchors 0 and 1 in a parent 1920 wide, sizeDelta -40 and pivot 0.5, the size is 1880,
    // the pivot lies at 960 and the low edge at 20: a margin of 20 on each side.
    const Vec2 pivot = anchorLow + (anchorHigh - anchorLow) * child.pivot + child.anchoredPosition;
    const Vec2 low = pivot - child.pivot * size;
    const Vec2 high = low + size;

    const Vec3 ownScale = child.transform().LocalScale();
    const Vec2 scale(ownScale.x, ownScale.y);
    // The child's units are its parent's, scaled about the pivot.
    RectFrame frame;
    frame.local = Normalised(low.x, low.y, high.x, high.y);
    frame.scale = parent.scale * scale;
    // Chosen so that the pivot stays put under the scale. Under an identity parent, pivot 100 and
    // scale 2 give offset -100: local 100 stays at 100 and local 150 goes to 200.
    frame.offset = parent.offset + parent.scale * pivot * (Vec2(1.0f) - scale);
    return frame;
}

UiRect ToScreen(const UiRect& r, float scaleFactor, const Screen& screen) {
    // Flipping y makes the rect's upper edge its near one: y 100 and height 50 on a screen 1080
    // high at factor 1 give a top of 930.
    const float top = static_cast<float>(screen.Height()) - (r.y + r.height) * scaleFactor;
    return {r.x * scaleFactor, top, r.width * scaleFactor, r.height * scaleFactor};
}

bool PlaceOf(const GameObject& object, const Screen& screen, Placed& placed) {
    // The rect transforms from the object up to (not including) the nearest canvas's object.
    std::vector<const RectTransform*> chain;
    const Canvas* canvas = nullptr;
    for (const Transform* t = &object.transform(); t; t = t->Parent()) {
        const GameObject& o = t->gameObject();
        // Tested before the rect transform, so one on the canvas's own object has no say in the
        // layout.
        if ((canvas = o.GetComponent<Canvas>())) break;
        if (const auto* rect = o.GetComponent<RectTransform>()) chain.push_back(rect);
        else if (&o == &object) return false;
    }
    placed.scaleFactor = canvas ? canvas->ScaleFactor(screen) : 1.0f;
    placed.frame = CanvasFrame(placed.scaleFactor, screen);
    // The chain was gathered from the object upwards, but each frame needs its parent's first.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) placed.frame = ChildFrame(placed.frame, **it);
    return true;
}

std::vector<PlacedGraphic> PaintOrder(const Engine& engine) {
    std::vector<Canvas*> canvases = engine.FindObjectsOfType<Canvas>();
    std::erase_if(canvases, [](const Canvas* c) { return !c->IsActiveAndEnabled(); });
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });

    const Screen& screen = engine.screen();
    std::vector<PlacedGraphic> painted;
    struct Visit {
        GameObject* object;
        RectFrame parent;
    };
    std::vector<Visit> stack;  // not recursion: a deep hierarchy must not exhaust the stack
    for (const Canvas* canvas : canvases) {
        GameObject& root = canvas->gameObject();
        const float factor = canvas->ScaleFactor(screen);
        const RectFrame whole = CanvasFrame(factor, screen);
        stack.assign(1, {&root, whole});
        while (!stack.empty()) {
            const Visit visit = stack.back();
            stack.pop_back();
            GameObject& o = *visit.object;
            // The children are not pushed either, so an inactive object hides its whole subtree.
            if (!o.IsAlive() || !o.ActiveSelf()) continue;
            const bool isRoot = &o == &root;
            if (!isRoot && o.GetComponent<Canvas>()) continue;  // a canvas of its own
            const RectTransform* rect = o.GetComponent<RectTransform>();
            // An object without a rect transform draws nothing itself, but passes its parent's
            // frame on to its children.
            const RectFrame frame = isRoot ? whole : (rect ? ChildFrame(visit.parent, *rect) : visit.parent);
            if (isRoot || rect) {
                const UiRect onScreen = ToScreen(frame.InCanvas(), factor, screen);
                for (const auto& c : o.Components())
                    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->IsActiveAndEnabled())
                        painted.push_back({g, onScreen, factor * frame.scale});
            }
            const auto children = o.transform().Children();
            // Pushed last to first, so the first child is popped first and its whole subtree is
            // painted before the next sibling.
            for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back({&(*it)->gameObject(), frame});
        }
    }
    return painted;
}

}  // namespace ruvo::ui::detail
