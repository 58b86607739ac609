/*
 * Checks which rows of a scrolling list have live cells, where those cells lie and how they are
 * reused, by running whole frames and then inspecting the scene. A data source supplies heights
 * and cells and counts the requests; the list keeps cells for the rows near the view and stands
 * two spacers in for the rest, so the content is as tall as if every row were live. Changes to the
 * offset or the source take effect at the next frame, so the tests call Frame() before looking at
 * cells. The last test runs the same machinery on a screen loaded from a file.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/ui/ListView.h"
#include "core/ui/RegisterCoreUiComponents.h"
#include "core/ui/TestListView.h"
#include "engine/base/Log.h"
#include "engine/support/PresentationFixture.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace tarn {
namespace {

// Its reuse identifier comes from the base class and has to match the "RowCell" that Rows asks
// for, or no parked cell would be found.
class RowCell : public ListViewCell {};

// A cell that is never parked.
class ThrowawayCell : public ListViewCell {
  public:
    std::string reuseIdentifier() const override { return ""; }
};

// Rows of given heights, cells of one class, counting what it is asked.
class Rows : public IListViewDataSource {
  public:
    // One entry a row, so its size is the row count. The list is not told of changes made here; it
    // sees them when it next asks.
    std::vector<float> heights;
    // Read when a cell is made, so it has to be set before the first Show().
    bool throwaway = false;
    // Grows by one for each reload, which lets a test count reloads.
    int countAsked = 0;
    // Counts new cells only; a parked cell handed out again leaves it unchanged.
    int cellsMade = 0;

    int GetNumberOfRows(ListView&) override {
        ++countAsked;
        return static_cast<int>(heights.size());
    }
    // No bounds check: the row must be below the count given last.
    float GetHeightForRow(ListView&, int row) override { return heights[row]; }
    ListViewCell* GetCellForRow(ListView& list, int row) override {
        // Parked cells come first; a new one is built only when none is left.
        ListViewCell* cell = list.GetReusableCell("RowCell");
        if (cell == nullptr) {
            GameObject* o = list.GetScene()->CreateObject("cell", list.GetGameObject());
            o->AddComponent<RectTransform>();
            cell = throwaway ? static_cast<ListViewCell*>(o->AddComponent<ThrowawayCell>())
                             : o->AddComponent<RowCell>();
            ++cellsMade;
        }
        // Done for reused cells too, since they still carry the name of their former row and the
        // tests identify rows by name.
        cell->GetGameObject()->SetName("Row " + std::to_string(row));
        return cell;
    }
};

// A 300 x 200 scroll area at the top left of a 1280 x 800 canvas (one unit a pixel), with a
// list on it; the content's layout group has the given spacing and padding.
class ListViewTest : public test::PresentationFixture {
  protected:
    // Builds the scroll area, its content and the list, without a data source; the list stays
    // empty until Show().
    void Build(float spacing = 0, int top = 0, int bottom = 0, bool withLayout = true) {
        GameObject* canvas = MakeCanvas();
        scroll = Make("List", canvas);
        auto* rect = scroll->AddComponent<RectTransform>();
        // The y axis points up, so {0, 1} is the top left corner.
        rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
        rect->sizeDelta = {300, 200};
        area = scroll->AddComponent<ScrollArea>();
        area->horizontal = false;
        // Clamped movement without inertia settles within one frame, so positions can be checked
        // exactly.
        area->movementType = ScrollMovement::Clamped;
        area->inertia = false;
        GameObject* contentObject = Make("Content", scroll);
        content = contentObject->AddComponent<RectTransform>();
        // The content spans the full width and hangs from the top edge. With its pivot at the top
        // it grows downwards, so the first row stays put when the height changes.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 0};
        area->content = content;
        if (withLayout) {
            layout = contentObject->AddComponent<VerticalLayoutGroup>();
            layout->spacing = spacing;
            layout->padding.top = top;
            layout->padding.bottom = bottom;
        }
        list = scroll->AddComponent<ListView>();
        // Keeps the events in the order they fire; the tests compare that order as well as the
        // rows.
        list->onCellVisibilityChanged.AddListener(
            [this](int row, bool visible) { changes.emplace_back(row, visible); });
    }

    // Gives every row the same height and runs one frame, in which the cells are made.
    void Show(int rows, float height = 25) {
        source.heights.assign(rows, height);
        list->dataSource(&source);
        Frame();
    }

    // Live rows as the names of the content's children between the spacers, top down.
    std::vector<std::string> LiveNames() const {
        std::vector<std::string> names;
        for (GameObject* child : content->GetGameObject()->GetChildren()) {
            // An inactive child is marked, so a hidden spacer can be told from a visible one of
            // height zero.
            names.push_back(child->GetName() + (child->IsActiveSelf() ? "" : " (hidden)"));
        }
        return names;
    }
    // The expected counterpart of LiveNames(); both row numbers are inclusive.
    static std::vector<std::string> Names(const std::string& top, int first, int last,
                                          const std::string& bottom) {
        std::vector<std::string> names{top};
        for (int row = first; row <= last; ++row) {
            names.push_back("Row " + std::to_string(row));
        }
        names.push_back(bottom);
        return names;
    }
    float SpacerHeight(const char* name) const {
        return content->GetGameObject()
            ->FindChild(name)
            ->GetComponent<LayoutElement>()
            ->preferredHeight;
    }
    // Where a row's cell lies in the content: its top edge below the content's top, its height.
    std::pair<float, float> CellPlace(int row) {
        // Cells get their positions from the layout group, so it must run first or the rectangles
        // would be out of date.
        VerticalLayoutGroup::RebuildAll(engine.GetScene());
        ListViewCell* cell = list->GetCellAtRow(row);
        EXPECT_NE(cell, nullptr) << "row " << row;
        // EXPECT_NE does not stop the function, so the null case has to return before the cell is
        // used.
        if (cell == nullptr) {
            return {};
        }
        Rect r = cell->GetComponent<RectTransform>()->GetRectInParent();
        Rect c = content->GetRect();
        // The top edge is YMax, so the difference is the distance downwards: row 7 of 25-unit rows
        // gives 175.
        return {c.YMax() - r.YMax(), r.height};
    }

    GameObject* scroll = nullptr;
    ScrollArea* area = nullptr;
    RectTransform* content = nullptr;
    VerticalLayoutGroup* layout = nullptr;
    ListView* list = nullptr;
    Rows source;
    std::vector<std::pair<int, bool>> changes;
};

TEST_F(ListViewTest, AtTheTopOnlyTheRowsInViewAreLive) {
    Build();
    EXPECT_TRUE(list->isEmpty());
    Show(100);
    EXPECT_FALSE(list->isEmpty());
    EXPECT_FLOAT_EQ(content->GetRect().height, 2500);
    // Content minus view: 2500 - 200.
    EXPECT_FLOAT_EQ(list->scrollableHeight(), 2300);
    // The range holds the first row and a count. 200 / 25 gives eight rows, 0 to 7.
    EXPECT_EQ(list->visibleRowRange(), (RowRange{0, 8}));
    EXPECT_EQ(LiveNames(),
              Names("TopContentPlaceHolder (hidden)", 0, 7, "BottomContentPlaceHolder"));
    // Stands in for rows 8 to 99: 92 * 25. The spacer above has no rows to replace and is hidden.
    EXPECT_FLOAT_EQ(SpacerHeight("BottomContentPlaceHolder"), 2300);
    EXPECT_EQ(source.cellsMade, 8);
    EXPECT_EQ(changes.size(), 8u);
    EXPECT_EQ(changes.front(), std::make_pair(0, true));
    EXPECT_EQ(changes.back(), std::make_pair(7, true));
    EXPECT_EQ(CellPlace(7), std::make_pair(175.0f, 25.0f));
    // Row 8 starts exactly at the lower edge of the view and is not live.
    EXPECT_EQ(list->GetCellAtRow(8), nullptr);
}

TEST_F(ListViewTest, AFarJumpParksEveryCellAndReusesThem) {
    Build();
    Show(100);
    // Drops the events of the first fill so that only the jump is recorded.
    changes.clear();
    list->scrollY(1000);
    Frame();
    // Rows 39 to 47 are in view; ten more above stay live.
    EXPECT_EQ(list->visibleRowRange(), (RowRange{29, 19}));
    EXPECT_EQ(LiveNames(), Names("TopContentPlaceHolder", 29, 47, "BottomContentPlaceHolder"));
    // Rows 0 to 28 above are 29 * 25 = 725, and rows 48 to 99 below are 52 * 25 = 1300.
    EXPECT_FLOAT_EQ(SpacerHeight("TopContentPlaceHolder"), 725);
    EXPECT_FLOAT_EQ(SpacerHeight("BottomContentPlaceHolder"), 1300);
    EXPECT_EQ(CellPlace(29), std::make_pair(725.0f, 25.0f));
    EXPECT_EQ(CellPlace(47), std::make_pair(1175.0f, 25.0f));
    // The eight cells of the top were parked, then handed out again; eleven were new.
    EXPECT_EQ(source.cellsMade, 8 + 11);
    // Stops the test on a mismatch, because the loops below index into the list.
    ASSERT_EQ(changes.size(), 8u + 19u);
    for (int i = 0; i < 8; ++i) {
        // Every old row is reported hidden before the first new one is shown. Cells must be parked
        // first to be available for the new rows.
        EXPECT_EQ(changes[i], std::make_pair(i, false));
    }
    for (int i = 0; i < 19; ++i) {
        EXPECT_EQ(changes[8 + i], std::make_pair(29 + i, true));
    }
    // The scroll area followed: the content moved up by 1000.
    EXPECT_NEAR(area->GetVerticalNormalizedPosition(), 1.0f - 1000.0f / 2300.0f, 1e-5f);
    GameObject* parked = scroll->FindChild("ReusableCells");
    ASSERT_NE(parked, nullptr);
    EXPECT_FALSE(parked->IsActiveSelf());
    EXPECT_EQ(parked->GetChildCount(), 0u);
}

TEST_F(ListViewTest, ScrollingAStepMovesOnlyTheEdges) {
    Build();
    Show(100);
    list->scrollY(1000);
    Frame();
    changes.clear();
    int made = source.cellsMade;

    // Moved down by 60 through the scroll area: rows 37 .. 45 in view, 27 .. 45 live.
    area->SetVerticalNormalizedPosition(1.0f - 940.0f / 2300.0f);
    EXPECT_NEAR(list->scrollY(), 940, 1e-3f);
    Frame();
    // Offset 940 falls in row 37 (925 to 950) and the view ends at 1140 in row 45. Ten rows above
    // 37 give 27.
    EXPECT_EQ(list->visibleRowRange(), (RowRange{27, 19}));
    // Rows leave from the bottom edge inwards, then join at the top edge outwards. The 17 rows in
    // between raise no event.
    EXPECT_EQ((std::vector<std::pair<int, bool>>{{47, false}, {46, false}, {28, true}, {27, true}}),
              changes);
    EXPECT_EQ(source.cellsMade, made) << "the two cells that left came back above";
    EXPECT_EQ(LiveNames(), Names("TopContentPlaceHolder", 27, 45, "BottomContentPlaceHolder"));
    EXPECT_EQ(CellPlace(27), std::make_pair(675.0f, 25.0f));

    // Back up to the top: the range shrinks at both ends.
    changes.clear();
    list->scrollY(0);
    Frame();
    EXPECT_EQ(list->visibleRowRange(), (RowRange{0, 8}));
    EXPECT_EQ(LiveNames(),
              Names("TopContentPlaceHolder (hidden)", 0, 7, "BottomContentPlaceHolder"));
}

TEST_F(ListViewTest, SpacingCountsInTheSumsButNotInTheCells) {
    Build(/*spacing=*/5, /*top=*/10, /*bottom=*/20);
    Show(100);
    // 25 + 99 * 30 rows, plus the padding.
    EXPECT_FLOAT_EQ(content->GetRect().height, 25 + 99 * 30 + 30);
    EXPECT_FLOAT_EQ(list->GetScrollYForRow(0, true), 10);
    // With false the offset is where the row ends, with true where the previous row ends. For row
    // 1 that is 65 and 35, both with the top padding included.
    EXPECT_FLOAT_EQ(list->GetScrollYForRow(1, false), 10 + 55);
    EXPECT_FLOAT_EQ(list->GetScrollYForRow(1, true), 10 + 25);
    // The cell keeps its bare 25 because the layout group adds the gap; counting it here as well
    // would add it twice.
    EXPECT_EQ(list->GetCellAtRow(1)->GetComponent<LayoutElement>()->preferredHeight, 25);
    EXPECT_EQ(CellPlace(0), std::make_pair(10.0f, 25.0f));
    EXPECT_EQ(CellPlace(1), std::make_pair(40.0f, 25.0f));

    list->scrollToRow(40);
    Frame();
    // This is the end of row 39, so the gap before row 40 is at the top of the view and the cell
    // itself starts 5 further down.
    EXPECT_FLOAT_EQ(list->scrollY(), 10 + 25 + 39 * 30);
    EXPECT_EQ(CellPlace(40), std::make_pair(10.0f + 25 + 39 * 30 + 5, 25.0f))
        << "the spacer above keeps every row where it would be with all cells live";
    // Adding up from the last live cell: its height, one gap, the spacer and the bottom padding
    // must reach the end of the content exactly. The spacer therefore leaves out the gap next to
    // it.
    EXPECT_EQ(CellPlace(list->visibleRowRange().first + list->visibleRowRange().count - 1).first +
                  25 + 5 + SpacerHeight("BottomContentPlaceHolder") + 20,
              content->GetRect().height);
}

