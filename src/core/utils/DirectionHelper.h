#pragma once

#include "core/utils/Direction.h"

namespace tarn {

class DirectionHelper {
  public:
    // The clockwise turn, in degrees seen from above, that brings the player from the way it
    // faces onto `newDirection`. It faces `oldDirection`, or when standing still the way it
    // moved before it stopped. 0 when there is no new direction or no facing at all.
    static float CalculateAngleBetween(Direction oldDirection, Direction beforeStopDirection,
                                       Direction newDirection);
};

}  // namespace tarn
