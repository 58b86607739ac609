/*
 * Shows a long vertical list with cells only for rows in or near the view, while two spacers stand
 * in for the height of the others. A reload takes the row count and heights from the data source
 * and fills the first range; scrolling just records an offset and sets a flag, and the
 * end-of-frame hook then swaps cells at the edges of the range. Offsets and ranges come from the
 * row heights and their running sums, so these must be loaded first. Cells that leave the range
 * are parked by reuse identifier for the data source to take again.
 */
#include "core/ui/ListView.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace tarn {

namespace {

// Rows kept live above the view, so a short scroll back up needs no new cells.
constexpr int kRowsAboveView = 10;

LayoutElement* MakeSpacer(GameObject& content, const char* name) {
    GameObject* o = content.GetScene()->CreateObject(name, &content);
    o->AddComponent<RectTransform>();
    return o->AddComponent<LayoutElement>();
}

}  // namespace

void ListView::OnCreate() {
    // Until a reload finds rows, this keeps scrollY and Refresh away from the still empty height
    // tables.
    _isEmpty = true;
    m_scrollArea = GetComponent<ScrollArea>();
    for (GameObject* o : GetGameObject()->GetSubtree()) {
        // The subtree includes the list's own object, whose layout group must not be taken for the
        // content.
        if (o == GetGameObject()) {
            continue;
        }
        if (auto* group = o->GetComponent<VerticalLayoutGroup>()) {
            m_verticalLayout = group;
            break;
        }
    }
    if (RectTransform* content = Content()) {
        m_topContentPlaceHolder = MakeSpacer(*content->GetGameObject(), "TopContentPlaceHolder");
        m_bottomContentPlaceholder =
            MakeSpacer(*content->GetGameObject(), "BottomContentPlaceHolder");
    }
    // The pool hangs under the list rather than the content, so parked cells do not disturb the
    // sibling positions AddRow counts on. Being inactive, it also hides them.
    GameObject* parked = GetScene()->CreateObject("ReusableCells", GetGameObject());
    m_reusableCellContainer = parked->AddComponent<RectTransform>();
    parked->SetActive(false);
    m_visibleCells.clear();
    m_reusableCells.clear();
}

void ListView::OnEnable() {
    if (m_scrollArea != nullptr) {
        m_scrollArea->onValueChanged.Add(
            Delegate<void(Vector2)>::Bind<&ListView::OnScrollValueChanged>(this));
    }
    // The refresh comes after every component's end-of-frame work, scrolling included.
    if (Engine* engine = GetScene()->GetEngine(); engine != nullptr && _endOfFrameHook == 0) {
        // The hook captures this, so OnDisable has to remove it. An id of 0 means no hook is
        // registered, which keeps a repeated enable from adding a second one.
        _endOfFrameHook = engine->AddEndOfFrameHook([this] { RefreshIfPending(); });
    }
}

void ListView::OnDisable() {
    if (m_scrollArea != nullptr) {
        m_scrollArea->onValueChanged.Remove(
            Delegate<void(Vector2)>::Bind<&ListView::OnScrollValueChanged>(this));
    }
    if (Engine* engine = GetScene()->GetEngine(); engine != nullptr && _endOfFrameHook != 0) {
        engine->RemoveEndOfFrameHook(_endOfFrameHook);
        _endOfFrameHook = 0;
    }
}

void ListView::OnFrame() {
    // Reloading comes first so that a pending scroll is computed from the new row heights.
    if (m_requiresReload) {
        ReloadData();
    }
    if (m_requireScroll) {
        scrollY(GetScrollYForRow(m_scrollToRow, true));
        m_requireScroll = false;
    }
}

void ListView::RefreshIfPending() {
    if (m_requiresRefresh) {
        Refresh();
    }
}

void ListView::dataSource(IListViewDataSource* source) {
    m_dataSource = source;
    // The reload waits for the next OnFrame; until then the old cells stay in place.
    m_requiresReload = true;
}

void ListView::scrollToRow(int row) {
    m_scrollToRow = row;
    m_requireScroll = true;
}

void ListView::OnScrollValueChanged(Vector2 normalized) {
    // The normalized position is 1 at the top and 0 at the bottom. With content 540 high and a
    // view of 240, y = 0.75 gives an offset of 0.25 * 300 = 75.
    m_scrollY = (1.0f - normalized.y) * scrollableHeight();
    m_requiresRefresh = true;
}

RectTransform* ListView::Content() const {
    if (m_verticalLayout == nullptr) {
        return nullptr;
    }
    return m_verticalLayout->GetComponent<RectTransform>();
}