TEST_F(ListViewTest, ScrollOffsetStaysWithinTheRows) {
    Build();
    list->scrollY(100);
    EXPECT_EQ(list->scrollY(), 0) << "ignored while empty";
    Show(100);
    // The list's own limit is the start of the last row, 2500 - 25 = 2475. No frame runs in this
    // loop, so the scroll area's tighter limit of 2300 does not show yet.
    for (auto [asked, kept] : {std::pair{5000.0f, 2475.0f}, {-30.0f, 0.0f}, {300.0f, 300.0f}}) {
        list->scrollY(asked);
        EXPECT_FLOAT_EQ(list->scrollY(), kept) << asked;
    }
    // The clamped scroll area then brings the content back to its own limit, the bottom of
    // the content at the bottom of the view.
    list->scrollY(5000);
    Frame();
    EXPECT_FLOAT_EQ(list->scrollY(), 2300);
    // Row 91 ends at 2300 and counts as in view, so the range starts at 81 and runs to the last
    // row, 99.
    EXPECT_EQ(list->visibleRowRange(), (RowRange{81, 19}));
}

TEST_F(ListViewTest, ARowThatGrowsMovesTheRowsBelow) {
    Build();
    Show(100);
    // The source must change before the notification, since the list takes the new height from it.
    source.heights[3] = 75;
    list->NotifyCellDimensionsChanged(3);
    Frame();
    EXPECT_FLOAT_EQ(content->GetRect().height, 2550);
    EXPECT_EQ(list->GetCellAtRow(3)->GetComponent<LayoutElement>()->preferredHeight, 75);
    // Rows 0 to 2 take 75, row 3 takes 75 and rows 4 and 5 take 50, which fills the 200 units.
    // Rows 6 and 7 drop out.
    EXPECT_EQ(list->visibleRowRange(), (RowRange{0, 6}));
    EXPECT_FLOAT_EQ(list->GetScrollYForRow(5, false), 200);
    // 94 rows of 25 now lie below the live ones.
    EXPECT_FLOAT_EQ(SpacerHeight("BottomContentPlaceHolder"), 2350);
}

