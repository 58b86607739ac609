#pragma once

#include "core/messaging/Value.h"
#include "engine/scene/Component.h"

namespace tarn {

// Shows the player's picture where the player logically is. It sits on the picture's object
// (a child of the player object, which itself never moves) and places it at every published
// player position, keeping its depth. Only the look depends on it: the game's rules read the
// logical position, never this object.
class PlayerModelView : public Component {
  protected:
    void OnCreate() override;

  private:
    void MovePlayerHandler(const Value& arg);
};

}  // namespace tarn
