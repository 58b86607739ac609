#pragma once

#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"

namespace tarn {

// The axis RotateObjectAxis spins about.
enum class RotateAxisEnum { X = 0, Y = 1, Z = 2 };

// Spins its object about one of its own axes at Spead degrees per second. Every frame turns
// the object by its starting angles plus this frame's share of the spin, so an object that
// starts unrotated spins steadily; one placed already turned tumbles.
class AxisSpin : public Component {
  public:
    float Spead = 60.0f;

  protected:
    virtual RotateAxisEnum SpinAxis() const = 0;
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    Vector3 _startAngle;
};

// The spin about the axis its file names.
class RotateObjectAxis : public AxisSpin {
  public:
    RotateAxisEnum RotateAxis = RotateAxisEnum::Y;

  protected:
    RotateAxisEnum SpinAxis() const override { return RotateAxis; }
};

// The same spin with the axis fixed to y.
class RotateObjectAxisY : public AxisSpin {
  protected:
    RotateAxisEnum SpinAxis() const override { return RotateAxisEnum::Y; }
};

}  // namespace tarn
