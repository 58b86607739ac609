#include "engine/platform/NullBackend.h"

namespace tarn {

NullBackend::NullBackend(int width, int height, bool install) : renderer(width, height) {
    if (install) {
        Install();
    }
}

NullBackend::~NullBackend() {
    if (_installed && Backend::GetInstalled().renderer == &renderer) {
        Backend::Install(_previous);
    }
}

void NullBackend::Install() {
    // What was there before the first installation comes back at the end, whatever was
    // installed over this backend for a while (and may be gone by then) in between.
    if (!_installed) {
        _previous = Backend::GetInstalled();
    }
    Backend::Install(&renderer, &audio, &input, &platform);
    _installed = true;
}

void NullBackend::Resize(int width, int height) {
    renderer.SetTargetSize(width, height);
    SetScreen(_screen);
}

void NullBackend::SetScreen(Screen* screen) {
    _screen = screen;
    if (_screen != nullptr) {
        _screen->SetSize(renderer.TargetWidth(), renderer.TargetHeight());
    }
}

}  // namespace tarn
