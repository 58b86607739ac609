#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/sdl/SdlInputSource.h"
#include "engine/backend/sdl/SdlPlatformServices.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/platform/Backend.h"

struct SDL_Window;

namespace tarn {

class Engine;
class Screen;

// How the game's window is opened and its frames are paced.
struct WindowOptions {
    std::string title = "Tarnhollow";
    // A picture (PNG) for the window's icon; the desktop's default icon when empty or
    // unreadable.
    std::string iconFile;
    int width = 1280;  // 16:10
    int height = 800;
    bool fullscreen = false;
    bool vsync = true;
    // The game never draws faster than this (a display without vertical sync would otherwise
    // get frames as fast as they can be made); 0 for no cap.
    int maxFramesPerSecond = 60;
    // Seconds of game time per frame (a replay's frame time); the real time between frames
    // when not given.
    std::optional<float> fixedFrameTime;
    // Stop after this many frames.
    std::optional<long long> frames;
    // Save frame number `screenshotFrame` (1 is the first) as a PNG picture.
    std::string screenshotFile;
    long long screenshotFrame = 0;
    // Present every frame, even one that looks like the last (measurements).
    bool alwaysPresent = false;
    bool audio = true;
};

// The SDL2 window with its renderer, sound, input and desktop services. Opened, it installs
// itself as the engine's backend and stays installed until it is destroyed, when whatever was
// installed before is put back. Without a sound output the game runs silent on the headless
// audio device (a warning says so).
//
//   std::string error;
//   auto window = SdlBackend::Open({}, error);      // before the first screen is loaded
//   engine.SetInputSource(&window->Input());
//   window->Run(engine);
class SdlBackend {
  public:
    static std::unique_ptr<SdlBackend> Open(const WindowOptions& options, std::string& error);
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    SdlRenderer& Renderer();
    IAudioDevice& Audio();
    SdlInputSource& Input();
    SdlPlatformServices& Platform();
    // Whether sound reaches a real output.
    bool HasSound() const;
    const WindowOptions& Options() const;

    // Takes the window's pending events: input for the engine, resizing, F11 and Alt+Enter
    // (fullscreen), closing.
    void PumpEvents();
    void SetFullscreen(bool fullscreen);
    // The engine's screen that takes the window's size, at once and whenever the window
    // changes size (not owned; null for none). Run(engine) sets its engine's for the run.
    void SetScreen(Screen* screen);

    // Runs frames until `finished` says so, the window is closed or the frame limit is
    // reached; returns the number of frames run. Each frame takes the window's events and
    // calls `frame` with the frame's game time (the fixed frame time, else the real time since
    // the last frame). Between frames the program sleeps (no busy waiting).
    long long Run(const std::function<void(float deltaTime)>& frame,
                  const std::function<bool()>& finished);
    // Runs the engine's frames until it quits.
    long long Run(Engine& engine);

  private:
    struct Impl;
    explicit SdlBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

// Opens a window, plays the engine's screens in it with the window's input and closes it.
// Returns the process exit code: 0, or 1 when no window can be opened (the reason is logged).
int RunWindowed(Engine& engine, const WindowOptions& options);

}  // namespace tarn
