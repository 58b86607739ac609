/*
 * Connects an animation state machine to the object's SpriteRenderer. OnCreate loads the machine
 * from the controller, OnEnable shows its starting picture, and each end of frame advances it and
 * shows the result. If loading fails, the machine stays without states and the sprite is left
 * untouched.
 */
#include "engine/render/Animator.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Time.h"

namespace tarn {

void Animator::OnCreate() {
    // The controller is either the definition itself or a path to one; null means no animation and
    // is no error.
    nlohmann::json definition = controller;
    std::string where = "controller";
    if (controller.is_string()) {
        std::string path = controller.get<std::string>();
        std::optional<std::string> text = Resources::LoadText(path);
        if (!text) {
            Log::Error("Animator on " + where + ": animation not found: " + path);
            return;
        }
        std::string error;
        std::optional<nlohmann::json> document = Resources::ParseJson(*text, error);
        if (!document) {
            Log::Error("Animator on " + where + ": " + path + ": " + error);
            return;
        }
        definition = std::move(*document);
        where = path;
    } else if (controller.is_null()) {
        return;
    }
    std::string error = _machine.Load(definition);
    if (!error.empty()) {
        Log::Error("Animator on " + GetGameObject()->GetPath() + ": " + where + ": " + error);
    }
}

void Animator::OnEnable() {
    ShowCurrentPicture();
}

void Animator::OnEndOfFrame() {
    Advance(Time::DeltaTime());
}

void Animator::Advance(float dt) {
    _machine.Update(dt);
    ShowCurrentPicture();
}

void Animator::ShowCurrentPicture() {
    const std::string& picture = _machine.CurrentSprite();
    // A state without frames leaves the renderer's last sprite in place.
    if (picture.empty()) {
        return;
    }
    if (SpriteRenderer* renderer = GetComponent<SpriteRenderer>()) {
        renderer->sprite = picture;
    }
}

}  // namespace tarn
