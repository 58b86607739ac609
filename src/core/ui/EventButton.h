#pragma once

#include "engine/base/Guid.h"
#include "engine/scene/Component.h"

namespace tarn {

// Sends an event on the bus whenever the button on its object is clicked, with an identifier
// as the payload (a sound to play, a choice made). Both are set where the button is placed.
class EventButton : public Component {
  public:
    Guid EventId;
    Guid EventValue;

  protected:
    void OnFirstFrame() override;

  private:
    void OnClick();
};

}  // namespace tarn
