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
    ListViewCell* cell = listView.GetReusableCell("ListViewCell");
    if (cell == nullptr) {
        GameObject* object =
            listView.GetScene()->GetEngine()->Instantiate(cellTemplate, listView.GetGameObject());
        if (object == nullptr) {
            return nullptr;
        }
        cell = object->GetComponent<ListViewCell>();
        if (cell == nullptr) {
            Log::Error(cellTemplate + ": a list cell template needs a ListViewCell");
            object->Destroy();
            return nullptr;
        }
        ++_made;
    }
    cell->GetGameObject()->SetName("Row " + std::to_string(row));
    if (Text* label = cell->GetComponentInChildren<Text>(true)) {
        label->text = "Row " + std::to_string(row);
    }
    return cell;
}

void TestListView::OnFirstFrame() {
    if (auto* list = GetComponent<ListView>()) {
        _dataSource.cellTemplate = cellTemplate;
        list->dataSource(&_dataSource);
    } else {
        Log::Error(GetGameObject()->GetPath() + ": TestListView needs a ListView beside it");
    }
}

}  // namespace tarn
