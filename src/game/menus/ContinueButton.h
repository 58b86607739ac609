#pragma once

#include "engine/scene/Component.h"

namespace tarn {

class Button;
struct PrefsDTO;

// The main menu's continue button: shown only while there is a next level to continue with
// (progress 2 to 30), and starts the highest open level.
class ContinueButton : public Component {
  protected:
    void OnFirstFrame() override;

  private:
    void OnClick();

    Button* _button = nullptr;
    PrefsDTO* _prefsDto = nullptr;
};

}  // namespace tarn
