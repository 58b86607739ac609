/*
 * Joins the browser page to the engine in both directions. Listener calls from the page reach the
 * backend that was made last and are dropped while there is none, whereas the display's refresh
 * runs one stored frame callback. That backend pointer, the callback and the time of the last
 * frame are shared by the whole file.
 */
#include "engine/backend/web/WebBackend.h"

#include <emscripten.h>

#include <algorithm>
#include <utility>

#include "engine/services/Screen.h"

extern "C" {
// WebBridge.js
unsigned tw_gamepad_buttons();
}

namespace tarn {

namespace {

WebBackend* current = nullptr;
std::function<void(float)> frameCallback;
double lastFrameAt = 0;

// The first frame after a start has no earlier time to measure from and counts as 1/60 s. Later
// ones count the real gap, so 20 ms gives 0.02, but at most 0.25: a gap of 10 s also gives 0.25.
void OneFrame() {
    const double now = emscripten_get_now();
    // A tab in the background gets no frames; coming back is not one long frame.
    const float seconds =
        lastFrameAt == 0 ? 1.0f / 60.0f : std::min(0.25f, float((now - lastFrameAt) / 1000.0));
    lastFrameAt = now;
    if (frameCallback) {
        frameCallback(seconds);
    }
}

}  // namespace

// `_previous` is filled before the body installs this backend's own parts; read any later, it
// would hold this backend itself.
WebBackend::WebBackend() : _previous(Backend::GetInstalled()) {
    Backend::Install(&renderer, &audio, &input, &platform);
    InstallFileSystem(&files);
    InstallHostSystem(&host);
    current = this;
}

WebBackend::~WebBackend() {
    if (current == this) {
        current = nullptr;
    }
    if (&CurrentFileSystem() == &files) {
        InstallFileSystem(nullptr);
    }
    if (&CurrentHostSystem() == &host) {
        InstallHostSystem(nullptr);
    }
    // The renderer stands for the whole installed set here: if another backend has been installed
    // since, its set is left in place.
    if (Backend::GetInstalled().renderer == &renderer) {
        Backend::Install(_previous);
    }
}

WebBackend* WebBackend::Current() {
    return current;
}

void WebBackend::SetScreen(Screen* screen) {
    _screen = screen;
    if (_screen != nullptr) {
        _screen->SetSize(renderer.TargetWidth(), renderer.TargetHeight());
    }
}

void WebBackend::PumpEvents() {
    if (renderer.FollowCanvas() && _screen != nullptr) {
        _screen->SetSize(renderer.TargetWidth(), renderer.TargetHeight());
    }
    input.Controller(tw_gamepad_buttons());
}

void RunWebFrames(std::function<void(float realDeltaSeconds)> frame) {
    const bool running = static_cast<bool>(frameCallback);
    frameCallback = std::move(frame);
    lastFrameAt = 0;
    // A loop that already runs picks up the new callback by itself, so it is registered with the
    // browser only once. The 0 asks for the display's own refresh rate, the false lets this call
    // return.
    if (!running) {
        emscripten_set_main_loop(OneFrame, 0, false);
    }
}

void StopWebFrames() {
    frameCallback = nullptr;
    emscripten_cancel_main_loop();
}

}  // namespace tarn

// The page's listeners call these.
extern "C" {

EMSCRIPTEN_KEEPALIVE void tarn_web_pointer(int action, int pointer, int mouse, int button, float x,
                                           float y) {
    if (tarn::WebBackend* b = tarn::WebBackend::Current()) {
        // The page counts y downwards from the top and the engine upwards from the bottom: on a
        // canvas 720 high, 100 becomes 620. The action arrives as the enum's number (0 down, 1
        // move, 2 up, 3 cancel), so the order of PointerAction matters.
        b->input.Pointer(static_cast<tarn::WebInputSource::PointerAction>(action), pointer,
                         mouse != 0, button, {x, float(b->renderer.TargetHeight()) - y});
    }
}

EMSCRIPTEN_KEEPALIVE void tarn_web_wheel(float x, float y, float steps) {
    if (tarn::WebBackend* b = tarn::WebBackend::Current()) {
        b->input.Wheel({x, float(b->renderer.TargetHeight()) - y}, steps);
    }
}

EMSCRIPTEN_KEEPALIVE void tarn_web_key(const char* code, int down) {
    if (tarn::WebBackend* b = tarn::WebBackend::Current()) {
        b->input.Key(code, down != 0);
    }
}

EMSCRIPTEN_KEEPALIVE void tarn_web_typed(const char* text) {
    if (tarn::WebBackend* b = tarn::WebBackend::Current()) {
        b->platform.Typed(text);
    }
}

EMSCRIPTEN_KEEPALIVE void tarn_web_drop(const char* path) {
    if (tarn::WebBackend* b = tarn::WebBackend::Current()) {
        b->input.FileDrop(path);
    }
}

EMSCRIPTEN_KEEPALIVE void tarn_web_blur() {
    if (tarn::WebBackend* b = tarn::WebBackend::Current()) {
        b->input.ReleaseAll();
    }
}
}
