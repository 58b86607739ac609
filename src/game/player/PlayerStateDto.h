#pragma once

#include "core/utils/Direction.h"
#include "engine/base/Vector2.h"

namespace tarn {

// The player's shared state: one per player, held by the controller and changed by the states
// that move the player.
struct PlayerStateDto {
    // Where the player stood before its last accepted step on foot.
    Vector2 previosPosition;
    // The logical position, world units; the camera and the player's picture follow it.
    Vector2 playerPosition;
    // The direction currently commanded.
    Direction moveDirection = Direction::None;
    // The way the player last moved before it stopped; while standing, the way it faces.
    Direction beforeStopDirection = Direction::Top;
};

}  // namespace tarn
