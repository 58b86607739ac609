#pragma once

#include <map>
#include <string>

namespace tarn {

// One entry of the level catalogue: where the level file lives and what the player calls it.
struct LevelDTO {
    LevelDTO(std::string path, std::string levelName)
        : path(std::move(path)), levelName(std::move(levelName)) {}

    const std::string path;       // text resource path of the level file, without extension
    const std::string levelName;  // the name shown to the player
};

// The fixed catalogue of levels, numbered 1 to MaxLevel and played in that order.
class LevelIdToPath {
  public:
    static constexpr int MaxLevel = 30;

    // Level N is "Map/mapN", called "Level N". Built on first use.
    static const std::map<int, LevelDTO>& LevelToPath();

    // The catalogue entry of `levelId`; std::out_of_range for a number outside 1..MaxLevel.
    static const LevelDTO& Get(int levelId);
};

}  // namespace tarn
