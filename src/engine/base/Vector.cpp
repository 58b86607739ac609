/*
 * Builds the readable text of vectors and rectangles through one shared formatter.
 */
#include <cstdio>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace tarn {

namespace {
// Callers with fewer values leave c and d at zero; snprintf ignores arguments the format does not
// use.
std::string Format(const char* fmt, float a, float b, float c = 0.0f, float d = 0.0f) {
    char buf[128];
    std::snprintf(buf, sizeof buf, fmt, a, b, c, d);
    return buf;
}
}  // namespace

std::string Vector2::ToString() const {
    return Format("(%g, %g)", x, y);
}
std::string Vector3::ToString() const {
    return Format("(%g, %g, %g)", x, y, z);
}
std::string Rect::ToString() const {
    return Format("(x:%g, y:%g, width:%g, height:%g)", x, y, width, height);
}

}  // namespace tarn
