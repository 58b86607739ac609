#pragma once

#include "engine/runtime/Engine.h"
#include "engine/runtime/FrameRenderer.h"
#include "engine/ui/UIEventSystem.h"

namespace tarn {

class ComponentRegistry;

// Registers the cameras, sprites, animators, meshes, UI widgets and audio sources, with the
// fields files may set, and their enumerations. RegisterEngineComponents calls it.
void RegisterPresentationComponents(ComponentRegistry& registry);

// Hooks drawing, the UI and sound into an engine for as long as it lives: the UI event system
// takes the frame's input, the frame renderer draws, and sound keeps time at the end of every
// frame. Pointers held on a screen are forgotten when the screen changes. Where the input
// comes from stays the program's choice (engine.SetInputSource(&Backend::Input()) for the
// backend's, a HeadlessRunner's scripted input, ...).
class Presentation {
  public:
    explicit Presentation(Engine& engine);
    ~Presentation();
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    FrameRenderer& GetFrameRenderer() { return _drawer; }
    UIEventSystem& GetEventSystem() { return _events; }

  private:
    Engine& _engine;
    FrameRenderer _drawer;
    UIEventSystem _events;
    int _screenHook = 0;
    int _frameHook = 0;
};

}  // namespace tarn
