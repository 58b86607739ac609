#pragma once

#include "core/messaging/EventId.h"
#include "engine/base/Guid.h"

namespace tarn {

// The direction a move button stands for. The numbers are scene data and do not follow the
// game's Direction; the two are only ever matched by name.
enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

constexpr const char* ToString(MoveDirection direction) {
    switch (direction) {
        case MoveDirection::Left:
            return "Left";
        case MoveDirection::Up:
            return "Up";
        case MoveDirection::Right:
            return "Right";
        case MoveDirection::Down:
            return "Down";
        case MoveDirection::None:
            return "None";
    }
    return "?";
}

// The movement event a button of this direction sends; false for None and for values that
// name no direction.
inline bool MoveDirectionEvent(MoveDirection direction, EventId::Entry<void>& eventId) {
    switch (direction) {
        case MoveDirection::Left:
            eventId = EventId::LeftButtonPressed;
            return true;
        case MoveDirection::Up:
            eventId = EventId::TopButtonPressed;
            return true;
        case MoveDirection::Right:
            eventId = EventId::RightButtonPressed;
            return true;
        case MoveDirection::Down:
            eventId = EventId::BottomButtonPressed;
            return true;
        case MoveDirection::None:
            break;
    }
    return false;
}

}  // namespace tarn
