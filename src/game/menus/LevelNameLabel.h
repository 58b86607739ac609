#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace tarn {

class Text;

// Shows the level's name on entering the play screen, holds it, then fades it out.
class LevelNameLabel : public Component {
  public:
    float DisplayTime = 1.0f;  // seconds fully visible
    float FadeoutTime = 3.0f;  // seconds of fading
    // A localized text with "{0}" for the level number ("Level {0}"); empty, or a text without
    // "{0}", shows the catalogue's name of the level. A level file played from outside the
    // catalogue shows its file name.
    std::string NameTextId;

  protected:
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    std::string LevelName() const;

    Text* _label = nullptr;
    float _elapsedTime = 0.0f;
    bool _displayTimePassed = false;
    bool _fadeOutTimePassed = false;
    bool _isShown = false;
};

}  // namespace tarn
