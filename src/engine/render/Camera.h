#pragma once

#include <vector>

#include "engine/base/Bounds.h"
#include "engine/base/Color.h"
#include "engine/base/Matrix3.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/scene/RosteredComponent.h"

namespace tarn {

class Scene;

// A ray from a camera into the world.
struct CameraRay {
    Vector3 origin;     // on the near plane
    Vector3 direction;  // unit length
};

// A view of the world. The camera sits at its object's position and looks along its object's
// +z axis (an unturned camera at z = -10 looks at the map plane z = 0, x right and y up on the
// screen). Screen positions are window pixels, origin at the bottom-left corner, y up.
class Camera : public RosteredComponent<Camera> {
  public:
    bool orthographic = true;
    float orthographicSize = 5.0f;  // half of the visible height, world units
    float fieldOfView = 60.0f;      // vertical, degrees, for perspective
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect rect{0, 0, 1, 1};  // viewport, as fractions of the screen
    float depth = 0.0f;     // cameras draw from low to high depth
    Color backgroundColor{0, 0, 0, 1};
    bool clearViewport = true;  // fill the viewport with backgroundColor before drawing
    int cullingMask = -1;       // the sprite layers this camera draws (bit n: layer n)
    bool isMain = false;        // the camera that Main() prefers

    // The main camera of a scene: the first enabled camera marked isMain, else the first
    // enabled one; null when no camera is enabled.
    static Camera* Main(Scene& scene);
    // Every enabled camera of a scene, by depth (then by age).
    static std::vector<Camera*> AllCameras(Scene& scene);

    // The viewport in screen pixels, and its width over its height.
    Rect PixelRect() const;
    float Aspect() const;

    // x, y: screen position; z: distance in front of the camera along its view axis.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The world point at screen position (x, y) and distance z in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    CameraRay ScreenPointToRay(Vector2 screen) const;

    // The part of a plane facing the camera that an orthographic camera sees, in world x-y,
    // centred on the camera: height 2 x orthographicSize, width by the viewport's shape.
    Rect OrthographicViewRect() const;
    // Whether a world box can be seen by this camera (its view rectangle for an orthographic
    // camera, its view pyramid for a perspective one).
    bool CanSee(const Bounds& bounds) const;
};

// A camera's projection as it stands now, worked out once for the many points and boxes of a
// frame: the very numbers the camera's own WorldToScreenPoint, OrthographicViewRect and
// CanSee give (they are worked out through it), without asking again for the camera's
// placement and the screen's size each time. It goes stale when the camera moves or turns,
// its settings change, or the screen changes size.
class CameraView {
  public:
    explicit CameraView(const Camera& camera);

    const Camera& GetCamera() const { return *_camera; }
    const Rect& PixelRect() const { return _pixels; }
    Vector3 WorldToScreenPoint(Vector3 world) const;
    const Rect& OrthographicViewRect() const { return _orthographicView; }
    bool CanSee(const Bounds& bounds) const;

  private:
    const Camera* _camera;
    Matrix3 _toCamera;
    Vector3 _position;
    Rect _pixels;
    float _aspect = 1.0f;
    float _tanHalfView = 0.0f;  // perspective cameras
    Rect _orthographicView;
};

}  // namespace tarn
