/*
 * Builds the catalogue from the level numbers on first use and looks entries up in it; it never
 * changes afterwards, so references to its entries stay valid.
 */
#include "game/level/LevelIdToPath.h"

#include <stdexcept>

namespace tarn {

const std::map<int, LevelDTO>& LevelIdToPath::LevelToPath() {
    static const std::map<int, LevelDTO> levels = [] {
        std::map<int, LevelDTO> m;
        for (int n = 1; n <= MaxLevel; ++n) {
            // The members of LevelDTO are const, so an entry can be constructed but not assigned.
            m.emplace(n, LevelDTO("Map/map" + std::to_string(n), "Level " + std::to_string(n)));
        }
        return m;
    }();
    return levels;
}

const LevelDTO& LevelIdToPath::Get(int levelId) {
    const auto& levels = LevelToPath();
    auto it = levels.find(levelId);
    if (it == levels.end()) {
        throw std::out_of_range("no level " + std::to_string(levelId) + " in the catalogue (1 to " +
                                std::to_string(MaxLevel) + ")");
    }
    return it->second;
}

}  // namespace tarn