float ListView::Spacing() const {
    return m_verticalLayout != nullptr ? m_verticalLayout->spacing : 0.0f;
}

float ListView::PaddingTop() const {
    return m_verticalLayout != nullptr ? float(m_verticalLayout->padding.top) : 0.0f;
}

float ListView::PaddingBottom() const {
    return m_verticalLayout != nullptr ? float(m_verticalLayout->padding.bottom) : 0.0f;
}

float ListView::ViewHeight() const {
    RectTransform* view =
        m_scrollArea != nullptr ? m_scrollArea->GetViewport() : GetComponent<RectTransform>();
    return view != nullptr ? view->GetRect().height : 0.0f;
}

float ListView::ContentHeight() const {
    RectTransform* content = Content();
    return content != nullptr ? content->GetRect().height : 0.0f;
}

void ListView::SetContentHeight(float height) {
    if (RectTransform* content = Content()) {
        content->SetSizeWithCurrentAnchors(1, height);
    }
}

float ListView::scrollableHeight() const {
    return ContentHeight() - ViewHeight();
}

float ListView::CellHeight(int row) const {
    // Undoes the spacing that m_rowHeights includes for every row but the first, leaving the
    // height the data source gave.
    return m_rowHeights[row] - (row > 0 ? Spacing() : 0.0f);
}

// --- geometry ---

float ListView::CumulativeHeight(int row) {
    // Running sums are filled in on demand: entries up to m_cleanCumulativeIndex are valid, and -1
    // means none are. Each sum is the bottom edge of its row without the top padding. Three rows
    // of 100 with spacing 10 have stored heights 100, 110, 110 and sums 100, 210, 320.
    while (m_cleanCumulativeIndex < row) {
        int i = ++m_cleanCumulativeIndex;
        m_cumulativeRowHeights[i] =
            i == 0 ? m_rowHeights[0] : m_cumulativeRowHeights[i - 1] + m_rowHeights[i];
    }
    return m_cumulativeRowHeights[row];
}

int ListView::FindRowAtHeight(float y) {
    // Binary search for the first row whose bottom edge is at or below y. With sums 100, 210, 320,
    // y = 100 gives row 0 and y = 101 gives row 1; a y past the end gives the last row.
    int lo = 0;
    int hi = RowCount() - 1;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (y <= CumulativeHeight(mid)) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return lo;
}

RowRange ListView::WantedRowRange() {
    const float top = PaddingTop();
    const float startY = std::max(m_scrollY - top, 0.0f);
    // While the top padding is still in view it takes up part of the view's height. With padding
    // 20 and offset 5, startY is 0 and the rows get 15 less than the full view.
    const float endY = startY + ViewHeight() - std::max(top - m_scrollY, 0.0f);
    const int a = FindRowAtHeight(startY);
    const int b = FindRowAtHeight(endY);
    const int first = std::max(a - kRowsAboveView, 0);
    return {first, b - first + 1};
}

float ListView::GetScrollYForRow(int row, bool above) {
    float y = CumulativeHeight(row) + PaddingTop();
    // With above, the result is the row's top edge, spacing before it included; otherwise its
    // bottom edge. Both count the top padding.
    return above ? y - m_rowHeights[row] : y;
}

void ListView::scrollY(float value) {
    if (_isEmpty) {
        return;
    }
    // The largest offset puts the last row at the top of the view. The inner max keeps that bound
    // from dropping below zero, since std::clamp needs an upper bound no smaller than the lower
    // one.
    value = std::clamp(value, 0.0f, std::max(GetScrollYForRow(RowCount() - 1, true), 0.0f));
    if (value == m_scrollY) {
        return;
    }
    m_scrollY = value;
    m_requiresRefresh = true;
    const float scrollable = scrollableHeight();
    // Content that fits the view has nothing to scroll, and its zero or negative height must not
    // become the divisor.
    if (m_scrollArea != nullptr && scrollable > 0.0f) {
        m_scrollArea->SetVerticalNormalizedPosition(1.0f - value / scrollable);
        // The scroll area reports the move back; the offset asked for is the one that counts.
        m_scrollY = value;
    }
}

// --- rebuilding ---

