#pragma once

#include "engine/backend/null/NullAudioDevice.h"
#include "engine/backend/null/NullInputSource.h"
#include "engine/backend/null/NullPlatformServices.h"
#include "engine/backend/null/NullRenderer.h"
#include "engine/platform/Backend.h"
#include "engine/services/Screen.h"

namespace tarn {

// The headless backend: the four null services together. A test makes one, installs it and
// then reads what the engine drew and played, and pushes the input it wants:
//
//   NullBackend backend;            // installed until it is destroyed
//   backend.input.PushPointerDown(kFirstTouchPointer, {100, 200});
//   ... run a frame ...
//   backend.renderer.LastFrame().Sprites();
// Destroyed, it puts back whatever was installed before it.
class NullBackend {
  public:
    explicit NullBackend(int width = 1280, int height = 800, bool install = true);
    ~NullBackend();
    NullBackend(const NullBackend&) = delete;
    NullBackend& operator=(const NullBackend&) = delete;

    void Install();
    // Changes the drawing target's size, and that of the screen following it.
    void Resize(int width, int height);
    // The engine's screen that takes this backend's size, at once and on every Resize (not
    // owned; null for none).
    void SetScreen(Screen* screen);

    NullRenderer renderer;
    NullAudioDevice audio;
    NullInputSource input;
    NullPlatformServices platform;

  private:
    bool _installed = false;
    Backend::Installed _previous;
    Screen* _screen = nullptr;
};

}  // namespace tarn
