/*
 * Feeds a ListView with fixed-height numbered rows. The component hands its own data source member
 * to the list on the first frame, and the list then asks it for counts, heights and cells.
 */
#include "core/ui/TestListView.h"

#include "core/ui/ListView.h"
#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace tarn {

int TestDatasource::GetNumberOfRows(ListView&) {
    return Rows;
}

float TestDatasource::GetHeightForRow(ListView&, int) {
    return RowHeight;
}

ListViewCell* TestDatasource::GetCellForRow(ListView& listView, int row) {
    bool made = false;
    auto* cell = listView.GetReusableOrNewCell<ListViewCell>("ListViewCell", cellTemplate, &made);
    if (cell == nullptr) {
        return nullptr;
    }
    _made += made ? 1 : 0;
    // A parked cell still carries its former row's name and text, so both are set on every
    // hand-out.
    cell->GetGameObject()->SetName("Row " + std::to_string(row));
    if (Text* label = cell->GetComponentInChildren<Text>(true)) {
        label->text = "Row " + std::to_string(row);
    }
    return cell;
}

void TestListView::OnFirstFrame() {
    if (auto* list = GetComponent<ListView>()) {
        // Set before the source is installed, since building cells needs the template.
        _dataSource.cellTemplate = cellTemplate;
        list->dataSource(&_dataSource);
    } else {
        Log::Error(GetGameObject()->GetPath() + ": TestListView needs a ListView beside it");
    }
}

}  // namespace tarn
