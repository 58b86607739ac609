#include "engine/render/Animator.h"

#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Time.h"

namespace tarn {

namespace {

// A controller file as read: the machine it gives, or what was wrong with the file or with
// the machine in it.
struct ReadController {
    AnimationStateMachine machine;
    std::string fileError;
    std::string machineError;
};

// The controller files a scene (so an engine) has read, under the asset root of `generation`.
struct ControllerFiles {
    std::unordered_map<std::string, ReadController> cache;
    unsigned generation = Resources::RootGeneration();
};

// Every animator of a controller file copies the one machine read from it; the copies share
// its states and transitions. The file is read once per scene and asset root.
ReadController ControllerFile(ControllerFiles& files, const std::string& path) {
    auto& cache = files.cache;
    unsigned& generation = files.generation;
    if (generation != Resources::RootGeneration()) {
        cache.clear();
        generation = Resources::RootGeneration();
    }
    if (auto it = cache.find(path); it != cache.end()) {
        return it->second;
    }
    ReadController read;
    std::optional<std::string> text = Resources::LoadText(path);
    if (!text) {
        read.fileError = "animation not found: " + path;
        return read;  // not kept: a file that appears later is found then
    }
    std::string error;
    if (std::optional<nlohmann::json> document = Resources::ParseJson(*text, error)) {
        read.machineError = read.machine.Load(*document);
    } else {
        read.fileError = path + ": " + error;
    }
    return cache.emplace(path, std::move(read)).first->second;
}

}  // namespace

void Animator::OnCreate() {
    std::string where = "controller";
    std::string error;
    if (controller.is_string()) {
        where = controller.get<std::string>();
        ReadController read = ControllerFile(GetScene()->Shared<ControllerFiles>(), where);
        if (!read.fileError.empty()) {
            Log::Error("Animator on controller: " + read.fileError);
            return;
        }
        _machine = std::move(read.machine);
        error = std::move(read.machineError);
    } else if (!controller.is_null()) {
        error = _machine.Load(controller);
    }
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
    if (picture.empty()) {
        return;
    }
    if (SpriteRenderer* renderer = GetComponent<SpriteRenderer>()) {
        renderer->sprite = picture;
    }
}

}  // namespace tarn
