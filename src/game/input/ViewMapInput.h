#pragma once

#include "core/utils/Direction.h"
#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"

namespace tarn {

class Camera;
class MapInformation;

enum class ViewMapInputState { On = 0, Off = 1 };

constexpr const char* ToString(ViewMapInputState state) {
    return state == ViewMapInputState::On ? "On" : "Off";
}

// The map viewing mode: while it is on, the direction buttons pan both cameras over the map
// instead of moving the player, as far as the map's rectangle allows. Switching it off puts
// both cameras back where they were.
class ViewMapInput : public Component {
  public:
    // How far the view may pan past the map's edge, as a share of the view.
    static constexpr float MaxOffset = 0.3f;

    Camera* MainCamera = nullptr;
    // Seen in perspective during play and flat while the map is viewed.
    Camera* PersonCamera = nullptr;
    // World units per second.
    float CameraSpeed = 5.0f;

    // Whether the main camera may still pan that way.
    bool CanMove(Direction direction) const;

    void ViewMapOnHandler();
    void ViewMapOffHandler();

    ViewMapInputState CurrentState() const { return _curState; }

  protected:
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    void OnLeft() { _curDirection = Direction::Left; }
    void OnRight() { _curDirection = Direction::Right; }
    void OnTop() { _curDirection = Direction::Top; }
    void OnBottom() { _curDirection = Direction::Bottom; }
    void OnStop() { _curDirection = Direction::None; }

    Direction _curDirection = Direction::None;
    ViewMapInputState _curState = ViewMapInputState::Off;
    Vector3 _startMainCameraPosition;
    Vector3 _startPersonCameraPosition;
    const MapInformation* _mapInformation = nullptr;
};

}  // namespace tarn
