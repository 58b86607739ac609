#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace tarn {

// Loads the localization file when its screen is created, before any text looks itself up.
// Only the first successful load counts for the run. A file that cannot be loaded is written
// to the log with its place, and the screens show the built-in English texts.
class DefaultI18NInitializer : public Component {
  public:
    // The languages the game ships: Russian, English, German, Spanish, French, Italian.
    static constexpr const char* Languages = "ru,en,ge,sp,fr,it";

    std::string FilePath;  // resource path of the localization file

  protected:
    void OnCreate() override;
};

// Replaces the text id written in the UI text on its object by the localized text, once: on
// its first frame, or already when it is first enabled (after every creation of its screen),
// so that a panel shown in the middle of a frame never draws its ids. When the player picks
// another language, the text changes at its next frame.
class I18NText : public Component {
  protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    void Localize();

    bool _done = false;
    std::string _id;
    int _version = 0;
};

}  // namespace tarn
