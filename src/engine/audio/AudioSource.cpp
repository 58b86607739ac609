/*
 * Drives device channels from scene components. A source resolves its clip from clipPath, opens a
 * channel on first play and reuses it while the backend generation stays the same. Volume is
 * split: the channel carries source times kind volume, and the device applies the listener's
 * master volume.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/platform/Backend.h"
#include "engine/scene/Scene.h"

namespace tarn {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    _clip = std::move(clip);
    clipPath = _clip ? _clip->GetPath() : std::string();
    // Marks the path as already loaded, so GetClip keeps this clip instead of loading by path.
    _loadedPath = clipPath;
}

const std::shared_ptr<AudioClip>& AudioSource::GetClip() const {
    if (clipPath != _loadedPath) {
        // Recorded before loading, so a path that fails gives null without a retry on each call,
        // until clipPath changes.
        _loadedPath = clipPath;
        _clip = clipPath.empty() ? nullptr : AudioClip::Load(clipPath);
    }
    return _clip;
}

void AudioSource::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    // A channel number means something only to the device that issued it; after a generation
    // change it is dropped, not closed.
    if (_channel != kNoChannel && _generation == Backend::Generation()) {
        Backend::Audio().CloseChannel(_channel);
    }
    _channel = kNoChannel;
}

ChannelId AudioSource::Channel() {
    if (_channel == kNoChannel || _generation != Backend::Generation()) {
        _generation = Backend::Generation();
        _channel = Backend::Audio().OpenChannel(music ? ChannelKind::Music : ChannelKind::Effect);
    }
    return _channel;
}

void AudioSource::Play() {
    if (!GetClip()) {
        return;
    }
    ChannelId ch = Channel();
    // Needs the channel opened above, since ApplyVolume does nothing without one.
    ApplyVolume();
    Backend::Audio().Play(ch, _clip->DeviceClip(), loop);
}

void AudioSource::ApplyVolume() {
    if (_channel == kNoChannel || _generation != Backend::Generation()) {
        return;
    }
    const float kind = AudioListener::Of(*GetScene())
                           .GetKindVolume(music ? ChannelKind::Music : ChannelKind::Effect);
    // Volume 1.5 with kind volume 0.5 gives 1.0 * 0.5 = 0.5.
    Backend::Audio().SetChannelVolume(_channel, std::clamp(volume, 0.0f, 1.0f) * kind);
}

void AudioSource::Stop() {
    if (_channel != kNoChannel && _generation == Backend::Generation()) {
        Backend::Audio().Stop(_channel);
    }
}

bool AudioSource::IsPlaying() const {
    return _channel != kNoChannel && _generation == Backend::Generation() &&
           Backend::Audio().IsPlaying(_channel);
}

AudioListener& AudioListener::Of(Scene& scene) {
    return scene.Shared<AudioListener>();
}

void AudioListener::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    Backend::Audio().SetMasterVolume(_volume);
}

float AudioListener::GetKindVolume(ChannelKind kind) const {
    return kind == ChannelKind::Music ? _music : _effects;
}

// Changes only the stored value; channels already playing keep theirs until ApplyVolume runs on
// their source.
void AudioListener::SetKindVolume(ChannelKind kind, float volume) {
    (kind == ChannelKind::Music ? _music : _effects) = std::clamp(volume, 0.0f, 1.0f);
}

void UpdateAudio(const AudioListener& listener, float realDeltaSeconds) {
    IAudioDevice& device = Backend::Audio();
    if (device.MasterVolume() != listener.GetVolume()) {
        device.SetMasterVolume(listener.GetVolume());
    }
    device.Update(realDeltaSeconds);
}

}  // namespace tarn
