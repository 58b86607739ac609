#pragma once

#include "core/utils/Direction.h"

namespace tarn {

// One behaviour of the player; the controller keeps exactly one of them current.
class IPlayerState {
  public:
    virtual ~IPlayerState() = default;
    // The state has just become current.
    virtual void Reset() = 0;
    // A move command; None means stop.
    virtual void Move(Direction direction) = 0;
    // Once per frame while current.
    virtual void Update() = 0;
};

}  // namespace tarn
