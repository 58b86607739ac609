#include "engine/services/Random.h"

#include <random>

namespace tarn {

namespace {
std::mt19937_64& Generator() {
    static std::mt19937_64 generator(0x7a72686f6c6c6f77ull);
    return generator;
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

std::uint64_t Random::NextBits() {
    return Generator()();
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Rejection keeps every value equally likely whatever the span.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t bits;
    do {
        bits = NextBits();
    } while (bits >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(bits % span));
}

float Random::Value() {
    // 24 random bits over 2^24 gives every float step in [0, 1], both ends included.
    return static_cast<float>(NextBits() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

}  // namespace tarn
