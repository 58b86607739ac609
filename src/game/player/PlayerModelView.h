#pragma once

#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"

namespace tarn {

class SpriteRenderer;

// Shows the player's picture where the player logically is. It sits on the picture's object
// (a child of the player object, which itself never moves, only turns to face the way it
// goes) and places it at every published player position, keeping its depth. The picture is
// drawn from the side, facing right: instead of turning with the player object it stays
// upright and is mirrored while the player faces left; facing up or down it keeps the last
// side it faced. Only the look depends on it: the game's rules read the logical position,
// never this object.
class PlayerModelView : public Component {
  protected:
    void OnCreate() override;
    void OnEndOfFrame() override;

  private:
    void MovePlayerHandler(Vector2 position);

    SpriteRenderer* _picture = nullptr;
};

}  // namespace tarn
