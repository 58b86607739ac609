#pragma once

#include <memory>
#include <optional>

#include "core/messaging/Value.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"

namespace tarn {

class Camera;
class RepeatMethodJob;
class SpriteRenderer;

// The exit pointer. Once every coin is found and while the open door is off screen, it sits
// at the edge of the camera's view on the line from the view's centre towards the door, so
// the player sees which way the exit lies. It is only placed, never turned.
class LevelAim : public Component {
  public:
    // The orthographic camera whose view the pointer keeps to; set in the scene.
    Camera* camera = nullptr;

    // Shows or hides the pointer and places it; run every frame by a repeating job.
    void LevelAimCalculate();

    void AllCoinsFoundHandler(const Value& arg);
    void RegisterMapObjectHandler(const Value& arg);

    // Where the pointer goes for a view rectangle, the view's centre, the door and the
    // pointer's size: on the last view edge the segment from centre to door crosses, moved
    // inwards by half the pointer and kept off the corners. Nothing when the segment crosses
    // no edge.
    static std::optional<Vector2> PlaceOnViewEdge(const Rect& view, Vector2 center, Vector2 door,
                                                  Vector2 objectSize);
    // The view of an orthographic camera, by the shape of the whole screen.
    static Rect ViewRect(const Camera& camera);

    Vector2 ObjectSize() const { return _objectSize; }

  protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

  private:
    SpriteRenderer* _doorObjectRenderer = nullptr;
    Vector2 _objectSize;
    bool _renderLevelAim = false;
    std::shared_ptr<RepeatMethodJob> _job;
};

}  // namespace tarn
