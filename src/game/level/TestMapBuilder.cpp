/*
 * Supplies fixed bounds and a start position, leaving the object list empty.
 */
#include "game/level/TestMapBuilder.h"

namespace tarn {

MapInformation TestMapBuilder::GetMapInformation() const {
    MapInformation info;
    info.mapCenter = {1.911f, -1.882f};
    info.size = {15.077f, 15.117f};
    info.startPlayerPosition = {2.0f, 2.0f};
    return info;
}

}  // namespace tarn
