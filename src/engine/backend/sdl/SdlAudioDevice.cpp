/*
 * Plays effects and music through SDL_mixer behind integer ids for clips and channels. Both ids
 * are indexes into vectors held by Impl, and a call with an unknown id does nothing or answers
 * false or zero. LoadClip finds the length, and playback data is loaded on first use where that is
 * possible. An effect channel owns a mixer channel from opening to closing; music channels share
 * one stream, and musicOwner says which of them it plays for.
 */
#include "engine/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/backend/MediaInfo.h"
#include "engine/base/Log.h"

namespace tarn {

namespace {

// The product of channel and master volume is limited here, not the channel volume alone: 1.5 x
// 0.5 = 0.75 gives 96 of the mixer's 128, while 1.5 x 1 is cut to 128.
int MixVolume(float volume) {
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

struct SdlAudioDevice::Impl {
    struct Clip {
        std::string path;
        std::filesystem::path file;
        float length = 0.0f;
        Mix_Chunk* chunk = nullptr;  // loaded when first played as an effect
        Mix_Music* music = nullptr;  // loaded when first played as music
        bool chunkFailed = false;
        bool musicFailed = false;
    };
    struct Channel {
        bool open = false;
        ChannelKind kind = ChannelKind::Effect;
        int mixChannel = -1;  // effects only
        float volume = 1.0f;
    };

    std::vector<Clip> clips;
    std::unordered_map<std::string, ClipId> clipByPath;
    std::vector<Channel> channels;
    std::vector<bool> mixChannelUsed;
    ChannelId musicOwner = kNoChannel;  // the music channel the stream plays for
    float master = 1.0f;

    // Playback stops before its data is freed, and the clips are freed while the mixer is still
    // open.
    ~Impl() {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (Clip& c : clips) {
            if (c.chunk) {
                Mix_FreeChunk(c.chunk);
            }
            if (c.music) {
                Mix_FreeMusic(c.music);
            }
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // A closed channel counts as unknown, like an id out of range. OpenChannel reuses closed
    // slots, so an old id may later name a new channel. The pointer holds only until `channels`
    // grows.
    Channel* Find(ChannelId id) {
        if (id < 0 || id >= ChannelId(channels.size()) || !channels[std::size_t(id)].open) {
            return nullptr;
        }
        return &channels[std::size_t(id)];
    }

    Clip* FindClip(ClipId id) {
        return id >= 0 && id < ClipId(clips.size()) ? &clips[std::size_t(id)] : nullptr;
    }

    // A failed load is remembered, so a broken file is tried and logged once, not at each play.
    // The result is null then.
    Mix_Chunk* Chunk(Clip& c) {
        if (!c.chunk && !c.chunkFailed) {
            c.chunk = Mix_LoadWAV(c.file.string().c_str());
            if (!c.chunk) {
                c.chunkFailed = true;
                Log::Warning("Sound \"" + c.file.string() + "\" cannot be read: " + Mix_GetError());
            }
        }
        return c.chunk;
    }

    Mix_Music* Music(Clip& c) {
        if (!c.music && !c.musicFailed) {
            c.music = Mix_LoadMUS(c.file.string().c_str());
            if (!c.music) {
                c.musicFailed = true;
                Log::Warning("Music \"" + c.file.string() + "\" cannot be read: " + Mix_GetError());
            }
        }
        return c.music;
    }

    // A music channel that does not own the stream just keeps its volume; Play applies it when the
    // channel takes the stream.
    void ApplyVolume(ChannelId id) {
        Channel* ch = Find(id);
        if (!ch) {
            return;
        }
        if (ch->kind == ChannelKind::Effect) {
            Mix_Volume(ch->mixChannel, MixVolume(ch->volume * master));
        } else if (musicOwner == id) {
            Mix_VolumeMusic(MixVolume(ch->volume * master));
        }
    }

    // The index in mixChannelUsed is the mixer's channel number, and the lowest free one is taken.
    // With 16 mixer channels all in use, count becomes 17 and the mixer grows to max(17, 32) = 32.
    // Passing -1 only asks for the present number.
    int TakeMixChannel() {
        for (std::size_t i = 0; i < mixChannelUsed.size(); ++i) {
            if (!mixChannelUsed[i]) {
                mixChannelUsed[i] = true;
                return int(i);
            }
        }
        mixChannelUsed.push_back(true);
        int count = int(mixChannelUsed.size());
        if (Mix_AllocateChannels(-1) < count) {
            Mix_AllocateChannels(std::max(count, Mix_AllocateChannels(-1) * 2));
        }
        return count - 1;
    }
};

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(16);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(std::make_unique<Impl>()));
}

SdlAudioDevice::SdlAudioDevice(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

SdlAudioDevice::~SdlAudioDevice() = default;

ClipId SdlAudioDevice::LoadClip(const std::string& resourcePath,
                                const std::filesystem::path& file) {
    Impl& m = *_impl;
    auto it = m.clipByPath.find(resourcePath);
    if (it != m.clipByPath.end()) {
        return it->second;
    }
    std::error_code ec;
    // A missing file is not remembered, so a later call with the same path looks again.
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) {
        return kNoClip;
    }
    Impl::Clip clip;
    clip.path = resourcePath;
    clip.file = file;
    // When the length is known this way, the samples stay unloaded until the first play. Otherwise
    // the chunk decoded below is kept in the clip for playing.
    if (auto length = ReadWavLength(file)) {
        clip.length = *length;
    } else if (Mix_Chunk* chunk = m.Chunk(clip)) {
        // Not a WAV file: the decoded samples tell the length.
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        // SDL_mixer converts a chunk to the output format on loading, so the output's numbers
        // apply: 16 bits and 2 channels make 4 bytes a frame, and 352800 bytes at 44100 Hz last 2
        // seconds.
        int bytes = int(SDL_AUDIO_BITSIZE(format) / 8) * channels;
        clip.length =
            frequency > 0 && bytes > 0 ? float(chunk->alen) / float(frequency * bytes) : 0;
    } else {
        return kNoClip;
    }
    ClipId id = ClipId(m.clips.size());
    m.clips.push_back(std::move(clip));
    m.clipByPath.emplace(resourcePath, id);
    return id;
}

float SdlAudioDevice::ClipLength(ClipId clip) const {
    const Impl::Clip* c = _impl->FindClip(clip);
    return c ? c->length : 0.0f;
}

ChannelId SdlAudioDevice::OpenChannel(ChannelKind kind) {
    Impl& m = *_impl;
    Impl::Channel ch;
    ch.open = true;
    ch.kind = kind;
    if (kind == ChannelKind::Effect) {
        ch.mixChannel = m.TakeMixChannel();
        // A reused mixer channel still has the volume of its former user; a new channel starts at
        // 1 x master.
        Mix_Volume(ch.mixChannel, MixVolume(m.master));
    }
    for (std::size_t i = 0; i < m.channels.size(); ++i) {
        if (!m.channels[i].open) {
            m.channels[i] = ch;
            return ChannelId(i);
        }
    }
    m.channels.push_back(ch);
    return ChannelId(m.channels.size() - 1);
}

void SdlAudioDevice::CloseChannel(ChannelId channel) {
    Impl& m = *_impl;
    Impl::Channel* ch = m.Find(channel);
    if (!ch) {
        return;
    }
    // This must come before `open` is cleared, since Find hides closed channels, and before the
    // mixer channel is free for another to take.
    Stop(channel);
    if (ch->kind == ChannelKind::Effect) {
        m.mixChannelUsed[std::size_t(ch->mixChannel)] = false;
    }
    ch->open = false;
}

void SdlAudioDevice::Play(ChannelId channel, ClipId clip, bool loop) {
    Impl& m = *_impl;
    Impl::Channel* ch = m.Find(channel);
    if (!ch) {
        return;
    }
    // What the channel was playing stops even when the new clip turns out to be unknown or
    // unreadable.
    Stop(channel);
    Impl::Clip* c = m.FindClip(clip);
    if (!c) {
        return;
    }
    if (ch->kind == ChannelKind::Effect) {
        if (Mix_Chunk* chunk = m.Chunk(*c)) {
            Mix_Volume(ch->mixChannel, MixVolume(ch->volume * m.master));
            // The count here means extra repeats, but in Mix_PlayMusic below it means times
            // played, hence 0 and 1 for once. In both, -1 loops without end.
            Mix_PlayChannel(ch->mixChannel, chunk, loop ? -1 : 0);
        }
        return;
    }
    if (Mix_Music* music = m.Music(*c)) {
        // The one music stream now plays for this channel; whatever it played stops.
        m.musicOwner = channel;
        Mix_VolumeMusic(MixVolume(ch->volume * m.master));
        if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
            Log::Warning("Music \"" + c->file.string() + "\" cannot play: " + Mix_GetError());
            m.musicOwner = kNoChannel;
        }
    }
}

void SdlAudioDevice::Stop(ChannelId channel) {
    Impl& m = *_impl;
    Impl::Channel* ch = m.Find(channel);
    if (!ch) {
        return;
    }
    if (ch->kind == ChannelKind::Effect) {
        Mix_HaltChannel(ch->mixChannel);
    } else if (m.musicOwner == channel) {
        Mix_HaltMusic();
        m.musicOwner = kNoChannel;
    }
}

bool SdlAudioDevice::IsPlaying(ChannelId channel) const {
    Impl& m = *_impl;
    Impl::Channel* ch = m.Find(channel);
    if (!ch) {
        return false;
    }
    if (ch->kind == ChannelKind::Effect) {
        return Mix_Playing(ch->mixChannel) != 0;
    }
    // The mixer knows whether its one stream plays, not for which channel, so the owner is checked
    // too.
    return m.musicOwner == channel && Mix_PlayingMusic() != 0;
}

void SdlAudioDevice::SetChannelVolume(ChannelId channel, float volume) {
    if (Impl::Channel* ch = _impl->Find(channel)) {
        ch->volume = volume;
        _impl->ApplyVolume(channel);
    }
}

void SdlAudioDevice::SetMasterVolume(float volume) {
    Impl& m = *_impl;
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume == m.master) {
        return;
    }
    m.master = volume;
    for (std::size_t i = 0; i < m.channels.size(); ++i) {
        m.ApplyVolume(ChannelId(i));
    }
}

float SdlAudioDevice::MasterVolume() const {
    return _impl->master;
}

void SdlAudioDevice::Update(float) {
    // The mixer keeps its own time.
}

}  // namespace tarn
