/*
 * Checks that the list CollectUi returns matches the scene right after each change, in content,
 * order, rectangles and clips. The fixture builds two canvases with a few image widgets; Names
 * reduces the list to object names in drawing order, and ItemOf finds the entry of one object.
 * Both call CollectUi anew, so a check sees the tree as it is at that moment, mostly with no frame
 * run since the change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/support/PresentationFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiGraph.h"

namespace tarn {
namespace {

using test::PresentationFixture;

// The UI's drawing list is kept between calls: every change of the tree must show in the
// next one, as must rectangles that move without the tree changing.
class UiGraph : public PresentationFixture {
  protected:
    UiGraph() {
        a = MakeCanvas("A");
        b = MakeCanvas("B");
        // Draws B's widgets after A's; a later step sets -1 and expects them first.
        b->GetComponent<Canvas>()->sortingOrder = 1;
        a1 = MakeWidget(a, "a1", {-300, 0}, {100, 100});
        a2 = MakeWidget(a, "a2", {0, 0}, {200, 200});
        // Wider than its parent, 300 against 200, so part of it lies outside a2, the object that
        // later gets the mask.
        a2child = MakeWidget(a2, "a2child", {50, 0}, {300, 50});
        b1 = MakeWidget(b, "b1", {300, 0}, {100, 100});
    }

    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const UiItem& item : CollectUi(engine.GetScene())) {
            names.push_back(item.graphic->GetGameObject()->GetName());
        }
        return names;
    }
    const UiItem& ItemOf(const GameObject* o) {
        for (const UiItem& item : CollectUi(engine.GetScene())) {
            if (item.graphic->GetGameObject() == o) {
                return item;
            }
        }
        ADD_FAILURE() << o->GetName() << " is not drawn";
        // ADD_FAILURE doesn't end the test, so something must be returned; being static, the empty
        // item outlives the call.
        static const UiItem none;
        return none;
    }

    GameObject* a = nullptr;
    GameObject* b = nullptr;
    GameObject* a1 = nullptr;
    GameObject* a2 = nullptr;
    GameObject* a2child = nullptr;
    GameObject* b1 = nullptr;
};

TEST_F(UiGraph, TheListFollowsEveryChangeOfTheTree) {
    struct Step {
        const char* change;
        std::function<void()> apply;
        std::vector<std::string> drawn;
    };
    // The steps build on one another, so their order matters. Moving a2 under B gives a1, b1, a2,
    // a2child; making it the first sibling puts it and its child before b1; B's order of -1 then
    // brings all three ahead of a1.
    const Step steps[] = {
        {"as built", [] {}, {"a1", "a2", "a2child", "b1"}},
        {"a parent switched off", [&] { a2->SetActive(false); }, {"a1", "b1"}},
        {"and on again", [&] { a2->SetActive(true); }, {"a1", "a2", "a2child", "b1"}},
        {"a graphic disabled",
         [&] { a1->GetComponent<Image>()->SetEnabled(false); },
         {"a2", "a2child", "b1"}},
        {"and enabled",
         [&] { a1->GetComponent<Image>()->SetEnabled(true); },
         {"a1", "a2", "a2child", "b1"}},
        {"moved under another canvas",
         [&] { a2->GetTransform().SetParent(&b->GetTransform()); },
         {"a1", "b1", "a2", "a2child"}},
        {"put first among its siblings",
         [&] { a2->SetSiblingIndex(0); },
         {"a1", "a2", "a2child", "b1"}},
        {"the canvases' order changed (a field, no notice)",
         [&] { b->GetComponent<Canvas>()->sortingOrder = -1; },
         {"a2", "a2child", "b1", "a1"}},
        {"a widget added",
         [&] {
             // Canvas A is drawn last by now, so its newest child ends the whole list.
             MakeWidget(a, "a3", {0, 300}, {10, 10});
         },
         {"a2", "a2child", "b1", "a1", "a3"}},
        {"a widget marked for destruction",
         [&] { engine.GetScene().Destroy(b1); },
         {"a2", "a2child", "a1", "a3"}},
        {"and destroyed", [&] { Frame(); }, {"a2", "a2child", "a1", "a3"}},
        {"a canvas switched off", [&] { b->SetActive(false); }, {"a1", "a3"}},
    };
    for (const Step& step : steps) {
        step.apply();
        // A mismatch doesn't stop the loop, so one wrong step can make later ones fail too; the
        // first message is the one to follow.
        EXPECT_EQ(Names(), step.drawn) << step.change;
    }
}

TEST_F(UiGraph, RectanglesAndClipsAreReadAfreshOnEveryCall) {
    // A copy, because later calls may rewrite the kept list.
    const Rect before = ItemOf(a2child).screenRect;
    a2->GetComponent<RectTransform>()->anchoredPosition = {100, 0};  // no notice either
    // The move is 100 layout units while screenRect is in pixels, so it is scaled first: at a
    // scale of 2 it would be 200 pixels. The child moves along with its parent.
    EXPECT_EQ(ItemOf(a2child).screenRect.x, before.x + 100 * ItemOf(a2).pixelScale.x);

    EXPECT_FALSE(ItemOf(a2child).clip.has_value());
    auto* mask = a2->AddComponent<RectMask>();
    // Comparing the optional with a rectangle also fails when there is no clip at all.
    EXPECT_EQ(ItemOf(a2child).clip, ItemOf(a2).screenRect) << "a mask added";
    EXPECT_FALSE(ItemOf(a2).clip.has_value()) << "a mask clips what is below it";
    a2->GetComponent<RectTransform>()->sizeDelta = {50, 50};
    EXPECT_EQ(ItemOf(a2child).clip, ItemOf(a2).screenRect) << "the masking rectangle resized";
    mask->SetEnabled(false);
    EXPECT_FALSE(ItemOf(a2child).clip.has_value()) << "the mask disabled";

    // Under a canvas of another scale the same layout covers other pixels.
    b->GetComponent<Canvas>()->scaleMode = CanvasScaleMode::ConstantPixelSize;
    b->GetComponent<Canvas>()->scaleFactor = 3.0f;
    // Read before the move, so the last check can show that 300 (100 units times the factor 3) is
    // really a change.
    const float width = ItemOf(a1).screenRect.width;
    a1->GetTransform().SetParent(&b->GetTransform());
    EXPECT_FLOAT_EQ(ItemOf(a1).screenRect.width, 300.0f);
    EXPECT_NE(width, 300.0f);
}

}  // namespace
}  // namespace tarn
