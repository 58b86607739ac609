#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene/ComponentRegistry.h"

namespace tarn {

// Lets screen files bind widget callbacks to operations of components by name:
//   { "type": "Button", "onClick": [ { "object": "Canvas/Menu",
//                                      "component": "MainMenuButtons",
//                                      "method": "LoadChooseLevelScene" } ] }
// A component type makes its operations bindable when it is registered:
//   UiBindings::Method<MainMenuButtons>("MainMenuButtons", "LoadChooseLevelScene",
//                                       &MainMenuButtons::LoadChooseLevelScene);
class UiBindings {
  public:
    using Call = std::function<void(Component&)>;

    template <class T>
    static void Method(const std::string& typeName, const std::string& method, void (T::*fn)()) {
        Add(typeName, method, [fn](Component& c) { (static_cast<T&>(c).*fn)(); });
    }
    static void Add(const std::string& typeName, const std::string& method, Call call);
    // The bound operation, or null when the type has no such bindable operation.
    static const Call* Find(const std::string& typeName, const std::string& method);

    // Reads a list of bindings from a file value; each one, once its object is found, hands
    // `add` a callable that runs the operation. Returns "" or what is wrong.
    static std::string Read(const nlohmann::json& value, FieldContext& ctx,
                            std::function<void(std::function<void()>)> add);
};

}  // namespace tarn
