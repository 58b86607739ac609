#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/AudioDevice.h"

namespace tarn {

// What happened on a channel, and when (the device's own clock, in seconds).
struct AudioRecord {
    enum class Kind { Play, Stop, Ended };
    Kind kind = Kind::Play;
    ChannelId channel = kNoChannel;
    ChannelKind channelKind = ChannelKind::Effect;
    std::string clip;  // resource path of the clip
    bool loop = false;
    double time = 0.0;
};

const char* ToString(AudioRecord::Kind kind);

// An audio device without speakers. It keeps time from Update, so a clip that does not loop
// stops playing once its length has passed, and it writes down the starts and stops: the
// latest KeptRecords of them at least (older ones are dropped, so a long headless run does
// not grow without end). Clip
// lengths come from WAV headers; a clip without a readable file gets the default length
// (unless missing files are set to fail, as they would on a real device).
class NullAudioDevice : public IAudioDevice {
  public:
    ClipId LoadClip(const std::string& resourcePath, const std::filesystem::path& file) override;
    float ClipLength(ClipId clip) const override;
    ChannelId OpenChannel(ChannelKind kind) override;
    void CloseChannel(ChannelId channel) override;
    void Play(ChannelId channel, ClipId clip, bool loop) override;
    void Stop(ChannelId channel) override;
    bool IsPlaying(ChannelId channel) const override;
    void SetChannelVolume(ChannelId channel, float volume) override;
    void SetMasterVolume(float volume) override { _masterVolume = volume; }
    float MasterVolume() const override { return _masterVolume; }
    void Update(float realDeltaSeconds) override;

    void SetDefaultClipLength(float seconds) { _defaultLength = seconds; }
    void SetMissingFilesLoad(bool load) { _missingFilesLoad = load; }

    static constexpr std::size_t KeptRecords = 1024;

    double Now() const { return _now; }
    // The latest starts and stops, oldest first: at least the last KeptRecords, at most twice
    // as many.
    const std::vector<AudioRecord>& Records() const { return _records; }
    // How many older ones were dropped.
    std::size_t DroppedRecords() const { return _dropped; }
    void ClearRecords() { _records.clear(); }
    // Resource path of the clip a channel holds ("" for none), its loop flag and volume.
    std::string ChannelClip(ChannelId channel) const;
    bool ChannelLoops(ChannelId channel) const;
    float ChannelVolume(ChannelId channel) const;
    int OpenChannelCount() const;
    // Resource paths of the clips playing now, channel by channel.
    std::vector<std::string> PlayingClips() const;

  private:
    struct Clip {
        std::string path;
        float length = 0.0f;
    };
    struct Channel {
        bool open = false;
        ChannelKind kind = ChannelKind::Effect;
        ClipId clip = kNoClip;
        bool loop = false;
        bool playing = false;
        double startedAt = 0.0;
        float volume = 1.0f;
    };

    const Channel* Find(ChannelId channel) const;
    Channel* Find(ChannelId channel);
    void Record(AudioRecord::Kind kind, ChannelId id, const Channel& ch);

    std::vector<Clip> _clips;
    std::unordered_map<std::string, ClipId> _clipByPath;
    std::vector<Channel> _channels;
    std::vector<AudioRecord> _records;
    std::size_t _dropped = 0;
    double _now = 0.0;
    float _masterVolume = 1.0f;
    float _defaultLength = 1.0f;
    bool _missingFilesLoad = true;
};

}  // namespace tarn
