// Building UI trees in tests: objects with a rect transform laid out in one line.
#pragma once

#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace ruvo::testing {

/// A rect transform's layout, in canvas units.
struct Layout {
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f};
    Vec2 position{0.0f, 0.0f};
    Vec2 size{100.0f, 100.0f};
};

/// Stretched over the whole parent rect.
inline const Layout kFill{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}};

inline ui::RectTransform& Lay(GameObject& object, const Layout& layout) {
    auto& rect = object.AddComponent<ui::RectTransform>();
    rect.anchorMin = layout.anchorMin;
    rect.anchorMax = layout.anchorMax;
    rect.pivot = layout.pivot;
    rect.anchoredPosition = layout.position;
    rect.sizeDelta = layout.size;
    return rect;
}

/// A new object under `parent` with a rect transform of `layout`.
inline GameObject& UiObject(Engine& engine, std::string name, GameObject& parent, const Layout& layout = {}) {
    GameObject& object = engine.CreateObject(std::move(name), &parent.transform());
    Lay(object, layout);
    return object;
}

/// A root object holding a canvas for a 1920 × 1080 layout.
inline GameObject& CanvasObject(Engine& engine, std::string name, int sortingOrder = 0) {
    GameObject& object = engine.CreateObject(std::move(name));
    object.AddComponent<ui::Canvas>().sortingOrder = sortingOrder;
    return object;
}

}  // namespace ruvo::testing
