#pragma once

#include <string>

#include "core/ui/IListViewDataSource.h"
#include "engine/scene/Component.h"

namespace tarn {

// A data source of 100 rows 25 units high; each cell is a copy of a cell template, a parked
// one when the list has one, and its first text shows "Row N".
class TestDatasource : public IListViewDataSource {
  public:
    static constexpr int Rows = 100;
    static constexpr float RowHeight = 25.0f;

    std::string cellTemplate;

    int GetNumberOfRows(ListView& listView) override;
    float GetHeightForRow(ListView& listView, int row) override;
    ListViewCell* GetCellForRow(ListView& listView, int row) override;

    // How many cells were made from the template (not taken from the parked ones).
    int CellsMade() const { return _made; }

  private:
    int _made = 0;
};

// Installs a TestDatasource on the ListView of its own object when it starts.
class TestListView : public Component {
  public:
    std::string cellTemplate;  // resource path of the row cell template

    TestDatasource& DataSource() { return _dataSource; }

  protected:
    void OnFirstFrame() override;

  private:
    TestDatasource _dataSource;
};

}  // namespace tarn
