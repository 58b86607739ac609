#pragma once

#include <optional>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"

namespace tarn {

class Camera;
class IMapObject;
class SpriteRenderer;

// The exit pointer. Once every coin is found and while the open door is off screen, it sits
// at the edge of the camera's view on the line from the view's centre towards the door, clear
// of the on-screen controls, turned so that its tip faces the door: the player sees which way
// the exit lies. Its picture is an arrow drawn pointing right (+x).
class LevelAim : public Component {
  public:
    // The orthographic camera whose view the pointer keeps to; set in the scene.
    Camera* camera = nullptr;

    // Where the pointer stands and how far it is turned (degrees about the depth axis,
    // counter-clockwise on screen from pointing right).
    struct Placement {
        Vector2 position;
        float angle = 0.0f;
    };

    // Shows or hides the pointer, places and turns it. Runs at the end of every frame, once
    // the cameras have followed the player or panned, so it sits where the frame is drawn.
    void LevelAimCalculate();

    void AllCoinsFoundHandler();
    void RegisterMapObjectHandler(IMapObject* object);

    // Where the pointer goes for a view rectangle, the view's centre, the door and the
    // pointer's size: on the last view edge the segment from centre to door crosses, moved
    // inwards by half the pointer and kept off the corners. Nothing when the segment crosses
    // no edge.
    static std::optional<Vector2> PlaceOnViewEdge(const Rect& view, Vector2 center, Vector2 door,
                                                  Vector2 objectSize);
    // The whole placement in a view: turned towards the door (its box grows to enclose the
    // turned picture), on the view's edge, then drawn in along its line towards the view's
    // centre until it covers none of `keepClear` (world rectangles of the on-screen controls).
    // Nothing when the segment from the centre to the door crosses no edge.
    static std::optional<Placement> Place(const Rect& view, Vector2 door, Vector2 objectSize,
                                          const std::vector<Rect>& keepClear);
    // The world rectangles, as `onCamera` maps them, of the controls shown on screen now:
    // every active widget a pointer or finger can press.
    static std::vector<Rect> ControlsInWorld(const Camera& onCamera);

    Vector2 ObjectSize() const { return _objectSize; }

  protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

  private:
    SpriteRenderer* _doorObjectRenderer = nullptr;
    Vector2 _objectSize;
    bool _renderLevelAim = false;
    int _endOfFrameHook = 0;
};

}  // namespace tarn
