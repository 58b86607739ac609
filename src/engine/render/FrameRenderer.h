#pragma once

#include "engine/runtime/Engine.h"

namespace tarn {

class Camera;
class IRenderer;
class SpriteRenderer;

// The drawing phase: the world's sprites through every enabled camera (by depth, each into
// its viewport, sprites by sorting order), then the debug boxes, then the UI of every root
// canvas on top, then the caret of the text field being edited. Everything goes to the
// current backend renderer.
class FrameRenderer : public IFrameDrawer {
  public:
    void DrawFrame() override;

    // One sprite through one camera (exposed for tests of the projection).
    static void DrawSprite(IRenderer& renderer, const Camera& camera, const SpriteRenderer& sprite);
};

}  // namespace tarn
