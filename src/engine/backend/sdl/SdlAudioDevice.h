#pragma once

#include <memory>
#include <string>

#include "engine/backend/AudioDevice.h"

namespace tarn {

// Sound through SDL_mixer: every effect channel the engine opens is a mixer channel of its
// own, and the music channels share the mixer's one music stream (starting music on one
// silences the others). A channel sounds at its volume x the master volume.
class SdlAudioDevice : public IAudioDevice {
  public:
    // Opens the sound output; nullptr (and the reason in `error`) when there is none.
    static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    ClipId LoadClip(const std::string& resourcePath, const std::filesystem::path& file) override;
    float ClipLength(ClipId clip) const override;
    ChannelId OpenChannel(ChannelKind kind) override;
    void CloseChannel(ChannelId channel) override;
    void Play(ChannelId channel, ClipId clip, bool loop) override;
    void Stop(ChannelId channel) override;
    bool IsPlaying(ChannelId channel) const override;
    void SetChannelVolume(ChannelId channel, float volume) override;
    void SetMasterVolume(float volume) override;
    float MasterVolume() const override;
    void Update(float realDeltaSeconds) override;

  private:
    struct Impl;
    explicit SdlAudioDevice(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> _impl;
};

}  // namespace tarn
