#include "app/WindowedRun.h"

#include <cstdio>
#include <string>

#if TARN_HAVE_SDL
#include <memory>
#include <optional>

#include "app/DesktopInput.h"
#include "app/GameSession.h"
#include "engine/backend/PlatformServices.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/resources/Resources.h"
#include "game/prefs/PrefsManager.h"
#endif

namespace tarn {

#if TARN_HAVE_SDL

namespace {

constexpr int kDefaultScreenshotFrame = 60;
constexpr const char* kWindowIcon = "Icons/tarnhollow_128.png";

}  // namespace

int RunWindowed(GameSession& session) {
    const RunOptions& o = session.Options();
    WindowOptions window;
    // The name and the picture the desktop's menu shows for the game.
    window.title = TARN_APP_NAME;
    if (auto icon = Resources::Locate(kWindowIcon)) {
        window.iconFile = icon->string();
    }
    window.width = o.windowWidth.value_or(window.width);
    window.height = o.windowHeight.value_or(window.height);
    // --fullscreen, or the player's choice in the settings.
    window.fullscreen = o.fullscreen || PrefsManager::LoadStored().fullscreen;
    if (o.replay || o.record || o.fixedDt) {
        // A replay plays frame for frame as it was recorded, at its own frame time; a run
        // that is recorded keeps the frame time the recording names, so that it plays back
        // the same.
        window.fixedFrameTime = session.FrameTime();
    }
    if (o.frames) {
        window.frames = *o.frames;
    }
    // Measurements compare the window with a program that draws every frame.
    if (IPlatformServices::Environment("TARNHOLLOW_PRESENT_EVERY_FRAME") == "1") {
        window.alwaysPresent = true;
    }
    if (o.screenshot) {
        window.screenshotFile = *o.screenshot;
        window.screenshotFrame = o.screenshotFrame.value_or(kDefaultScreenshotFrame);
    }
    std::string error;
    std::unique_ptr<SdlBackend> backend = SdlBackend::Open(window, error);
    if (!backend) {
        Log::Warning("No window (" + error + "); running headless");
        return -1;
    }
    backend->SetScreen(&session.GetEngine().GetScreen());
    // The log tells which screens a player saw (the window tests follow them there).
    const int screenLog = session.GetEngine().AddScreenBuildHook(
        [](const std::string& screen) { Log::Message("Screen: " + screen); });
    if (!session.Start()) {
        std::fprintf(stderr, "tarnhollow: %s\n", text::Printable(session.Error()).c_str());
        session.Finish();
        return 1;
    }
    std::optional<DesktopInput> keys;
    if (!session.GetReplay()) {
        keys.emplace(session, backend->Input());
    }
    backend->Run(
        [&session](float dt) {
            session.Frame(dt);
            PrefsManager::HandleFullscreenKey(session.GetEngine().GetScene());
            session.Trace().Flush();
        },
        [&session] {
            // The user ends a window's run; a replay ends on its own as headless.
            return session.GetEngine().IsQuitRequested() ||
                   (session.GetReplay() && session.Finished());
        });
    keys.reset();
    session.GetEngine().SetInputSource(nullptr);
    session.GetEngine().RemoveScreenBuildHook(screenLog);
    if (!session.Finish()) {
        std::fprintf(stderr, "tarnhollow: %s\n", text::Printable(session.Error()).c_str());
        return 2;
    }
    if (o.screenshot && backend->Renderer().ScreenshotSaved() != true) {
        std::fprintf(stderr, "tarnhollow: --screenshot: %s was not written (the log says why)\n",
                     text::Printable(*o.screenshot).c_str());
        return 2;
    }
    std::printf("%s\n", session.Result().Line().c_str());
    std::fflush(stdout);
    return session.Result().unsaved ? 3 : 0;
}

#else

int RunWindowed(GameSession&) {
    std::fprintf(stderr, "This build has no window; running headless.\n");
    return -1;
}

#endif

}  // namespace tarn
