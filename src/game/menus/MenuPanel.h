#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace tarn {

// A panel over a screen that its buttons open and close, with the click sound. While it is
// shown, the back key closes it; that is looked at when the frame's other work is done, so
// that whatever the panel covers does not take the same key press as well.
class MenuPanel : public Component {
  public:
    void Open();
    void Close();
    void Toggle();
    bool IsOpen() const;

  protected:
    void OnEndOfFrame() override;

  private:
    std::int64_t _openedFrame = -1;
};

// Opens and closes the help panel with F1 or "?", on any screen that holds both.
class HelpKey : public Component {
  public:
    MenuPanel* Help = nullptr;

  protected:
    void OnFrame() override;
};

}  // namespace tarn
