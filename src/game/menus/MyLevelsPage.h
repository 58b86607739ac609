#pragma once

#include <string>
#include <vector>

#include "core/ui/IListViewDataSource.h"
#include "core/ui/ListViewCell.h"
#include "engine/scene/Component.h"
#include "game/level/PlayerLevels.h"

namespace tarn {

class Button;
class ListView;
class MenuPanel;
class MySnapRect;
class Text;
class MyLevelsPage;

// One row of "My levels": the level's name, its size and best time (or, for a damaged file,
// why it cannot be played), and its buttons.
class MyLevelCell : public ListViewCell {
  public:
    Text* NameText = nullptr;
    Text* DetailsText = nullptr;
    Text* BestText = nullptr;
    Button* PlayButton = nullptr;
    Button* EditButton = nullptr;
    Button* DeleteButton = nullptr;

    void Show(MyLevelsPage* page, int row, const PlayerLevel& level);
    int Row() const { return _row; }

  protected:
    void OnCreate() override;

  private:
    void OnPlay();
    void OnEdit();
    void OnDelete();

    MyLevelsPage* _page = nullptr;
    int _row = -1;
};

// The level choice's page of levels players made: the level files of the data folder in a
// list, each one to play, to open in the level editor, or to delete after a confirmation. A
// level file dropped on the window is added to the folder (LevelFileDrop) and shows up here.
class MyLevelsPage : public Component, public IListViewDataSource {
  public:
    ListView* List = nullptr;
    std::string CellTemplate;
    Text* EmptyText = nullptr;    // shown while the folder holds no level
    Text* MessageText = nullptr;  // what the last action did, or why it could not
    MenuPanel* ConfirmPanel = nullptr;
    Text* ConfirmText = nullptr;
    MySnapRect* Pager = nullptr;  // shows this page when the level choice opens on the list
    int PageIndex = 3;
    float RowHeight = 76.0f;

    // Reads the folder again.
    void Reload();
    const std::vector<PlayerLevel>& Levels() const { return _levels; }

    void Play(int row);
    void Edit(int row);
    // Asks whether the level is to be deleted; ConfirmDelete deletes it.
    void AskDelete(int row);
    void ConfirmDelete();
    const std::string& PendingDelete() const { return _pendingDelete; }
    void ShowMessage(const std::string& message, bool error);

    int GetNumberOfRows(ListView& listView) override;
    float GetHeightForRow(ListView& listView, int row) override;
    ListViewCell* GetCellForRow(ListView& listView, int row) override;

  protected:
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    const PlayerLevel* At(int row) const;

    std::vector<PlayerLevel> _levels;
    std::string _pendingDelete;
    bool _showPage = false;
};

// Takes level files dropped on the window: each is copied into the data folder under the
// editor's name rules and the level choice opens on "My levels" with what became of it.
class LevelFileDrop : public Component {
  protected:
    void OnFrame() override;
};

}  // namespace tarn
