/*
 * Plays sounds on paper: a clip is a path and a length, a channel is a slot, and both kinds of id
 * are indexes into vectors. Play stamps a channel with the device's clock, Update moves that clock
 * and ends what has run its length, and each change of playing state goes through Record. Public
 * methods given a channel id look it up with Find, so an id that is out of range or closed is
 * ignored or gets an empty answer.
 */
#include "engine/backend/null/NullAudioDevice.h"

#include "engine/backend/MediaInfo.h"

namespace tarn {

const char* ToString(AudioRecord::Kind kind) {
    switch (kind) {
        case AudioRecord::Kind::Play:
            return "Play";
        case AudioRecord::Kind::Stop:
            return "Stop";
        case AudioRecord::Kind::Ended:
            return "Ended";
    }
    return "?";
}

// A path is loaded once: later calls return the same id and keep the first length, whatever file
// or default length is given by then. A file that exists but has no readable WAV length still
// loads, with the default length.
ClipId NullAudioDevice::LoadClip(const std::string& resourcePath,
                                 const std::filesystem::path& file) {
    auto it = _clipByPath.find(resourcePath);
    if (it != _clipByPath.end()) {
        return it->second;
    }
    float length = _defaultLength;
    std::error_code ec;
    if (!file.empty() && std::filesystem::is_regular_file(file, ec)) {
        if (auto wav = ReadWavLength(file)) {
            length = *wav;
        }
    } else if (!_missingFilesLoad) {
        return kNoClip;
    }
    ClipId id = ClipId(_clips.size());
    _clips.push_back({resourcePath, length});
    _clipByPath.emplace(resourcePath, id);
    return id;
}

float NullAudioDevice::ClipLength(ClipId clip) const {
    if (clip < 0 || clip >= ClipId(_clips.size())) {
        return 0.0f;
    }
    return _clips[std::size_t(clip)].length;
}

// The lowest closed slot is used again, reset to its defaults, so an id kept after CloseChannel
// may later name a different channel. Adding a slot can move the vector, so no Channel pointer may
// be held across this call.
ChannelId NullAudioDevice::OpenChannel(ChannelKind kind) {
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        if (!_channels[i].open) {
            _channels[i] = Channel{};
            _channels[i].open = true;
            _channels[i].kind = kind;
            return ChannelId(i);
        }
    }
    Channel ch;
    ch.open = true;
    ch.kind = kind;
    _channels.push_back(ch);
    return ChannelId(_channels.size() - 1);
}

void NullAudioDevice::CloseChannel(ChannelId channel) {
    if (Channel* ch = Find(channel)) {
        if (ch->playing) {
            ch->playing = false;
            Record(AudioRecord::Kind::Stop, channel, *ch);
        }
        ch->open = false;
    }
}

void NullAudioDevice::Play(ChannelId channel, ClipId clip, bool loop) {
    Channel* ch = Find(channel);
    if (!ch) {
        return;
    }
    // The Stop is recorded before the new clip is stored, because Record names the clip the
    // channel holds at that moment.
    if (ch->playing) {
        ch->playing = false;
        Record(AudioRecord::Kind::Stop, channel, *ch);
    }
    ch->clip = clip;
    ch->loop = loop;
    // An unknown clip leaves the channel silent, yet its old sound is already stopped and the bad
    // id is kept; ChannelClip then gives an empty string.
    if (clip < 0 || clip >= ClipId(_clips.size())) {
        return;
    }
    if (ch->kind == ChannelKind::Music) {
        // One piece of music at a time.
        for (std::size_t i = 0; i < _channels.size(); ++i) {
            Channel& other = _channels[i];
            if (ChannelId(i) != channel && other.open && other.kind == ChannelKind::Music &&
                other.playing) {
                other.playing = false;
                Record(AudioRecord::Kind::Stop, ChannelId(i), other);
            }
        }
    }
    ch->playing = true;
    ch->startedAt = _now;
    Record(AudioRecord::Kind::Play, channel, *ch);
}

