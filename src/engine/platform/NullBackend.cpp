#include "engine/platform/NullBackend.h"

#include "engine/services/Screen.h"

namespace tarn {

NullBackend::NullBackend(int width, int height, bool install) : renderer(width, height) {
    if (install) {
        Install();
    }
}

NullBackend::~NullBackend() {
    if (_installed && Backend::GetInstalled().renderer == &renderer) {
        Backend::Install(_previous);
        if (_previous.renderer != nullptr) {
            Screen::SetSize(_previous.renderer->TargetWidth(), _previous.renderer->TargetHeight());
        }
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
    Screen::SetSize(renderer.TargetWidth(), renderer.TargetHeight());
}

void NullBackend::Resize(int width, int height) {
    renderer.SetTargetSize(width, height);
    if (Backend::GetInstalled().renderer == &renderer) {
        Screen::SetSize(width, height);
    }
}

}  // namespace tarn
