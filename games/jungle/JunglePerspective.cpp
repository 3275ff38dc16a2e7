/*
 * Turns a piece's world place into a screen place, scale and drawing order, and lays its child
 * picture there in LateUpdate, once the movers' Update has set this frame's depth.
 */
#include "games/jungle/JunglePerspective.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace ruvo {
namespace {

// Nearer than this to the eye (3 units behind Ruvo) a piece would fill the screen: it is not drawn.
constexpr float kNearestSeen = 5.0f;

}  // namespace

Vec3 JunglePerspective::Project(Vec3 at) {
    const float distance = at.z + kEyeDistance;
    // Written as a negation so that a NaN distance is turned away too.
    if (!(distance > 0.0f)) return {0.0f, kHorizonY, 0.0f};
    // At depth 8 this is 8 / 16 = 0.5: half size, halfway to the horizon.
    const float k = kEyeDistance / distance;
    return {at.x * k, kHorizonY + (at.y - kHorizonY) * k, k};
}

int JunglePerspective::OrderAt(float z) {
    // Depth 30 gives 2000 - 300 = 1700; the clamp keeps orders within 500 to 3000.
    const float order = static_cast<float>(kOrderAtZeroDepth) - std::round(math::Clamp(z, -100.0f, 150.0f) * 10.0f);
    return static_cast<int>(order);
}

void JunglePerspective::Awake() {
    if (SpriteRenderer* view = picture.Get()) view->SetEnabled(false);
}

void JunglePerspective::LateUpdate() {
    SpriteRenderer* view = picture.Get();
    if (!view) return;
    const Vec3 at = transform().Position();
    const Vec3 seen = Project(at + Vec3(0.0f, lift, 0.0f));
    const bool shown = at.z + kEyeDistance >= kNearestSeen;
    view->SetEnabled(shown);
    if (!shown) return;
    Transform& t = view->transform();
    t.SetPosition({seen.x, seen.y, at.z});
    t.SetLocalScale({seen.z, seen.z, 1.0f});
    view->sortingOrder = OrderAt(at.z);
}

}  // namespace ruvo
