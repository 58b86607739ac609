#pragma once

#include <optional>

#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"
#include "game/level/LevelRecords.h"

namespace tarn {

// On the play screen: times the level from the player's first step to the win, and keeps the
// best time of every level of the game in the level records. The advert card at the start and
// any wait before the first step do not count; the level runs on behind the pause panel, and
// so does its clock. Levels played from a file (the --level-file option, the level editor)
// are timed but not recorded.
class LevelTimer : public Component {
  public:
    // This run so far (or up to the win), and whether the level is won.
    LevelTime Elapsed() const { return {_frames, _seconds}; }
    bool Won() const { return _won; }
    // After a win of a level of the game: its best time, this run included, and whether
    // this run set it.
    const std::optional<LevelTime>& Best() const { return _best; }
    bool NewBest() const { return _newBest; }
    // Whether the win was one of a level of the game, whose progress and records are kept.
    bool Recorded() const { return _recorded; }
    // Whether the new best could not be written to the records file.
    bool RecordNotSaved() const { return _recordNotSaved; }

  protected:
    void OnCreate() override;
    void OnEndOfFrame() override;

  private:
    void OnWin();
    void OnMovePlayer(Vector2 position);
    void CountFrame();

    int _frames = 0;
    double _seconds = 0.0;
    bool _won = false;
    bool _started = false;
    std::optional<Vector2> _startPosition;
    bool _newBest = false;
    bool _recorded = false;
    bool _recordNotSaved = false;
    std::optional<LevelTime> _best;
};

}  // namespace tarn
