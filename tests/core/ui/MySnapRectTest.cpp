/*
 * Drives a paging snap rect from outside, by pointer input and public calls, in a scene built in
 * code and run frame by frame. After Build, a test acts through Swipe, Click or direct calls, lets
 * Settle run frames until the glide ends, and compares the content's position with the page
 * positions the component reports. Page change messages gather in told, which shows both when and
 * how often they are sent. A test that builds a second scene must call Reset in between, since
 * Build appends to the page and icon lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/MySnapRect.h"
#include "engine/base/Log.h"
#include "engine/support/PresentationFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollArea.h"

namespace tarn {
namespace {

constexpr const char* kSelected = "Sprites/Test/crate";    // 64 x 32
constexpr const char* kUnselected = "Sprites/Test/panel";  // 24 x 24

// A pager in the middle of a 1280 x 800 screen at one pixel per unit: a view with a scroll
// area and the snap rect, its content holding the pages; the previous/next buttons and the
// page icons sit below it.
class SnapRect : public test::PresentationFixture {
  protected:
    // Tests fill this with designated initializers, which C++ requires in declaration order, so
    // moving a field here can break a caller that names several.
    struct Options {
        Vector2 viewSize{800, 400};
        int pages = 3;
        bool horizontal = true;
        int startingPage = 0;
        ScrollMovement movement = ScrollMovement::Elastic;
        bool buttons = false;
        int icons = -1;  // -1: one per page; 0: none
        int iconWithoutPicture = -1;
    };

    void Build(const Options& options) {
        GameObject* canvas = MakeCanvas();
        view = MakeWidget(canvas, "View", {0, 0}, options.viewSize);
        scroll = view->AddComponent<ScrollArea>();
        GameObject* contentObject = Make("Content", view);
        content = contentObject->AddComponent<RectTransform>();
        scroll->content = content;
        scroll->horizontal = options.horizontal;
        scroll->vertical = !options.horizontal;
        scroll->movementType = options.movement;
        for (int i = 0; i < options.pages; ++i) {
            // Every page is placed at the origin, so offsets between pages seen later come from
            // the snap rect's own layout.
            pages.push_back(
                MakeWidget(contentObject, "Page" + std::to_string(i), {0, 0}, options.viewSize));
        }

        snap = view->AddComponent<MySnapRect>();
        snap->StartingPage = options.startingPage;
        if (options.buttons) {
            prev = MakeWidget(canvas, "Prev", {-500, -300}, {80, 80})->AddComponent<Button>();
            next = MakeWidget(canvas, "Next", {500, -300}, {80, 80})->AddComponent<Button>();
            snap->PrevButton = prev->GetGameObject();
            snap->NextButton = next->GetGameObject();
        }
        int iconCount = options.icons < 0 ? options.pages : options.icons;
        if (iconCount > 0) {
            GameObject* iconRow = Make("Icons", canvas);
            iconRow->AddComponent<RectTransform>();
            for (int i = 0; i < iconCount; ++i) {
                std::string name = "Icon" + std::to_string(i);
                Vector2 at{-100.0f + 100 * i, -350};
                GameObject* icon = nullptr;
                if (i == options.iconWithoutPicture) {
                    // Made by hand, because MakeWidget gives its objects an Image, as the sprite
                    // assignment in the other branch relies on.
                    icon = Make(name, iconRow);
                    auto* rt = icon->AddComponent<RectTransform>();
                    rt->anchoredPosition = at;
                    rt->sizeDelta = {24, 24};
                } else {
                    icon = MakeWidget(iconRow, name, at, {24, 24});
                    icon->GetComponent<Image>()->sprite = kUnselected;
                }
                icon->AddComponent<Button>();
                icons.push_back(icon);
            }
            snap->PageSelectionIcons = iconRow;
            snap->SelectedPage = kSelected;
            snap->UnselectedPage = kUnselected;
        }
        // Bound before the first frame, so a message for the starting page would land in told too
        // and fail the tests that expect none.
        snap->AddPageChangeHandler(PageChangeEvent::Bind<&SnapRect::OnPageChange>(this));
        Frame();
    }

    void OnPageChange(int page) { told.push_back(page); }

    // Clears the screen for the next case of a table.
    void Reset() {
        // Loops over a copy of the root list, so the iteration holds even if destroying an object
        // changes the scene's own list.
        for (GameObject* o : std::vector<GameObject*>(engine.GetScene().GetRootObjects())) {
            o->Destroy();
        }
        Frame();
        // Without this the lists would keep pointers to destroyed objects, and pages[0] after the
        // next Build would still be an old page.
        pages.clear();
        icons.clear();
        told.clear();
    }

    // A finger on the middle of the view moves `distance` pixels along the paging axis (the
    // first 10 of them, the drag threshold, in the first frame, the rest spread over the
    // other frames), then lifts in the frame after. Negative moves the content towards the
    // later pages, left or down.
    void Swipe(float distance, int frames, bool horizontal = true) {
        Vector2 axis = horizontal ? Vector2{1, 0} : Vector2{0, 1};
        Vector2 p{640, 400};
        backend.input.PushPointerDown(1, p);
        Frame();
        float sign = distance < 0 ? -1.0f : 1.0f;
        p += axis * (10 * sign);
        backend.input.PushPointerMove(1, p);
        Frame();
        // frames must be at least 2, or this divides by zero. A swipe of -160 in 12 frames moves
        // -10 first and then 11 times -150 / 11, about -13.6 a frame.
        float rest = (distance - 10 * sign) / static_cast<float>(frames - 1);
        for (int i = 1; i < frames; ++i) {
            p += axis * rest;
            backend.input.PushPointerMove(1, p);
            Frame();
        }
        backend.input.PushPointerUp(1, p);
        Frame();
    }

    // Gives up after 600 frames, ten seconds at 1/60 s each, so a glide that never ends fails the
    // test instead of hanging it. The ASSERT returns only from Settle; the calling test runs on.
    void Settle() {
        for (int i = 0; i < 600 && snap->IsMoving(); ++i) {
            Frame();
        }
        ASSERT_FALSE(snap->IsMoving());
    }

    // Press and release are queued together and handled in a single frame, so the effect of a
    // click can be checked before a glide has got far.
    void Click(Component* widget) {
        Vector2 p = widget->GetComponent<RectTransform>()->GetScreenRect().Center();
        backend.input.PushPointerDown(1, p);
        backend.input.PushPointerUp(1, p);
        Frame();
    }

    // Gives the content position that shows the page, which is the negative of the page's own
    // position. The index is not checked.
    Vector2 PagePosition(int page) {
        return snap->GetPagePositions()[static_cast<std::size_t>(page)];
    }

    // Goes over all icons instead of stopping at the first match, so that a second selected one
    // fails the test. Gives -1 if none shows the selected picture; an icon without an Image is
    // passed over.
    int SelectedIcon() {
        int selected = -1;
        for (std::size_t i = 0; i < icons.size(); ++i) {
            Image* image = icons[i]->GetComponent<Image>();
            if (image != nullptr && image->sprite == kSelected) {
                EXPECT_EQ(selected, -1) << "only one icon shows the page in view";
                selected = static_cast<int>(i);
                // Icons are made 24 x 24, so this size proves that the icon was resized to the
                // selected picture.
                EXPECT_EQ(icons[i]->GetComponent<RectTransform>()->GetSize(), Vector2(64, 32));
            }
        }
        return selected;
    }

    GameObject* view = nullptr;
    ScrollArea* scroll = nullptr;
    RectTransform* content = nullptr;
    MySnapRect* snap = nullptr;
    Button* prev = nullptr;
    Button* next = nullptr;
    std::vector<GameObject*> pages;
    std::vector<GameObject*> icons;
    std::vector<int> told;
};

TEST_F(SnapRect, PagesAreLaidOutEdgeToEdgeInWholeUnits) {
    struct Case {
        Vector2 view;
        int pages;
        bool horizontal;
        Vector2 containerSize;
        std::vector<Vector2> children;
    };
    // A page is as long as the view, rounded down: 800.7 gives pages of 800 and a container of 3 x
    // 800 = 2400. The pages are centred on the content's middle, so two pages of 600 sit at 300
    // and -300, with none at 0.
    const Case cases[] = {
        {{800.7f, 400}, 3, true, {2400, 0}, {{-800, 0}, {0, 0}, {800, 0}}},
        {{801, 400}, 3, true, {2403, 0}, {{-801, 0}, {0, 0}, {801, 0}}},
        {{800, 600}, 2, false, {0, 1200}, {{0, 300}, {0, -300}}},
        {{800, 601}, 3, false, {0, 1803}, {{0, 601}, {0, 0}, {0, -601}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view.ToString());
        // Unrestricted: an elastic scroll area would pull the content the fraction of a unit
        // the view is wider than its whole pages.
        Build({.viewSize = c.view,
               .pages = c.pages,
               .horizontal = c.horizontal,
               .movement = ScrollMovement::Unrestricted,
               .icons = 0});
        EXPECT_EQ(content->sizeDelta, c.containerSize);
        ASSERT_EQ(snap->GetPagePositions().size(), c.children.size());
        for (std::size_t i = 0; i < c.children.size(); ++i) {
            EXPECT_EQ(pages[i]->GetComponent<RectTransform>()->anchoredPosition, c.children[i]);
            // The content moves against the page: the page at -800 comes into view when the
            // content is at 800.
            EXPECT_EQ(snap->GetPagePositions()[i], -c.children[i]);
        }
        // The starting page 0 is the leftmost or topmost.
        EXPECT_EQ(content->anchoredPosition, -c.children[0]);
        EXPECT_EQ(snap->GetCurrentPage(), 0);
        Reset();
    }
}

TEST_F(SnapRect, AfterADragTheContentGlidesToAPageAQuickShortSwipeTurningOne) {
    struct Case {
        const char* what;
        int from;
        float finger;  // negative: towards the later pages
        int frames;    // 12 frames of 1/60 s = 0.2 s
        bool horizontal;
        int to;
    };
    // The drag threshold takes 10 pixels, so -160 moves the content 150. From page 1, 500 is more
    // than half of an 800 page and ends on page 2; from page 0, 1300 is about 1.6 pages and also
    // ends on page 2, not just one page on. Paged vertically, later pages lie below, so the finger
    // moves up, +160, to reach page 1; 150 of 400 is under half, so it is the quickness that turns
    // the page.
    const Case cases[] = {
        {"quick 150 on", 1, -160, 12, true, 2},
        {"quick 150 back", 1, 160, 12, true, 0},
        {"slow 150 settles back", 1, -160, 24, true, 1},
        {"quick 90 is too short", 1, -100, 12, true, 1},
        {"slow 500 settles on the nearer page", 1, -510, 30, true, 2},
        {"quick 150 back from the first page", 0, 160, 12, true, 0},
        {"quick longer than a page goes to the nearest", 0, -1310, 12, true, 2},
        {"quick 150 on, paged vertically", 0, 160, 12, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Unrestricted, so the content follows the finger exactly, even past the ends.
        Build({.horizontal = c.horizontal,
               .startingPage = c.from,
               .movement = ScrollMovement::Unrestricted,
               .icons = 0});
        ASSERT_EQ(snap->GetCurrentPage(), c.from);
        Swipe(c.finger, c.frames, c.horizontal);
        // Exactly one message: neither the starting page nor the drag itself is told, but a glide
        // back to the same page is.
        EXPECT_EQ(told, std::vector<int>{c.to}) << "told when the glide starts";
        EXPECT_TRUE(snap->IsMoving());
        EXPECT_EQ(snap->GetCurrentPage(), c.to);
        Settle();
        EXPECT_EQ(content->anchoredPosition, PagePosition(c.to)) << "exactly on the page";
        // Velocity left over here would let the scroll area carry the content off the page again.
        EXPECT_EQ(scroll->GetVelocity(), Vector2(0, 0));
        Reset();
    }
}

TEST_F(SnapRect, AFlungContentStillLandsExactlyOnItsPageAndStaysThere) {
    Build({.icons = 0});  // elastic, with inertia
    // After the threshold 490 pixels remain, more than half of an 800 page, so page 1 is the
    // nearest. The finger is still moving about 26 pixels a frame when it lifts, which is what
    // leaves the scroll area with a velocity.
    Swipe(-500, 20);
    ASSERT_TRUE(snap->IsMoving());
    EXPECT_NE(scroll->GetVelocity().x, 0.0f) << "the scroll area glides on by itself";
    EXPECT_EQ(snap->GetCurrentPage(), 1);
    // The glide is a fixed share of the rest each frame, so it closes in without overshooting
    // by more than the inertia adds.
    float before = std::abs(content->anchoredPosition.x - PagePosition(1).x);
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_LT(std::abs(content->anchoredPosition.x - PagePosition(1).x), before);
    Settle();
    EXPECT_EQ(content->anchoredPosition, PagePosition(1));
    EXPECT_EQ(scroll->GetVelocity(), Vector2(0, 0));
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    EXPECT_EQ(content->anchoredPosition, PagePosition(1)) << "no drift afterwards";
}

TEST_F(SnapRect, ANewDragStopsARunningGlideWhereItIs) {
    Build({.icons = 0});
    snap->MoveToPage(2);
    Frame();
    Frame();
    backend.input.PushPointerDown(1, {640, 400});
    Frame();
    backend.input.PushPointerMove(1, {630, 400});
    Frame();
    EXPECT_FALSE(snap->IsMoving());
    EXPECT_TRUE(snap->IsDragging());
    Vector2 held = content->anchoredPosition;
    // The finger rests for this frame, so a glide still running would show as movement.
    Frame();
    EXPECT_EQ(content->anchoredPosition, held);
    backend.input.PushPointerUp(1, {630, 400});
    Frame();
    EXPECT_FALSE(snap->IsDragging());
    Settle();
    // Once the glide has ended, the page counted as current must be the one really in view.
    EXPECT_EQ(snap->GetCurrentPage(), snap->GetNearestPage());
}

TEST_F(SnapRect, SetPageShowsAtOnceSilentlyWhileMoveToPageAlwaysTells) {
    Build({.icons = 0});
    snap->SetPage(2);
    // No frame runs before this check, so SetPage itself must have moved the content.
    EXPECT_EQ(content->anchoredPosition, PagePosition(2));
    EXPECT_FALSE(snap->IsMoving());
    snap->SetPage(9);
    EXPECT_EQ(snap->GetCurrentPage(), 2) << "clamped";
    EXPECT_TRUE(told.empty());

    // Page 2 is already shown, yet it is told again. The next call comes before any frame and
    // replaces the target, so the content ends on page 0.
    snap->MoveToPage(2);
    snap->MoveToPage(-4);
    EXPECT_EQ(told, (std::vector<int>{2, 0})) << "the page shown, and a clamped one";
    Settle();
    EXPECT_EQ(content->anchoredPosition, PagePosition(0));

    // Halfway between two pages the lower one is the nearest.
    content->anchoredPosition = (PagePosition(0) + PagePosition(1)) * 0.5f;
    // The content is at 800 for page 0 and at 0 for page 1, so 400 is equally far from both. No
    // frame runs here, since one could move the content away from a spot between pages.
    EXPECT_EQ(snap->GetNearestPage(), 0);
    // At 399 page 0 is 401 away and page 1 only 399.
    content->anchoredPosition.x -= 1;
    EXPECT_EQ(snap->GetNearestPage(), 1);
}

TEST_F(SnapRect, PreviousAndNextButtonsTurnPagesAndAreOffAtTheEnds) {
    Build({.startingPage = 0, .buttons = true, .icons = 0});
    EXPECT_FALSE(prev->interactable);
    EXPECT_TRUE(next->interactable);
    Click(next);
    EXPECT_EQ(told, std::vector<int>{1});
    EXPECT_TRUE(prev->interactable);
    EXPECT_TRUE(next->interactable);
    // There is no Settle before this click: the button counts on from page 1, the target of the
    // glide, without waiting for the content to arrive.
    Click(next);
    EXPECT_EQ(snap->GetCurrentPage(), 2);
    EXPECT_TRUE(prev->interactable);
    EXPECT_FALSE(next->interactable);
    Click(next);
    EXPECT_EQ(told, (std::vector<int>{1, 2})) << "a button that is off takes no click";
    Settle();
    EXPECT_EQ(content->anchoredPosition, PagePosition(2));
    Click(prev);
    EXPECT_EQ(told, (std::vector<int>{1, 2, 1}));
    Settle();
    EXPECT_EQ(content->anchoredPosition, PagePosition(1));
    Reset();

    Build({.pages = 1, .buttons = true, .icons = 0});
    EXPECT_FALSE(prev->interactable);
    EXPECT_FALSE(next->interactable);
}

TEST_F(SnapRect, TheIconsFollowTheFingerAndTheGlideAndAClickOnOneGoesToItsPage) {
    Build({.buttons = true});
    EXPECT_EQ(SelectedIcon(), 0);
    EXPECT_EQ(icons[1]->GetComponent<RectTransform>()->GetSize(), Vector2(24, 24));

    // Past the middle of the way to page 1 the icon changes while the finger is still down.
    backend.input.PushPointerDown(1, {640, 400});
    Frame();
    Vector2 p{640, 400};
    // Six steps bring the finger 300 pixels, short of the 400 that is half a page. The three steps
    // after this loop make it 450, past the middle even with the drag threshold taken off.
    for (int i = 0; i < 6; ++i) {
        p.x -= 50;
        backend.input.PushPointerMove(1, p);
        Frame();
        EXPECT_EQ(SelectedIcon(), 0) << "still nearer page 0 after " << 50 * (i + 1);
    }
    for (int i = 0; i < 3; ++i) {
        p.x -= 50;
        backend.input.PushPointerMove(1, p);
        Frame();
    }
    EXPECT_EQ(SelectedIcon(), 1);
    // The icons go by where the content is, the messages by the page chosen on release, so an icon
    // can change with nothing told.
    EXPECT_TRUE(told.empty());
    backend.input.PushPointerUp(1, p);
    Frame();
    Settle();
    EXPECT_EQ(told, std::vector<int>{1});

    // A click on the third icon glides there; the icons change on the way.
    Click(icons[2]->GetComponent<Button>());
    EXPECT_EQ(told, (std::vector<int>{1, 2}));
    EXPECT_EQ(SelectedIcon(), 1) << "the content has not moved yet";
    EXPECT_FALSE(next->interactable) << "the buttons know the target at once";
    std::vector<int> seen;
    while (snap->IsMoving()) {
        Frame();
        // Noted only when it changes, so the list holds the icons in the order they were passed.
        if (seen.empty() || seen.back() != SelectedIcon()) {
            seen.push_back(SelectedIcon());
        }
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    // Icons 0 and 1 were both enlarged to 64 x 32 while selected, so this shows that they shrink
    // back.
    EXPECT_EQ(icons[0]->GetComponent<RectTransform>()->GetSize(), Vector2(24, 24));
    EXPECT_EQ(icons[1]->GetComponent<RectTransform>()->GetSize(), Vector2(24, 24));
}

TEST_F(SnapRect, IconsThatDoNotMatchThePagesAreLeftAloneAndAnIconWithoutPictureIsSkipped) {
    LogCapture log;
    // Two icons for three pages: the row keeps the unselected pictures it was built with, whatever
    // page is shown.
    Build({.icons = 2});
    EXPECT_EQ(SelectedIcon(), -1);
    snap->MoveToPage(1);
    Settle();
    EXPECT_EQ(SelectedIcon(), -1);
    // Has to be counted before the second Build, which logs a warning into the same capture.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    Reset();

    // The middle icon has a button but no picture: the others still follow the pages.
    Build({.iconWithoutPicture = 1});
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Page selection icon at position 1 is missing Image component"));
    EXPECT_EQ(SelectedIcon(), 0);
    icons[1]->GetComponent<Button>()->Click();  // nothing there for a finger to hit
    EXPECT_EQ(told, std::vector<int>{1}) << "its button still turns the page";
    Settle();
    // The icon of page 1 has no Image to show the selection, and icon 0 has given it up, so no
    // icon counts as selected.
    EXPECT_EQ(SelectedIcon(), -1);
    snap->MoveToPage(2);
    Settle();
    EXPECT_EQ(SelectedIcon(), 2);
}

TEST_F(SnapRect, WithoutPagesItStaysQuietAndSafe) {
    LogCapture log;
    Build({.pages = 0, .buttons = true, .icons = 0});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no pages"));
    // With no page to go to, the direct calls and a complete drag must all leave the page at 0 and
    // tell nothing.
    snap->NextScreen();
    snap->SetPage(1);
    Swipe(-200, 10);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(snap->GetCurrentPage(), 0);
    EXPECT_FALSE(prev->interactable);
    EXPECT_FALSE(next->interactable);
}

}  // namespace
}  // namespace tarn
