#pragma once

namespace tarn {

// Which two sides of a rotating block are closed; the other two are open. The numbers are
// stored in level files.
enum class RotatePlatformType {
    LeftTop = 0,
    LeftRight = 1,
    TopRight = 2,
    LeftBottom = 3,
    TopBottom = 4,
    RightBottom = 5,
};

constexpr const char* ToString(RotatePlatformType t) {
    switch (t) {
        case RotatePlatformType::LeftTop:
            return "LeftTop";
        case RotatePlatformType::LeftRight:
            return "LeftRight";
        case RotatePlatformType::TopRight:
            return "TopRight";
        case RotatePlatformType::LeftBottom:
            return "LeftBottom";
        case RotatePlatformType::TopBottom:
            return "TopBottom";
        case RotatePlatformType::RightBottom:
            return "RightBottom";
    }
    return "Unknown";
}

// Whether a number read from a level file names a type.
constexpr bool IsRotatePlatformType(long long value) {
    return value >= 0 && value <= 5;
}

}  // namespace tarn
