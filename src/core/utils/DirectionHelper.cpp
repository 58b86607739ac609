#include "core/utils/DirectionHelper.h"

#include <stdexcept>
#include <string>

namespace tarn {

namespace {

int Index(Direction d) {
    const int i = static_cast<int>(d);
    if (i < 0 || i > 3) {
        throw std::out_of_range("not a movement direction: " + std::to_string(i));
    }
    return i;
}

// Rows: the way the player faces; columns: the new direction; both in the order Top, Bottom,
// Left, Right.
constexpr float kTurn[4][4] = {
    {0.0f, 180.0f, 270.0f, 90.0f},  // facing Top
    {180.0f, 0.0f, 90.0f, 270.0f},  // facing Bottom
    {90.0f, 270.0f, 0.0f, 180.0f},  // facing Left
    {270.0f, 90.0f, 180.0f, 0.0f},  // facing Right
};

}  // namespace

float DirectionHelper::CalculateAngleBetween(Direction oldDirection, Direction beforeStopDirection,
                                             Direction newDirection) {
    const Direction facing = oldDirection == Direction::None ? beforeStopDirection : oldDirection;
    if (newDirection == Direction::None || facing == Direction::None) {
        return 0.0f;
    }
    return kTurn[Index(facing)][Index(newDirection)];
}

}  // namespace tarn
