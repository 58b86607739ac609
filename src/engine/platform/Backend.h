#pragma once

#include "engine/backend/AudioDevice.h"
#include "engine/backend/PlatformServices.h"
#include "engine/backend/Renderer.h"
#include "engine/input/Input.h"

namespace tarn {

// The one doorway from the engine to the operating system: the current renderer, audio device,
// input source and platform services. Until a program installs its own (the SDL window, a
// test's NullBackend), a headless default answers, so engine code never finds them missing.
class Backend {
  public:
    static IRenderer& Renderer();
    static IAudioDevice& Audio();
    static IInputSource& Input();
    static IPlatformServices& Platform();

    // Installs the four services (not owned; they must outlive their installation). A null
    // pointer keeps the headless default for that service.
    static void Install(IRenderer* renderer, IAudioDevice* audio, IInputSource* input,
                        IPlatformServices* platform);

    // What is installed now (null where the headless default answers), to put it back later.
    struct Installed {
        IRenderer* renderer = nullptr;
        IAudioDevice* audio = nullptr;
        IInputSource* input = nullptr;
        IPlatformServices* platform = nullptr;
    };
    static Installed GetInstalled();
    static void Install(const Installed& services);
    // Counts installations, so caches of what a backend loaded (picture sizes, clips) can tell
    // that they belong to an earlier one.
    static unsigned Generation();
};

}  // namespace tarn
