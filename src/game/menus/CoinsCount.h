#pragma once

#include "engine/scene/Component.h"

namespace tarn {

class Text;

// The play screen's coin label: how many coins are still on the map.
class CoinsCount : public Component {
  protected:
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    void OnMapObjectDestroyed();
    void Refresh();

    Text* _coinCountText = nullptr;
    bool _isInitialzed = false;
};

}  // namespace tarn
