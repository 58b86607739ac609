#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace tarn {

class Button;

// The sound switch: shows the state of the stored sound setting and turns it over on a
// click, muting or unmuting all sound through the master volume.
class SoundOnOffButton : public Component {
  public:
    std::string SoundOnSprite;   // picture while sound is on
    std::string SoundOffSprite;  // picture while sound is off

  protected:
    void OnFirstFrame() override;

  private:
    void OnClick();
    void Apply(bool soundEnabled);

    Button* _button = nullptr;
};

}  // namespace tarn
