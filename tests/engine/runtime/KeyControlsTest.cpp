#include "engine/runtime/KeyControls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/support/PresentationFixture.h"
#include "engine/ui/Button.h"

namespace tarn {
namespace {

using test::PresentationFixture;

// Keys bound to two press/release controls, the way the play screen's arrows are bound.
class KeyControlsTest : public PresentationFixture {
  protected:
    KeyControlsTest() {
        canvas = MakeCanvas();
        up = MakeControl("Up", {0, 100});
        left = MakeControl("Left", {-100, 0});
        keys.Bind(KeyCode::Up, "Canvas/Up");
        keys.Bind(KeyCode::W, "Canvas/Up");
        keys.Bind(KeyCode::Left, "Canvas/Left");
        keys.Bind(KeyCode::M, "Canvas/Missing");
        engine.SetInputSource(&keys);
    }

    GameObject* MakeControl(const std::string& name, Vector2 position) {
        GameObject* o = MakeWidget(canvas, name, position, {80, 80});
        auto* b = o->AddComponent<PressReleaseButton>();
        b->onPress.AddListener([this, name](const PointerEventData& e) {
            seen.push_back("press " + name);
            pointers.push_back(e.pointerId);
        });
        b->onRelease.AddListener(
            [this, name](const PointerEventData&) { seen.push_back("release " + name); });
        return o;
    }

    void Key(KeyCode key, bool down) {
        backend.input.Push(down ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
    }

    KeyControls keys{engine, backend.input};
    GameObject* canvas = nullptr;
    GameObject* up = nullptr;
    GameObject* left = nullptr;
    std::vector<std::string> seen;
    std::vector<int> pointers;
};

TEST_F(KeyControlsTest, AHeldKeyHoldsItsControlDownLikeAFinger) {
    Key(KeyCode::Up, true);
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"press Up"}));
    EXPECT_TRUE(up->GetComponent<PressReleaseButton>()->IsPressed());
    EXPECT_TRUE(engine.GetInput().GetKeyDown(KeyCode::Up))
        << "the key itself still reaches the engine";

    Key(KeyCode::Up, true);  // the keyboard repeats while the key is held
    Frame();
    Frame();
    EXPECT_EQ(seen.size(), 1u);

    Key(KeyCode::Left, true);  // a second key is a second finger
    Frame();
    ASSERT_EQ(pointers.size(), 2u);
    EXPECT_NE(pointers[0], pointers[1]);
    EXPECT_GE(pointers[0], KeyControls::kFirstKeyPointer) << "no clash with mouse or fingers";

    Key(KeyCode::Left, false);
    Key(KeyCode::W, true);  // another key for the same control
    Frame();
    EXPECT_EQ(seen.back(), "press Up");
}

// Hold one key, tap another: the release of the tapped one lets go of its control (which stops
// the player), and the held one presses its own again, so the walk goes on. The key events are
// marked as taken by the controls.
TEST_F(KeyControlsTest, TheHeldKeyComesBackWhenALaterOneIsLetGo) {
    std::vector<InputEvent> polled;
    Key(KeyCode::Left, true);
    Frame();
    Key(KeyCode::Up, true);
    Frame();
    seen.clear();
    Key(KeyCode::Up, false);
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"release Up", "release Left", "press Left"}));
    EXPECT_TRUE(left->GetComponent<PressReleaseButton>()->IsPressed());
    EXPECT_FALSE(up->GetComponent<PressReleaseButton>()->IsPressed());

    // Letting go of the earlier key gives the later one back the same way.
    Key(KeyCode::Up, true);
    Frame();
    seen.clear();
    Key(KeyCode::Left, false);
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"release Left", "release Up", "press Up"}));

    Key(KeyCode::Up, false);
    Frame();
    EXPECT_EQ(seen.back(), "release Up") << "nothing comes back once no key is held";
    EXPECT_FALSE(up->GetComponent<PressReleaseButton>()->IsPressed());

    // The key events the controls took say so; a key without a control does not.
    backend.input.Push(InputEvent::KeyDown(KeyCode::Left));
    backend.input.Push(InputEvent::KeyDown(KeyCode::Tab));
    keys.Poll(polled);
    ASSERT_GE(polled.size(), 3u);
    EXPECT_TRUE(polled[0].taken);
    EXPECT_EQ(polled[1].type, InputEventType::PointerDown);
    EXPECT_FALSE(polled[2].taken);
}

TEST_F(KeyControlsTest, AKeyDoesNothingWhileItsControlIsHiddenCoveredOrMissing) {
    up->SetActive(false);
    Key(KeyCode::Up, true);
    Key(KeyCode::M, true);
    Frame();
    Key(KeyCode::Up, false);
    Frame();
    EXPECT_TRUE(seen.empty());

    // A panel over the control takes a finger there; the key leaves both alone.
    up->SetActive(true);
    GameObject* panel = MakeWidget(canvas, "Panel", {0, 0}, {600, 600});
    auto* panelButton = panel->AddComponent<Button>();
    int clicks = 0;
    panelButton->onClick.AddListener([&clicks] { ++clicks; });
    Key(KeyCode::Up, true);
    Frame();
    Key(KeyCode::Up, false);
    Frame();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace tarn
