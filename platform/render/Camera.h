// Camera: an orthographic view of the world placed on a game object — how much it shows, where
// on the screen, in which order among the other cameras and what it clears first. The scene
// renderer (SceneRenderer.h) draws through every active camera each frame.
#pragma once

#include "platform/Component.h"
#include "platform/render/Color.h"
#include "platform/render/DrawListBuilder.h"

namespace ruvo {

class Engine;

class Camera : public Component {
public:
    enum class ClearFlags { SolidColor, Nothing };

    /// Half the world height shown, in world units.
    float orthographicSize = 5.0f;
    /// The part of the screen drawn into, normalised from the bottom-left.
    Viewport rect;
    /// Lower depths are drawn first; ties go in creation order. A NaN depth draws nothing.
    float depth = 0.0f;
    /// 0 draws no world object (only the clear); any other value draws them all.
    int cullingMask = -1;
    /// SolidColor fills the viewport with backgroundColor (opaque) before drawing.
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    // Kept as the scene set them; a 2D orthographic view uses none of them.
    float nearClipPlane = 0.3f, farClipPlane = 1000.0f;
    bool useOcclusionCulling = true, allowHDR = true, allowMSAA = true;

    /// The view for the draw-list builder: centred on the object's world x and y, 2 ×
    /// orthographicSize high, in `rect`.
    Camera2D View() const;
};

/// The first active, enabled camera in creation order that shows world objects (cullingMask
/// not 0), or nullptr.
Camera* MainCamera(const Engine& engine);

}  // namespace ruvo
