#pragma once

#include <optional>
#include <string>

namespace tarn {

// A level from "My levels" being played, and what the level choice shows when it opens again.
// Every way out of such a run (back key, pause menu, win or lose panel) goes back to the list
// rather than to the numbered levels; its best time is kept under the level's record key.
class PlayerLevelRun {
  public:
    struct Level {
        std::string fileName;
        std::string recordKey;
    };

    // Plays a level file of the data folder on the next play screen.
    static void Start(const std::string& fileName);
    // The level being played; nothing outside such a run.
    static const std::optional<Level>& Current();
    // Ends the run (nothing when there is none) and asks the level choice for the list.
    static void End();

    // Asks the level choice to open on the list, with `notice` under it (may be empty).
    static void ShowList(std::string notice = {}, bool error = false);
    // Whether the list was asked for; asking once answers once.
    struct Request {
        std::string notice;
        bool error = false;
    };
    static std::optional<Request> TakeListRequest();

    // Back to the state the program starts with (used by tests).
    static void Reset();
};

}  // namespace tarn
