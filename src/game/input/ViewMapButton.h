#pragma once

#include "engine/scene/Component.h"

namespace tarn {

enum class ViewMapButtonState { On = 0, Off = 1 };

constexpr const char* ToString(ViewMapButtonState state) {
    return state == ViewMapButtonState::On ? "On" : "Off";
}

// The toggle of the map viewing mode. Each click switches the mode and tells the player and
// the map view; while the mode is on, the button pulses if its object carries a
// TransparentPulseImage. It needs a clickable button on the same object.
class ViewMapButton : public Component {
  public:
    void OnClickHandler();

    ViewMapButtonState CurrentState() const { return _curState; }

  protected:
    void OnFirstFrame() override;

  private:
    ViewMapButtonState _curState = ViewMapButtonState::Off;
    // Optional: the button works without it.
    Component* _transparentPulseImage = nullptr;
};

}  // namespace tarn
