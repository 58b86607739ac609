/*
 * Builds the key icons once, on the first frame, and parks them at HiddenPosition until ObtainKey
 * events move them into the bar. The next slot is the length of _obtainedKeys, so the layout
 * follows pickup order, not colour. A colour whose icon could not be built is missing from
 * _keyIcons, yet its pickup still uses up a slot.
 */
#include "game/map/KeyContainerUI.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace tarn {

namespace {
// UI elements are placed by their layout rectangle; anything else by its transform.
void PlaceIcon(GameObject& icon, Vector2 position) {
    if (auto* rect = icon.GetComponent<RectTransform>()) {
        rect->anchoredPosition = position;
        return;
    }
    Vector3 p = icon.GetTransform().GetLocalPosition();
    icon.GetTransform().SetLocalPosition({position.x, position.y, p.z});
}

float IconWidth(const GameObject& icon) {
    auto* rect = icon.GetComponent<RectTransform>();
    // An icon without a layout rectangle counts as zero wide, which leaves its slots only
    // IconSpacing apart.
    return rect != nullptr ? rect->GetRect().width : 0.0f;
}
}  // namespace

std::string KeyContainerUI::IconTemplatePath(KeyType keyType) {
    return std::string("Prefab/UI/Keys/") + ToString(keyType) + "KeyUI";
}

GameObject* KeyContainerUI::InstantiateKeyIcon(const std::string& resourcePath) {
    Engine* engine = GetScene() != nullptr ? GetScene()->GetEngine() : nullptr;
    if (engine == nullptr) {
        Log::Error("Key bar: no engine to build " + resourcePath);
        return nullptr;
    }
    return engine->Instantiate(resourcePath, GetGameObject());
}

GameObject* KeyContainerUI::KeyIcon(KeyType keyType) const {
    auto found = _keyIcons.find(keyType);
    return found != _keyIcons.end() ? found->second : nullptr;
}

void KeyContainerUI::OnFirstFrame() {
    for (KeyType keyType : {KeyType::Blue, KeyType::Yellow, KeyType::Black, KeyType::Red}) {
        GameObject* icon = InstantiateKeyIcon(IconTemplatePath(keyType));
        if (icon == nullptr) {
            continue;
        }
        PlaceIcon(*icon, {HiddenPosition, HiddenPosition});
        _keyIcons[keyType] = icon;
    }
    _obtainedKeys.clear();
    KelEventSystem::Instance().AddEventConsumer<&KeyContainerUI::NewKeyHandler>(EventId::ObtainKey,
                                                                                this);
}

void KeyContainerUI::NewKeyHandler(KeyType keyType) {
    if (GameObject* icon = KeyIcon(keyType)) {
        float w = IconWidth(*icon);
        // The count is read before this key is added, so the first pickup lands at x = 0. With
        // icons 20 wide the second goes to 23 and the third to 46. The step uses this icon's own
        // width, so even slots need icons of equal width.
        PlaceIcon(*icon, {(w + IconSpacing) * static_cast<float>(_obtainedKeys.size()), 0.0f});
    }
    _obtainedKeys.push_back(keyType);
}

}  // namespace tarn
