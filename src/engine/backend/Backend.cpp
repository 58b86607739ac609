/*
 * Keeps the process-wide services and hands callers the installed one or, where that is null, its
 * headless counterpart. Installing replaces the whole set and raises the generation, which holders
 * of clip or channel numbers compare to learn that theirs are out of date. File lookup goes
 * through a replaceable resolver, and text alignments are converted to and from their names.
 */
#include "engine/backend/Backend.h"

#include <array>

#include "engine/backend/null/NullBackend.h"
#include "engine/resources/Resources.h"

namespace tarn {

namespace {

struct State {
    Backend::Installed services;
    Backend::FileResolver resolver;
    unsigned generation = 0;
};

// A function-local static is built at the first call, so the state is ready even for callers that
// run during static initialization.
State& Current() {
    static State state;
    return state;
}

NullBackend& Headless() {
    // Built on first use and kept to the end of the run.
    static NullBackend* headless = new NullBackend(1280, 800, false);
    return *headless;
}

}  // namespace

// The fallback is decided for each service separately, so a real renderer can run beside headless
// audio. The choice is made at each call, so a reference kept across Install may point to the
// former service.
IRenderer& Backend::Renderer() {
    IRenderer* r = Current().services.renderer;
    return r ? *r : Headless().renderer;
}

IAudioDevice& Backend::Audio() {
    IAudioDevice* a = Current().services.audio;
    return a ? *a : Headless().audio;
}

IInputSource& Backend::Input() {
    IInputSource* i = Current().services.input;
    return i ? *i : Headless().input;
}

IPlatformServices& Backend::Platform() {
    IPlatformServices* p = Current().services.platform;
    return p ? *p : Headless().platform;
}

void Backend::Install(IRenderer* renderer, IAudioDevice* audio, IInputSource* input,
                      IPlatformServices* platform) {
    Install(Installed{renderer, audio, input, platform});
}

void Backend::Install(const Installed& services) {
    State& c = Current();
    c.services = services;
    // Counts up even when the same services are installed again, which makes sources reopen
    // channels and clips reload. The file resolver is left as it was.
    ++c.generation;
}

Backend::Installed Backend::GetInstalled() {
    return Current().services;
}

unsigned Backend::Generation() {
    return Current().generation;
}

void Backend::Uninstall() {
    Install(nullptr, nullptr, nullptr, nullptr);
}

std::filesystem::path Backend::ResolveFile(const std::string& resourcePath,
                                           std::initializer_list<const char*> extensions) {
    const FileResolver& resolver = Current().resolver;
    if (resolver) {
        // An installed resolver has the last word: its empty result does not lead to a search of
        // the asset root.
        return resolver(resourcePath, extensions);
    }
    // By default resources are files under the asset root.
    for (const char* ext : extensions) {
        // The order of the extensions is the preference: with {".wav", ".ogg"} the .wav wins when
        // both exist.
        if (auto file = Resources::Locate(resourcePath + ext)) {
            return *file;
        }
    }
    return {};
}

void Backend::SetFileResolver(FileResolver resolver) {
    Current().resolver = std::move(resolver);
}

// ---- names of the input and drawing enumerations ----

namespace {
// Indexed by the numeric value of TextAlign, so the order must follow the enumerators.
constexpr std::array<const char*, 9> kAlignNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                    "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                    "LowerLeft",  "LowerCenter",  "LowerRight"};
}  // namespace

const char* ToString(TextAlign align) {
    // A negative value becomes a huge unsigned one, so the single bound check below covers both
    // ends.
    std::size_t i = std::size_t(align);
    return i < kAlignNames.size() ? kAlignNames[i] : "?";
}

std::optional<TextAlign> TextAlignFromString(const std::string& name) {
    for (std::size_t i = 0; i < kAlignNames.size(); ++i) {
        if (name == kAlignNames[i]) {
            return TextAlign(i);
        }
    }
    return std::nullopt;
}

}  // namespace tarn
