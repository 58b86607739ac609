/*
 * Pairs Ids() with Paths by index, so both must keep the same order: entry 1 maps Coin to
 * "Sound/coin".
 */
#include "game/audio/SoundId.h"

#include <cstddef>

namespace tarn {

const std::unordered_map<Guid, std::string>& SoundId::SoundMap() {
    static const std::unordered_map<Guid, std::string> map = [] {
        std::unordered_map<Guid, std::string> m;
        for (std::size_t i = 0; i < Paths.size(); ++i) {
            m.emplace(Ids()[i], std::string(Paths[i]));
        }
        return m;
    }();
    return map;
}

}  // namespace tarn
