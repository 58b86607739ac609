/*
 * Numbers scenery from the counter in BaseMapObject; GetId returns 0 until then.
 */
#include "game/map/TemplateMapObject.h"

#include "game/map/BaseMapObject.h"

namespace tarn {

void TemplateMapObject::OnFirstFrame() {
    _id = BaseMapObject::_mapObjectCounter++;
}

}  // namespace tarn
