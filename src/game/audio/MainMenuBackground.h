#pragma once

#include "engine/scene/Component.h"

namespace tarn {

class AudioSource;

// The background music. The first music component created keeps its scene object alive
// across screen changes and starts the music on the audio source of that object; copies in
// later screens destroy their own objects, register the music handlers again (the bus was
// emptied by the screen change) and leave the running music alone.
class MainMenuBackground : public Component {
  public:
    // True from the moment the music is started until `StopBackgroundMusic` stops it.
    static inline bool AudioBegin = false;

    static MainMenuBackground* Instance() { return _instance; }

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    static void PlayMusic();
    static void StopMusic();

    static inline MainMenuBackground* _instance = nullptr;
    static inline AudioSource* _audioSource = nullptr;
};

}  // namespace tarn
