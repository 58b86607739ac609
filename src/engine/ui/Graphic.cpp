/*
 * Multiplies colour by tint channel by channel, alpha included, so a tint alpha of 0.5 halves the
 * graphic's own alpha.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace tarn {

Color Graphic::GetDrawColor() const {
    return {color.r * _tint.r, color.g * _tint.g, color.b * _tint.b, color.a * _tint.a};
}

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

}  // namespace tarn