void ListView::ReloadData() {
    if (m_verticalLayout == nullptr) {
        if (GetGameObject()->IsActiveInHierarchy()) {
            Log::Error("Vertical Layout Group is null");
        }
        // The flag stays set, so OnFrame tries again on a later frame.
        m_requiresReload = true;
        return;
    }
    const int n = m_dataSource != nullptr ? m_dataSource->GetNumberOfRows(*this) : 0;
    m_rowHeights.assign(std::max(n, 0), 0.0f);
    _isEmpty = n <= 0;
    // Parking the old cells before the new rows are requested lets GetCellForRow reuse them.
    RemoveAllRows();
    if (_isEmpty) {
        // An empty list keeps asking the source on each OnFrame, so rows that turn up later appear
        // without another call.
        m_requiresReload = true;
        return;
    }
    m_cumulativeRowHeights.assign(n, 0.0f);
    // The heights are about to change, so no running sum may be trusted from here on.
    m_cleanCumulativeIndex = -1;
    for (int i = 0; i < n; ++i) {
        m_rowHeights[i] = m_dataSource->GetHeightForRow(*this, i) + (i > 0 ? Spacing() : 0.0f);
    }
    SetContentHeight(CumulativeHeight(n - 1) + PaddingTop() + PaddingBottom());
    RemoveAllRows();
    SetInitialRows();
    m_requiresReload = false;
}

void ListView::AddRow(int row, bool atStart) {
    ListViewCell* cell = m_dataSource->GetCellForRow(*this, row);
    // The row still counts as part of the visible range, so Refresh does not ask for it again
    // until it has left the range; RemoveRow copes with the missing cell.
    if (cell == nullptr) {
        Log::Error("ListView on " + GetGameObject()->GetPath() +
                   ": the data source gave no cell "
                   "for row " +
                   std::to_string(row));
        return;
    }
    GameObject* content = Content()->GetGameObject();
    GameObject* object = cell->GetGameObject();
    object->GetTransform().SetParent(&content->GetTransform(), false);
    LayoutElement* layout = object->GetComponent<LayoutElement>();
    if (layout == nullptr) {
        layout = object->AddComponent<LayoutElement>();
    }
    layout->preferredHeight = CellHeight(row);
    m_visibleCells[row] = cell;
    // Relies on the top spacer being the first child and the bottom one the last. The new cell is
    // already counted: with two spacers and four cells there are six children, so it goes to index
    // 4 and the bottom spacer ends at 5.
    object->SetSiblingIndex(atStart ? 1 : content->GetChildCount() - 2);
    // Listeners already find the cell through GetCellAtRow, but m_visibleRowRange is updated only
    // after the whole batch of rows.
    onCellVisibilityChanged.Invoke(row, true);
}

void ListView::RemoveRow(bool first) {
    // Taken before the range shrinks, because the listeners are told this row at the end. Removing
    // the first row of {3, 5}, rows 3 to 7, leaves {4, 4}.
    const int row = first ? m_visibleRowRange.first : RangeExtensions::Last(m_visibleRowRange);
    auto it = m_visibleCells.find(row);
    if (it != m_visibleCells.end()) {
        ParkCell(it->second);
        m_visibleCells.erase(it);
    }
    --m_visibleRowRange.count;
    if (first) {
        ++m_visibleRowRange.first;
    }
    onCellVisibilityChanged.Invoke(row, false);
}

void ListView::ParkCell(ListViewCell* cell) {
    const std::string identifier = cell->reuseIdentifier();
    GameObject* object = cell->GetGameObject();
    // Without an identifier no later request could ask for the cell, so it is destroyed instead of
    // pooled. Either way the caller must drop its m_visibleCells entry.
    if (identifier.empty()) {
        object->Destroy();
        return;
    }
    m_reusableCells[identifier].push_back(cell);
    object->GetTransform().SetParent(&m_reusableCellContainer->GetTransform(), false);
}

void ListView::RemoveAllRows() {
    while (!m_visibleCells.empty() && m_visibleRowRange.count > 0) {
        RemoveRow(true);
    }
    // Cells that a failed add left outside the range.
    for (auto& [row, cell] : m_visibleCells) {
        ParkCell(cell);
    }
    m_visibleCells.clear();
    m_visibleRowRange = {0, 0};
}

void ListView::SetInitialRows() {
    const RowRange wanted = WantedRowRange();
    for (int row = wanted.first; row < wanted.first + wanted.count; ++row) {
        AddRow(row, false);
    }
    // Set before UpdateSpacers, which reads it.
    m_visibleRowRange = wanted;
    UpdateSpacers();
}

