#include "games/jungle/JunglePerspective.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace ruvo {
namespace {

// Nearer than this to the eye a piece would fill the screen: it is not drawn.
constexpr float kNearestSeen = 0.5f;

}  // namespace

Vec3 JunglePerspective::Project(Vec3 at) {
    const float distance = at.z + kEyeDistance;
    if (!(distance >= kNearestSeen)) return {0.0f, kHorizonY, 0.0f};
    const float k = kEyeDistance / distance;
    return {at.x * k, kHorizonY + (at.y - kHorizonY) * k, k};
}

int JunglePerspective::OrderAt(float z) {
    const float order = static_cast<float>(kOrderAtZeroDepth) - std::round(math::Clamp(z, -100.0f, 150.0f) * 10.0f);
    return static_cast<int>(order);
}

void JunglePerspective::LateUpdate() {
    SpriteRenderer* view = picture.Get();
    if (!view) return;
    const Vec3 at = transform().Position();
    const Vec3 seen = Project(at + Vec3(0.0f, lift, 0.0f));
    const bool shown = seen.z > 0.0f;
    view->SetEnabled(shown);
    if (!shown) return;
    Transform& t = view->transform();
    t.SetPosition({seen.x, seen.y, at.z});
    t.SetLocalScale({seen.z, seen.z, 1.0f});
    view->sortingOrder = OrderAt(at.z);
}

}  // namespace ruvo
