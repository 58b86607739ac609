/*
 * Passes sound commands on to the page's script while the base class keeps the game's own account
 * of clips and channels. Ids come from the base class and are reused as the page's ids, so both
 * sides speak of the same clip or channel. Each override therefore makes its base call as well as
 * its call into the page.
 */
#include "engine/backend/web/WebAudioDevice.h"

extern "C" {
// WebBridge.js
void tw_audio_load(int clip, const char* file);
void tw_audio_channel(int channel, int music);
void tw_audio_play(int channel, int clip, int loop);
void tw_audio_stop(int channel);
void tw_audio_volume(int channel, float volume);
void tw_audio_master(float volume);
}

namespace tarn {

ClipId WebAudioDevice::LoadClip(const std::string& resourcePath,
                                const std::filesystem::path& file) {
    const ClipId clip = NullAudioDevice::LoadClip(resourcePath, file);
    // The insert succeeds only the first time an id is seen, so a clip asked for again isn't sent
    // to the page twice.
    if (clip != kNoClip && _loaded.insert(clip).second && !file.empty()) {
        tw_audio_load(clip, file.c_str());
    }
    return clip;
}

ChannelId WebAudioDevice::OpenChannel(ChannelKind kind) {
    const ChannelId channel = NullAudioDevice::OpenChannel(kind);
    if (channel != kNoChannel) {
        tw_audio_channel(channel, kind == ChannelKind::Music);
    }
    return channel;
}

void WebAudioDevice::CloseChannel(ChannelId channel) {
    tw_audio_stop(channel);
    NullAudioDevice::CloseChannel(channel);
}

void WebAudioDevice::Play(ChannelId channel, ClipId clip, bool loop) {
    NullAudioDevice::Play(channel, clip, loop);
    tw_audio_play(channel, clip, loop);
}

void WebAudioDevice::Stop(ChannelId channel) {
    NullAudioDevice::Stop(channel);
    tw_audio_stop(channel);
}

void WebAudioDevice::SetChannelVolume(ChannelId channel, float volume) {
    NullAudioDevice::SetChannelVolume(channel, volume);
    tw_audio_volume(channel, volume);
}

void WebAudioDevice::SetMasterVolume(float volume) {
    NullAudioDevice::SetMasterVolume(volume);
    tw_audio_master(volume);
}

}  // namespace tarn
