#pragma once

#include <vector>

#include "core/messaging/Value.h"
#include "engine/scene/Component.h"
#include "game/map/KeyType.h"

namespace tarn {

// Remembers every key picked up in the play scene, in pickup order, repeats included, and
// answers `AvailableKeys` with that live list.
class KeyContainer : public Component {
  public:
    void ObtainKeyHandler(KeyType key);
    static void UnknownPayload(const Value& arg);

    const std::vector<KeyType>& Keys() const { return _keys; }

  protected:
    void OnFirstFrame() override;

  private:
    std::vector<KeyType>* AvailableKeysAnswer();

    std::vector<KeyType> _keys;
};

}  // namespace tarn
