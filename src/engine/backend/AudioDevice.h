#pragma once

#include <filesystem>
#include <string>

namespace tarn {

// Clips and channels are small numbers handed out by the device; -1 means "none".
using ClipId = int;
using ChannelId = int;
inline constexpr ClipId kNoClip = -1;
inline constexpr ChannelId kNoChannel = -1;

// Effects mix freely on their channels; music channels stream, and only one of them sounds at
// a time (starting music on one music channel silences the others).
enum class ChannelKind { Effect, Music };

// Plays sound. Every playing channel is heard at channel volume x master volume.
class IAudioDevice {
  public:
    virtual ~IAudioDevice() = default;

    // Loads the clip known as `resourcePath` from `file` (an empty path when no file was found
    // for it). Loading the same resource path twice gives the same clip. kNoClip on failure.
    virtual ClipId LoadClip(const std::string& resourcePath, const std::filesystem::path& file) = 0;
    // Length in seconds of a loaded clip; 0 for kNoClip.
    virtual float ClipLength(ClipId clip) const = 0;

    virtual ChannelId OpenChannel(ChannelKind kind) = 0;
    virtual void CloseChannel(ChannelId channel) = 0;

    // Starts `clip` from its beginning on the channel, cutting off whatever played there.
    virtual void Play(ChannelId channel, ClipId clip, bool loop) = 0;
    virtual void Stop(ChannelId channel) = 0;
    virtual bool IsPlaying(ChannelId channel) const = 0;
    virtual void SetChannelVolume(ChannelId channel, float volume) = 0;

    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;

    // Called once per frame with the real time that passed; devices that keep their own
    // clock may ignore it.
    virtual void Update(float realDeltaSeconds) = 0;
};

}  // namespace tarn
