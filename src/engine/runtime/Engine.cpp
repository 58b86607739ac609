/*
 * Runs the game frame by frame and switches between screens, with one Scene holding the objects
 * and doing the per-phase work. Screens and templates take the same path: a builder turns a
 * resource into objects, then Scene::CreateLoaded brings their components to life. A switch asked
 * for during a frame is only noted as a pending name, and Tick carries it out near the frame's
 * end. Once Shutdown has run, Tick does nothing.
 */
#include "engine/runtime/Engine.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Backend.h"
#include "engine/resources/ObjectTree.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Presentation.h"
#include "engine/services/Time.h"

namespace tarn {

// The registry is kept by address and read whenever something is built, so it must outlive the
// engine.
Engine::Engine(const ComponentRegistry& registry)
    : _registry(&registry), _scene(std::make_unique<Scene>(this, &registry)) {
    // An engine made under a window starts at its size.
    if (IRenderer* window = Backend::GetInstalled().renderer) {
        _scene->GetScreen().SetSize(window->TargetWidth(), window->TargetHeight());
    }
}

Engine::~Engine() {
    Shutdown();
    // The builder was made from *_scene, so it goes before the scene does.
    _templateBuilder.reset();
    _scene.reset();
}

// Returns objects whose components are not created yet; both Instantiate overloads finish the job
// with CreateLoaded.
GameObject* Engine::BuildTemplate(std::string_view templatePath, GameObject* parent) {
    if (_templateBuilder == nullptr) {
        _templateBuilder = std::make_unique<ObjectTreeBuilder>(*_scene, *_registry);
    }
    return _templateBuilder->BuildTemplate(templatePath, parent);
}

GameObject* Engine::Instantiate(std::string_view templatePath, GameObject* parent) {
    GameObject* root = BuildTemplate(templatePath, parent);
    if (root != nullptr) {
        _scene->CreateLoaded({root});
    }
    return root;
}

GameObject* Engine::Instantiate(std::string_view templatePath, Vector3 position, Vector3 rotation,
                                GameObject* parent) {
    GameObject* root = BuildTemplate(templatePath, parent);
    if (root == nullptr) {
        return nullptr;
    }
    // Placed before CreateLoaded, so components already find the final position and rotation when
    // they are created.
    root->GetTransform().SetPosition(position);
    root->GetTransform().SetRotation(rotation);
    _scene->CreateLoaded({root});
    return root;
}

// A second call in the same frame replaces the first, so the last name asked for wins.
void Engine::LoadScreen(std::string name) {
    _pendingScreen = std::move(name);
    _scene->SetLeaving(true);
}

bool Engine::LoadScreenNow(const std::string& name) {
    if (_scene->IsInCallback()) {
        // Tearing the screen down under a running callback would pull objects away from
        // under it; the switch waits for the end of the frame like any other.
        LoadScreen(name);
        // Here true means only that the request was taken; the file has not been looked for yet.
        return true;
    }
    // Drops an earlier deferred request, which would otherwise replace this screen at the end of
    // the frame.
    _pendingScreen.clear();
    // Whatever comes of the switch, the screen that asked for it runs again until one loads.
    _scene->SetLeaving(false);
    std::string resource = "Scenes/" + name;
    auto text = Resources::LoadText(resource);
    if (!text) {
        Log::Error("Screen not found: " + resource + ".json");
        return false;
    }
    // A screen loaded again (a restart, the menus one after another) is parsed once while its
    // file stays the same.
    ParsedScreen& parsed = _parsedScreens[resource];
    // The file is read on every load and only parsing is saved: an edited file differs from the
    // stored text and is parsed again.
    if (!parsed.document || parsed.text != *text) {
        std::string detail;
        std::optional<nlohmann::json> document = Resources::ParseJson(*text, detail);
        if (!document) {
            // Removes the entry that operator[] may just have added, or the outdated one of a file
            // that has since become invalid.
            _parsedScreens.erase(resource);
            Log::Error("Screen is not valid JSON: " + resource + ".json: " + detail);
            return false;
        }
        parsed.text = std::move(*text);
        parsed.document = std::make_shared<const nlohmann::json>(std::move(*document));
    }
    // A reference of its own keeps the document alive through the build, even if the cache entry
    // is replaced meanwhile. Reading and parsing are done by now, so a missing or invalid file has
    // left the current screen standing.
    const std::shared_ptr<const nlohmann::json> document = parsed.document;
    _scene->UnloadScreen();
    // Iterates over a copy, so a hook may add or remove hooks; such changes count from the next
    // switch.
    auto hooks = _screenHooks;
    for (auto& [id, hook] : hooks) {
        hook(name);
    }
    _screenName = name;
    ObjectTreeBuilder builder(*_scene, *_registry);
    std::vector<GameObject*> roots = builder.BuildScreen(*document, resource + ".json");
    _scene->CreateLoaded(roots);
    return true;
}

int Engine::AddScreenBuildHook(std::function<void(const std::string&)> hook) {
    // Both kinds of hook draw ids from one counter, so an id never matches a hook in the other
    // list.
    int id = _nextHookId++;
    _screenHooks.emplace_back(id, std::move(hook));
    return id;
}

void Engine::RemoveScreenBuildHook(int id) {
    std::erase_if(_screenHooks, [id](const auto& h) { return h.first == id; });
}

int Engine::AddEndOfFrameHook(std::function<void()> hook) {
    int id = _nextHookId++;
    _endOfFrameHooks.emplace_back(id, std::move(hook));
    return id;
}

void Engine::RemoveEndOfFrameHook(int id) {
    std::erase_if(_endOfFrameHooks, [id](const auto& h) { return h.first == id; });
}

void Engine::AddInputHandler(IInputHandler* handler) {
    // A handler added twice is kept once, so it gets each frame's events a single time.
    if (std::find(_inputHandlers.begin(), _inputHandlers.end(), handler) == _inputHandlers.end()) {
        _inputHandlers.push_back(handler);
    }
}

void Engine::RemoveInputHandler(IInputHandler* handler) {
    std::erase(_inputHandlers, handler);
}

void Engine::Tick(float deltaTime) {
    if (_shutDown) {
        return;
    }
    _scene->GetTime().BeginFrame(deltaTime);
    _scene->RunFirstFrames();

    // Without an input source the list stays empty, but BeginFrame still runs so that the input
    // state moves on to this frame.
    _events.clear();
    if (_inputSource != nullptr) {
        _inputSource->Poll(_events);
    }
    _scene->GetInput().BeginFrame(_events);
    auto handlers = _inputHandlers;
    for (IInputHandler* handler : handlers) {
        // One handler's exception is logged and the remaining handlers still get the events.
        try {
            handler->HandleInput(_events);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception while handling input: ") + e.what());
        }
    }

    _scene->RunFrames();

    _scene->RunEndOfFrame();
    auto hooks = _endOfFrameHooks;
    for (auto& [id, hook] : hooks) {
        try {
            hook();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in end-of-frame work: ") + e.what());
        }
    }
    _scene->ProcessDestroys();
    if (!_pendingScreen.empty()) {
        // The name is moved to a local because LoadScreenNow clears _pendingScreen while still
        // using the name it was given by reference.
        std::string next = std::move(_pendingScreen);
        _pendingScreen.clear();
        LoadScreenNow(next);
    }

    // Drawing comes after destroys and the switch, so a new screen is already shown in the frame
    // that loaded it.
    if (_drawer != nullptr) {
        _drawer->DrawFrame();
    }
}

void Engine::Shutdown() {
    if (_shutDown) {
        return;
    }
    // Set before DestroyAll, so a Shutdown or Tick called from a destroy callback returns at once.
    _shutDown = true;
    _scene->DestroyAll();
}

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<BoxCollider2D>("BoxCollider2D")
        .Field("offset", &BoxCollider2D::offset)
        .Field("size", &BoxCollider2D::size);
    registry.Register<BoxCollider>("BoxCollider")
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
    RegisterPresentationComponents(registry);
}

}  // namespace tarn
