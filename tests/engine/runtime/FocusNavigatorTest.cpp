/*
 * Checks that the keyboard can move a focus between on-screen buttons, press them, stay inside an
 * open panel and give way to the mouse. The navigator sits between the backend's input and the
 * engine: tests push raw events into the backend, and the engine receives them through the
 * navigator when a frame runs. It is also the overlay that draws the focus frame above the UI. An
 * effect can therefore be checked only after a frame.
 */
#include "engine/runtime/FocusNavigator.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/support/PresentationFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"

namespace tarn {
namespace {

using test::PresentationFixture;

// A menu of three buttons in a column with a small one beside the middle one, the
// keyboard's focus going through a navigator on the null backend's input.
class FocusNavigatorTest : public PresentationFixture {
  protected:
    FocusNavigatorTest() {
        canvas = MakeCanvas();
        top = MakeButton(canvas, "Top", {0, 100}, {400, 80});
        middle = MakeButton(canvas, "Middle", {0, 0}, {400, 80});
        bottom = MakeButton(canvas, "Bottom", {0, -100}, {400, 80});
        side = MakeButton(canvas, "Side", {400, 0}, {96, 96});
        // Marks Middle as the button that gets the focus first; without it the starting point
        // would not be settled by the test.
        middle->AddComponent<FocusFirst>();
        // From here on the engine polls the navigator, which in turn reads the backend.
        engine.SetInputSource(&focus);
        presentation.GetFrameRenderer().SetOverlay(&focus);
    }
    // The navigator is a member of this class and is destroyed before the base fixture, so the
    // renderer must let go of it first.
    ~FocusNavigatorTest() override { presentation.GetFrameRenderer().SetOverlay(nullptr); }

    GameObject* MakeButton(GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
        GameObject* o = MakeWidget(parent, name, at, size);
        // The name is captured by value, because the listener outlives this call.
        o->AddComponent<Button>()->onClick.AddListener([this, name] { ++clicks[name]; });
        return o;
    }

    // Press and release get a frame each, as a key held for a moment would. Keys that click need
    // both, since the click comes with the release.
    void Press(KeyCode key) {
        backend.input.Push(InputEvent::KeyDown(key));
        Frame();
        backend.input.Push(InputEvent::KeyUp(key));
        Frame();
    }

    std::string FocusedName() {
        return focus.Focused() ? focus.Focused()->GetName() : std::string("none");
    }

