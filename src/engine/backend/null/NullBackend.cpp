/*
 * Joins the renderer, audio, input and platform members and lends their addresses to Backend while
 * installed.
 */
#include "engine/backend/null/NullBackend.h"

#include "engine/backend/Backend.h"
#include "engine/services/Screen.h"

namespace tarn {

NullBackend::NullBackend(int width, int height, bool install) : renderer(width, height) {
    if (install) {
        Install();
    }
}

NullBackend::~NullBackend() {
    // Another backend may have been installed since; that one is left in place.
    if (_installed && &Backend::Renderer() == &renderer) {
        Backend::Uninstall();
    }
}

void NullBackend::Install() {
    Backend::Install(&renderer, &audio, &input, &platform);
    _installed = true;
    Screen::SetSize(renderer.TargetWidth(), renderer.TargetHeight());
}

}  // namespace tarn
