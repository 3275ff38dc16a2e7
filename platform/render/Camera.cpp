/*
 * Derives a camera's 2D view and picks the main camera.
 */
#include "platform/render/Camera.h"

#include "platform/Engine.h"

namespace ruvo {

Camera2D Camera::View() const {
    const Vec3 at = transform().Position();
    // The default half height of 5 shows 10 world units.
    return {{at.x, at.y}, 2.0f * orthographicSize, rect};
}

Camera* MainCamera(const Engine& engine) {
    for (Camera* camera : engine.FindObjectsOfType<Camera>())
        if (camera->IsActiveAndEnabled() && camera->cullingMask != 0) return camera;
    return nullptr;
}

}  // namespace ruvo
