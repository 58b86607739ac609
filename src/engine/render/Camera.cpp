/*
 * Projects between world space and window pixels, and decides what a camera can see. Camera's
 * forward projection and visibility calls each build a temporary CameraView, which takes a
 * snapshot of placement, viewport and aspect and does the arithmetic. The way back, from screen to
 * world and to rays, is worked out in Camera itself and must stay the inverse of
 * CameraView::WorldToScreenPoint. Camera selection rests on one sorted list of the enabled
 * cameras, so choosing and drawing agree on the order.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Matrix3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Screen.h"

namespace tarn {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

}  // namespace

Camera* Camera::Main(Scene& scene) {
    Camera* first = nullptr;
    // The list is sorted by depth, then age, so among several cameras marked isMain the one with
    // the lowest depth wins.
    for (Camera* c : AllCameras(scene)) {
        if (c->isMain) {
            return c;
        }
        if (!first) {
            first = c;
        }
    }
    return first;
}

std::vector<Camera*> Camera::AllCameras(Scene& scene) {
    std::vector<Camera*> out = Enabled(scene);
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) {
            return a->depth < b->depth;
        }
        return a->Age() < b->Age();
    });
    return out;
}

Rect Camera::PixelRect() const {
    float w = float(GetScreen().Width());
    float h = float(GetScreen().Height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::Aspect() const {
    Rect p = PixelRect();
    return p.height > 0 ? p.width / p.height : 1.0f;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return CameraView(*this).WorldToScreenPoint(world);
}

// With orthographicSize 5 and a viewport 800 by 600 at the origin, screen x 800 gives nx = 1 and
// halfW = 5 * 800 / 600, about 6.67, so the point lies 6.67 units along the camera's right. A
// viewport with no width or height gives 0 on that axis, the middle of the view.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Transform& t = GetTransform();
    Rect px = PixelRect();
    float nx = px.width > 0 ? ((screen.x - px.x) / px.width - 0.5f) * 2.0f : 0.0f;
    float ny = px.height > 0 ? ((screen.y - px.y) / px.height - 0.5f) * 2.0f : 0.0f;
    float halfH =
        orthographic ? orthographicSize : screen.z * std::tan(fieldOfView * 0.5f * kDegToRad);
    float halfW = halfH * Aspect();
    Vector3 local{nx * halfW, ny * halfH, screen.z};
    return t.GetPosition() + t.GetRotationMatrix() * local;
}

CameraRay Camera::ScreenPointToRay(Vector2 screen) const {
    Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    Vector3 direction;
    if (orthographic) {
        direction = GetTransform().Forward();
    } else {
        Vector3 d = origin - GetTransform().GetPosition();
        float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // A near plane at distance 0 puts the origin on the camera itself, leaving no length to
        // divide by; the view axis stands in.
        direction = len > 0 ? d * (1.0f / len) : GetTransform().Forward();
    }
    return {origin, direction};
}

Rect Camera::OrthographicViewRect() const {
    return CameraView(*this).OrthographicViewRect();
}

bool Camera::CanSee(const Bounds& bounds) const {
    return CameraView(*this).CanSee(bounds);
}

// The members are initialised in the order the class declares them, and _aspect reads _pixels, so
// _pixels must stay declared first. The camera is kept by pointer and must outlive the view.
CameraView::CameraView(const Camera& camera)
    : _camera(&camera),
      _toCamera(camera.GetTransform().GetRotationMatrix().Transposed()),
      _position(camera.GetTransform().GetPosition()),
      _pixels(camera.PixelRect()),
      _aspect(_pixels.height > 0 ? _pixels.width / _pixels.height : 1.0f) {
    if (!camera.orthographic) {
        _tanHalfView = std::tan(camera.fieldOfView * 0.5f * kDegToRad);
    }
    float h = 2.0f * camera.orthographicSize;
    float w = h * _aspect;
    _orthographicView = Rect::FromCenter({_position.x, _position.y}, {w, h});
}

Vector3 CameraView::WorldToScreenPoint(Vector3 world) const {
    Vector3 p = _toCamera * (world - _position);
    const Rect& px = _pixels;
    float halfH = _camera->orthographic ? _camera->orthographicSize : p.z * _tanHalfView;
    // A perspective point level with the camera (p.z = 0) has no projection; the viewport's centre
    // is returned instead of dividing by zero.
    if (halfH == 0.0f) {
        return {px.Center().x, px.Center().y, p.z};
    }
    float halfW = halfH * _aspect;
    return {px.x + (p.x / halfW * 0.5f + 0.5f) * px.width,
            px.y + (p.y / halfH * 0.5f + 0.5f) * px.height, p.z};
}

bool CameraView::CanSee(const Bounds& bounds) const {
    if (_camera->orthographic) {
        Vector3 mn = bounds.Min();
        Vector3 mx = bounds.Max();
        Rect box = Rect::FromMinMax({mn.x, mn.y}, {mx.x, mx.y});
        const Rect& view = _orthographicView;
        // A box with no area (a flat picture seen edge-on) still counts where it lies.
        return box.XMax() >= view.x && view.XMax() >= box.x && box.YMax() >= view.y &&
               view.YMax() >= box.y;
    }
    // Perspective: any corner of the box inside the view pyramid, or the box around the
    // camera's line of sight.
    const Rect& px = _pixels;
    Vector3 mn = bounds.Min();
    Vector3 mx = bounds.Max();
    float sxMin = 1e30f, syMin = 1e30f, sxMax = -1e30f, syMax = -1e30f;
    bool inFront = false;
    for (int i = 0; i < 8; ++i) {
        // The three bits of i pick the corner: i = 5 (binary 101) takes the largest x, the
        // smallest y and the largest z.
        Vector3 corner{(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z};
        Vector3 s = WorldToScreenPoint(corner);
        // Corners outside the depth range add nothing to the screen box. Behind the camera halfH
        // turns negative, which would mirror the point on the screen.
        if (s.z < _camera->nearClipPlane || s.z > _camera->farClipPlane) {
            continue;
        }
        inFront = true;
        sxMin = std::min(sxMin, s.x);
        syMin = std::min(syMin, s.y);
        sxMax = std::max(sxMax, s.x);
        syMax = std::max(syMax, s.y);
    }
    return inFront && sxMax >= px.x && px.XMax() >= sxMin && syMax >= px.y && px.YMax() >= syMin;
}

}  // namespace tarn
