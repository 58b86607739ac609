#pragma once

#include <cstdint>

namespace tarn {

// The coins still on the map. The counter hands out its own record, so askers always read
// the live value.
struct CoinCountDto {
    std::int32_t coinCount = 0;
};

}  // namespace tarn
