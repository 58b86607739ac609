/*
 * Shares clips by resource path and ties them to the audio device in use. Load consults the cache,
 * then builds a clip whose device number DeviceClip fetches on demand and fetches again once the
 * backend generation has moved on. A clip the device refuses is not cached, so a later Load tries
 * again.
 */
#include "engine/audio/AudioClip.h"

#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/platform/Backend.h"
#include "engine/resources/Resources.h"

namespace tarn {

namespace {

std::unordered_map<std::string, std::shared_ptr<AudioClip>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<AudioClip>> cache;
    return cache;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& resourcePath) {
    auto& cache = Cache();
    if (auto it = cache.find(resourcePath); it != cache.end()) {
        // The cached clip may date from an earlier device; asking for its number reloads it there,
        // and a failure drops the entry and starts afresh.
        if (it->second->DeviceClip() != kNoClip) {
            return it->second;
        }
        cache.erase(it);
    }
    // The game plays on without the file; whoever installed the game should hear of it,
    // whether or not this audio device can do without (the headless one can).
    const bool missing = Resources::LocateMedia(resourcePath, {".wav", ".ogg"}).empty();
    if (missing) {
        Log::Warning("Sound " + resourcePath + " is missing: no " + resourcePath +
                     ".wav or .ogg under " + Resources::AssetRoot().string() + "; it stays silent");
    }
    auto clip = std::make_shared<AudioClip>(resourcePath);
    if (clip->DeviceClip() == kNoClip) {
        if (!missing) {
            Log::Warning("Sound " + resourcePath +
                         " cannot be played by the audio device; it stays silent");
        }
        return nullptr;
    }
    cache.emplace(resourcePath, clip);
    return clip;
}

// Clips still held elsewhere live on through their shared pointers.
void AudioClip::ClearCache() {
    Cache().clear();
}

ClipId AudioClip::DeviceClip() const {
    // A failed load leaves kNoClip, so the next call tries again even within the same generation.
    if (_clip == kNoClip || _generation != Backend::Generation()) {
        _generation = Backend::Generation();
        std::filesystem::path file = Resources::LocateMedia(_path, {".wav", ".ogg"});
        _clip = Backend::Audio().LoadClip(_path, file);
    }
    return _clip;
}

float AudioClip::GetLength() const {
    return Backend::Audio().ClipLength(DeviceClip());
}

}  // namespace tarn
