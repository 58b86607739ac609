#pragma once

#include "engine/scene/Component.h"

namespace tarn {

class LevelTimer;
class Text;

// On the win panel: this run's time and the level's best ("A new best time!" when this run
// set it), or, when the win or the progress could not be written to the data folder, that
// it was not saved. A level played from a file has no records: only its time shows.
class WinTimeText : public Component {
  public:
    LevelTimer* Timer = nullptr;
    Text* TimeText = nullptr;
    Text* BestText = nullptr;

  protected:
    void OnEnable() override;  // the panel is shown after the win
};

// Under a level's button on the level choice: the level's best time, shown once it has been
// won (hidden before).
class BestTimeLabel : public Component {
  public:
    int LevelId = 1;

  protected:
    void OnFirstFrame() override;
};

}  // namespace tarn
