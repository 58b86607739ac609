#pragma once

#include "engine/scene/Component.h"

namespace tarn {

class Text;

// The main menu's play, exit and share buttons, bound to these operations in the screen.
// A desktop shares by putting the link on the clipboard; `ShareNote` then says so for
// `NoteSeconds`.
class MainMenuButtons : public Component {
  public:
    Text* ShareNote = nullptr;
    float NoteSeconds = 2.5f;

    void LoadChooseLevelScene();
    // Build: the level editor with a new level.
    void OpenEditor();
    void ExitButton();
    void OpenShareIt();

  protected:
    void OnFrame() override;

  private:
    float _noteLeft = 0.0f;
};

}  // namespace tarn
