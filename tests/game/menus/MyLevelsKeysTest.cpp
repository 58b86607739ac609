// "My levels" and the level editor with the keyboard's focus, as a desktop player has it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/ui/ListView.h"
#include "engine/runtime/FocusNavigator.h"
#include "engine/services/Files.h"
#include "game/level/PlayerLevelRun.h"
#include "game/menus/MenuFixture.h"
#include "support/TempFolder.h"

namespace tarn::test {
namespace {

// Key presses reach the scene through the FocusNavigator, which sits over the backend's own input.
// The destructor gives the engine the backend's input back while the navigator still exists,
// because members are destroyed only after the destructor's body. PlayerLevelRun keeps static
// state, so it is reset on both sides of a test.
class MyLevelsKeys : public MenuFixture {
  protected:
    MyLevelsKeys() {
        engine->SetInputSource(&focus);
        PlayerLevelRun::Reset();
    }
    ~MyLevelsKeys() override {
        engine->SetInputSource(&backend.input);
        PlayerLevelRun::Reset();
    }
    void Press(KeyCode key) {
        backend.input.PushKeyPress(key);
        Frame();
    }
    // Rows repeat the same button names, so the parent's name tells them apart. The focused object
    // must have a parent.
    std::string Focused() {
        GameObject* o = focus.Focused();
        return o == nullptr ? "none" : o->GetParent()->GetName() + "/" + o->GetName();
    }

    ScopedDataFolder data;
    FocusNavigator focus{*engine, backend.input};
};

TEST_F(MyLevelsKeys, TheArrowsGoDownALongListScrollingItAlong) {
    const std::string level =
        *Files::ReadText(TARN_SOURCE_DIR "/tests/fixtures/play/corridor.json");
    // The nine files hold the same level, so only the file name tells which row is which: row 7
    // stands for level7.json, checked at the end.
    for (int i = 0; i < 9; ++i) {
        std::ofstream(data.Path() / ("level" + std::to_string(i) + ".json")) << level;
    }
    PlayerLevelRun::ShowList();
    Open("ChooseLevelScene");
    Frame(2);
    Press(KeyCode::Down);  // shows the frame on the list's first Play
    EXPECT_EQ(Focused(), "Row 0/Play");
    for (int row = 1; row < 9; ++row) {
        Press(KeyCode::Down);
        ASSERT_EQ(Focused(), "Row " + std::to_string(row) + "/Play");
    }
    auto* list = Get<ListView>("Canvas/Pager/Content/Page 4/List");
    EXPECT_GT(list->scrollY(), 0.0f) << "the list went along";
    // The loop left the focus on row 8, so one step up lands on row 7.
    Press(KeyCode::Up);
    EXPECT_EQ(Focused(), "Row 7/Play");

    // Delete asks; Escape answers "keep" and leaves the screen where it is.
    Press(KeyCode::Right);
    Press(KeyCode::Right);
    EXPECT_EQ(Focused(), "Row 7/Delete");
    Press(KeyCode::Enter);
    Frame();
    EXPECT_TRUE(Shown("Canvas/Confirm"));
    EXPECT_EQ(Focused(), "Box/Keep") << "the safe answer first";
    Press(KeyCode::Escape);
    EXPECT_EQ(ScreenAfterFrame(), "ChooseLevelScene");
    EXPECT_FALSE(Shown("Canvas/Confirm"));
    // The file still on disk proves that Escape deleted nothing, beyond the dialog having closed.
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "level7.json"));
}

TEST_F(MyLevelsKeys, TheEditorsArrowsPanAndTabMovesTheFocus) {
    Open("LevelEditor");
    Press(KeyCode::Tab);
    const std::string first = Focused();
    ASSERT_NE(first, "none");
    // In the list these two keys moved the focus, so an unchanged name here shows that the editor
    // keeps them for itself.
    Press(KeyCode::Down);
    Press(KeyCode::Right);
    EXPECT_EQ(Focused(), first) << "the arrows are the map's here";
    Press(KeyCode::Tab);
    EXPECT_NE(Focused(), first);
}

}  // namespace
}  // namespace tarn::test
