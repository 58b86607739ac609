#pragma once

#include "core/utils/Direction.h"
#include "engine/base/Vector2.h"
#include "game/map/CanPlayerMoveQuestion.h"
#include "game/player/PlayerStateDto.h"

namespace tarn {

class BoxCollider;

// Builds the movement query for one step: the player's rectangle and the probe strip ahead of
// its leading edge. The probe for a step of length L lies between L/4 and 3L/4 beyond the
// leading edge and spans the middle half of the player's breadth, so brushing past a corner
// with the outer quarter of the body does not block.
class MoveDeltaCalculator {
  public:
    // Only the collider's current world size is read, at every query.
    explicit MoveDeltaCalculator(const BoxCollider* playerCollider);

    // Refills and returns the one question of this calculator.
    tarn::CanPlayerMoveQuestion& CanPlayerMoveQuestion(const PlayerStateDto& playerState,
                                                       Vector2 newPlayerPosition);

    // The step of `length` world units in `direction`; zero for None.
    static Vector2 StepVector(Direction direction, float length);

  private:
    const BoxCollider* _playerCollider;
    tarn::CanPlayerMoveQuestion _canPlayerMoveQuestion;
};

}  // namespace tarn