TEST_F(ListViewTest, AnEmptySourceIsAskedAgainEveryFrame) {
    Build();
    Show(0);
    Frame();
    Frame();
    EXPECT_TRUE(list->isEmpty());
    // One request from the frame inside Show() and one from each of the two frames after it.
    EXPECT_EQ(source.countAsked, 3);
    EXPECT_EQ(LiveNames(),
              (std::vector<std::string>{"TopContentPlaceHolder", "BottomContentPlaceHolder"}));
    // The list is not notified; it finds the rows by asking again in the next frame.
    source.heights.assign(3, 25);
    Frame();
    EXPECT_FALSE(list->isEmpty());
    EXPECT_EQ(list->visibleRowRange(), (RowRange{0, 3}));
    EXPECT_EQ(source.countAsked, 4) << "a list that has rows is not reloaded again";
    Frame();
    EXPECT_EQ(source.countAsked, 4);
}

TEST_F(ListViewTest, CellsWithoutIdentifierAreDestroyed) {
    Build();
    source.throwaway = true;
    Show(100);
    // The objects are remembered now because the list no longer returns cells for these rows after
    // the jump.
    std::vector<GameObject*> first;
    for (int row = 0; row < 8; ++row) {
        first.push_back(list->GetCellAtRow(row)->GetGameObject());
    }
    list->scrollY(1000);
    Frame();
    for (GameObject* o : first) {
        EXPECT_TRUE(o->IsDestroyed());
    }
    // Nothing could be reused, so all 19 rows of the new range needed new cells, against 11 when
    // cells are parked.
    EXPECT_EQ(source.cellsMade, 8 + 19);
    EXPECT_EQ(scroll->FindChild("ReusableCells")->GetChildCount(), 0u);
}

