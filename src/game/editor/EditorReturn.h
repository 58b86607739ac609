#pragma once

#include "core/messaging/Value.h"
#include "engine/scene/Component.h"

namespace tarn {

// On the play screen: when the level being played came from the level editor, the editor
// comes back `ReturnDelay` seconds after the level is won or lost (time to see the outcome),
// or at once on Escape. Does nothing in an ordinary game.
class EditorReturn : public Component {
  public:
    float ReturnDelay = 2.0f;

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    void OnOutcome(const Value& value);

    bool _over = false;
    float _waited = 0.0f;
};

}  // namespace tarn
