#pragma once

#include <string>

#include "core/utils/Direction.h"
#include "engine/base/Rect.h"

namespace tarn {

// One movement step put to every map object: where the player stands and the strip just
// ahead of its leading edge. Objects that block test `moveRect`; objects that react to the
// player (coins, keys, traps, doors, buttons) test `playerRect`. One instance is reused for
// every query of a scene.
struct CanPlayerMoveQuestion {
    Rect playerRect;
    Rect moveRect;
    Direction direction = Direction::None;

    // "playerRect: (...), moveRect: (...), direction: Right", for diagnostics.
    std::string ToString() const {
        return "playerRect: " + playerRect.ToString() + ", moveRect: " + moveRect.ToString() +
               ", direction: " + tarn::ToString(direction);
    }
};

// The answer to a movement query; the answer builder owns one and hands it out every time.
class CanPlayerMoveAnswerDto {
  public:
    bool CanMove() const { return _canMove; }
    void SetCanMove(bool canMove) { _canMove = canMove; }

  private:
    bool _canMove = true;
};

}  // namespace tarn
