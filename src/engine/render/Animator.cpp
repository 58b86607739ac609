#include "engine/render/Animator.h"

#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Time.h"

namespace tarn {

// How long the animators resting on it have played their states.
struct AnimationClock {
    float time = 0.0f;
    std::uint64_t startedAt = 0;  // the frame it was made in, already counted in `time`
    int members = 0;
};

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

// The scene's clocks, each shared by the animators that rest on it, and the count of frames
// they have been advanced through (each frame after every end-of-frame callback).
struct AnimationClocks {
    std::vector<std::unique_ptr<AnimationClock>> clocks;
    std::uint64_t frame = 0;
    bool ticking = false;

    void Tick(float dt) {
        std::erase_if(clocks,
                      [](const std::unique_ptr<AnimationClock>& c) { return c->members == 0; });
        for (const std::unique_ptr<AnimationClock>& c : clocks) {
            if (c->startedAt != frame) {
                c->time += dt;  // the very addition each machine would have made
            }
        }
        ++frame;
    }
};

// Whether every picture of the sequence has the size and the pivot of the first.
bool SameBoxThroughout(const AnimationState& state) {
    if (state.frames.size() < 2) {
        return true;
    }
    const SpriteInfo& first = SpriteLibrary::Get(state.frames.front());
    for (std::size_t i = 1; i < state.frames.size(); ++i) {
        const SpriteInfo& info = SpriteLibrary::Get(state.frames[i]);
        if (!(info.WorldSize() == first.WorldSize()) || !(info.pivot == first.pivot)) {
            return false;
        }
    }
    return true;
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

void Animator::SetInteger(std::int32_t id, int value) {
    if (_machine.GetInteger(id) == value) {
        return;  // nothing that a transition looks at changes
    }
    Wake();
    _machine.SetInteger(id, value);
}

void Animator::SetTrigger(std::int32_t id) {
    Wake();
    _machine.SetTrigger(id);
}

AnimationStateMachine& Animator::Machine() {
    Wake();
    return _machine;
}

const AnimationStateMachine& Animator::Machine() const {
    ShowSharedPicture();
    return _machine;
}

void Animator::OnEnable() {
    ShowCurrentPicture();
}

void Animator::OnEndOfFrame() {
    Advance(GetTime().DeltaTime());
    TryToRest();
}

void Animator::OnDisable() {
    Wake();
}

void Animator::Advance(float dt) {
    Wake();
    _machine.Update(dt);
    ShowCurrentPicture();
}

SpriteRenderer* Animator::Renderer() {
    if (_renderer == nullptr) {
        _renderer = GetComponent<SpriteRenderer>();
    }
    return _renderer;
}

void Animator::ShowCurrentPicture() {
    const std::string& picture = _machine.CurrentSprite();
    if (picture.empty()) {
        return;
    }
    if (SpriteRenderer* renderer = Renderer()) {
        renderer->SetSprite(picture);
    }
}

void Animator::TryToRest() {
    if (_clock != nullptr || !_machine.WaitsForCalls()) {
        return;
    }
    SpriteRenderer* renderer = Renderer();
    if (renderer != nullptr) {
        const AnimationState* state = _machine.CurrentState();
        if (renderer->_animatedBy != nullptr || (state != nullptr && !SameBoxThroughout(*state)) ||
            GetGameObject()->GetComponents<Animator>().size() > 1) {
            return;  // the picture's box would change unseen, or another animator drives it
        }
    }
    Scene& scene = *GetScene();
    AnimationClocks& clocks = scene.Shared<AnimationClocks>();
    if (!clocks.ticking) {
        clocks.ticking = true;
        scene.AddEndOfFrameWork([&clocks, &scene] { clocks.Tick(scene.GetTime().DeltaTime()); });
    }
    // A clock made earlier has not been advanced for this frame yet.
    const float dt = GetTime().DeltaTime();
    const float time = _machine.StateTime();
    for (const std::unique_ptr<AnimationClock>& c : clocks.clocks) {
        const float after = c->startedAt == clocks.frame ? c->time : c->time + dt;
        if (after == time) {
            _clock = c.get();
            break;
        }
    }
    if (_clock == nullptr) {
        clocks.clocks.push_back(std::make_unique<AnimationClock>());
        _clock = clocks.clocks.back().get();
        _clock->time = time;
        _clock->startedAt = clocks.frame;
    }
    ++_clock->members;
    _shownAt = std::numeric_limits<float>::quiet_NaN();
    _restedOnLibrary = SpriteLibrary::Version();
    if (renderer != nullptr) {
        renderer->_animatedBy = this;
    }
    SetEndOfFrameResting(true);
}

void Animator::Wake() {
    if (_clock != nullptr) {
        ShowSharedPicture();
        --_clock->members;
        _clock = nullptr;
        if (_renderer != nullptr && _renderer->_animatedBy == this) {
            _renderer->_animatedBy = nullptr;
        }
    }
    SetEndOfFrameResting(false);
}

void Animator::ShowSharedPicture() const {
    if (_clock == nullptr || _clock->time == _shownAt) {
        return;
    }
    _shownAt = _clock->time;
    _machine.SetStateTime(_clock->time);
    const std::string& picture = _machine.CurrentSprite();
    if (!picture.empty() && _renderer != nullptr) {
        _renderer->ShowPictureOfSameBox(picture);
        if (_restedOnLibrary != SpriteLibrary::Version()) {
            _renderer->MarkMoved();  // the pictures were read again: their sizes may differ
        }
    }
}

}  // namespace tarn
