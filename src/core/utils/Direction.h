#pragma once

namespace tarn {

// The direction of a move. The numbers are part of the game's data.
enum class Direction { Top = 0, Bottom = 1, Left = 2, Right = 3, None = 4 };

constexpr const char* ToString(Direction d) {
    switch (d) {
        case Direction::Top:
            return "Top";
        case Direction::Bottom:
            return "Bottom";
        case Direction::Left:
            return "Left";
        case Direction::Right:
            return "Right";
        case Direction::None:
            return "None";
    }
    return "None";
}

}  // namespace tarn