void ListView::UpdateSpacers() {
    if (m_topContentPlaceHolder == nullptr || m_bottomContentPlaceholder == nullptr) {
        return;
    }
    const int first = m_visibleRowRange.first;
    // Ends at the bottom of the row before the range; the layout group's own spacing then
    // separates the spacer from the first live row.
    const float above = first > 0 ? CumulativeHeight(first - 1) : 0.0f;
    m_topContentPlaceHolder->preferredHeight = above;
    m_topContentPlaceHolder->GetGameObject()->SetActive(above > 0.0f);

    const float through = m_visibleRowRange.count > 0
                              ? CumulativeHeight(RangeExtensions::Last(m_visibleRowRange))
                              : 0.0f;
    // The extra Spacing() is the gap between the last live row and the spacer. For five rows of
    // 100 with spacing 10, content is 540 without padding; with row 2 last, 540 - 320 - 10 = 210,
    // which is rows 3 and 4 and the gap between them. At the last row the result is not positive
    // and the spacer is switched off.
    const float below = ContentHeight() - through - PaddingTop() - PaddingBottom() - Spacing();
    m_bottomContentPlaceholder->preferredHeight = below;
    m_bottomContentPlaceholder->GetGameObject()->SetActive(below > 0.0f);
}

void ListView::Refresh() {
    // Cleared first, so a request raised by the data source or a listener during this pass
    // survives for the next one.
    m_requiresRefresh = false;
    if (_isEmpty) {
        return;
    }
    const RowRange wanted = WantedRowRange();
    const int wantedFirst = wanted.first;
    const int wantedLast = RangeExtensions::Last(wanted);
    if (m_visibleRowRange.count > 0) {
        const int first = m_visibleRowRange.first;
        const int last = RangeExtensions::Last(m_visibleRowRange);
        // Only overlapping ranges are adjusted at their edges. Going from rows 5-10 to 8-13
        // removes 5, 6 and 7, adds 11, 12 and 13, and leaves 8 to 10 untouched. A jump with no
        // shared row rebuilds everything below.
        if (last >= wantedFirst && wantedLast >= first) {
            for (int i = first; i < wantedFirst; ++i) {
                RemoveRow(true);
            }
            for (int i = wantedLast; i < last; ++i) {
                RemoveRow(false);
            }
            // Goes downwards because each cell is inserted directly after the top spacer, so the
            // lowest row must come last.
            for (int row = m_visibleRowRange.first - 1; row >= wantedFirst; --row) {
                AddRow(row, true);
            }
            // Uses the last row from before the removals; if rows were removed at the end, last +
            // 1 is already past wantedLast and nothing is added.
            for (int row = last + 1; row <= wantedLast; ++row) {
                AddRow(row, false);
            }
            m_visibleRowRange = wanted;
            UpdateSpacers();
            return;
        }
    }
    RemoveAllRows();
    SetInitialRows();
}

// --- rows ---

ListViewCell* ListView::GetReusableCell(const std::string& reuseIdentifier) {
    auto it = m_reusableCells.find(reuseIdentifier);
    if (it == m_reusableCells.end() || it->second.empty()) {
        return nullptr;
    }
    // The cell parked longest goes first. It leaves the pool here but stays under the inactive
    // container until AddRow moves it to the content.
    ListViewCell* cell = it->second.front();
    it->second.pop_front();
    return cell;
}

GameObject* ListView::InstantiateCell(const std::string& cellTemplate) {
    return GetScene()->GetEngine()->Instantiate(cellTemplate, GetGameObject());
}

void ListView::DiscardCell(GameObject* object, const std::string& cellTemplate,
                           const std::type_info& type) {
    Log::Error(cellTemplate + ": a cell of the list " + GetGameObject()->GetPath() + " needs a " +
               ReadableTypeName(type));
    object->Destroy();
}

ListViewCell* ListView::GetCellAtRow(int row) const {
    // Rows outside the live range give null even when they exist in the data.
    auto it = m_visibleCells.find(row);
    return it != m_visibleCells.end() ? it->second : nullptr;
}

void ListView::NotifyCellDimensionsChanged(int row) {
    if (row < 0 || row >= RowCount()) {
        return;
    }
    const float old = m_rowHeights[row];
    m_rowHeights[row] = m_dataSource->GetHeightForRow(*this, row) + (row > 0 ? Spacing() : 0.0f);
    // Sums from this row on are stale. If sums up to 9 were valid and row 4 changes, the index
    // drops to 3 and later sums are recomputed when next needed.
    m_cleanCumulativeIndex = std::min(m_cleanCumulativeIndex, row - 1);
    if (ListViewCell* cell = GetCellAtRow(row)) {
        if (auto* layout = cell->GetComponent<LayoutElement>()) {
            layout->preferredHeight = CellHeight(row);
        }
    }
    // Spacing is in both the old and the new height and cancels out, so the content grows by the
    // cell's change alone.
    SetContentHeight(ContentHeight() + (m_rowHeights[row] - old));
    m_requiresRefresh = true;
}

}  // namespace tarn
