#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tarn {

class GameSession;
class KeyContainer;
class MainPlayerController;
class MapObjectContainer;

// A headless session driven one command at a time, for tools that need to know what the game
// does frame by frame (the level solver times its presses with it). Each command is one line
// of words; each gets one JSON line back. Presses go through the on-screen controls exactly as
// a replay's steps do, so the steps a controlled run took, written as a replay, play the same.
//
//   press CONTROL | release CONTROL | click CONTROL
//                  the touch lands in the next frame: {"frame": F}
//   step N         runs N frames; answers the state
//   step N until tile X Y
//                  runs up to N frames, stopping once the player stands on tile (X, Y): on the
//                  tile, and within half a step of its centre along the way it walks; also
//                  when the player stands still for two frames with a direction held
//                  ("blocked"), its state changes or the outcome comes
//   step N until state NAME
//                  runs up to N frames, stopping once the player is in state NAME (Normal,
//                  Riding, ViewMap, Win, Die) or the outcome comes
//   state          the state: frame, outcome, the player, coins, keys and rotating blocks
//   rules          the game's rules the planner needs: the rotating block types with their
//                  closed sides and the type after a turn, the frame time and the player's
//                  step
//   quit           ends the run: {"result": ..., "frame": F, "coins": N}
//
// A step answer carries "stop": "frames", "tile", "state", "blocked", "state-changed", "won"
// or "died". A command that cannot be done answers {"error": "..."} and changes nothing.
class ControlMode {
  public:
    explicit ControlMode(GameSession& session);
    ~ControlMode();
    ControlMode(const ControlMode&) = delete;
    ControlMode& operator=(const ControlMode&) = delete;

    // The answer to one command line; Quitting() is true after "quit".
    nlohmann::ordered_json Handle(const std::string& line);
    bool Quitting() const { return _quitting; }

    // Answers every line of `in` on `out` until "quit" or the end of the input.
    void Run(std::istream& in, std::ostream& out);

  private:
    nlohmann::ordered_json Touch(const std::string& action, const std::string& control);
    nlohmann::ordered_json Step(const std::vector<std::string>& words);
    nlohmann::ordered_json State();
    nlohmann::ordered_json Rules();
    nlohmann::ordered_json Result() const;
    // What the current screen holds; null where it has none.
    MainPlayerController* Player();
    MapObjectContainer* Container();
    KeyContainer* Keys();
    std::string PlayerStateName();
    float PlayerStep();

    GameSession& _session;
    int _screenHook = 0;
    bool _looked = false;  // the pointers below are for the current screen
    MainPlayerController* _player = nullptr;
    MapObjectContainer* _container = nullptr;
    KeyContainer* _keys = nullptr;
    bool _quitting = false;
};

}  // namespace tarn
