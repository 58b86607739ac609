/*
 * Draws marker numbers from BaseMapObject's own counter, advancing it on each call.
 */
#include "game/map/EditorMarkerObject.h"

#include "game/map/BaseMapObject.h"

namespace tarn {

std::int32_t NewEditorMarkerId() {
    return BaseMapObject::_mapObjectCounter++;
}

}  // namespace tarn
