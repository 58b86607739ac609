#pragma once

#include "engine/scene/Component.h"

namespace tarn {

// Keeps the play field clear for a keyboard or controller player: once a key is used, the
// direction buttons under this object are no longer drawn, and the next touch or mouse press
// brings them back. Hidden, they still lie where a finger expects them, so that touch takes
// them as before and the keys keep working them.
class TouchControlsView : public Component {
  public:
    bool Shown() const { return _shown; }

  protected:
    void OnFrame() override;

  private:
    void Show(bool shown);

    bool _shown = true;
};

}  // namespace tarn
