#pragma once

namespace tarn {

class ListView;
class ListViewCell;

// Where a ListView's rows come from.
class IListViewDataSource {
  public:
    virtual ~IListViewDataSource() = default;
    virtual int GetNumberOfRows(ListView& listView) = 0;
    // The row's height in UI units.
    virtual float GetHeightForRow(ListView& listView, int row) = 0;
    // A cell filled for the row, fresh or taken from listView.GetReusableCell.
    virtual ListViewCell* GetCellForRow(ListView& listView, int row) = 0;
};

}  // namespace tarn