TEST_F(ListViewTest, WithoutALayoutGroupNothingIsBuiltAndEveryFrameSaysSo) {
    LogCapture log;
    Build(0, 0, 0, /*withLayout=*/false);
    Show(100);
    Frame();
    // One error from the frame inside Show() and one from the frame after it.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Vertical Layout Group is null"));
    EXPECT_TRUE(list->isEmpty());
    // Not even the spacers are created.
    EXPECT_EQ(content->GetGameObject()->GetChildCount(), 0u);
    scroll->SetActive(false);
    // Called directly, so the silence comes from the list being inactive and not from a frame that
    // never reached it.
    list->ReloadData();
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << "a hidden list does not complain";
}

TEST(RangeExtensions, LastAndContains) {
    // First plus count minus one: 29 + 19 - 1.
    EXPECT_EQ(RangeExtensions::Last({29, 19}), 47);
    EXPECT_TRUE(RangeExtensions::Contains({29, 19}, 29));
    EXPECT_TRUE(RangeExtensions::Contains({29, 19}, 47));
    EXPECT_FALSE(RangeExtensions::Contains({29, 19}, 48));
    // An empty range does not even contain its own first row.
    EXPECT_FALSE(RangeExtensions::Contains({29, 0}, 29));
    // Written out instead of using EXPECT_THROW so that the message can be compared too.
    try {
        RangeExtensions::Last({5, 0});
        ADD_FAILURE() << "an empty range has a last row";
    } catch (const InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Empty range has no to()");
    }
}

