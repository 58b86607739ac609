#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/NullBackend.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Presentation.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace tarn::test {

// A headless engine with drawing, UI and sound hooked in, on a 1280 x 800 null backend whose
// input and size are the engine's. Objects made with Make() are live at once.
class PresentationFixture : public ::testing::Test {
  protected:
    PresentationFixture() {
        Resources::SetAssetRootOverride(TARN_SOURCE_DIR "/tests/engine/fixtures");
        RegisterEngineComponents(registry);
        engine.SetInputSource(&backend.input);
        backend.SetScreen(&engine.GetScreen());
        SpriteLibrary::Clear();
    }
    ~PresentationFixture() override {
        engine.Shutdown();
        Resources::SetAssetRootOverride({});
    }

    void Frame(float dt = 1.0f / 60.0f) { engine.Tick(dt); }

    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        return engine.GetScene().CreateObject(name, parent);
    }

    // A canvas scaling 1280 x 800 to the screen.
    GameObject* MakeCanvas(const std::string& name = "Canvas") {
        GameObject* o = Make(name);
        o->AddComponent<Canvas>();
        return o;
    }

    // A widget with a layout rectangle anchored at its parent's centre, and an image.
    GameObject* MakeWidget(GameObject* parent, const std::string& name, Vector2 position,
                           Vector2 size) {
        GameObject* o = Make(name, parent);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        o->AddComponent<Image>();
        return o;
    }

    NullBackend backend{1280, 800};
    ComponentRegistry registry;
    Engine engine{registry};
    Presentation presentation{engine};
};

}  // namespace tarn::test
