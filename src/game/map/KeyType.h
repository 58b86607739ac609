#pragma once

#include <cstdint>

namespace tarn {

// The colour of a key and of the locks it opens.
enum class KeyType : std::int32_t { Blue = 0, Yellow = 1, Black = 2, Red = 3 };

constexpr const char* ToString(KeyType k) {
    switch (k) {
        case KeyType::Blue:
            return "Blue";
        case KeyType::Yellow:
            return "Yellow";
        case KeyType::Black:
            return "Black";
        case KeyType::Red:
            return "Red";
    }
    return "Unknown";
}

}  // namespace tarn
