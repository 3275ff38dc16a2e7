// SceneRenderer: the frame's last step, turning the scene's cameras, sprites, lines and
// canvases into the flat draw list a backend paints.
//
// Order of the list: the screen cleared to black; then each active camera by depth (ties in
// creation order): its clear, then — unless its cullingMask is 0 — every active sprite, particle and line
// by (sortingOrder, creation order); then every active canvas by sortingOrder (ties in creation
// order), its images and texts in hierarchy (painter's) order. Nothing here throws for bad data:
// what cannot be drawn is skipped.
#pragma once

#include "platform/Systems.h"
#include "platform/render/DrawList.h"
#include "platform/render/DrawListBuilder.h"

namespace ruvo {

class Engine;

/// Builds the whole frame of `engine` into `builder`, from Begin on, at the engine's screen size.
void DrawScene(const Engine& engine, DrawListBuilder& builder);

/// The engine's renderer: rebuilds its draw list every frame.
class SceneRenderer : public FrameRenderer {
public:
    void Render(const Engine& engine) override;
    /// The list of the last frame rendered (empty before the first).
    const DrawList& list() const { return list_; }

private:
    DrawList list_;
    DrawListBuilder builder_{list_};
};

}  // namespace ruvo
