/*
 * Draws one frame: each camera's sprites first, then the UI, the text caret and the overlay, so
 * later steps cover earlier ones. Project turns a sprite's world frame into a screen rectangle, a
 * rotation and flips, and both DrawFrame and the single-sprite DrawSprite rely on it. The clip is
 * shared renderer state, set per camera and per widget and lifted between the stages.
 */
#include "engine/runtime/FrameRenderer.h"

#include <cmath>

#include "engine/platform/Backend.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiGraph.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace tarn {

namespace {

constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

// Two absent clips are equal, and an absent one never equals a present one.
bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

}  // namespace

void FrameRenderer::DrawSprite(IRenderer& renderer, const Camera& camera,
                               const SpriteRenderer& sprite) {
    SpriteDraw d;
    if (Project(CameraView(camera), sprite, d)) {
        renderer.DrawSprite(d);
    }
}

// Every check comes before the first write, so a false result leaves `d` as it was.
bool FrameRenderer::Project(const CameraView& view, const SpriteRenderer& sprite, SpriteDraw& d) {
    if (sprite.GetSprite().empty()) {
        return false;
    }
    const Camera& camera = view.GetCamera();
    const SpriteInfo& info = sprite.GetSpriteInfo();
    // The picture's centre and the middles of its right and top edges, projected: they give
    // the size, the turn and any mirroring on the screen.
    const SpriteRenderer::WorldFrame& world = sprite.GetWorldFrame();
    Vector3 c = view.WorldToScreenPoint(world.center);
    // With perspective, a centre nearer than the near plane is not drawn; an orthographic camera
    // skips this test.
    if (!camera.orthographic && c.z < camera.nearClipPlane) {
        return false;
    }
    Vector3 r = view.WorldToScreenPoint(world.right);
    Vector3 u = view.WorldToScreenPoint(world.top);
    Vector2 right{r.x - c.x, r.y - c.y};
    Vector2 up{u.x - c.x, u.y - c.y};
    // The vectors run from the centre to an edge, half the picture, hence the doubling.
    float w = 2.0f * right.Length();
    float h = 2.0f * up.Length();
    if (w <= 0 || h <= 0) {
        return false;
    }
    d.texture = info.texture;
    d.source = info.source;
    d.dest = Rect::FromCenter({c.x, c.y}, {w, h});
    // A mirrored picture is flipped first and then turned, so its turn is that of its left
    // edge's direction.
    bool mirrored = right.x * up.y - right.y * up.x < 0;
    Vector2 across = mirrored ? -right : right;
    d.rotation = std::atan2(across.y, across.x) * kRadToDeg;
    // Rounding noise in the angle is snapped to exactly zero, so an upright picture counts as
    // unrotated.
    if (std::abs(d.rotation) < 1e-4f) {
        d.rotation = 0.0f;
    }
    d.color = sprite.color;
    // Mirroring on screen and the sprite's own flipX cancel each other when both are set.
    d.flipX = sprite.flipX != mirrored;
    d.flipY = sprite.flipY;
    return true;
}

void FrameRenderer::DrawFrame() {
    IRenderer& renderer = Backend::Renderer();
    Screen& screen = _scene.GetScreen();
    // The size is brought up to date before cameras and layouts are worked out for this frame.
    if (screen.Width() != renderer.TargetWidth() || screen.Height() != renderer.TargetHeight()) {
        screen.SetSize(renderer.TargetWidth(), renderer.TargetHeight());
    }
    renderer.BeginFrame(Color::Black());
    if (!renderer.KeepsDraws()) {
        VerticalLayoutGroup::RebuildAll(_scene);  // the layout is read by more than drawing
        renderer.EndFrame();
        return;
    }
    std::vector<Camera*> cameras = Camera::AllCameras(_scene);
    for (Camera* camera : cameras) {
        const CameraView view(*camera);
        // Keeps sprites and the background fill inside this camera's viewport.
        renderer.SetClip(view.PixelRect());
        if (camera->clearViewport) {
            renderer.FillRect({view.PixelRect(), camera->backgroundColor});
        }
        // _sprites is refilled for each camera, since what is listed depends on the view.
        SpriteRenderer::DrawList(_scene, view, _sprites);
        for (SpriteRenderer* sprite : _sprites) {
            if (Project(view, *sprite, _draw)) {
                renderer.DrawSprite(_draw);
            }
        }
    }
    renderer.SetClip(std::nullopt);

    // Layouts are rebuilt before the widgets are collected, so the collected rectangles are
    // current.
    VerticalLayoutGroup::RebuildAll(_scene);
    std::optional<Rect> clip;
    _ui = CollectUi(_scene);  // a copy: drawing a widget may ask for the list again
    for (const UiItem& item : _ui) {
        if (!item.graphic->drawn) {
            continue;
        }
        // The clip is sent only when it changes: widgets clipped A, A, none cost two calls. The
        // local `clip` starts empty to match the clip just lifted.
        if (!SameClip(item.clip, clip)) {
            clip = item.clip;
            renderer.SetClip(clip);
        }
        item.graphic->Draw(renderer, {item.screenRect, item.pixelScale, item.clip});
    }
    // The last widget's clip must not cut off the caret or the overlay.
    renderer.SetClip(std::nullopt);
    if (InputField* field = InputField::Focused(_scene)) {
        field->DrawCaret(renderer);
    }
    if (_overlay != nullptr) {
        _overlay->DrawOverlay(renderer);
    }
    renderer.EndFrame();
}

}  // namespace tarn
