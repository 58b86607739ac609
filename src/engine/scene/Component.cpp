/*
 * Answers a component's questions through its object and scene, and passes changes of its state on
 * to the scene.
 */
#include "engine/scene/Component.h"

#include "engine/base/TypeName.h"
#include "engine/scene/Scene.h"

namespace tarn {

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}

Scene* Component::GetScene() const {
    return _gameObject != nullptr ? _gameObject->GetScene() : nullptr;
}

const Time& Component::GetTime() const {
    return GetScene()->GetTime();
}

const Input& Component::GetInput() const {
    return GetScene()->GetInput();
}

const Screen& Component::GetScreen() const {
    return GetScene()->GetScreen();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    // Without an object only the flag changes; there is no scene to tell.
    if (_gameObject != nullptr) {
        _gameObject->GetScene()->RefreshEnabled(this);
    }
}

void Component::SetEndOfFrameResting(bool resting) {
    if (_gameObject != nullptr) {
        _gameObject->GetScene()->SetEndOfFrameResting(this, resting);
    } else {
        _endOfFrameResting = resting;
    }
}

bool Component::IsActiveAndEnabled() const {
    // Reports what the callbacks have reached, not the switch: a component that is switched on but
    // has not had OnEnable yet answers false.
    return _enabledCalled;
}

const std::string& Component::GetTypeName() const {
    // A name set by the registry wins; otherwise the dynamic type's name is built on first use and
    // kept.
    if (_typeName.empty()) {
        _typeName = ReadableTypeName(typeid(*this));
    }
    return _typeName;
}

}  // namespace tarn
