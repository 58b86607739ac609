/*
 * Checks the arithmetic that turns anchors, pivots, scales and a vertical group into rectangles.
 * The first two tests feed tables of plain values to RectPlacement and CanvasScaleFor and need no
 * scene. The Layout tests build widgets through PresentationFixture and read the results back from
 * RectTransform, one of them also from raycasts and the recorded frame. The expected numbers have
 * y growing upwards, so a rectangle's x and y give its bottom-left corner.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/support/PresentationFixture.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace tarn {
namespace {

using test::PresentationFixture;

// The four checks do not stop the test, so a bad rectangle reports each wrong number together with
// the whole actual rectangle.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << actual.ToString();
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << actual.ToString();
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << actual.ToString();
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << actual.ToString();
}

TEST(RectPlacement, AnchorsPivotPositionAndSizeGiveTheRectangleAndSetRectInverts) {
    const Rect parent(0, 0, 400, 200);
    struct Case {
        const char* name;
        RectPlacement placement;
        Rect expected;
    };
    // The five pairs are the two anchors, the pivot, the position and the size added to the
    // anchored span. In the last row the anchors span x from 200 to 400, so the width is 200 - 10
    // = 190. The pivot sits a quarter of the way along the span, at 250 + 8 = 258, and the left
    // edge 0.25 * 190 = 47.5 before it, at 210.5.
    const Case cases[] = {
        {"centred",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}},
         {160, 95, 100, 50}},
        {"stretched with margins",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}},
         {10, 5, 380, 190}},
        {"top-left corner", {{0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 20}}, {5, 175, 50, 20}},
        {"bar along the top", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}}, {0, 160, 400, 30}},
        {"right half, pivot off centre",
         {{0.5f, 0}, {1, 1}, {0.25f, 0}, {8, 4}, {-10, -4}},
         {210.5f, 4, 190, 196}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRect(c.placement.RectIn(parent), c.expected);
        // Local rectangle: the same size, relative to the pivot.
        Rect local = c.placement.LocalRectIn(parent);
        EXPECT_NEAR(local.x, -c.placement.pivot.x * c.expected.width, 1e-3f);
        EXPECT_NEAR(local.y, -c.placement.pivot.y * c.expected.height, 1e-3f);

        // A copy is changed, because the original anchors are compared below: SetRectIn has to
        // reach the target without moving them.
        RectPlacement moved = c.placement;
        const Rect target(30, 40, 120, 60);
        moved.SetRectIn(parent, target);
        ExpectRect(moved.RectIn(parent), target);
        EXPECT_EQ(moved.anchorMin, c.placement.anchorMin);
        EXPECT_EQ(moved.anchorMax, c.placement.anchorMax);
    }
}

TEST(CanvasScale, TheReferenceResolutionIsFittedByWidthHeightOrABlend) {
    const Vector2 reference(1280, 800);
    struct Case {
        Vector2 screen;
        float match;
        float scale;
    };
    // Match 0 takes the width ratio, 1920 / 1280 = 1.5, and match 1 the height ratio, 1080 / 800 =
    // 1.35. In between the blend is geometric: ratios of 2 and 0.5 cancel out to 1, where a plain
    // average would give 1.25.
    const Case cases[] = {
        {{1280, 800}, 0.5f, 1.0f},
        {{2560, 1600}, 0.5f, 2.0f},
        {{1920, 1080}, 0.0f, 1.5f},
        {{1920, 1080}, 1.0f, 1.35f},
        {{1920, 1080}, 0.5f, std::sqrt(1.5f * 1.35f)},
        {{2560, 400}, 0.5f, 1.0f},  // twice as wide, half as high
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CanvasScaleFor(c.screen, reference, c.match), c.scale, 1e-4f)
            << c.screen.ToString() << " match " << c.match;
    }
}

class Layout : public PresentationFixture {};

TEST_F(Layout, RectanglesFollowTheirParentsUnderAScaledCanvasAndLocalScale) {
    backend.Resize(2560, 1600);  // the canvas doubles everything
    GameObject* canvas = MakeCanvas();
    GameObject* panel = MakeWidget(canvas, "Panel", {-10, -10}, {200, 100});
    auto* panelRect = panel->GetComponent<RectTransform>();
    panelRect->anchorMin = panelRect->anchorMax = panelRect->pivot = {1, 1};
    GameObject* inner = MakeWidget(panel, "Inner", {0, 0}, {-20, -20});
    auto* innerRect = inner->GetComponent<RectTransform>();
    innerRect->anchorMin = {0, 0};
    innerRect->anchorMax = {1, 1};
    inner->GetTransform().SetLocalScale({0.5f, 0.5f, 1});

    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->ScaleFactor(), 2.0f);
    // The canvas is 1280 x 800 units, so the panel's top-right corner is at (1270, 790) and its
    // bottom-left 200 and 100 units before that.
    ExpectRect(panelRect->GetCanvasRect(), {1070, 690, 200, 100});
    ExpectRect(panelRect->GetScreenRect(), {2140, 1380, 400, 200});
    ExpectRect(innerRect->GetRect(), {-90, -40, 180, 80});
    // The child is 180 x 80 units before its own scale. Halved about its centre, canvas point
    // (1170, 740), it covers 90 x 40 units from (1125, 720), and the canvas factor of 2 turns that
    // into these pixels.
    ExpectRect(innerRect->GetScreenRect(), {2250, 1440, 180, 80});
    EXPECT_EQ(innerRect->GetPixelScale(), Vector2(1, 1));

    Vector2 local = innerRect->ScreenToLocal({2250, 1440});
    EXPECT_NEAR(local.x, -90, 1e-3f);
    EXPECT_NEAR(local.y, -40, 1e-3f);
    Frame();
    // The pointer finds the scaled child where it is drawn.
    EXPECT_EQ(presentation.GetEventSystem().Raycast({2260, 1450}), inner);
    // This point is inside the panel but left of and below the child, which starts at (2250,
    // 1440).
    EXPECT_EQ(presentation.GetEventSystem().Raycast({2200, 1400}), panel);
    // Images without a picture are drawn as filled rectangles, parents first.
    std::vector<RectDraw> rects = backend.renderer.LastFrame().Rects();
    ASSERT_EQ(rects.size(), 2u);
    ExpectRect(rects[0].dest, {2140, 1380, 400, 200});
    ExpectRect(rects[1].dest, {2250, 1440, 180, 80});
}

TEST_F(Layout, AVerticalGroupStacksActiveChildrenFromTheTopWithPaddingAndSpacing) {
    GameObject* canvas = MakeCanvas();
    GameObject* list = MakeWidget(canvas, "List", {0, 0}, {200, 300});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 10, 5, 5};
    group->spacing = 4;
    // The odd position and size are there to be overwritten by the group; a row that keeps them
    // was not laid out.
    auto row = [&](const char* name, float preferred) {
        GameObject* o = MakeWidget(list, name, {77, 77}, {33, 33});
        o->AddComponent<LayoutElement>()->preferredHeight = preferred;
        return o;
    };
    GameObject* a = row("A", 20);
    GameObject* hidden = row("Hidden", 50);
    hidden->SetActive(false);
    GameObject* b = row("B", 30);
    GameObject* loose = row("Loose", 10);
    loose->GetComponent<LayoutElement>()->ignoreLayout = true;
    GameObject* c = MakeWidget(list, "C", {0, 0}, {10, 40});  // no layout element: keeps 40

    // The inactive and the ignored row add neither their height nor a gap: 108 in all.
    EXPECT_FLOAT_EQ(group->GetPreferredHeight(), 5 + 20 + 4 + 30 + 4 + 40 + 5);
    group->Rebuild();
    // The list's own rectangle runs from (-100, -150) to (100, 150).
    ExpectRect(a->GetComponent<RectTransform>()->GetRectInParent(), {-90, 125, 180, 20});
    // A's top is at 150 - 5 = 145 and its bottom at 125; a gap of 4 puts B's top at 121 and its
    // bottom at 91.
    ExpectRect(b->GetComponent<RectTransform>()->GetRectInParent(), {-90, 91, 180, 30});
    ExpectRect(c->GetComponent<RectTransform>()->GetRectInParent(), {-90, 47, 180, 40});
    // Still centred on (77, 77) at 33 x 33, so its corner is at 77 - 16.5 = 60.5.
    ExpectRect(loose->GetComponent<RectTransform>()->GetRectInParent(), {60.5f, 60.5f, 33, 33});

    // Centred, children at their own widths, the stack in the middle of the height.
    group->childAlignment = TextAlign::MiddleCenter;
    group->childForceExpandWidth = false;
    a->GetComponent<LayoutElement>()->preferredWidth = 60;
    group->Rebuild();
    float stack = 20 + 4 + 30 + 4 + 40;
    // The stack is 98 high in the 290 left inside the padding, so 96 stays free above it and its
    // top is at 49.
    float top = 150 - 5 - (290 - stack) / 2;
    ExpectRect(a->GetComponent<RectTransform>()->GetRectInParent(), {-30, top - 20, 60, 20});
    // Without control of heights the children keep theirs.
    group->childControlHeight = false;
    // B still prefers 30, so a height of 12 after the rebuild shows that the preferred height was
    // not applied.
    b->GetComponent<RectTransform>()->sizeDelta.y = 12;
    group->Rebuild();
    EXPECT_FLOAT_EQ(b->GetComponent<RectTransform>()->GetRect().height, 12);
}

}  // namespace
}  // namespace tarn
