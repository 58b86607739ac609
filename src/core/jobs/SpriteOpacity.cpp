/*
 * Start copies the record and looks up the sprite once; Update turns elapsed time into alpha and
 * still finishes on time when there is no sprite.
 */
#include "core/jobs/SpriteOpacity.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace tarn {

void SpriteOpacity::Start(const Value& arg) {
    const SpriteOpacityData* data = arg.As<SpriteOpacityData*>();
    if (data == nullptr) {
        throw TypeError("SpriteOpacity needs a SpriteOpacityData record");
    }
    JobDone = false;
    _data = *data;
    _timer = 0.0f;
    _renderer = _data.Object != nullptr ? _data.Object->GetComponent<SpriteRenderer>() : nullptr;
}

void SpriteOpacity::Update(float deltaTime) {
    _timer += deltaTime;
    // At 0.5 of 2 seconds alpha is 0.75; the clamp holds a late frame at 0.
    float a = 1.0f - std::clamp(_timer / _data.OpacityTime, 0.0f, 1.0f);
    if (_renderer != nullptr) {
        _renderer->color = _renderer->color.WithAlpha(a);
    }
    JobDone = _timer >= _data.OpacityTime;
}

}  // namespace tarn