void NullAudioDevice::Stop(ChannelId channel) {
    Channel* ch = Find(channel);
    if (ch && ch->playing) {
        ch->playing = false;
        Record(AudioRecord::Kind::Stop, channel, *ch);
    }
}

bool NullAudioDevice::IsPlaying(ChannelId channel) const {
    const Channel* ch = Find(channel);
    return ch && ch->playing;
}

void NullAudioDevice::SetChannelVolume(ChannelId channel, float volume) {
    if (Channel* ch = Find(channel)) {
        ch->volume = volume;
    }
}

void NullAudioDevice::Update(float realDeltaSeconds) {
    _now += realDeltaSeconds;
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        Channel& ch = _channels[i];
        if (!ch.open || !ch.playing || ch.loop) {
            continue;
        }
        // The end is noticed, and recorded, at the first Update that reaches it: a clip of 0.5 s
        // started at 0, with steps of 0.4 s, ends at about 0.8.
        if (_now - ch.startedAt >= double(ClipLength(ch.clip))) {
            ch.playing = false;
            Record(AudioRecord::Kind::Ended, ChannelId(i), ch);
        }
    }
}

// The clip stays set after its sound stops or ends, so this also names the last clip of a silent
// channel.
std::string NullAudioDevice::ChannelClip(ChannelId channel) const {
    const Channel* ch = Find(channel);
    if (!ch || ch->clip < 0 || ch->clip >= ClipId(_clips.size())) {
        return {};
    }
    return _clips[std::size_t(ch->clip)].path;
}

bool NullAudioDevice::ChannelLoops(ChannelId channel) const {
    const Channel* ch = Find(channel);
    return ch && ch->loop;
}

float NullAudioDevice::ChannelVolume(ChannelId channel) const {
    const Channel* ch = Find(channel);
    return ch ? ch->volume : 0.0f;
}

int NullAudioDevice::OpenChannelCount() const {
    int n = 0;
    for (const Channel& ch : _channels) {
        n += ch.open ? 1 : 0;
    }
    return n;
}

std::vector<std::string> NullAudioDevice::PlayingClips() const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        if (_channels[i].open && _channels[i].playing) {
            out.push_back(ChannelClip(ChannelId(i)));
        }
    }
    return out;
}

const NullAudioDevice::Channel* NullAudioDevice::Find(ChannelId channel) const {
    if (channel < 0 || channel >= ChannelId(_channels.size()) ||
        !_channels[std::size_t(channel)].open) {
        return nullptr;
    }
    return &_channels[std::size_t(channel)];
}

NullAudioDevice::Channel* NullAudioDevice::Find(ChannelId channel) {
    // The range and open checks live in the const version alone; casting const away is fine here
    // because the call came through a non-const device.
    return const_cast<Channel*>(static_cast<const NullAudioDevice*>(this)->Find(channel));
}

void NullAudioDevice::Record(AudioRecord::Kind kind, ChannelId id, const Channel& ch) {
    AudioRecord r;
    r.kind = kind;
    r.channel = id;
    r.channelKind = ch.kind;
    r.clip = (ch.clip >= 0 && ch.clip < ClipId(_clips.size())) ? _clips[std::size_t(ch.clip)].path
                                                               : std::string();
    r.loop = ch.loop;
    r.time = _now;
    // At 2048 records the oldest 1024 go and the new one makes 1025, so the latest 1024 are still
    // there after a drop.
    if (_records.size() >= 2 * KeptRecords) {
        // Dropped in one go now and then, so each record costs the same on average.
        const std::size_t drop = _records.size() - KeptRecords;
        _records.erase(_records.begin(), _records.begin() + std::ptrdiff_t(drop));
        _dropped += drop;
    }
    _records.push_back(std::move(r));
}

}  // namespace tarn
