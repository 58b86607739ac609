/*
 * Writes a colour's channels as text, such as RGBA(1, 0.5, 0, 1).
 */
#include "engine/base/Color.h"

#include <cstdio>

namespace tarn {

std::string Color::ToString() const {
    char buf[96];
    std::snprintf(buf, sizeof buf, "RGBA(%g, %g, %g, %g)", r, g, b, a);
    return buf;
}

}  // namespace tarn
