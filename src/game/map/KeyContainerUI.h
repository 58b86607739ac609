#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/map/KeyType.h"

namespace tarn {

class GameObject;

// The key bar of the play screen. It makes one icon per colour, out of sight, and moves an
// icon into the next free slot each time a key of that colour is picked up. The slots count
// every pickup, so a second key of a colour moves its icon on and leaves the old slot empty.
class KeyContainerUI : public Component {
  public:
    // Where the icons wait until they are needed.
    static constexpr float HiddenPosition = -1000.0f;
    // The gap between two icons, in UI units.
    static constexpr float IconSpacing = 3.0f;

    void NewKeyHandler(KeyType keyType);
    // Makes one icon from its template as a child of the bar; nullptr when the template
    // cannot be built.
    GameObject* InstantiateKeyIcon(const std::string& resourcePath);

    GameObject* KeyIcon(KeyType keyType) const;
    const std::vector<KeyType>& ObtainedKeys() const { return _obtainedKeys; }

    // The icon template of a colour: "Prefab/UI/Keys/BlueKeyUI" and so on.
    static std::string IconTemplatePath(KeyType keyType);

  protected:
    void OnFirstFrame() override;

  private:
    std::map<KeyType, GameObject*> _keyIcons;
    std::vector<KeyType> _obtainedKeys;
};

}  // namespace tarn
