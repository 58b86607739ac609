#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/platform/Backend.h"

namespace tarn {

namespace {

float& MasterVolume() {
    static float volume = 1.0f;
    return volume;
}

}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    _clip = std::move(clip);
    clipPath = _clip ? _clip->GetPath() : std::string();
    _loadedPath = clipPath;
}

const std::shared_ptr<AudioClip>& AudioSource::GetClip() const {
    if (clipPath != _loadedPath) {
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
    IAudioDevice& device = Backend::Audio();
    device.SetChannelVolume(ch, std::clamp(volume, 0.0f, 1.0f));
    device.Play(ch, _clip->DeviceClip(), loop);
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

float AudioListener::GetVolume() {
    return MasterVolume();
}

void AudioListener::SetVolume(float volume) {
    MasterVolume() = std::clamp(volume, 0.0f, 1.0f);
    Backend::Audio().SetMasterVolume(MasterVolume());
}

void UpdateAudio(float realDeltaSeconds) {
    IAudioDevice& device = Backend::Audio();
    if (device.MasterVolume() != MasterVolume()) {
        device.SetMasterVolume(MasterVolume());
    }
    device.Update(realDeltaSeconds);
}

}  // namespace tarn
