/*
 * Lists the level files of the data folder and plays, edits or deletes the chosen one. The page is
 * the list's data source: it keeps the levels read by Reload and fills cells from them, and each
 * cell passes its clicks back with its row number. Other screens are reached by leaving a start or
 * list request in a static holder and then loading the screen. Dropped files take that same way
 * back to this page.
 */
#include "game/menus/MyLevelsPage.h"

#include <utility>

#include "core/i18n/KelI18N.h"
#include "core/ui/ListView.h"
#include "core/ui/MySnapRect.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/editor/LevelEditor.h"
#include "game/level/PlayerLevelRun.h"
#include "game/menus/MenuPanel.h"
#include "game/menus/MenuSupport.h"
#include "game/menus/SceneUtils.h"
#include "game/texts/GameTexts.h"

namespace tarn {

namespace {

constexpr const char* kEditorScreen = "LevelEditor";
const Color kMessage{0.96f, 0.89f, 0.69f, 1.0f};
const Color kError{1.0f, 0.56f, 0.44f, 1.0f};
const Color kDetails{0.78f, 0.71f, 0.55f, 1.0f};

std::string Tr(const char* id) {
    return KelI18N::GetLocale(id);
}

// The name a list shows: the file name without ".json".
std::string ShownName(const std::string& fileName) {
    // Cuts at the last dot: "a.b.json" shows as "a.b". A name without a dot, or with its only dot
    // in front as in ".json", stays whole, so the result is not cut down to nothing.
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

}  // namespace

// --- a row ---

void MyLevelCell::OnCreate() {
    // The handlers are added once per cell and read the page and row at click time. Show can
    // therefore give the cell to another row without adding them again.
    if (PlayButton != nullptr) {
        PlayButton->onClick.Add(Delegate<void()>::Bind<&MyLevelCell::OnPlay>(this));
    }
    if (EditButton != nullptr) {
        EditButton->onClick.Add(Delegate<void()>::Bind<&MyLevelCell::OnEdit>(this));
    }
    if (DeleteButton != nullptr) {
        DeleteButton->onClick.Add(Delegate<void()>::Bind<&MyLevelCell::OnDelete>(this));
    }
}

// Cells are reused, so whatever depends on the level is set again for both a good and a damaged
// file, colours and button visibility included. Otherwise a row could keep the look of the level
// it showed before.
void MyLevelCell::Show(MyLevelsPage* page, int row, const PlayerLevel& level) {
    _page = page;
    _row = row;
    GetGameObject()->SetName("Row " + std::to_string(row));
    if (NameText != nullptr) {
        NameText->SetText(ShownName(level.fileName));
    }
    if (DetailsText != nullptr) {
        if (level.damaged) {
            DetailsText->SetText(GameTexts::Fill(Tr("my_damaged"), level.error));
            DetailsText->color = kError;
        } else {
            DetailsText->SetText(GameTexts::Fill(
                Tr("my_size"), {std::to_string(level.width), std::to_string(level.height),
                                std::to_string(level.objects)}));
            DetailsText->color = kDetails;
        }
    }
    if (BestText != nullptr) {
        // Three cases: a record shows its time, a good level without one shows the "not won" text,
        // and a damaged file without one shows nothing.
        BestText->SetText(level.best ? GameTexts::Fill(Tr("my_best"), LevelRecords::FormatTime(
                                                                          level.best->seconds))
                                     : (level.damaged ? std::string() : Tr("my_not_won")));
    }
    // A damaged file can only be deleted.
    for (Button* button : {PlayButton, EditButton}) {
        if (button != nullptr) {
            button->GetGameObject()->SetActive(!level.damaged);
        }
    }
}

void MyLevelCell::OnPlay() {
    if (_page != nullptr) {
        _page->Play(_row);
    }
}

void MyLevelCell::OnEdit() {
    if (_page != nullptr) {
        _page->Edit(_row);
    }
}

void MyLevelCell::OnDelete() {
    if (_page != nullptr) {
        _page->AskDelete(_row);
    }
}

// --- the page ---

void MyLevelsPage::OnFirstFrame() {
    // The levels are read before the list gets its source, so the row count is right as soon as
    // the list asks for it.
    Reload();
    if (List != nullptr) {
        List->dataSource(this);
    }
    // LevelFileDrop leaves such a request through ShowList. The page turn is only noted here, and
    // OnFrame carries it out.
    if (std::optional<PlayerLevelRun::Request> request = PlayerLevelRun::TakeListRequest()) {
        _showPage = true;
        if (!request->notice.empty()) {
            ShowMessage(request->notice, request->error);
        }
    }
}

void MyLevelsPage::OnFrame() {
    // The pager lays its pages out on its own first frame; the page is shown after that.
    if (_showPage && Pager != nullptr && Pager->GetPageCount() > PageIndex) {
        // Indexes count from zero, so PageIndex 3 needs at least four pages. Clearing the flag
        // afterwards leaves the player free to turn to other pages.
        Pager->SetPage(PageIndex);
        _showPage = false;
    }
}

// Replaces the whole vector, so pointers got from At before this call must not be used after it.
void MyLevelsPage::Reload() {
    _levels = PlayerLevels::List();
    if (EmptyText != nullptr) {
        EmptyText->GetGameObject()->SetActive(_levels.empty());
    }
    // On the first call from OnFirstFrame the list does not have this source yet, and the reload
    // is skipped.
    if (List != nullptr && List->dataSource() == this) {
        List->ReloadData();
    }
}

// Null for a row outside the list, such as a cell's initial -1; otherwise a pointer into _levels.
const PlayerLevel* MyLevelsPage::At(int row) const {
    return row >= 0 && row < int(_levels.size()) ? &_levels[row] : nullptr;
}

void MyLevelsPage::Play(int row) {
    const PlayerLevel* level = At(row);
    // The cell hides the button of a damaged level, but Play is public and checks for itself.
    if (level == nullptr || level->damaged) {
        return;
    }
    menus::PlayClickSound();
    // The run is set up before the screen is loaded, as the play screen is given no level of its
    // own here.
    PlayerLevelRun::Start(level->fileName);
    SceneUtils::LoadScreen(*this, SceneUtils::PlaySceneId);
}

void MyLevelsPage::Edit(int row) {
    const PlayerLevel* level = At(row);
    if (level == nullptr || level->damaged) {
        return;
    }
    menus::PlayClickSound();
    EditorStart start;
    // The editor gets the full path to read from and the bare file name separately.
    start.levelFile = PlayerLevels::PathOf(level->fileName);
    start.fileName = level->fileName;
    start.backToMyLevels = true;
    LevelEditor::SetStart(std::move(start));
    SceneUtils::LoadScreen(*this, kEditorScreen);
}

void MyLevelsPage::AskDelete(int row) {
    const PlayerLevel* level = At(row);
    if (level == nullptr) {
        return;
    }
    // Keeps the file name and not the row, since a Reload between question and answer can move the
    // rows. Damaged levels are accepted here, unlike in Play and Edit.
    _pendingDelete = level->fileName;
    if (ConfirmText != nullptr) {
        ConfirmText->SetText(GameTexts::Fill(Tr("my_confirm_delete"), ShownName(_pendingDelete)));
    }
    if (ConfirmPanel != nullptr) {
        ConfirmPanel->Open();
    } else {
        // Without a panel to ask in, the deletion goes ahead at once.
        ConfirmDelete();
    }
}

void MyLevelsPage::ConfirmDelete() {
    if (_pendingDelete.empty()) {
        return;
    }
    // Takes the name and clears the pending one in a single step, so a second confirmation finds
    // it empty and returns.
    const std::string name = std::exchange(_pendingDelete, std::string());
    if (ConfirmPanel != nullptr && ConfirmPanel->IsOpen()) {
        ConfirmPanel->Close();
    }
    // A failed removal becomes a message on the page and a log entry instead of leaving the
    // button's handler as an exception.
    try {
        PlayerLevels::Remove(name);
        ShowMessage(GameTexts::Fill(Tr("my_deleted"), ShownName(name)), false);
        Log::Message("Deleted the level " + PlayerLevels::PathOf(name).string());
    } catch (const std::exception& e) {
        ShowMessage(GameTexts::Fill(Tr("my_delete_failed"), {ShownName(name), e.what()}), true);
        Log::Error(std::string("The level cannot be deleted: ") + e.what());
    }
    // Runs after success and failure alike, so the rows match what the folder now holds.
    Reload();
}

void MyLevelsPage::ShowMessage(const std::string& message, bool error) {
    if (MessageText != nullptr) {
        MessageText->SetText(message);
        MessageText->color = error ? kError : kMessage;
    }
}

int MyLevelsPage::GetNumberOfRows(ListView&) {
    return int(_levels.size());
}

float MyLevelsPage::GetHeightForRow(ListView&, int) {
    return RowHeight;
}

ListViewCell* MyLevelsPage::GetCellForRow(ListView& listView, int row) {
    auto* cell = listView.GetReusableOrNewCell<MyLevelCell>("MyLevelCell", CellTemplate);
    // The row is checked again before Show, which takes the level by reference and cannot be given
    // a null.
    if (cell != nullptr && At(row) != nullptr) {
        cell->Show(this, row, *At(row));
    }
    return cell;
}

// --- dropped files ---

void LevelFileDrop::OnFrame() {
    // Collected over all drop events of the frame, so the screen is loaded once after the loop
    // however many files came. Each file is copied; the notice is the last one's.
    bool dropped = false;
    std::string notice;
    bool error = false;
    for (const InputEvent& e : GetInput().FrameEvents()) {
        if (e.type != InputEventType::FileDrop) {
            continue;
        }
        dropped = true;
        const PlayerLevels::CopyResult result = PlayerLevels::CopyIn(e.path);
        const std::string shown = ShownName(result.fileName);
        if (result.copied) {
            Log::Message("Added the level " + PlayerLevels::PathOf(result.fileName).string());
            notice = GameTexts::Fill(Tr("my_added"), shown);
        } else {
            Log::Error("The dropped file " + e.path + " was not added: " + result.message);
            notice = GameTexts::Fill(Tr("my_refused"), {shown, result.message});
        }
        error = !result.copied;
    }
    if (dropped) {
        // The level choice opens (again) on the list, which reads the folder afresh.
        PlayerLevelRun::ShowList(notice, error);
        SceneUtils::LoadScreen(*this, SceneUtils::ChooseLevelSceeneId);
    }
}

}  // namespace tarn
