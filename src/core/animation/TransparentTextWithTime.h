#pragma once

#include "engine/scene/Component.h"

namespace tarn {

class Text;

// Fades a text's opacity once from StartTransparent to EndTransparent over TransparentTime
// seconds from its first frame, and holds it there.
class TransparentTextWithTime : public Component {
  public:
    float StartTransparent = 0.0f;
    float EndTransparent = 1.0f;
    float TransparentTime = 1.0f;

  protected:
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    Text* _text = nullptr;
    float _timer = 0.0f;
};

}  // namespace tarn
