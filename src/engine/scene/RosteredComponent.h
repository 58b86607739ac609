#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace tarn {

// A component of a kind the scene keeps a list of while it is enabled (the cameras, the
// canvases), each with its age: its place in the order the kind's components were created,
// which breaks ties when the list is sorted for drawing.
template <class T>
class RosteredComponent : public Component {
  public:
    // The enabled ones, in the order they were enabled.
    static const std::vector<T*>& Enabled(Scene& scene) { return scene.Shared<Roster>().enabled; }
    unsigned long long Age() const { return _age; }

  protected:
    void OnCreate() override { _age = ++GetScene()->template Shared<Roster>().age; }
    void OnEnable() override {
        GetScene()->template Shared<Roster>().enabled.push_back(static_cast<T*>(this));
    }
    void OnDisable() override {
        auto& list = GetScene()->template Shared<Roster>().enabled;
        list.erase(std::remove(list.begin(), list.end(), static_cast<T*>(this)), list.end());
    }

  private:
    struct Roster {
        std::vector<T*> enabled;
        unsigned long long age = 0;
    };
    unsigned long long _age = 0;
};

}  // namespace tarn
