#include "engine/platform/Backend.h"

#include "engine/backend/null/NullAudioDevice.h"
#include "engine/backend/null/NullInputSource.h"
#include "engine/backend/null/NullPlatformServices.h"
#include "engine/backend/null/NullRenderer.h"

namespace tarn {

namespace {

struct State {
    Backend::Installed services;
    unsigned generation = 0;
};

State& Current() {
    static State state;
    return state;
}

// What answers while nothing is installed: the headless services, never installed.
struct Headless {
    NullRenderer renderer{1280, 800};
    NullAudioDevice audio;
    NullInputSource input;
    NullPlatformServices platform;
};

// The object is never deleted, so references to it stay valid even while static objects are
// destroyed at exit.
Headless& Fallback() {
    // Built on first use and kept to the end of the run.
    static Headless* headless = new Headless();
    return *headless;
}

}  // namespace

IRenderer& Backend::Renderer() {
    IRenderer* r = Current().services.renderer;
    return r ? *r : Fallback().renderer;
}

IAudioDevice& Backend::Audio() {
    IAudioDevice* a = Current().services.audio;
    return a ? *a : Fallback().audio;
}

IInputSource& Backend::Input() {
    IInputSource* i = Current().services.input;
    return i ? *i : Fallback().input;
}

IPlatformServices& Backend::Platform() {
    IPlatformServices* p = Current().services.platform;
    return p ? *p : Fallback().platform;
}

void Backend::Install(IRenderer* renderer, IAudioDevice* audio, IInputSource* input,
                      IPlatformServices* platform) {
    Install(Installed{renderer, audio, input, platform});
}

// Replaces all four pointers at once, nulls included. The generation rises even when the same
// services are installed again or earlier ones are put back.
void Backend::Install(const Installed& services) {
    State& c = Current();
    c.services = services;
    ++c.generation;
}

Backend::Installed Backend::GetInstalled() {
    return Current().services;
}

unsigned Backend::Generation() {
    return Current().generation;
}

}  // namespace tarn
