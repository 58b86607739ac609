#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarn {

// A colour with opacity, each channel a float in 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;

    // "#rrggbb" or "#rrggbbaa" (the '#' may be left out); nothing for any other text.
    static std::optional<Color> FromHex(std::string_view text);
    // "#rrggbbaa", channels rounded and clamped to 0..255.
    std::string ToHex() const;
    std::string ToString() const;
};

}  // namespace tarn
