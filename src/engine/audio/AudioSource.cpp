/*
 * Plays clips through device channels opened on demand and valid for one backend generation. Play
 * resolves the clip, obtains a channel, sets its volume and starts the sound, while the other
 * channel operations pass over a channel from an earlier generation. Master and kind volumes are
 * shared by the whole process: the device applies the master, and the kind volume is multiplied
 * into the channel volume here.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/platform/Backend.h"

namespace tarn {

namespace {

float& MasterVolume() {
    static float volume = 1.0f;
    return volume;
}

float& KindVolume(ChannelKind kind) {
    static float effects = 1.0f;
    static float music = 1.0f;
    return kind == ChannelKind::Music ? music : effects;
}

}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    _clip = std::move(clip);
    clipPath = _clip ? _clip->GetPath() : std::string();
    // Recording the path as loaded makes GetClip keep the clip given here instead of loading
    // clipPath over it.
    _loadedPath = clipPath;
}

const std::shared_ptr<AudioClip>& AudioSource::GetClip() const {
    if (clipPath != _loadedPath) {
        // Noted before loading, so a path that fails stays null without a new attempt until
        // clipPath changes.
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
    // A channel number means something only to the device that issued it, so one from an earlier
    // generation is forgotten without a close.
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
    // Set before the start so that the sound does not begin at the channel's former volume.
    ApplyVolume();
    Backend::Audio().Play(ch, _clip->DeviceClip(), loop);
}

void AudioSource::ApplyVolume() {
    if (_channel == kNoChannel || _generation != Backend::Generation()) {
        return;
    }
    const float kind =
        AudioListener::GetKindVolume(music ? ChannelKind::Music : ChannelKind::Effect);
    // A source volume of 0.5 under a kind volume of 0.5 gives 0.25; a source volume of 2 counts as
    // 1.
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

float AudioListener::GetVolume() {
    return MasterVolume();
}

void AudioListener::SetVolume(float volume) {
    MasterVolume() = std::clamp(volume, 0.0f, 1.0f);
    Backend::Audio().SetMasterVolume(MasterVolume());
}

float AudioListener::GetKindVolume(ChannelKind kind) {
    return KindVolume(kind);
}

void AudioListener::SetKindVolume(ChannelKind kind, float volume) {
    // Only stores the value; a channel already playing keeps its volume until its source calls
    // ApplyVolume.
    KindVolume(kind) = std::clamp(volume, 0.0f, 1.0f);
}

void UpdateAudio(float realDeltaSeconds) {
    IAudioDevice& device = Backend::Audio();
    // Brings a newly installed device to the stored master volume, which SetVolume had sent to its
    // predecessor.
    if (device.MasterVolume() != MasterVolume()) {
        device.SetMasterVolume(MasterVolume());
    }
    device.Update(realDeltaSeconds);
}

}  // namespace tarn
