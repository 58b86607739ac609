#include <gtest/gtest.h>

#include <vector>

#include "engine/support/PresentationFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollArea.h"

namespace tarn {
namespace {

using test::PresentationFixture;

// Another component on the scroll area's object that follows its drags, as a pager does.
class DragWatcher : public Component, public IDragHandler {
  public:
    void OnBeginDrag(const PointerEventData&) override { calls.push_back("begin"); }
    void OnDrag(const PointerEventData&) override { calls.push_back("drag"); }
    void OnEndDrag(const PointerEventData&) override { calls.push_back("end"); }
    std::vector<std::string> calls;
};

// A 400 x 300 view in the middle of the screen onto a 1000 units tall content, which starts
// with its top edge at the top of the view; a button sits at the top of the content.
class Scrolling : public PresentationFixture {
  protected:
    Scrolling() {
        GameObject* canvas = MakeCanvas();
        view = MakeWidget(canvas, "View", {0, 0}, {400, 300});
        view->AddComponent<RectMask>();
        scroll = view->AddComponent<ScrollArea>();
        watcher = view->AddComponent<DragWatcher>();
        GameObject* contentObject = Make("Content", view);
        content = contentObject->AddComponent<RectTransform>();
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 1000};
        scroll->content = content;
        scroll->horizontal = false;
        GameObject* b = MakeWidget(contentObject, "Button", {0, -50}, {200, 60});
        b->GetComponent<RectTransform>()->anchorMin = {0.5f, 1};
        b->GetComponent<RectTransform>()->anchorMax = {0.5f, 1};
        button = b->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        scroll->onValueChanged.AddListener([this](Vector2 p) { positions.push_back(p.y); });
        scroll->onBeginDrag.AddListener([this](const PointerEventData&) { ++begins; });
        scroll->onEndDrag.AddListener([this](const PointerEventData&) { ++ends; });
        Frame();
    }

    float ContentTop() { return content->GetCanvasRect().YMax(); }
    float ViewTop() { return view->GetComponent<RectTransform>()->GetCanvasRect().YMax(); }

    // Drags upwards by `step` pixels per frame for `frames` frames, starting on the button.
    void DragUp(float step, int frames, bool release = true) {
        Vector2 p = button->GetComponent<RectTransform>()->GetScreenRect().Center();
        backend.input.PushPointerDown(1, p);
        Frame();
        for (int i = 0; i < frames; ++i) {
            p.y += step;
            backend.input.PushPointerMove(1, p);
            Frame();
        }
        if (release) {
            backend.input.PushPointerUp(1, p);
            Frame();
        }
    }

    GameObject* view = nullptr;
    ScrollArea* scroll = nullptr;
    DragWatcher* watcher = nullptr;
    RectTransform* content = nullptr;
    Button* button = nullptr;
    int clicks = 0, begins = 0, ends = 0;
    std::vector<float> positions;
};

TEST_F(Scrolling, ADragMovesTheContentTakesThePressAwayAndGlidesOnUntilItStops) {
    EXPECT_FLOAT_EQ(scroll->GetVerticalNormalizedPosition(), 1.0f);
    DragUp(20, 5);
    EXPECT_EQ(clicks, 0) << "a drag is no click";
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(watcher->calls.front(), "begin");
    EXPECT_EQ(watcher->calls.back(), "end");
    EXPECT_EQ(std::count(watcher->calls.begin(), watcher->calls.end(), "drag"), 5);
    ASSERT_FALSE(positions.empty());
    EXPECT_LT(positions.back(), 1.0f);

    // The finger moved 100 pixels (units, at scale 1); the content glides on upwards.
    float released = ContentTop() - ViewTop();
    EXPECT_GE(released, 100.0f);
    EXPECT_GT(scroll->GetVelocity().y, 0.0f);
    Frame();
    float afterOne = ContentTop() - ViewTop();
    EXPECT_GT(afterOne, released);
    float speed = scroll->GetVelocity().y;
    for (int i = 0; i < 600 && scroll->GetVelocity().y != 0.0f; ++i) {
        Frame();
        EXPECT_LE(scroll->GetVelocity().y, speed);
        speed = scroll->GetVelocity().y;
    }
    EXPECT_EQ(scroll->GetVelocity().y, 0.0f);
    float rest = ContentTop() - ViewTop();
    Frame();
    EXPECT_FLOAT_EQ(ContentTop() - ViewTop(), rest);
    EXPECT_LE(rest, 700.0f) << "never past the bottom of the content";
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 1.0f - rest / 700.0f, 1e-4f);
}

TEST_F(Scrolling, PulledPastTheEdgeTheContentSpringsBackOrStopsAtTheEdge) {
    // Dragging downwards at the top pulls the content past its edge.
    DragUp(-30, 4, false);
    float pulled = ContentTop() - ViewTop();
    EXPECT_LT(pulled, -20.0f);
    EXPECT_GT(pulled, -120.0f) << "past the edge it follows at half the finger's pace";
    backend.input.PushPointerUp(1, {640, 100});
    for (int i = 0; i < 60; ++i) {
        Frame();
    }
    EXPECT_NEAR(ContentTop() - ViewTop(), 0.0f, 1e-3f);

    scroll->movementType = ScrollMovement::Clamped;
    DragUp(-30, 4, false);
    EXPECT_NEAR(ContentTop() - ViewTop(), 0.0f, 1e-3f);
}

TEST_F(Scrolling, TheNormalisedPositionPlacesTheContentAndATapStillClicks) {
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(ContentTop() - ViewTop(), 700.0f, 1e-3f);
    ASSERT_FALSE(positions.empty());
    EXPECT_FLOAT_EQ(positions.back(), 0.0f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(ContentTop() - ViewTop(), 350.0f, 1e-3f);

    // The button is now scrolled out of the view: the mask keeps it from the pointer.
    Vector2 hidden = button->GetComponent<RectTransform>()->GetScreenRect().Center();
    EXPECT_NE(presentation.GetEventSystem().Raycast(hidden), button->GetGameObject());
    scroll->SetVerticalNormalizedPosition(1.0f);
    Vector2 shown = button->GetComponent<RectTransform>()->GetScreenRect().Center();
    backend.input.PushPointerDown(1, shown);
    backend.input.PushPointerMove(1, shown + Vector2{0, 4});  // a small wobble is no drag
    backend.input.PushPointerUp(1, shown + Vector2{0, 4});
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(begins, 0);
}

TEST_F(Scrolling, TheWheelScrollsTheAreaUnderThePointerWithinItsEdges) {
    Vector2 over = view->GetComponent<RectTransform>()->GetScreenRect().Center();
    struct Step {
        float steps;
        float shown;  // how far the content's top is above the view's top afterwards
    } steps[] = {{-2, 80}, {-100, 700}, {1, 660}, {50, 0}};
    for (const Step& step : steps) {
        backend.input.PushWheel(over, step.steps);
        Frame();
        EXPECT_NEAR(ContentTop() - ViewTop(), step.shown, 1e-3f) << step.steps;
    }
    EXPECT_FLOAT_EQ(positions.back(), 1.0f);
    backend.input.PushWheel({5, 5}, -2);  // outside the view
    Frame();
    EXPECT_NEAR(ContentTop() - ViewTop(), 0.0f, 1e-3f);
}

}  // namespace
}  // namespace tarn
