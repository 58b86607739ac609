/*
 * Turns a level's centre and size into a corner-based rectangle, cached on first read.
 */
#include "game/level/model/MapInformation.h"

namespace tarn {

Rect MapInformation::MapRect() const {
    if (!_mapRectInitialized) {
        // Centre x 1.911 with width 15.077 puts the left edge at -5.6275.
        _mapRect = Rect(mapCenter.x - size.x / 2.0f, mapCenter.y - size.y / 2.0f, size.x, size.y);
        _mapRectInitialized = true;
    }
    return _mapRect;
}

}  // namespace tarn
