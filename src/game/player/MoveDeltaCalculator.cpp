/*
 * Turns a planned step into the question put to the map: the player's rectangle, the direction,
 * and a probe rectangle just ahead of the leading edge. A single question object is refilled on
 * each call and returned by reference, so a result must be used before the next call overwrites
 * it.
 */
#include "game/player/MoveDeltaCalculator.h"

#include <cmath>

#include "engine/physics/BoxCollider.h"

namespace tarn {

namespace {

// The size goes in first and the centre second, the centre keeping the size: the edges then
// come out of exactly these two float operations, which the blocking distances depend on.
void SetSizeThenCenter(Rect& rect, Vector2 size, Vector2 center) {
    rect.width = size.x;
    rect.height = size.y;
    rect.x = center.x - rect.width / 2.0f;
    rect.y = center.y - rect.height / 2.0f;
}

}  // namespace

MoveDeltaCalculator::MoveDeltaCalculator(const BoxCollider* playerCollider)
    : _playerCollider(playerCollider) {}

tarn::CanPlayerMoveQuestion& MoveDeltaCalculator::CanPlayerMoveQuestion(
    const PlayerStateDto& playerState, Vector2 newPlayerPosition) {
    Vector2 bounds;
    if (_playerCollider != nullptr) {
        Vector3 size = _playerCollider->GetBounds().size;
        bounds = {size.x, size.y};
    }
    const Direction direction = playerState.moveDirection;
    const bool horizontal = direction == Direction::Left || direction == Direction::Right;

    Rect& player = _canPlayerMoveQuestion.playerRect;
    // Width and height are swapped for sideways movement: bounds of 0.6 by 0.8 give a rectangle
    // 0.8 wide and 0.6 high when going left or right.
    SetSizeThenCenter(player, horizontal ? Vector2{bounds.y, bounds.x} : bounds,
                      playerState.playerPosition);
    _canPlayerMoveQuestion.direction = direction;

    // Only the step's length is kept; the side comes from the direction. Vertical moves use dy
    // alone and horizontal ones dx alone.
    const float dx = std::fabs(newPlayerPosition.x - playerState.playerPosition.x);
    const float dy = std::fabs(newPlayerPosition.y - playerState.playerPosition.y);
    const Vector2 center = player.Center();

    Vector2 probeCenter;
    Vector2 probeSize;
    switch (direction) {
        case Direction::Top:
            // With a 1 by 1 player at (2, 3) stepping to y = 3.2, YMax is 3.5 and dy 0.2. The
            // probe is centred at (2, 3.6), 0.5 wide and 0.1 high, and so spans y from 3.55 to
            // 3.65.
            probeCenter = {center.x, player.YMax() + dy / 2.0f};
            probeSize = {player.width / 2.0f, dy / 2.0f};
            break;
        case Direction::Bottom:
            probeCenter = {center.x, player.YMin() - dy / 2.0f};
            probeSize = {player.width / 2.0f, dy / 2.0f};
            break;
        case Direction::Left:
            probeCenter = {player.XMin() - dx / 2.0f, center.y};
            probeSize = {dx / 2.0f, player.height / 2.0f};
            break;
        case Direction::Right:
            probeCenter = {player.XMax() + dx / 2.0f, center.y};
            probeSize = {dx / 2.0f, player.height / 2.0f};
            break;
        case Direction::None:
            break;
    }
    SetSizeThenCenter(_canPlayerMoveQuestion.moveRect, probeSize, probeCenter);
    return _canPlayerMoveQuestion;
}

// Up is positive y and right is positive x, matching the sides on which the probes above are
// placed.
Vector2 MoveDeltaCalculator::StepVector(Direction direction, float length) {
    switch (direction) {
        case Direction::Top:
            return {0.0f, length};
        case Direction::Bottom:
            return {0.0f, -length};
        case Direction::Left:
            return {-length, 0.0f};
        case Direction::Right:
            return {length, 0.0f};
        case Direction::None:
            break;
    }
    return {};
}

}  // namespace tarn
