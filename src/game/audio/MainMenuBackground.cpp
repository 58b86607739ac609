/*
 * Runs the background music from static state: the live component, its audio source and the
 * AudioBegin flag are shared by all copies. OnCreate settles the live component, binds the two
 * static handlers and starts the source if the flag is down. From then on events drive source and
 * flag together.
 */
#include "game/audio/MainMenuBackground.h"

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

namespace tarn {

void MainMenuBackground::OnCreate() {
    KelEventSystem& events = KelEventSystem::Instance();
    events.RemoveEventConsumers(EventId::PlayBackgroundMusic);
    events.RemoveEventConsumers(EventId::StopBackgroundMusic);
    if (_instance == nullptr) {
        _instance = this;
        GetGameObject()->MarkSurviveScreenChange();
    } else {
        GetGameObject()->Destroy();
    }
    // Taken from the live component rather than this one, since a copy's own object is being
    // destroyed.
    _audioSource = _instance->GetComponent<AudioSource>();
    events.AddEventConsumer<&MainMenuBackground::PlayMusic>(EventId::PlayBackgroundMusic);
    events.AddEventConsumer<&MainMenuBackground::StopMusic>(EventId::StopBackgroundMusic);
    // StopMusic lowers the flag, so after a stop the next component created starts the music
    // again.
    if (!AudioBegin && _audioSource != nullptr) {
        _audioSource->Play();
        AudioBegin = true;
    }
}

void MainMenuBackground::OnDestroy() {
    // Only at the end of the program (or of a test): the live music never leaves otherwise.
    if (_instance == this) {
        _instance = nullptr;
        _audioSource = nullptr;
        AudioBegin = false;
    }
}

void MainMenuBackground::PlayMusic() {
    AudioBegin = true;
    if (_audioSource != nullptr) {
        _audioSource->Play();
    }
}

void MainMenuBackground::StopMusic() {
    AudioBegin = false;
    if (_audioSource != nullptr) {
        _audioSource->Stop();
    }
}

}  // namespace tarn
