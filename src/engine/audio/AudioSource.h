#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/backend/AudioDevice.h"
#include "engine/scene/Component.h"

namespace tarn {

// A playback channel on a scene object: a clip, a loop flag, a volume, play and stop. Music
// sources stream on the device's music channel kind (one piece of music sounds at a time).
// A source stops when it is disabled or destroyed.
class AudioSource : public Component {
  public:
    std::string clipPath;  // the clip to load when the source is created (files set this)
    bool loop = false;
    float volume = 1.0f;
    bool playOnAwake = false;  // play as soon as it is enabled
    bool music = false;

    void SetClip(std::shared_ptr<AudioClip> clip);
    // The clip, loaded from clipPath on first use.
    const std::shared_ptr<AudioClip>& GetClip() const;

    // Starts the clip from its beginning (cutting off what played); nothing without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Sets the playing channel to the source's volume under its kind's (after a change of
    // either).
    void ApplyVolume();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    ChannelId Channel();

    mutable std::shared_ptr<AudioClip> _clip;
    mutable std::string _loadedPath;
    ChannelId _channel = kNoChannel;
    unsigned _generation = 0;
};

// An engine's ear: the master volume of all sound, 0 to 1, and a volume for each kind of
// sound (effects, music) that scales the sources of that kind as they start. Each engine has
// one, kept with its scene.
class AudioListener {
  public:
    static AudioListener& Of(Scene& scene);

    float GetVolume() const { return _volume; }
    // Reaches the device at once.
    void SetVolume(float volume);
    float GetKindVolume(ChannelKind kind) const;
    void SetKindVolume(ChannelKind kind, float volume);

  private:
    float _volume = 1.0f;
    float _effects = 1.0f;
    float _music = 1.0f;
};

// Once per frame (the engine calls it at the end of the frame): lets the device keep time and
// keeps the listener's master volume on it.
void UpdateAudio(const AudioListener& listener, float realDeltaSeconds);

}  // namespace tarn
