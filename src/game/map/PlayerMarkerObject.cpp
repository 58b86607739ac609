/*
 * Each call advances the static counter that BaseMapObject holds.
 */
#include "game/map/PlayerMarkerObject.h"

#include "game/map/BaseMapObject.h"

namespace tarn {

std::int32_t PlayerMarkerObject::GetId() const {
    return BaseMapObject::_mapObjectCounter++;
}

}  // namespace tarn
