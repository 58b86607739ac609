/*
 * Turns sound events into clips playing on a pool of audio sources. An event's identifier goes
 * through GetClipById to a cached clip, PlayClip chooses the channel, and GiveClip sets that
 * channel up and starts it. Channels, cache and handlers are static, so the handlers a copy
 * registers keep working on the live manager's channels after the copy is gone.
 */
#include "game/audio/SoundManager.h"

#include <cstdint>
#include <limits>

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "core/storage/CollectionUtils.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Random.h"
#include "game/audio/SoundId.h"

namespace tarn {

namespace {

// The engine's seeded random source as a standard generator, so a replay picks the same
// channel every time.
struct EngineRandomBits {
    using result_type = std::uint64_t;
    // The bounds and the call operator together meet the standard's requirements for a uniform
    // random bit generator.
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()() { return Random::NextBits(); }
};

}  // namespace

void SoundManager::OnCreate() {
    KelEventSystem& events = KelEventSystem::Instance();
    // Old handlers go first, so that one event is not answered twice once this component has added
    // its own.
    events.RemoveEventConsumers(EventId::PlaySound);
    events.RemoveEventConsumers(EventId::StopSound);
    if (_instance == nullptr) {
        _instance = this;
        GetGameObject()->MarkSurviveScreenChange();
        _audioSource = GetComponents<AudioSource>();
        _clips.clear();
    } else {
        GetGameObject()->Destroy();
    }
    events.AddEventConsumer<&SoundManager::PlayHandler, &SoundManager::UnknownPayload>(
        EventId::PlaySound);
    events.AddEventConsumer<&SoundManager::StopHandler, &SoundManager::UnknownPayload>(
        EventId::StopSound);
    LoadSound();
}

void SoundManager::OnDestroy() {
    // Only at the end of the program (or of a test): the live manager never leaves otherwise.
    if (_instance == this) {
        _instance = nullptr;
        _audioSource.clear();
        _clips.clear();
    }
}

void SoundManager::PlayButtonClick() {
    KelEventSystem::Instance().SendEvent(EventId::PlaySound, SoundId::ButtonClick);
}

void SoundManager::UnknownPayload(const Value& value) {
    Log::Error("Unknown event type " + (value.IsNone() ? std::string() : value.ToString()));
}

void SoundManager::PlayHandler(const Guid& id) {
    std::shared_ptr<AudioClip> clip = GetClipById(id);
    // A known sound whose clip is null passes this test and goes on to a channel; only an
    // identifier missing from the table ends here.
    if (clip == nullptr && !SoundId::SoundMap().contains(id)) {
        return;  // not a sound of the game: nothing is played
    }
    PlayClip(clip);
}

void SoundManager::StopHandler(const Guid& id) {
    std::shared_ptr<AudioClip> clip = GetClipById(id);
    if (clip == nullptr) {
        return;  // no channel can be playing it
    }
    // The search does not end at the first match, because the same sound may be playing on several
    // channels.
    for (AudioSource* channel : _audioSource) {
        if (channel->IsPlaying() && channel->GetClip() == clip) {
            channel->Stop();
        }
    }
}

void SoundManager::LoadSound() {
    for (std::size_t i = 0; i < SoundId::Paths.size(); ++i) {
        _clips[SoundId::Ids()[i]] = AudioClip::Load(std::string(SoundId::Paths[i]));
    }
}

std::shared_ptr<AudioClip> SoundManager::GetClipById(const Guid& id) {
    // An entry counts as cached even when its clip is null, so such a clip is not loaded again
    // here.
    if (auto cached = _clips.find(id); cached != _clips.end()) {
        return cached->second;
    }
    const auto& map = SoundId::SoundMap();
    if (auto entry = map.find(id); entry != map.end()) {
        std::shared_ptr<AudioClip> clip = AudioClip::Load(entry->second);
        _clips[id] = clip;
        return clip;
    }
    Log::Error("Unknown clip guid " + id.ToString());
    return nullptr;
}

void SoundManager::PlayClip(const std::shared_ptr<AudioClip>& clip) {
    if (_audioSource.empty()) {
        return;
    }
    for (AudioSource* channel : _audioSource) {
        if (!channel->IsPlaying()) {
            GiveClip(*channel, clip);
            return;
        }
    }
    EngineRandomBits bits;
    // The chosen channel is busy, so its current sound gives way to the new one.
    GiveClip(*CollectionUtils::GetRandomValue(_audioSource, bits), clip);
}

void SoundManager::GiveClip(AudioSource& channel, const std::shared_ptr<AudioClip>& clip) {
    // The footsteps loop until the player stops; every other sound plays once.
    const std::shared_ptr<AudioClip>& move = _clips[SoundId::PlayerMove];
    // Set for each sound, because the channel may have looped its previous clip. Without the null
    // test, a missing clip would equal a missing footsteps clip and switch looping on.
    channel.loop = clip != nullptr && clip == move;
    channel.SetClip(clip);
    channel.Play();
}

}  // namespace tarn