    // Built from the engine and backend of the base fixture, which exist before the members of
    // this class.
    FocusNavigator focus{engine, backend.input};
    GameObject* canvas = nullptr;
    GameObject* top = nullptr;
    GameObject* middle = nullptr;
    GameObject* bottom = nullptr;
    GameObject* side = nullptr;
    std::map<std::string, int> clicks;
};

TEST_F(FocusNavigatorTest, ArrowsAndTabMoveTheFocusByPlaceOnScreen) {
    Frame();
    EXPECT_EQ(FocusedName(), "Middle") << "the button that asks for it";
    EXPECT_FALSE(focus.FrameShown()) << "no frame before a key is used";

    Press(KeyCode::Down);
    EXPECT_EQ(FocusedName(), "Middle") << "the first arrow shows where the focus is";
    EXPECT_TRUE(focus.FrameShown());

    // The steps form one walk: each starts where the one before ended, so a changed row shifts the
    // expectations after it.
    struct Step {
        KeyCode key;
        const char* to;
    };
    // The larger distance decides whether a button lies in a direction. From Side, Top is 400 to
    // the left but only 100 up, so Up does not reach it. From Top, Side is 400 to the right and
    // 100 down, so Right does.
    const Step steps[] = {
        {KeyCode::Down, "Bottom"},
        {KeyCode::Down, "Bottom"},  // nothing further down
        {KeyCode::Up, "Middle"},
        {KeyCode::Right, "Side"},
        // Top and Bottom lie more to the side of Side than above or below it.
        {KeyCode::Up, "Side"},
        {KeyCode::Down, "Side"},
        {KeyCode::Left, "Middle"},
        {KeyCode::Up, "Top"},
        {KeyCode::Right, "Side"},
        {KeyCode::Tab, "Bottom"},  // reading order: Top, Middle, Side, Bottom, round again
        {KeyCode::Tab, "Top"},
        {KeyCode::Tab, "Middle"},
        {KeyCode::Tab, "Side"},
    };
    for (const Step& s : steps) {
        Press(s.key);
        EXPECT_EQ(FocusedName(), s.to) << "after key " << int(s.key);
    }
    // No frame is run here; Shift goes down in the same frame as the Tab that follows and stays
    // held for the next two.
    backend.input.Push(InputEvent::KeyDown(KeyCode::Shift));
    Press(KeyCode::Tab);
    EXPECT_EQ(FocusedName(), "Middle");
    Press(KeyCode::Tab);
    EXPECT_EQ(FocusedName(), "Top");
    Press(KeyCode::Tab);
    EXPECT_EQ(FocusedName(), "Bottom") << "Shift+Tab wraps backwards";
    backend.input.Push(InputEvent::KeyUp(KeyCode::Shift));
    Press(KeyCode::Tab);
    EXPECT_EQ(FocusedName(), "Top");
    // Moving the focus must not press anything on the way.
    EXPECT_TRUE(clicks.empty());

    // The frame is drawn round the focused button, over the UI.
    Frame();
    const Rect r = top->GetComponent<RectTransform>()->GetScreenRect();
    bool framed = false;
    for (const RectDraw& d : backend.renderer.LastFrame().Rects()) {
        // Looks for the upper bar of the frame: a rectangle wholly above the button that sticks
        // out on both sides of it.
        framed = framed || (d.dest.y > r.YMax() && d.dest.x < r.x && d.dest.XMax() > r.XMax());
    }
    EXPECT_TRUE(framed);
}

TEST_F(FocusNavigatorTest, ReturnAndSpacePressTheFocusedButtonLikeAMouse) {
    Frame();
    // The two halves of the press are pushed separately, so that the held state between them can
    // be checked.
    backend.input.Push(InputEvent::KeyDown(KeyCode::Enter));
    Frame();
    EXPECT_TRUE(middle->GetComponent<Button>()->IsPressed()) << "held while the key is down";
    EXPECT_TRUE(clicks.empty()) << "the click comes with the key's release";
    backend.input.Push(InputEvent::KeyUp(KeyCode::Enter));
    Frame();
    EXPECT_EQ(clicks["Middle"], 1);
    EXPECT_FALSE(middle->GetComponent<Button>()->IsPressed());

    // The Enter already counted as the first use of a key, so this arrow moves to Bottom at once
    // instead of only showing the frame.
    Press(KeyCode::Down);
    Press(KeyCode::Space);
    EXPECT_EQ(clicks["Bottom"], 1);

    // A key some on-screen control already took is not a command here.
    InputEvent taken = InputEvent::KeyDown(KeyCode::Enter);
    taken.taken = true;
    backend.input.Push(taken);
    Frame();
    backend.input.Push(InputEvent::KeyUp(KeyCode::Enter));
    Frame();
    // The count is unchanged from the Space press above.
    EXPECT_EQ(clicks["Bottom"], 1);

    // A button that cannot be pressed is passed over.
    middle->GetComponent<Button>()->SetInteractable(false);
    // From Bottom the focus passes Middle and lands on Top, 200 units up.
    Press(KeyCode::Up);
    EXPECT_EQ(FocusedName(), "Top");
}

TEST_F(FocusNavigatorTest, AnOpenPanelKeepsTheFocusInsideAndGivesItBackWhenItCloses) {
    Frame();
    Press(KeyCode::Down);
    // The first arrow only showed the frame, and this one moves from Middle to Bottom.
    Press(KeyCode::Down);
    EXPECT_EQ(FocusedName(), "Bottom");

    // A panel over the whole menu, with two buttons of its own.
    GameObject* panel = MakeWidget(canvas, "Panel", {0, 0}, {1280, 800});
    MakeButton(panel, "Yes", {-150, 0}, {200, 80});
    GameObject* no = MakeButton(panel, "No", {150, 0}, {200, 80});
    // Yes carries no such mark, so No takes the focus when the panel opens, even though Middle
    // beneath it is marked as well.
    no->AddComponent<FocusFirst>()->Priority = 5;
    Frame();
    EXPECT_EQ(FocusedName(), "No");
    // Side lies further right than No, but the panel covers it, so Right has nowhere to go either.
    for (KeyCode key : {KeyCode::Up, KeyCode::Down, KeyCode::Right}) {
        Press(key);
        EXPECT_EQ(FocusedName(), "No") << "nothing under the panel can be reached";
    }
    Press(KeyCode::Left);
    EXPECT_EQ(FocusedName(), "Yes");
    Press(KeyCode::Enter);
    EXPECT_EQ(clicks["Yes"], 1);
    // Uses count, because indexing the map would add an entry for Bottom.
    EXPECT_EQ(clicks.count("Bottom"), 0u);

    panel->SetActive(false);
    Frame();
    // The focus goes to the marked button, not to Bottom, where it was before the panel opened.
    EXPECT_EQ(FocusedName(), "Middle") << "back to the menu's main button";
}

TEST_F(FocusNavigatorTest, TheMouseHidesTheFrameAndGivesAHoverLook) {
    Frame();
    Press(KeyCode::Down);
    ASSERT_TRUE(focus.FrameShown());
    const Vector2 overTop = top->GetComponent<RectTransform>()->GetScreenRect().Center();
    backend.input.PushPointerMove(0, overTop);
    Frame();
    EXPECT_FALSE(focus.FrameShown());
    EXPECT_TRUE(top->GetComponent<Selectable>()->IsHovered());
    EXPECT_FALSE(middle->GetComponent<Selectable>()->IsHovered());
    // Middle has the focus and Top has the pointer, and only hovering changes the tint compared
    // here.
    EXPECT_NE(top->GetComponent<Graphic>()->GetTint(), middle->GetComponent<Graphic>()->GetTint());

    // A point near the screen's corner, away from all the buttons.
    backend.input.PushPointerMove(0, {5, 5});
    Frame();
    EXPECT_FALSE(top->GetComponent<Selectable>()->IsHovered());

    // A touch hides it too; the next key brings it back where it was.
    backend.input.PushPointerDown(1, {5, 5});
    backend.input.PushPointerUp(1, {5, 5});
    Frame();
    EXPECT_FALSE(focus.FrameShown());
    Press(KeyCode::Down);
    EXPECT_TRUE(focus.FrameShown());
    // Hovering over Top did not move the focus, and with the frame hidden the arrow again only
    // shows it, so Middle keeps it instead of passing it to Bottom.
    EXPECT_EQ(FocusedName(), "Middle");
}

}  // namespace
}  // namespace tarn
