#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/messaging/Value.h"
#include "engine/base/Guid.h"
#include "engine/scene/Component.h"

namespace tarn {

class AudioClip;
class AudioSource;

// Plays the game's sound effects. Components send `PlaySound` or `StopSound` with an entry of
// `SoundId`; the manager plays the clip on the first free channel of its pool (the audio
// sources on its scene object) or, when every channel is busy, on one picked at random.
//
// Several screens hold a manager. The first one created lives on across screen changes and
// owns the channels and the clip cache; a later copy destroys its own scene object, but first
// registers the handlers again, since every screen change empties the event bus.
class SoundManager : public Component {
  public:
    // Bound to button clicks in the screens: the click sound.
    void PlayButtonClick();

    // The live manager, or nullptr before the first one is created.
    static SoundManager* Instance() { return _instance; }
    // The live manager's channels, in their order on its object.
    static const std::vector<AudioSource*>& Channels() { return _audioSource; }

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    static void PlayHandler(const Guid& id);
    static void StopHandler(const Guid& id);
    // A payload that is not a sound identifier, on either event.
    static void UnknownPayload(const Value& value);
    static void LoadSound();
    static std::shared_ptr<AudioClip> GetClipById(const Guid& id);
    static void PlayClip(const std::shared_ptr<AudioClip>& clip);
    static void GiveClip(AudioSource& channel, const std::shared_ptr<AudioClip>& clip);

    static inline SoundManager* _instance = nullptr;
    static inline std::vector<AudioSource*> _audioSource;
    static inline std::unordered_map<Guid, std::shared_ptr<AudioClip>> _clips;
};

}  // namespace tarn
