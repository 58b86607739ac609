#pragma once

#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"

namespace tarn {

// The axis RotateObjectAxis spins about.
enum class RotateAxisEnum { X = 0, Y = 1, Z = 2 };

// Spins its object about one of its own axes at Spead degrees per second. Every frame turns
// the object by its starting angles plus this frame's share of the spin, so an object that
// starts unrotated spins steadily; one placed already turned tumbles.
class RotateObjectAxis : public Component {
  public:
    RotateAxisEnum RotateAxis = RotateAxisEnum::Y;
    float Spead = 60.0f;

  protected:
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    Vector3 _startAngle;
};

// The same spin with the axis fixed to y.
class RotateObjectAxisY : public Component {
  public:
    float Spead = 60.0f;

  protected:
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    Vector3 _startAngle;
};

}  // namespace tarn
