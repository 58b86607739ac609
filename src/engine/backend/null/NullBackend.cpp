#include "engine/backend/null/NullBackend.h"

#include "engine/backend/Backend.h"

namespace tarn {

NullBackend::NullBackend(int width, int height, bool install) : renderer(width, height) {
    if (install) {
        Install();
    }
}

NullBackend::~NullBackend() {
    if (_installed && &Backend::Renderer() == &renderer) {
        Backend::Uninstall();
    }
}

void NullBackend::Install() {
    Backend::Install(&renderer, &audio, &platform);
    _installed = true;
}

}  // namespace tarn
