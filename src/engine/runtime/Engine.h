#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Vector3.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace tarn {

// Draws the scene after the frame's end-of-frame work (the renderer plugs in here).
class ObjectTreeBuilder;

class IFrameDrawer {
  public:
    virtual ~IFrameDrawer() = default;
    virtual void DrawFrame() = 0;
};

// The game's runtime: the scene, screen switching, templates and the frame loop. Nothing
// finds an engine through the process: a component reaches its own through
// GetScene()->GetEngine(), and the code that makes an engine passes it on.
//
// One frame (Tick):
//   1. time advances; first frames of components that have not had one
//   2. input: the frame's events are polled and handed to the input handlers
//   3. every-frame callbacks of all active components
//   4. end of frame: end-of-frame callbacks, end-of-frame hooks, pending destroys, a pending
//      screen switch
//   5. drawing
class Engine {
  public:
    explicit Engine(const ComponentRegistry& registry);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Scene& GetScene() { return *_scene; }
    // The engine's frame clock (its scene keeps it, for the components).
    Time& GetTime() { return _scene->GetTime(); }
    const Time& GetTime() const { return _scene->GetTime(); }
    // The keys and pointers of the engine's current frame.
    const Input& GetInput() const { return _scene->GetInput(); }
    // The size of the engine's window: taken from the backend installed when the engine is
    // made, then kept up to date by the backend that runs it (see SdlBackend::SetScreen) and
    // by its frame drawer.
    Screen& GetScreen() { return _scene->GetScreen(); }
    const Screen& GetScreen() const { return _scene->GetScreen(); }

    // --- templates ---
    // Builds the template at `templatePath` as a child of `parent` (nullptr: top level) at
    // world position and rotation (Euler degrees), creates its components and returns its
    // root; nullptr (with a log line) when the template cannot be read.
    GameObject* Instantiate(std::string_view templatePath, Vector3 position, Vector3 rotation,
                            GameObject* parent = nullptr);
    // Keeps the template's own local placement.
    GameObject* Instantiate(std::string_view templatePath, GameObject* parent = nullptr);

    // --- screens ---
    // Asks for the screen "Scenes/<name>" to replace the current one at the end of the frame.
    void LoadScreen(std::string name);
    // Switches now (program start, tests): ends the current screen, builds the new one and
    // creates its components. False (with a log line) when the screen file cannot be read.
    bool LoadScreenNow(const std::string& name);
    const std::string& CurrentScreenName() const { return _screenName; }
    bool HasPendingScreen() const { return !_pendingScreen.empty(); }
    // The screen asked for by LoadScreen, until the switch; empty when none is.
    const std::string& PendingScreenName() const { return _pendingScreen; }
    // Runs just before a new screen is built, after the old one has ended.
    int AddScreenBuildHook(std::function<void(const std::string& screen)> hook);
    void RemoveScreenBuildHook(int id);

    // --- loop ---
    // One frame of `deltaTime` seconds (scaled by the clock's time scale for game time; unscaled
    // real time advances by deltaTime).
    void Tick(float deltaTime);
    // Asks the application to end after this frame.
    void Quit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }
    // Ends the running screen and the survivors properly (OnDisable, OnDestroy).
    void Shutdown();

    // --- hooks ---
    void SetInputSource(IInputSource* source) { _inputSource = source; }
    void AddInputHandler(IInputHandler* handler);
    void RemoveInputHandler(IInputHandler* handler);
    void SetFrameDrawer(IFrameDrawer* drawer) { _drawer = drawer; }
    // Work that runs after the end-of-frame callbacks and before pending destroys.
    int AddEndOfFrameHook(std::function<void()> hook);
    void RemoveEndOfFrameHook(int id);

    // Test switch: shuffled order within each phase; see Scene::SetShuffle.
    void SetShuffle(bool enabled, std::uint64_t seed = 0, bool everyFrame = true) {
        _scene->SetShuffle(enabled, seed, everyFrame);
    }

  private:
    void SwitchScreen(const std::string& name, bool deferred);
    GameObject* BuildTemplate(std::string_view templatePath, GameObject* parent);

    const ComponentRegistry* _registry;
    std::unique_ptr<Scene> _scene;
    // Builds the templates instantiated, one after another (it keeps nothing between them).
    std::unique_ptr<ObjectTreeBuilder> _templateBuilder;
    std::string _screenName;
    std::string _pendingScreen;
    bool _quitRequested = false;
    bool _shutDown = false;
    IInputSource* _inputSource = nullptr;
    std::vector<IInputHandler*> _inputHandlers;
    IFrameDrawer* _drawer = nullptr;
    std::vector<InputEvent> _events;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> _screenHooks;
    struct ParsedScreen {
        std::string text;
        std::shared_ptr<const nlohmann::json> document;
    };
    std::map<std::string, ParsedScreen> _parsedScreens;
    std::vector<std::pair<int, std::function<void()>>> _endOfFrameHooks;
    int _nextHookId = 1;
};

// Registers the engine's own component types (colliders) and enumerations.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace tarn
