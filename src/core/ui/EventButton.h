#pragma once

#include <string>

#include "engine/base/Guid.h"
#include "engine/scene/Component.h"

namespace tarn {

// Sends an event on the bus whenever the button on its object is clicked, with an identifier
// as the payload (a sound to play, a choice made). Both are set where the button is placed.
class EventButton : public Component {
  public:
    Guid EventId;
    Guid EventValue;

    // What is wrong with sending `value` as the payload of `event` ("" when nothing is): an
    // event of the game's table that carries nothing gets no identifier, and one that carries
    // anything but an identifier cannot be sent by a button. An event the table does not
    // know (made at run time) declares nothing to check against.
    static std::string PayloadMismatch(const Guid& event, const Guid& value);

  protected:
    void OnFirstFrame() override;

  private:
    void OnClick();
};

}  // namespace tarn
