#pragma once

#include "engine/scene/Component.h"

namespace tarn {

class Button;
class PauseMenu;

// The keys of the play screen. Escape (the back key), P and a controller's Start open the
// pause panel and close it again, through the panel's own buttons, so a stray Escape never
// throws a run away: the level is left through the panel. M (and a controller's Y) switches
// the map view and R restarts the level as the panels' restart does. A key does nothing while
// its button is covered (by the win or lose panel, or the pause panel for the map view).
// GoBack, for an on-screen back button, goes back to the level choice.
class BackButtonPlayScene : public Component {
  public:
    Button* PauseButton = nullptr;   // opens the pause panel
    Button* ResumeButton = nullptr;  // the pause panel's button that closes it
    Button* MapViewButton = nullptr;
    PauseMenu* Restart = nullptr;  // the panel whose restart R uses

    void GoBack();

  protected:
    void OnFrame() override;

  private:
    void TogglePause();
};

}  // namespace tarn
