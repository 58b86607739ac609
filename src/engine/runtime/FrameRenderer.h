#pragma once

#include <vector>

#include "engine/backend/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/UiGraph.h"

namespace tarn {

class Camera;
class CameraView;
class SpriteRenderer;

// The drawing phase: the world's sprites through every enabled camera (by depth, each into
// its viewport, sprites by sorting order), then the UI of every root
// canvas on top, then the caret of the text field being edited. Everything goes to the
// current backend renderer; one that keeps no draws gets an empty frame.
class FrameRenderer : public IFrameDrawer {
  public:
    explicit FrameRenderer(Scene& scene) : _scene(scene) {}

    void DrawFrame() override;
    // Drawn over the UI every frame (null: nothing).
    void SetOverlay(IUiOverlay* overlay) { _overlay = overlay; }

    // One sprite through one camera (exposed for tests of the projection).
    static void DrawSprite(IRenderer& renderer, const Camera& camera, const SpriteRenderer& sprite);

  private:
    // Fills `d` with the sprite as the view shows it; false when there is nothing to draw.
    static bool Project(const CameraView& view, const SpriteRenderer& sprite, SpriteDraw& d);

    Scene& _scene;
    std::vector<SpriteRenderer*> _sprites;  // this frame's drawing order, storage kept
    SpriteDraw _draw;                       // storage kept for the picture's path
    std::vector<UiItem> _ui;                // this frame's widgets, storage kept
    IUiOverlay* _overlay = nullptr;
};

}  // namespace tarn