// The test pair from a screen file: the list fills itself from its cell template.
class TestListViewScreen : public test::PresentationFixture {
  protected:
    // Both steps have to come before the screen is loaded: the first says where its file is found,
    // the second makes the core UI components known to the registry.
    TestListViewScreen() {
        Resources::SetAssetRootOverride(TARN_SOURCE_DIR "/tests/fixtures/ui");
        RegisterCoreUiComponents(registry);
    }
};

TEST_F(TestListViewScreen, FillsTheListWithCopiesOfItsTemplate) {
    LogCapture log;
    ASSERT_TRUE(engine.LoadScreenNow("TestListView"));
    Frame();
    Frame();
    // The streamed text is evaluated only when the check fails, so the first log line is not
    // touched while the log is empty.
    ASSERT_EQ(log.Count(LogLevel::Error), 0) << log.Lines()[0].text;
    GameObject* listObject = engine.GetScene().Find("Canvas/List");
    auto* list = listObject->GetComponent<ListView>();
    auto* test = listObject->GetComponent<TestListView>();
    EXPECT_EQ(list->visibleRowRange(), (RowRange{0, 12}));  // a 300-unit view
    // One cell for each of the 12 rows in the range.
    EXPECT_EQ(test->DataSource().CellsMade(), 12);
    const RecordedFrame& frame = backend.renderer.LastFrame();
    EXPECT_NE(frame.FindText("Row 0"), nullptr);
    EXPECT_NE(frame.FindText("Row 11"), nullptr);
    // Row 12 would start exactly at the lower edge, so it is not drawn.
    EXPECT_EQ(frame.FindText("Row 12"), nullptr);

    list->scrollY(2000);
    Frame();
    Frame();
    // Row 79 ends at 2000, and ten rows before it give 69. The view ends at 2300 with row 91,
    // which makes 23 rows.
    EXPECT_EQ(list->visibleRowRange(), (RowRange{69, 23}));
    EXPECT_EQ(test->DataSource().CellsMade(), 23) << "twelve parked cells were used again";
    // Row 85 lies inside the view, unlike rows 69 to 78, which are live but above it.
    EXPECT_NE(backend.renderer.LastFrame().FindText("Row 85"), nullptr);
}

}  // namespace
}  // namespace tarn
