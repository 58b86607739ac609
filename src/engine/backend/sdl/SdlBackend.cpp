/*
 * Opens an SDL window with its renderer, sound, input and platform services, installs them as the
 * engine's backend and drives the frame loop. Open either builds the complete Impl or reports why
 * it could not. Run then repeats the same round: pump events, advance the game by the frame time,
 * sleep out the rest. Pump sorts the SDL events, sending quit requests and typed text to the
 * platform services, window changes to the renderer and screen, and other input to the input
 * source. Destroying the backend puts the previous one back and closes SDL.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <thread>

#include "engine/backend/null/NullAudioDevice.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Screen.h"

namespace tarn {

namespace {

// Game time never jumps by more than this in one frame (after a stall, a dragged window).
constexpr float kMaxFrameTime = 0.1f;

}  // namespace

// The installed backend and the fullscreen callbacks hold raw pointers into this object, so it
// stays at one heap address while its unique_ptr passes from Open to the SdlBackend.
struct SdlBackend::Impl {
    WindowOptions options;
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<SdlAudioDevice> sound;
    NullAudioDevice silent;
    SdlInputSource input;
    SdlPlatformServices platform;
    // Keyed by joystick instance id, which is what SDL's removal event carries.
    std::map<int, SDL_GameController*> controllers;
    Backend::Installed previous;
    Screen* screen = nullptr;  // the engine's window size, kept up to date
    bool fullscreen = false;

    // Also runs for a half-built Impl when Open gives up, so the window and the renderer may be
    // null.
    ~Impl() {
        // If another backend was installed since, it stays in place.
        if (Backend::GetInstalled().renderer == renderer.get()) {
            Backend::Install(previous);
        }
        for (auto& [id, controller] : controllers) {
            SDL_GameControllerClose(controller);
        }
        // Released by hand because members are otherwise destroyed after this body, when the
        // window is gone and SDL has already shut down.
        sound.reset();
        renderer.reset();
        if (window) {
            SDL_DestroyWindow(window);
        }
        if (TTF_WasInit()) {
            TTF_Quit();
        }
        IMG_Quit();
        SDL_Quit();
    }

    IAudioDevice& Audio() { return sound ? static_cast<IAudioDevice&>(*sound) : silent; }

    // The size comes from the renderer's target, not from the window event. Before SetScreen there
    // is no screen to tell.
    void SyncScreenSize() {
        if (screen != nullptr) {
            screen->SetSize(renderer->TargetWidth(), renderer->TargetHeight());
        }
        renderer->Invalidate();
    }

    void HandleWindowEvent(const SDL_WindowEvent& w) {
        switch (w.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                SyncScreenSize();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
                renderer->Invalidate();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // A key let go while another window has the focus may not be reported here, so it
                // could seem held for good.
                input.ReleaseAll();
                break;
            default:
                break;
        }
    }

    // Sets `taken` for a key press that must not reach the game as an ordinary key. Releases are
    // not taken and go on to the input source.
    void ToggleKeys(const SDL_KeyboardEvent& k, bool& taken) {
        if (k.type != SDL_KEYDOWN) {
            return;
        }
        bool f11 = k.keysym.sym == SDLK_F11;
        bool altEnter = (k.keysym.sym == SDLK_RETURN || k.keysym.sym == SDLK_KP_ENTER) &&
                        (k.keysym.mod & KMOD_ALT) != 0;
        // The game switches the window (and keeps the choice with the settings).
        if (f11 || altEnter) {
            taken = true;
            // Holding F11 sends repeated key-downs; they are swallowed too, but only the first one
            // switches.
            if (k.repeat == 0) {
                input.PushKeyPress(KeyCode::Fullscreen);
            }
        }
    }

    void SetFullscreen(bool on) {
        if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            Log::Warning(std::string("The window cannot change to ") +
                         (on ? "fullscreen" : "windowed") + ": " + SDL_GetError());
            return;
        }
        // Changed only after SDL has agreed, so a refused switch leaves the reported state as it
        // was.
        fullscreen = on;
        SyncScreenSize();
        Log::Message(std::string("Window: fullscreen ") + (on ? "on" : "off"));
    }

    void Pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    platform.RequestQuit();
                    break;
                case SDL_WINDOWEVENT:
                    HandleWindowEvent(e.window);
                    break;
                case SDL_RENDER_TARGETS_RESET:
                case SDL_RENDER_DEVICE_RESET:
                    renderer->Invalidate();
                    break;
                case SDL_TEXTINPUT:
                    platform.AddTypedText(e.text.text);
                    break;
                case SDL_CONTROLLERDEVICEADDED:
                    // The added event carries a device index, which is good for opening but not
                    // for later lookup; the instance id is asked for once the controller is open.
                    if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
                        controllers[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
                    }
                    break;
                case SDL_CONTROLLERDEVICEREMOVED:
                    if (auto it = controllers.find(e.cdevice.which); it != controllers.end()) {
                        SDL_GameControllerClose(it->second);
                        controllers.erase(it);
                    }
                    break;
                default: {
                    bool taken = false;
                    if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
                        ToggleKeys(e.key, taken);
                    }
                    if (!taken) {
                        int windowW = 1, windowH = 1;
                        // Window units and target pixels can differ, so the input source gets the
                        // factors between them: a target 2560 wide in a window 1280 wide gives 2.
                        // The lower bound of 1 avoids dividing by zero.
                        SDL_GetWindowSize(window, &windowW, &windowH);
                        int w = renderer->TargetWidth(), h = renderer->TargetHeight();
                        input.Handle(e, float(w) / float(std::max(1, windowW)),
                                     float(h) / float(std::max(1, windowH)), w, h);
                    }
                    break;
                }
            }
        }
    }
};

std::unique_ptr<SdlBackend> SdlBackend::Open(const WindowOptions& options, std::string& error) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return nullptr;
    }
    // Controllers are optional: a failure here is logged and the window still opens.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("Game controllers are not available: ") + SDL_GetError());
    }
    // From here on, an early return cleans up through Impl's destructor, including the SDL_Init
    // above.
    auto impl = std::make_unique<Impl>();
    impl->options = options;
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    impl->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         std::max(1, options.width), std::max(1, options.height), flags);
    if (!impl->window) {
        error = std::string("the window cannot be opened: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(impl->window, 320, 200);
    if (!options.iconFile.empty()) {
        if (SDL_Surface* icon = IMG_Load(options.iconFile.c_str())) {
            SDL_SetWindowIcon(impl->window, icon);
            SDL_FreeSurface(icon);
        } else {
            Log::Warning("The window's icon " + options.iconFile +
                         " cannot be read: " + IMG_GetError());
        }
    }
    impl->fullscreen = options.fullscreen;
    impl->renderer = SdlRenderer::Create(impl->window, options.vsync, error);
    if (!impl->renderer) {
        return nullptr;
    }
    impl->renderer->SetAlwaysPresent(options.alwaysPresent);
    // Text comes only while a text field asks for it.
    SDL_StopTextInput();
    if (options.audio) {
        std::string why;
        // A missing sound device does not stop the window either; Audio() then hands out the
        // silent device.
        impl->sound = SdlAudioDevice::Open(why);
        if (!impl->sound) {
            Log::Warning("No audio device (" + why + "); the game runs silent");
        }
    }
    // Must be read before Install below, or the destructor would put back this backend instead of
    // the earlier one.
    impl->previous = Backend::GetInstalled();
    // The callbacks capture the plain pointer, since `impl` itself is moved away at the end.
    Impl* window = impl.get();
    impl->platform.SetWindow([window](bool on) { window->SetFullscreen(on); },
                             [window] { return window->fullscreen; });
    Backend::Install(impl->renderer.get(), &impl->Audio(), &impl->input, &impl->platform);
    Log::Message("Window " + std::to_string(impl->renderer->TargetWidth()) + "x" +
                 std::to_string(impl->renderer->TargetHeight()) + ", renderer " +
                 impl->renderer->DriverName() + ", vsync " +
                 (impl->renderer->HasVsync() ? "on" : "off"));
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

// Defined here because the unique_ptr can delete Impl only where its full definition is known.
SdlBackend::~SdlBackend() = default;

SdlRenderer& SdlBackend::Renderer() {
    return *_impl->renderer;
}

IAudioDevice& SdlBackend::Audio() {
    return _impl->Audio();
}

SdlInputSource& SdlBackend::Input() {
    return _impl->input;
}

SdlPlatformServices& SdlBackend::Platform() {
    return _impl->platform;
}

bool SdlBackend::HasSound() const {
    return _impl->sound != nullptr;
}

const WindowOptions& SdlBackend::Options() const {
    return _impl->options;
}

void SdlBackend::PumpEvents() {
    _impl->Pump();
}

void SdlBackend::SetFullscreen(bool fullscreen) {
    _impl->SetFullscreen(fullscreen);
}

// Passes the current size on at once, without waiting for a resize event. Null detaches the
// screen.
void SdlBackend::SetScreen(Screen* screen) {
    _impl->screen = screen;
    _impl->SyncScreenSize();
}

long long SdlBackend::Run(Engine& engine) {
    Screen* before = _impl->screen;
    SetScreen(&engine.GetScreen());
    const long long frames = Run([&engine](float dt) { engine.Tick(dt); },
                                 [&engine] { return engine.IsQuitRequested(); });
    // The engine's screen may not outlive this call, so the earlier one takes its place again.
    SetScreen(before);
    return frames;
}

// Returns the number of frames started. A quit request seen after pumping ends the run before the
// tick, so that round is not counted; `finished` is asked after the tick, so its frame is.
long long SdlBackend::Run(const std::function<void(float)>& tick,
                          const std::function<bool()>& finished) {
    using Clock = std::chrono::steady_clock;
    const WindowOptions& o = _impl->options;
    // Without a frame limit the period is zero, the deadline equals the start and the loop does
    // not sleep.
    const auto period = o.maxFramesPerSecond > 0
                            ? std::chrono::duration_cast<Clock::duration>(
                                  std::chrono::duration<double>(1.0 / o.maxFramesPerSecond))
                            : Clock::duration::zero();
    const float nominal = o.maxFramesPerSecond > 0 ? 1.0f / float(o.maxFramesPerSecond) : 0.0f;
    long long frame = 0;
    Clock::time_point last = Clock::now();
    bool first = true;
    while (!o.frames || frame < *o.frames) {
        const Clock::time_point start = Clock::now();
        PumpEvents();
        if (_impl->platform.QuitRequested()) {
            break;
        }
        // The first frame has no earlier one to measure from, so it takes the nominal step: about
        // 0.0167 s at 60 frames per second, or 0 without a limit.
        float dt = nominal;
        // A fixed step wins over the clock on every frame, the first included, so game time does
        // not depend on the machine's speed.
        if (o.fixedFrameTime) {
            dt = *o.fixedFrameTime;
        } else if (!first) {
            // Measured from start to start, so the sleep counts as well. A stall of 2 s advances
            // the game by 0.1 s.
            dt = std::min(kMaxFrameTime, std::chrono::duration<float>(start - last).count());
        }
        first = false;
        last = start;
        ++frame;
        // Frames count from 1, and the request goes in before the tick of the frame wanted.
        if (!o.screenshotFile.empty() && frame == o.screenshotFrame) {
            _impl->renderer->RequestScreenshot(o.screenshotFile);
        }
        tick(dt);
        if (finished()) {
            break;
        }
        // Sleep out the rest of the frame. A present that waited for the display has
        // already used it up.
        const Clock::time_point deadline = start + period;
        // At 60 frames per second a tick that took 5 ms leaves about 11.7 ms to sleep. With a
        // millisecond or less to go, the next frame starts at once. The deadline comes from this
        // frame's own start, so a late frame is not made up by shorter ones.
        if (Clock::now() + std::chrono::milliseconds(1) < deadline) {
            std::this_thread::sleep_until(deadline);
        }
    }
    // For example, a run of 30 frames with the screenshot set for frame 60.
    if (!o.screenshotFile.empty() && frame < o.screenshotFrame) {
        // The run ended first: its last frame is the picture.
        Log::Message("The run ended at frame " + std::to_string(frame) + ", before frame " +
                     std::to_string(o.screenshotFrame) + ": the screenshot shows the last frame");
        _impl->renderer->SaveLastFrame(o.screenshotFile);
    }
    // The average is whole-number division, and 0 is reported when nothing was presented.
    const RenderStats& s = _impl->renderer->Stats();
    Log::Message("Window: " + std::to_string(frame) + " frames, " + std::to_string(s.presented) +
                 " presented, " + std::to_string(s.presented > 0 ? s.sprites / s.presented : 0) +
                 " sprites per presented frame, " + std::to_string(s.lastSprites) +
                 " in the last frame");
    return frame;
}

// The result works as an exit code: 1 when no window could be opened, 0 after a run.
int RunWindowed(Engine& engine, const WindowOptions& options) {
    std::string error;
    std::unique_ptr<SdlBackend> window = SdlBackend::Open(options, error);
    if (!window) {
        Log::Error("No window: " + error);
        return 1;
    }
    engine.SetInputSource(&window->Input());
    window->Run(engine);
    // The input source belongs to the window, which is destroyed on return, so the engine has to
    // let go of it first.
    engine.SetInputSource(nullptr);
    return 0;
}

}  // namespace tarn
