#pragma once

#include <cstdint>

namespace tarn {

// The game's random source: one seedable generator for the whole program, so a headless run
// with a given seed repeats exactly.
class Random {
  public:
    static void Seed(std::uint64_t seed);
    // A uniform integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    // A uniform float in [min, max].
    static float Range(float min, float max);
    // A uniform float in [0, 1].
    static float Value();
    static std::uint64_t NextBits();
};

}  // namespace tarn
