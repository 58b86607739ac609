#pragma once

#include "core/jobs/JobBase.h"

namespace tarn {

class GameObject;
class SpriteRenderer;

// What a SpriteOpacity job is started with.
struct SpriteOpacityData {
    GameObject* Object = nullptr;  // the object whose sprite fades
    float OpacityTime = 0.0f;      // seconds from fully opaque to fully transparent
};

// Fades an object's sprite out over a given time, keeping its colour.
class SpriteOpacity : public JobBase {
  public:
    // `arg` must hold a SpriteOpacityData*; the record is copied.
    void Start(const Value& arg) override;
    void Update(float deltaTime) override;

  private:
    SpriteOpacityData _data;
    float _timer = 0.0f;
    SpriteRenderer* _renderer = nullptr;
};

}  // namespace tarn
