#pragma once

#include "engine/scene/Component.h"
#include "game/input/MoveDirection.h"

namespace tarn {

// A test control: one click starts a movement that goes on until a button whose direction is
// None is clicked. It needs a clickable button on the same object.
class BaseMoveButton : public Component {
  public:
    tarn::MoveDirection MoveDirection = tarn::MoveDirection::None;

  protected:
    void OnFirstFrame() override;

  private:
    void OnClickHandler();
};

}  // namespace tarn
