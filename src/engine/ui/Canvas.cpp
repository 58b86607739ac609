#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Screen.h"

namespace tarn {

namespace {

// A scene's enabled canvases, and the count that gives each canvas its age.
struct CanvasRoster {
    std::vector<Canvas*> enabled;
    unsigned long long age = 0;
};

}  // namespace

float Canvas::ScaleFactor() const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) {
        return scaleFactor > 0 ? scaleFactor : 1.0f;
    }
    return CanvasScaleFor({float(GetScreen().Width()), float(GetScreen().Height())},
                          referenceResolution, matchWidthOrHeight);
}

Rect Canvas::GetCanvasRect() const {
    float s = ScaleFactor();
    return {0.0f, 0.0f, float(GetScreen().Width()) / s, float(GetScreen().Height()) / s};
}

bool Canvas::IsRootCanvas() const {
    for (GameObject* o = GetGameObject()->GetParent(); o != nullptr; o = o->GetParent()) {
        if (o->GetComponent<Canvas>() != nullptr) {
            return false;
        }
    }
    return true;
}

std::vector<Canvas*> Canvas::RootCanvases(Scene& scene) {
    std::vector<Canvas*> out;
    for (Canvas* c : scene.Shared<CanvasRoster>().enabled) {
        if (c->IsRootCanvas()) {
            out.push_back(c);
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) {
            return a->sortingOrder < b->sortingOrder;
        }
        return a->_age < b->_age;
    });
    return out;
}

void Canvas::OnCreate() {
    _age = ++GetScene()->Shared<CanvasRoster>().age;
}

void Canvas::OnEnable() {
    GetScene()->Shared<CanvasRoster>().enabled.push_back(this);
}

void Canvas::OnDisable() {
    auto& list = GetScene()->Shared<CanvasRoster>().enabled;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

}  // namespace tarn
