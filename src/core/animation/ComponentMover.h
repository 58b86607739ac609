#pragma once

#include "engine/base/Vector3.h"
#include "engine/scene/Component.h"

namespace tarn {

// Moves its object through the world with a starting speed and a steady acceleration.
class ComponentMover : public Component {
  public:
    Vector3 MoveSpeed;
    Vector3 Accelerate;

  protected:
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    Vector3 _curSpeed;
};

}  // namespace tarn
