/*
 * Each call uses up a number from BaseMapObject's shared static counter.
 */
#include "game/map/MapSizeObject.h"

#include "game/map/BaseMapObject.h"

namespace tarn {

std::int32_t MapSizeObject::GetId() const {
    return BaseMapObject::_mapObjectCounter++;
}

}  // namespace tarn
