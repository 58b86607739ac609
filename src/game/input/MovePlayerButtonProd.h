#pragma once

#include "engine/scene/Component.h"
#include "game/input/MoveDirection.h"

namespace tarn {

struct PointerEventData;

// An on-screen direction button that steers while it is held: pressing sends the direction's
// event, lifting the finger sends StopPlayer whatever the direction. Any pointer button
// steers. It needs a press/release button on the same object.
class MovePlayerButtonProd : public Component {
  public:
    tarn::MoveDirection MoveDirection = tarn::MoveDirection::None;

  protected:
    void OnFirstFrame() override;

  private:
    void OnPressHandler(const PointerEventData& event);
    void OnReleaseHandler(const PointerEventData& event);
};

}  // namespace tarn
