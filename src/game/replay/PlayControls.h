#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarn {

class GameObject;
class Scene;

// The on-screen controls of the play screen by the short names replays use, and the objects
// of the screen that carry them. A name that is none of these is taken as an object path.
class PlayControls {
  public:
    // "Up" -> "Canvas/Controls/Up" and so on; nothing for a name that is not a control.
    static std::optional<std::string_view> PathOf(std::string_view control);
    // The short name of the control at an object path, or the path itself.
    static std::string NameOf(const GameObject& object);
    // The object a control name (or object path) stands for in the running screen.
    static GameObject* Find(const Scene& scene, std::string_view control);
};

}  // namespace tarn
