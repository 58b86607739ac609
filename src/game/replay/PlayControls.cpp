/*
 * Translates between short control names and scene paths by searching one small table in either
 * direction; whatever NameOf returns can be given to Find.
 */
#include "game/replay/PlayControls.h"

#include <array>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace tarn {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kControls = {{
    {"Up", "Canvas/Controls/Up"},
    {"Down", "Canvas/Controls/Down"},
    {"Left", "Canvas/Controls/Left"},
    {"Right", "Canvas/Controls/Right"},
    {"MapView", "Canvas/MapView"},
    {"Pause", "Canvas/Pause"},
}};

}  // namespace

// The match is exact, case included: "up" is not a control.
std::optional<std::string_view> PlayControls::PathOf(std::string_view control) {
    for (const auto& [name, path] : kControls) {
        if (name == control) {
            return path;
        }
    }
    return std::nullopt;
}

std::string PlayControls::NameOf(const GameObject& object) {
    std::string path = object.GetPath();
    for (const auto& [name, controlPath] : kControls) {
        // The whole path has to match, so an object below a control is named by its own full path.
        if (controlPath == path) {
            return std::string(name);
        }
    }
    return path;
}

GameObject* PlayControls::Find(const Scene& scene, std::string_view control) {
    std::optional<std::string_view> path = PathOf(control);
    return scene.Find(path ? *path : control);
}

}  // namespace tarn
