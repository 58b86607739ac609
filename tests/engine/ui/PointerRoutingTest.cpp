/*
 * Feeds pointer events into the fake input backend, runs frames and checks which widget reports a
 * press, a release or a click. In most tests MakeButton wires each widget's listeners to the
 * shared `seen` list, which is then compared as a whole, so the order of events counts as much as
 * their content. Pushed events reach the widgets when Frame() runs, and several pushed before one
 * frame are handled in the order they were pushed. Tests with more than one round clear `seen` in
 * between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/support/PresentationFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tarn {
namespace {

using test::PresentationFixture;

// One reported event. The defaulted comparison lets a whole expected list be checked in one
// EXPECT_EQ, order included.
struct Seen {
    std::string what;  // "press A", "release B", "click A"
    int pointer;
    PointerButton button;
    bool operator==(const Seen&) const = default;
};

class PointerRouting : public PresentationFixture {
  protected:
    PointerRouting() { canvas = MakeCanvas(); }

    // A widget that is both a clickable button and a press/release button, as the move
    // buttons are; everything it reports goes to `seen`.
    GameObject* MakeButton(const std::string& name, Vector2 position, Vector2 size = {100, 100},
                           GameObject* parent = nullptr) {
        // With no parent given, the widget goes directly on the fixture's canvas.
        GameObject* o = MakeWidget(parent ? parent : canvas, name, position, size);
        auto* press = o->AddComponent<PressReleaseButton>();
        // The name is captured by value because the listener runs long after the parameter has
        // gone.
        press->onPress.AddListener([this, name](const PointerEventData& e) {
            seen.push_back({"press " + name, e.pointerId, e.button});
        });
        press->onRelease.AddListener([this, name](const PointerEventData& e) {
            seen.push_back({"release " + name, e.pointerId, e.button});
        });
        auto* button = o->AddComponent<Button>();
        // onClick passes no pointer data, so clicks are recorded with pointer -1 and a zero
        // button, and the expected lists spell them the same way.
        button->onClick.AddListener([this, name] { seen.push_back({"click " + name, -1, {}}); });
        return o;
    }

    // The screen point at the centre of a widget.
    Vector2 At(GameObject* o) { return o->GetComponent<RectTransform>()->GetScreenRect().Center(); }

    GameObject* canvas = nullptr;
    std::vector<Seen> seen;
};

TEST_F(PointerRouting, TwoFingersHoldTwoButtonsAndEachReleaseGoesToTheButtonItPressed) {
    GameObject* a = MakeButton("A", {-200, 0});
    GameObject* b = MakeButton("B", {200, 0});
    const int f1 = 1, f2 = 2;

    // Both presses arrive within one frame and still have to be kept apart by pointer id.
    backend.input.PushPointerDown(f1, At(a));
    backend.input.PushPointerDown(f2, At(b));
    Frame();
    EXPECT_EQ(seen, (std::vector<Seen>{{"press A", f1, PointerButton::Primary},
                                       {"press B", f2, PointerButton::Primary}}));
    EXPECT_TRUE(a->GetComponent<PressReleaseButton>()->IsPressed());
    EXPECT_TRUE(b->GetComponent<PressReleaseButton>()->IsPressed());
    seen.clear();

    // Finger 1 slides over B before lifting: the release still belongs to A, and B, held by
    // finger 2, stays pressed.
    backend.input.PushPointerMove(f1, At(b));
    backend.input.PushPointerUp(f1, At(b));
    Frame();
    // No click for A, as the finger lifted outside it, and none for B, as finger 1 never pressed
    // it.
    EXPECT_EQ(seen, (std::vector<Seen>{{"release A", f1, PointerButton::Primary}}));
    EXPECT_FALSE(a->GetComponent<PressReleaseButton>()->IsPressed());
    EXPECT_TRUE(b->GetComponent<PressReleaseButton>()->IsPressed());
    seen.clear();

    backend.input.PushPointerUp(f2, At(b));
    Frame();
    EXPECT_EQ(seen,
              (std::vector<Seen>{{"release B", f2, PointerButton::Primary}, {"click B", -1, {}}}));
}

TEST_F(PointerRouting, TheTopmostWidgetTakesThePressAndPicturesInsideAButtonPassItOn) {
    // Under covers x from -150 to 150 around the canvas centre and Over, made later and so on top,
    // only 0 to 100.
    GameObject* under = MakeButton("Under", {0, 0}, {300, 300});
    GameObject* over = MakeButton("Over", {50, 0}, {100, 100});
    // A label and an icon inside the top button: the icon catches pointers, the label not.
    GameObject* icon = MakeWidget(over, "Icon", {0, 0}, {40, 40});
    // Built with Make rather than MakeWidget, so that it has a Text but no picture to catch
    // pointers.
    GameObject* label = Make("Label", over);
    label->AddComponent<RectTransform>()->sizeDelta = {100, 100};
    label->AddComponent<Text>()->text = "Go";

    backend.input.PushPointerDown(1, At(icon));
    backend.input.PushPointerUp(1, At(icon));
    // Left of the top button only the one under it is hit.
    Vector2 leftOfOver = At(under) + Vector2{-100, 0};
    backend.input.PushPointerDown(2, leftOfOver);
    backend.input.PushPointerUp(2, leftOfOver);
    Frame();
    EXPECT_EQ(seen, (std::vector<Seen>{{"press Over", 1, PointerButton::Primary},
                                       {"release Over", 1, PointerButton::Primary},
                                       {"click Over", -1, {}},
                                       {"press Under", 2, PointerButton::Primary},
                                       {"release Under", 2, PointerButton::Primary},
                                       {"click Under", -1, {}}}));
    // The label is the later child and covers the icon, yet the ray passes through it. The ray
    // returns the icon itself; only the press travels up to the button that holds it.
    EXPECT_EQ(presentation.GetEventSystem().Raycast(At(label)), icon);
}

TEST_F(PointerRouting, WidgetsThatAreHiddenOrNotInteractableTakeNothing) {
    // The lambdas in the table capture nothing, which is what lets them convert to these plain
    // function pointers.
    struct Case {
        const char* name;
        void (*disable)(GameObject*);
        void (*enable)(GameObject*);
    };
    const Case cases[] = {
        {"not interactable",
         [](GameObject* o) {
             o->GetComponent<Button>()->SetInteractable(false);
             o->GetComponent<PressReleaseButton>()->SetInteractable(false);
         },
         [](GameObject* o) {
             o->GetComponent<Button>()->SetInteractable(true);
             o->GetComponent<PressReleaseButton>()->SetInteractable(true);
         }},
        {"hidden", [](GameObject* o) { o->SetActive(false); },
         [](GameObject* o) { o->SetActive(true); }},
        {"button components off",
         [](GameObject* o) {
             o->GetComponent<Button>()->SetEnabled(false);
             o->GetComponent<PressReleaseButton>()->SetEnabled(false);
         },
         [](GameObject* o) {
             o->GetComponent<Button>()->SetEnabled(true);
             o->GetComponent<PressReleaseButton>()->SetEnabled(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case ended with three events from its enabled button.
        seen.clear();
        GameObject* b = MakeButton(std::string("B ") + c.name, {0, 0});
        // The point is taken while the widget is still active and is used for both rounds.
        Vector2 p = At(b);
        c.disable(b);
        backend.input.PushPointerDown(1, p);
        backend.input.PushPointerUp(1, p);
        Frame();
        // The message is evaluated only when the check fails, and then there is a first event to
        // name.
        EXPECT_TRUE(seen.empty()) << seen.size() << " events, first: " << seen[0].what;
        // A click made from code has to be refused as well, not only one that comes from a
        // pointer.
        b->GetComponent<Button>()->Click();
        EXPECT_TRUE(seen.empty());

        c.enable(b);
        backend.input.PushPointerDown(1, p);
        backend.input.PushPointerUp(1, p);
        Frame();
        // Press, release and click: switching back on is enough, and the refused press has left
        // nothing behind that would block or add an event.
        EXPECT_EQ(seen.size(), 3u);
        // The next case puts its button on the same spot. If this one were still there, it would
        // take the press meant to find nothing and report it to the same list.
        b->Destroy();
        Frame();
    }
}

TEST_F(PointerRouting, AReleaseAwayFromTheButtonIsNoClickAndOtherMouseButtonsAreReported) {
    GameObject* a = MakeButton("A", {0, 0});
    backend.input.PushPointerDown(0, At(a), PointerButton::Secondary);
    // A is 100 units wide, so 300 to the right is well outside it: the release is still reported
    // to A, but no click follows.
    backend.input.PushPointerUp(0, At(a) + Vector2{300, 0}, PointerButton::Secondary);
    // Pressed and lifted over A, the middle button does give a click, so a click is not tied to
    // the primary button.
    backend.input.PushPointerDown(0, At(a), PointerButton::Middle);
    backend.input.PushPointerUp(0, At(a), PointerButton::Middle);
    Frame();
    EXPECT_EQ(seen, (std::vector<Seen>{{"press A", 0, PointerButton::Secondary},
                                       {"release A", 0, PointerButton::Secondary},
                                       {"press A", 0, PointerButton::Middle},
                                       {"release A", 0, PointerButton::Middle},
                                       {"click A", -1, {}}}));
}

TEST_F(PointerRouting, APressHeldThroughAScreenChangeIsForgotten) {
    GameObject* a = MakeButton("A", {0, 0});
    backend.input.PushPointerDown(1, At(a));
    Frame();
    ASSERT_TRUE(presentation.GetEventSystem().IsPointerDown(1));
    EXPECT_EQ(presentation.GetEventSystem().PressedObject(1), a);
    // Read before the load, because the button belongs to the screen being left and is not touched
    // again afterwards.
    Vector2 where = At(a);
    ASSERT_TRUE(engine.LoadScreenNow("TestUiEmpty"));
    backend.input.PushPointerUp(1, where);
    Frame();
    // Neither the load nor the late lift may send a release to the old button.
    EXPECT_EQ(seen.size(), 1u);  // the press only
    EXPECT_FALSE(presentation.GetEventSystem().IsPointerDown(1));
}

TEST_F(PointerRouting, AButtonWithAPressedPictureShowsItWhileAnyFingerHoldsIt) {
    LogCapture quiet;  // the test's assets have neither picture
    GameObject* o = MakeWidget(canvas, "Wide", {0, 0}, {200, 80});
    auto* image = o->GetComponent<Image>();
    image->SetSprite("Sprites/UI/button_wide");
    auto* button = o->AddComponent<Button>();
    button->pressedSprite = "Sprites/UI/button_wide_pressed";
    Frame();

    // Two fingers on one button: the first lift must not end the pressed look, only the last one.
    backend.input.PushPointerDown(1, At(o));
    backend.input.PushPointerDown(2, At(o));
    Frame();
    EXPECT_EQ(image->sprite, "Sprites/UI/button_wide_pressed");
    EXPECT_EQ(image->GetTint(), button->normalColor) << "the picture replaces the pressed tint";
    backend.input.PushPointerUp(1, At(o));
    Frame();
    EXPECT_EQ(image->sprite, "Sprites/UI/button_wide_pressed") << "finger 2 still holds it";
    backend.input.PushPointerUp(2, At(o));
    Frame();
    EXPECT_EQ(image->sprite, "Sprites/UI/button_wide");

    // Hidden or made inert while held, it lets go and looks released again.
    backend.input.PushPointerDown(1, At(o));
    Frame();
    // The picture and tint are checked without a frame in between, so the change has to take
    // effect inside the call.
    button->SetInteractable(false);
    EXPECT_EQ(image->sprite, "Sprites/UI/button_wide");
    EXPECT_EQ(image->GetTint(), button->disabledColor);
    button->SetInteractable(true);
    // Finger 1 is still down from before; it has to lift first so that the next event counts as a
    // new press.
    backend.input.PushPointerUp(1, At(o));
    backend.input.PushPointerDown(1, At(o));
    Frame();
    // Hiding, too, must restore the normal picture at once, with no frame run.
    o->SetActive(false);
    EXPECT_EQ(image->sprite, "Sprites/UI/button_wide");
}

}  // namespace
}  // namespace tarn
