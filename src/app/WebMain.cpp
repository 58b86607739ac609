// The program in a web page. The page gets everything ready first (the saved data from the
// browser's storage, the pictures decoded, a replay named in the address fetched) and then
// calls tarn_web_start with the command line the address stands for.
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/DesktopInput.h"
#include "app/GameSession.h"
#include "engine/backend/web/WebBackend.h"
#include "engine/base/Log.h"

extern "C" {
// WebBridge.js
void tw_prepare();
void tw_show_error(const char* text);
// Whether the address asks for a replay as fast as the page can play it (?fast).
int tw_fast_replay();
}

namespace tarn {
namespace {

struct WebRun {
    std::vector<std::string> args;
    std::unique_ptr<WebBackend> backend;
    std::unique_ptr<GameSession> session;
    // The keyboard, a controller and the focus frame, as on the desktop.
    std::unique_ptr<DesktopInput> keys;
    bool fast = false;
    // Time spent in the game's frames (simulation and drawing), for the fast replay's report.
    double frameMilliseconds = 0;
};

WebRun run;

void Fail(const std::string& text) {
    std::fprintf(stderr, "tarnhollow: %s\n", text.c_str());
    tw_show_error(text.c_str());
    StopWebFrames();
}

// A page cannot end the program: Exit (and the end of anything else that would quit) brings
// back the main menu as the program starts it, without the address's level or replay.
std::vector<std::string> MainMenuArgs(const std::vector<std::string>& args) {
    std::vector<std::string> kept;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--data-dir" || args[i] == "--assets" || args[i] == "--lang") {
            if (i + 1 < args.size()) {
                kept.push_back(args[i]);
                kept.push_back(args[i + 1]);
                ++i;
            }
        }
    }
    return kept;
}

bool StartSession(const std::vector<std::string>& args) {
    run.keys.reset();
    if (run.session) {
        run.backend->SetScreen(nullptr);
        run.session->Finish();
        run.session.reset();
    }
    try {
        RunOptions options = RunOptions::Parse(args);
        run.session = std::make_unique<GameSession>(options, /*headless=*/false);
        run.backend->SetScreen(&run.session->GetEngine().GetScreen());
    } catch (const std::exception& e) {
        Fail(e.what());
        return false;
    }
    if (!run.session->Start()) {
        Fail(run.session->Error());
        return false;
    }
    if (!run.session->GetReplay()) {
        run.keys = std::make_unique<DesktopInput>(*run.session, run.backend->input);
    }
    return true;
}

// One frame of the game, drawn. True when the run is over.
bool GameFrame(float realSeconds) {
    GameSession& session = *run.session;
    run.backend->PumpEvents();
    const double start = emscripten_get_now();
    // A replay plays frame for frame at the frame time it was recorded at.
    if (session.GetReplay()) {
        session.Frame();
    } else {
        session.Frame(realSeconds);
    }
    run.frameMilliseconds += emscripten_get_now() - start;
    session.Trace().Flush();
    if (session.GetReplay() && session.Finished()) {
        session.GetEngine().SetInputSource(nullptr);
        if (!session.Finish()) {
            Fail(session.Error());
            return true;
        }
        std::printf("%s\n", session.Result().Line().c_str());
        if (run.fast) {
            const double frames = double(std::max<std::int64_t>(1, session.FramesRun()));
            const WebRenderer& renderer = run.backend->renderer;
            std::printf(
                "frames: %lld, %.3f ms each; %lld painted, %.3f ms each\n",
                static_cast<long long>(session.FramesRun()), run.frameMilliseconds / frames,
                renderer.FramesPainted(),
                renderer.PaintMilliseconds() / double(std::max(1LL, renderer.FramesPainted())));
        }
        std::fflush(stdout);
        StopWebFrames();
        return true;
    }
    if (session.GetEngine().IsQuitRequested() || run.backend->platform.QuitRequested()) {
        run.backend->platform.ClearQuit();
        run.args = MainMenuArgs(run.args);
        return !StartSession(run.args);
    }
    return false;
}

void Frame(float realSeconds) {
    // A fast replay runs as many frames as fit in most of a display refresh; the display
    // shows the last of them.
    const double start = emscripten_get_now();
    while (!GameFrame(realSeconds) && run.fast && run.session->GetReplay() &&
           emscripten_get_now() - start < 12.0) {
    }
    run.backend->renderer.Present();
}

}  // namespace
}  // namespace tarn

extern "C" EMSCRIPTEN_KEEPALIVE void tarn_web_start(const char* commandLine) {
    using namespace tarn;
    std::istringstream lines(commandLine);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) {
            run.args.push_back(line);
        }
    }
    run.backend = std::make_unique<WebBackend>();
    run.fast = tw_fast_replay() != 0;
    if (StartSession(run.args)) {
        RunWebFrames(Frame);
    }
}

int main() {
    tw_prepare();
    return 0;
}
