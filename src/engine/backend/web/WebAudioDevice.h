#pragma once

#include <unordered_set>

#include "engine/backend/null/NullAudioDevice.h"

namespace tarn {

// Sound through the browser's Web Audio: every channel is a gain node under one master gain.
// The game's view of the channels (what plays, for how long) is the headless device's clock,
// so a run sounds the same as it plays headless; the browser only makes it heard. The page
// starts the sound at the first touch or key (browsers allow no sound before), and holds it
// while the tab is hidden.
class WebAudioDevice : public NullAudioDevice {
  public:
    ClipId LoadClip(const std::string& resourcePath, const std::filesystem::path& file) override;
    void CloseChannel(ChannelId channel) override;
    void Play(ChannelId channel, ClipId clip, bool loop) override;
    void Stop(ChannelId channel) override;
    void SetChannelVolume(ChannelId channel, float volume) override;
    void SetMasterVolume(float volume) override;
    ChannelId OpenChannel(ChannelKind kind) override;

  private:
    std::unordered_set<ClipId> _loaded;
};

}  // namespace tarn
