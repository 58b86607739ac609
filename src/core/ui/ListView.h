#pragma once

#include <deque>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/ui/IListViewDataSource.h"
#include "core/ui/ListViewCell.h"
#include "core/ui/RangeExtensions.h"
#include "engine/base/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

namespace tarn {

class LayoutElement;
class RectTransform;
class ScrollArea;
class VerticalLayoutGroup;

// A vertical list of many rows of differing heights inside the scroll area on the same object.
// Only the rows near the visible part have cells; two spacers above and below them fill the
// rest of the content height, so scrolling behaves as if every row were there. Cells that
// scroll away are parked under a hidden "ReusableCells" object and handed out again through
// GetReusableCell. The content of the scroll area carries a vertical layout group (its padding
// and spacing apply) and starts with no children.
//
// Row geometry: h_i is the data source's height of row i plus the layout spacing for every row
// but the first; C_i = h_0 + ... + h_i (summed lazily, as far as a lookup needs). Row i takes
// the content from C_i - h_i to C_i below the top padding.
class ListView : public Component {
  public:
    // Told whenever a row's cell is added (true) or removed (false).
    UiEvent<int, bool> onCellVisibilityChanged;

    IListViewDataSource* dataSource() const { return m_dataSource; }
    // Stores the source; the rows are rebuilt on the next frame.
    void dataSource(IListViewDataSource* source);
    // Scrolls to the top edge of the row on the next frame.
    void scrollToRow(int row);

    // The oldest parked cell of that identifier, taken out of its queue; null when none.
    ListViewCell* GetReusableCell(const std::string& reuseIdentifier);
    // For data sources: a parked cell of that identifier, else a new copy of the template
    // `cellTemplate` under the list; null (logged) when the template cannot be built or has
    // no T. `made` tells which.
    template <class T>
    T* GetReusableOrNewCell(const std::string& reuseIdentifier, const std::string& cellTemplate,
                            bool* made = nullptr);
    bool isEmpty() const { return _isEmpty; }
    // Rebuilds from the data source now.
    void ReloadData();
    ListViewCell* GetCellAtRow(int row) const;
    RowRange visibleRowRange() const { return m_visibleRowRange; }
    // Reads one row's height again.
    void NotifyCellDimensionsChanged(int row);

    // Content height minus view height.
    float scrollableHeight() const;
    // Distance in UI units from the content's top to the view's top.
    float scrollY() const { return m_scrollY; }
    // Ignored while the list is empty; kept within 0 .. the last row's top edge.
    void scrollY(float value);
    // C_row plus the top padding; less h_row when `above` (the row's top edge).
    float GetScrollYForRow(int row, bool above);

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

  private:
    GameObject* InstantiateCell(const std::string& cellTemplate);
    void DiscardCell(GameObject* object, const std::string& cellTemplate,
                     const std::type_info& type);

    void OnScrollValueChanged(Vector2 normalized);
    void RefreshIfPending();

    float CumulativeHeight(int row);
    int FindRowAtHeight(float y);
    RowRange WantedRowRange();
    float ViewHeight() const;
    float ContentHeight() const;
    void SetContentHeight(float height);
    RectTransform* Content() const;
    int RowCount() const { return static_cast<int>(m_rowHeights.size()); }
    float CellHeight(int row) const;
    float Spacing() const;
    float PaddingTop() const;
    float PaddingBottom() const;

    void AddRow(int row, bool atStart);
    void RemoveRow(bool first);
    void RemoveAllRows();
    void SetInitialRows();
    void UpdateSpacers();
    void ParkCell(ListViewCell* cell);
    void Refresh();

    bool _isEmpty = true;
    IListViewDataSource* m_dataSource = nullptr;
    int m_scrollToRow = 0;
    bool m_requiresReload = false;
    bool m_requireScroll = false;
    VerticalLayoutGroup* m_verticalLayout = nullptr;
    ScrollArea* m_scrollArea = nullptr;
    LayoutElement* m_topContentPlaceHolder = nullptr;
    LayoutElement* m_bottomContentPlaceholder = nullptr;
    std::vector<float> m_rowHeights;
    std::vector<float> m_cumulativeRowHeights;
    int m_cleanCumulativeIndex = -1;
    std::map<int, ListViewCell*> m_visibleCells;
    RowRange m_visibleRowRange;
    RectTransform* m_reusableCellContainer = nullptr;
    std::map<std::string, std::deque<ListViewCell*>> m_reusableCells;
    float m_scrollY = 0.0f;
    bool m_requiresRefresh = false;
    int _endOfFrameHook = 0;
};

template <class T>
T* ListView::GetReusableOrNewCell(const std::string& reuseIdentifier,
                                  const std::string& cellTemplate, bool* made) {
    if (made != nullptr) {
        *made = false;
    }
    if (T* parked = dynamic_cast<T*>(GetReusableCell(reuseIdentifier))) {
        return parked;
    }
    GameObject* object = InstantiateCell(cellTemplate);
    if (object == nullptr) {
        return nullptr;
    }
    T* cell = object->GetComponent<T>();
    if (cell == nullptr) {
        DiscardCell(object, cellTemplate, typeid(T));
        return nullptr;
    }
    if (made != nullptr) {
        *made = true;
    }
    return cell;
}

}  // namespace tarn
