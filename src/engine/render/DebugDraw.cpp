/*
 * Keeps the requested outline boxes and the drawing switch in one state for the whole program.
 * Boxes are added whether or not drawing is enabled, and stay until Clear.
 */
#include "engine/render/DebugDraw.h"

namespace tarn {

namespace {

struct State {
    std::vector<std::pair<Bounds, Color>> boxes;
    bool enabled = false;
};

State& Get() {
    static State state;
    return state;
}

}  // namespace

void DebugDraw::WireBox(const Bounds& box, const Color& color) {
    Get().boxes.emplace_back(box, color);
}

const std::vector<std::pair<Bounds, Color>>& DebugDraw::Boxes() {
    return Get().boxes;
}

void DebugDraw::Clear() {
    Get().boxes.clear();
}

bool DebugDraw::Enabled() {
    return Get().enabled;
}

void DebugDraw::SetEnabled(bool enabled) {
    Get().enabled = enabled;
}

}  // namespace tarn
