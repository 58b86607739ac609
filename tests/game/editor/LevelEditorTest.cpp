// The level-building screen, driven through its own operations and through the mouse and keys,
// on the game's real templates; levels it saves are played through the real play screen.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "core/ui/ListView.h"
#include "engine/base/Log.h"
#include "engine/platform/NullBackend.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Files.h"
#include "engine/services/PrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/editor/EditorPalette.h"
#include "game/editor/LevelEditor.h"
#include "game/level/FileSaver.h"
#include "game/level/LevelFile.h"
#include "game/map/RotateBlockPlatformObject.h"
#include "game/map/RotatePlatformBase.h"
#include "support/Commands.h"
#include "support/PlayFixture.h"

namespace tarn::test {
namespace {

// A short corridor: start, a coin, the door.
const LevelSketch kCorridor({
    "#######",
    "#P.c.D#",
    "#######",
});

float Angle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

class LevelEditorTest : public PlayFixture {
  protected:
    ~LevelEditorTest() override {
        Close();
        LevelEditor::SetStart({});
    }

    // Opens the editor on a level (written to a file first), or on a new level.
    LevelEditor& Open(const std::optional<MapInformation>& level) {
        Close();
        RunOptions options;
        options.headless = true;
        options.editor = true;
        options.dataDir = Data().string();
        options.assets = TARN_ASSET_DIR;
        if (level) {
            const auto file = temp.Path() / "source.json";
            std::ofstream(file) << LevelFile::Write(*level);
            options.levelFile = file.string();
        }
        backend = std::make_unique<NullBackend>();
        session = std::make_unique<GameSession>(options, true);
        EXPECT_TRUE(session->Start()) << session->Error();
        session->Frame();
        return Editor();
    }
    void Close() {
        if (session) {
            session->Finish();
            session.reset();
        }
        backend.reset();
    }

    LevelEditor& Editor() {
        GameObject* object = session->GetEngine().GetScene().Find("Editor");
        EXPECT_NE(object, nullptr) << "not on the editor screen";
        return *object->GetComponent<LevelEditor>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            session->Frame();
        }
    }
    std::filesystem::path Data() const { return temp.Path() / "data"; }
    // The screen point of a world position through the editor's camera.
    Vector2 OnScreen(Vector2 world) {
        Vector3 p = Editor().EditorCamera->WorldToScreenPoint({world.x, world.y, 0});
        return {p.x, p.y};
    }
    std::string Message() { return Editor().MessageText->GetText(); }

    std::unique_ptr<NullBackend> backend;
    ScopedPrefsStore keepPrefs;  // the session opens the data folder's store
    std::unique_ptr<GameSession> session;
};

// Entries compared as the game reads them: place, turn, size, template, type, boxes.
void ExpectSameEntry(const MapObjectInformation& a, const MapObjectInformation& b,
                     const std::string& where) {
    SCOPED_TRACE(where + " " + a.prefabPath);
    EXPECT_EQ(a.prefabPath, b.prefabPath);
    EXPECT_EQ(a.position, b.position);
    EXPECT_EQ(a.size, b.size);
    EXPECT_NEAR(Angle(a.rotation.x), Angle(b.rotation.x), 1e-3f);
    EXPECT_NEAR(Angle(a.rotation.y), Angle(b.rotation.y), 1e-3f);
    EXPECT_NEAR(Angle(a.rotation.z), Angle(b.rotation.z), 1e-3f);
    EXPECT_EQ(a.state, b.state);
    EXPECT_EQ(a.colliders, b.colliders);
}

TEST_F(LevelEditorTest, ALevelSavedAndOpenedAgainIsTheSameLevel) {
    // Every kind, rotating blocks of several types, a turned and a stretched object, and
    // boxes of its own on a wall and a coin.
    LevelSketch sketch({
        "##########",
        "#P.c.b.B.#",
        "#0.1.2.5t#",
        "#s.S.>.<.#",
        "#^.v.m.n.#",
        "#y.Y.k.K.#",
        "#r.R.o.D.#",
        "##########",
    });
    sketch.Colliders({0, 0}, {{{0.1f, -0.2f}, {0.8f, 0.6f}}});
    sketch.Colliders(sketch.Find('c'), {{{0, 0}, {0.25f, 0.3f}}});
    MapInformation source = sketch.Build();
    auto entries = source.MapObjectInformations();
    for (MapObjectInformation& e : entries) {
        if (e.prefabPath == "Prefab/Map/Obstacle") {
            e.rotation = {0, 0, 90};
        }
        if (e.prefabPath == "Prefab/Map/Door") {
            e.size = {2, 3};
            e.rotation = {0, 0, -90};
        }
    }
    source.SetMapObjectInformations(entries);

    LevelEditor& editor = Open(source);
    EXPECT_EQ(editor.Objects().size(), entries.size()) << "the start marker is an object too";
    Frames(3);
    ASSERT_TRUE(editor.Save("round.json"));
    const std::string first = *Files::ReadText(Data() / "round.json");
    EXPECT_TRUE(backend->platform.OfferedDownloads().empty()) << "only the Save button offers it";
    // Where the data folder is out of the user's reach (a browser), the button's save offers
    // the file to keep.
    editor.Saver->filePathInput->SetText("kept.json");
    session->GetEngine().GetScene().Find("Canvas/TopBar/Save")->GetComponent<Button>()->Click();
    ASSERT_EQ(backend->platform.OfferedDownloads().size(), 1u);
    EXPECT_EQ(std::filesystem::path(backend->platform.OfferedDownloads()[0]), Data() / "kept.json");
    const MapInformation saved = LevelFile::Parse(first);

    EXPECT_EQ(saved.startPlayerPosition, Vector2(0, 0));
    EXPECT_EQ(saved.mapCenter, source.mapCenter) << "from the map size object";
    EXPECT_EQ(saved.size, source.size);
    const auto& out = saved.MapObjectInformations();
    ASSERT_EQ(out.size(), entries.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        MapObjectInformation expected = entries[i];
        if (expected.colliders.empty()) {
            expected.colliders = out[i].colliders;  // the template's own boxes are written
        }
        if (expected.IsRotateBlock()) {
            EXPECT_TRUE(out[i].colliders.empty()) << "a rotating block keeps its boxes";
        }
        ExpectSameEntry(out[i], expected, "entry " + std::to_string(i));
    }
    int ownBoxes = 0;
    for (const MapObjectInformation& e : out) {
        if (e.position == Vector2(0, 0)) {
            EXPECT_EQ(e.colliders, (std::vector<Map2DCollider>{{{0.1f, -0.2f}, {0.8f, 0.6f}}}));
            ++ownBoxes;
        }
    }
    EXPECT_EQ(ownBoxes, 1);

    // Opened again and saved again: the same file.
    Open(saved).Save("again.json");
    EXPECT_EQ(*Files::ReadText(Data() / "again.json"), first);
}

// Every level of the game, opened in the editor and saved: the same objects in the same
// places, turns, sizes and types, the template's boxes where the level keeps them, and the
// map's centre and size from its map size object.
TEST_F(LevelEditorTest, EveryLevelOfTheGameSurvivesTheEditor) {
    int levels = 0;
    for (int level = 1; level <= 30; ++level) {
        const auto path = std::filesystem::path(TARN_ASSET_DIR) / "Map" /
                          ("map" + std::to_string(level) + ".json");
        if (!std::filesystem::exists(path)) {
            continue;
        }
        ++levels;
        SCOPED_TRACE(path.filename().string());
        const MapInformation source = LevelFile::Parse(*Files::ReadText(path));
        const auto& entries = source.MapObjectInformations();
        LevelEditor& editor = Open(source);
        ASSERT_EQ(editor.Objects().size(), entries.size());
        auto file = editor.Save("level.json");
        ASSERT_TRUE(file);
        const MapInformation saved = LevelFile::Parse(*Files::ReadText(*file));
        const auto& out = saved.MapObjectInformations();
        ASSERT_EQ(out.size(), entries.size());
        for (std::size_t i = 0; i < out.size(); ++i) {
            MapObjectInformation expected = entries[i];
            if (expected.colliders.empty()) {
                expected.colliders = out[i].colliders;
            }
            if (expected.prefabPath.find("MapSize") != std::string::npos) {
                EXPECT_EQ(saved.mapCenter, expected.position);
                EXPECT_EQ(saved.size, expected.size);
            }
            ExpectSameEntry(out[i], expected, "entry " + std::to_string(i));
        }
    }
    EXPECT_GT(levels, 0) << "no level of the game was found";
}

TEST_F(LevelEditorTest, EditingOperations) {
    LevelEditor& editor = Open(kCorridor.Build());
    const std::size_t start = editor.Objects().size();
    const Vector2 coinAt = kCorridor.Find('c');

    // The topmost object of a tile is the one drawn highest: the coin over its floor.
    GameObject* coin = editor.ObjectAt(coinAt + Vector2{0.3f, -0.4f});
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(LevelEditor::TemplateOf(*coin), "Prefab/Map/Coin");

    // Placing snaps to the tile and selects; the same template twice on a tile is one object.
    GameObject* key = editor.Place("Prefab/Map/BlueKey", {2.4f, 1.2f});
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->GetTransform().GetPosition(), Vector3(2, 1, 0));
    EXPECT_EQ(editor.Selected(), key);
    EXPECT_EQ(editor.Place("Prefab/Map/BlueKey", {1.6f, 0.7f}), key);
    EXPECT_EQ(editor.Objects().size(), start + 1);

    // Moving onto a tile that holds the same template is refused.
    EXPECT_TRUE(editor.Move(key, {4, 1}));
    EXPECT_EQ(key->GetTransform().GetPosition(), Vector3(4, 1, 0));
    GameObject* floor = nullptr;
    for (GameObject* o : editor.Objects()) {
        if (LevelEditor::TemplateOf(*o) == "Prefab/Map/Floor" &&
            o->GetTransform().GetPosition() == Vector3(2, 1, 0)) {
            floor = o;
        }
    }
    ASSERT_NE(floor, nullptr);
    EXPECT_FALSE(editor.Move(floor, {3, 1})) << "a floor stands there already";
    EXPECT_NE(Message().find("Another Floor stands at (3, 1)"), std::string::npos) << Message();
    EXPECT_EQ(floor->GetTransform().GetPosition(), Vector3(2, 1, 0));

    // Four quarter turns come round again.
    for (float expected : {90.0f, 180.0f, 270.0f, 0.0f}) {
        EXPECT_TRUE(editor.Turn(key));
        EXPECT_NEAR(Angle(key->GetTransform().GetRotation().z), expected, 1e-3f);
    }

    // Only rotating blocks have a type; it runs through all six and shows each one.
    EXPECT_FALSE(editor.CycleType(key));
    GameObject* block = editor.Place("Prefab/Map/RotateBlock", {2, 1});
    auto* blockObject = block->GetComponent<RotateBlockPlatformObject>();
    EXPECT_TRUE(editor.CycleType(block)) << "before it has started";
    EXPECT_EQ(blockObject->RotatePlatformType, RotatePlatformType::LeftRight);
    Frames(1);
    const RotatePlatformType order[] = {
        RotatePlatformType::TopRight,  RotatePlatformType::LeftBottom,
        RotatePlatformType::TopBottom, RotatePlatformType::RightBottom,
        RotatePlatformType::LeftTop,   RotatePlatformType::LeftRight};
    for (RotatePlatformType type : order) {
        EXPECT_TRUE(editor.CycleType(block));
        EXPECT_EQ(blockObject->RotatePlatformType, type);
        for (RotatePlatformBase* variant :
             block->GetComponentsInChildren<RotatePlatformBase>(true)) {
            EXPECT_EQ(variant->GetGameObject()->IsActiveSelf(), variant->RotatePlatformType == type)
                << ToString(variant->RotatePlatformType);
        }
    }

    // Deleting takes the object out of the map and the selection, and out of a save in the
    // same frame.
    editor.Select(block);
    EXPECT_TRUE(editor.Delete(block));
    EXPECT_EQ(editor.Selected(), nullptr);
    EXPECT_FALSE(editor.Delete(block)) << "already gone";
    ASSERT_TRUE(editor.Save("deleted.json"));
    const std::string saved = *Files::ReadText(Data() / "deleted.json");
    EXPECT_EQ(saved.find("RotateBlock"), std::string::npos) << saved;
    Frames(1);
    EXPECT_TRUE(block->IsDestroyed());

    // Templates that cannot be placed.
    EXPECT_EQ(editor.Place("Prefab/Map/Nothing", {1, 1}), nullptr);
    EXPECT_NE(Message().find("There is no template Prefab/Map/Nothing"), std::string::npos);
    EXPECT_EQ(editor.Place("Prefab/UI/EditorPaletteCell", {1, 1}), nullptr);
    EXPECT_EQ(editor.Objects().size(), start + 1);
}

TEST_F(LevelEditorTest, ANewLevelHasAStartAndAMapSizeThatFitsWhatIsBuilt) {
    LevelEditor& editor = Open(std::nullopt);
    ASSERT_EQ(editor.Objects().size(), 2u);
    for (int x = -2; x <= 5; ++x) {
        editor.Place("Prefab/Map/Wall", {float(x), 3});
    }
    editor.Place("Prefab/Map/Coin", {1, -4});
    EXPECT_TRUE(editor.FitMapSize());
    ASSERT_TRUE(editor.Save("fitted.json"));
    MapInformation saved = LevelFile::Parse(*Files::ReadText(Data() / "fitted.json"));
    EXPECT_EQ(saved.mapCenter, Vector2(1.5f, -0.5f));
    EXPECT_EQ(saved.size, Vector2(8, 8));
}

TEST_F(LevelEditorTest, NamesThatWouldLeaveTheDataFolderAreRefusedAndNothingIsWritten) {
    LevelEditor& editor = Open(kCorridor.Build());
    struct Case {
        const char* name;
        const char* says;
    } cases[] = {
        {"", "Type a file name"},
        {"..", "plain file name"},
        {".", "plain file name"},
        {"../escape.json", "plain file name"},
        {"/tmp/escape.json", "plain file name"},
        {"levels/escape.json", "plain file name"},
        {"..\\escape.json", "plain file name"},
        {"prefs.json", "a file of the game itself"},
        {"level_records.json", "a file of the game itself"},
        // The same files under another letter case, with a blank or dot after the name, and
        // the copies the game keeps of damaged ones.
        {"PREFS.JSON", "a file of the game itself"},
        {"prefs.json ", "a file of the game itself"},
        {"Level_Records.json.", "a file of the game itself"},
        {"level_records.json.damaged", "a file of the game itself"},
        {"level_records.json.damaged-3", "a file of the game itself"},
        {"prefs.json.corrupt-20240305-140709", "a file of the game itself"},
        {"Tarnhollow.log", "a file of the game itself"},
        {".tarnhollow.lock", "a file of the game itself"},
        {"escape.json.tmp", ".tmp"},
        {"escape.json.TMP ", ".tmp"},
        {"prefs.json.tmp-123-abcdef", ".tmp"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(editor.Save(c.name)) << c.name;
        EXPECT_NE(Message().find(c.says), std::string::npos) << c.name << ": " << Message();
        EXPECT_NE(Message().find("nothing was saved"), std::string::npos) << Message();
        EXPECT_EQ(editor.MessageText->color, Color(1.0f, 0.56f, 0.44f, 1.0f))
            << "shown as an error";
    }
    if (std::filesystem::exists(Data())) {
        for (const auto& entry : std::filesystem::directory_iterator(Data())) {
            ADD_FAILURE() << "written: " << entry.path();
        }
    }
    EXPECT_FALSE(std::filesystem::exists(temp.Path() / "escape.json"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/escape.json"));

    // A plain name goes into the data folder, and the screen says where.
    ASSERT_TRUE(editor.Save("my level.json"));
    EXPECT_TRUE(std::filesystem::exists(Data() / "my level.json"));
    EXPECT_NE(Message().find((Data() / "my level.json").string()), std::string::npos);
}

// A link planted in the data folder under the level's name is replaced by the level, and the
// file it pointed at stays as it was.
TEST_F(LevelEditorTest, ASaveDoesNotWriteThroughALink) {
    LevelEditor& editor = Open(kCorridor.Build());
    const auto outside = temp.Path() / "precious.txt";
    std::ofstream(outside) << "keep me";
    std::filesystem::create_directories(Data());
    std::filesystem::create_symlink(outside, Data() / "linked.json");
    std::filesystem::create_symlink(outside, Data() / "linked.json.tmp");
    ASSERT_TRUE(editor.Save("linked.json")) << Message();
    EXPECT_EQ(ReadFile(outside), "keep me");
    EXPECT_FALSE(std::filesystem::is_symlink(Data() / "linked.json"));
    EXPECT_NE(ReadFile(Data() / "linked.json").find("_mapObjectInformations"), std::string::npos);
}

TEST_F(LevelEditorTest, ALevelEditedThroughTheEditorIsPlayedToAWin) {
    // The coin goes, a new one stands one tile on, the door moves in by one, the wall that
    // closed the corridor's end is turned and a second one deleted: the level is still won.
    LevelEditor& editor = Open(kCorridor.Build());
    const Vector2 coinAt = kCorridor.Find('c');
    const Vector2 doorAt = kCorridor.Find('D');
    ASSERT_TRUE(editor.Delete(editor.ObjectAt(coinAt)));
    ASSERT_NE(editor.Place("Prefab/Map/Coin", coinAt + Vector2{-1, 0}), nullptr);
    ASSERT_TRUE(editor.Move(editor.ObjectAt(doorAt), doorAt + Vector2{-1, 0}));
    ASSERT_TRUE(editor.Delete(editor.ObjectAt(doorAt)));  // its floor
    editor.Place("Prefab/Map/Wall", doorAt);
    ASSERT_TRUE(editor.Turn(editor.ObjectAt(doorAt)));
    ASSERT_TRUE(editor.Delete(editor.ObjectAt({0, 0})));
    Frames(1);
    auto file = editor.Save("edited.json");
    ASSERT_TRUE(file);
    Close();

    MapInformation edited = LevelFile::Parse(*Files::ReadText(*file));
    int coins = 0;
    for (const MapObjectInformation& e : edited.MapObjectInformations()) {
        if (e.prefabPath == "Prefab/Map/Coin") {
            ++coins;
            EXPECT_EQ(e.position, (coinAt + Vector2{-1, 0}));
        }
        if (e.prefabPath == "Prefab/Map/Door") {
            EXPECT_EQ(e.position, (doorAt + Vector2{-1, 0}));
        }
        if (e.prefabPath == "Prefab/Map/Wall" && e.position == doorAt) {
            EXPECT_NEAR(e.rotation.z, 90.0f, 1e-3f);
        }
        EXPECT_NE(e.position, Vector2(0, 0)) << e.prefabPath << " was deleted";
    }
    EXPECT_EQ(coins, 1);

    Played played = Play(edited, Run(ReplayText(kFrame, {"5 press Right", "120 release Right"})));
    EXPECT_EQ(played.result.outcome, RunOutcome::Won) << played.result.Line();
    EXPECT_EQ(played.result.coins, 1);
    EXPECT_LT(played.LastPosition().x, doorAt.x - 0.5f) << "the door stood one tile nearer";
}

TEST_F(LevelEditorTest, MouseAndKeys) {
    LevelEditor& editor = Open(kCorridor.Build());
    NullInputSource& input = backend->input;
    const std::size_t start = editor.Objects().size();

    // Pick Coin from the palette: its row is a button.
    ListView* palette = editor.Palette;
    ASSERT_FALSE(palette->isEmpty());
    Button* coinRow = nullptr;
    for (int row = palette->visibleRowRange().first;
         row < palette->visibleRowRange().first + palette->visibleRowRange().count; ++row) {
        auto* cell = dynamic_cast<PaletteCell*>(palette->GetCellAtRow(row));
        ASSERT_NE(cell, nullptr);
        if (cell->TemplatePath() == "Prefab/Map/Coin") {
            coinRow = cell->GetComponent<Button>();
        }
    }
    ASSERT_NE(coinRow, nullptr);
    Vector2 rowCenter = coinRow->GetComponent<RectTransform>()->GetScreenRect().Center();
    input.PushPointerDown(0, rowCenter);
    input.PushPointerUp(0, rowCenter);
    Frames(1);
    EXPECT_EQ(editor.SelectedTemplate(), "Prefab/Map/Coin");
    EXPECT_EQ(editor.Objects().size(), start) << "a click on the palette places nothing";

    // A click on the map places a coin there.
    input.PushPointerDown(0, OnScreen({2, 1}));
    input.PushPointerUp(0, OnScreen({2, 1}));
    Frames(1);
    GameObject* placed = editor.ObjectAt({2, 1});
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(LevelEditor::TemplateOf(*placed), "Prefab/Map/Coin");
    EXPECT_EQ(editor.Objects().size(), start + 1);

    // Dragged, it follows the pointer from tile to tile.
    input.PushPointerDown(0, OnScreen({2, 1}));
    input.PushPointerMove(0, OnScreen({2.6f, 1.2f}));
    input.PushPointerMove(0, OnScreen({4.2f, 1.1f}));
    input.PushPointerUp(0, OnScreen({4.2f, 1.1f}));
    Frames(1);
    EXPECT_EQ(placed->GetTransform().GetPosition(), Vector3(4, 1, 0));
    EXPECT_EQ(editor.Selected(), placed);

    // R turns the selection; typing in the name field does not.
    input.PushKeyPress(KeyCode::R);
    Frames(1);
    EXPECT_NEAR(placed->GetTransform().GetRotation().z, 90.0f, 1e-3f);
    editor.Saver->filePathInput->Focus();
    input.PushKeyPress(KeyCode::R);
    Frames(1);
    EXPECT_NEAR(placed->GetTransform().GetRotation().z, 90.0f, 1e-3f);
    editor.Saver->filePathInput->Unfocus();

    // The wheel zooms about the pointer; a right drag pans; a right click deletes.
    Camera& camera = *editor.EditorCamera;
    const float size = camera.orthographicSize;
    const Vector2 under = OnScreen({4, 1});
    input.PushWheel(under, 2);
    Frames(1);
    EXPECT_LT(camera.orthographicSize, size);
    EXPECT_NEAR(OnScreen({4, 1}).x, under.x, 0.01f);
    EXPECT_NEAR(OnScreen({4, 1}).y, under.y, 0.01f);

    const Vector3 before = camera.GetTransform().GetPosition();
    input.PushPointerDown(0, {800, 400}, PointerButton::Secondary);
    input.PushPointerMove(0, {700, 400}, PointerButton::Secondary);
    input.PushPointerUp(0, {700, 400}, PointerButton::Secondary);
    Frames(1);
    EXPECT_GT(camera.GetTransform().GetPosition().x, before.x) << "the map went left";
    EXPECT_EQ(editor.Objects().size(), start + 1) << "a drag deletes nothing";

    input.PushPointerDown(0, OnScreen({4, 1}), PointerButton::Secondary);
    input.PushPointerUp(0, OnScreen({4, 1}), PointerButton::Secondary);
    Frames(1);
    EXPECT_TRUE(placed->IsDestroyPending() || placed->IsDestroyed());
    EXPECT_EQ(editor.Objects().size(), start);
}

TEST_F(LevelEditorTest, UndoAndRedoStepThroughTheChangesAndLastOverATryOut) {
    LevelEditor& editor = Open(kCorridor.Build());
    auto level = [this] { return LevelFile::Write(FileSaver::Export(*Editor().MapRoot)); };
    std::vector<std::string> states{level()};
    EXPECT_FALSE(editor.Undo()) << "nothing done yet";
    EXPECT_EQ(Message(), "Nothing to undo");

    GameObject* coin = editor.Place("Prefab/Map/Coin", {2, 1});
    ASSERT_NE(coin, nullptr);
    states.push_back(level());
    editor.Turn(coin);
    states.push_back(level());
    // A drag over two tiles is one change; a refused move and placing onto an object of the
    // same template change nothing and leave no step.
    editor.BeginDrag();
    editor.Move(coin, {3, 1});
    editor.Move(coin, {4, 1});
    editor.EndDrag();
    states.push_back(level());
    EXPECT_FALSE(editor.Move(coin, {3, 1})) << "the corridor's own coin stands there";
    EXPECT_EQ(editor.Place("Prefab/Map/Coin", {4, 1}), coin);
    ASSERT_EQ(editor.UndoCount(), 3u);

    for (int step = 2; step >= 0; --step) {
        ASSERT_TRUE(editor.Undo());
        Frames(1);
        EXPECT_EQ(level(), states[std::size_t(step)]) << "after undoing to step " << step;
    }
    EXPECT_FALSE(editor.Undo());
    ASSERT_TRUE(editor.Redo());
    ASSERT_TRUE(editor.Redo());
    Frames(1);
    EXPECT_EQ(level(), states[2]);

    // A new change drops what was undone; Ctrl+Z and Ctrl+Y are the keys.
    ASSERT_TRUE(editor.Delete(editor.ObjectAt({2, 1})));
    Frames(1);
    EXPECT_FALSE(editor.Redo());
    NullInputSource& input = backend->input;
    input.Push(InputEvent::KeyDown(KeyCode::Control));
    input.PushKeyPress(KeyCode::Z);
    Frames(1);
    EXPECT_EQ(level(), states[2]);
    input.PushKeyPress(KeyCode::Y);
    Frames(1);
    const auto coinThere = [this] {
        GameObject* top = Editor().ObjectAt({2, 1});
        return top != nullptr && LevelEditor::TemplateOf(*top) == "Prefab/Map/Coin";
    };
    EXPECT_FALSE(coinThere()) << "the delete is back";
    input.Push(InputEvent::KeyUp(KeyCode::Control));
    input.PushKeyPress(KeyCode::Z);
    Frames(1);
    EXPECT_FALSE(coinThere()) << "Z alone is no undo";

    // Trying the level out and coming back keeps the history.
    const std::string tried = level();
    editor.Saver->filePathInput->SetText("trial.json");
    ASSERT_TRUE(editor.PlayLevel());
    Frames(2);
    input.PushKeyPress(KeyCode::Escape);
    Frames(2);
    session->GetEngine()
        .GetScene()
        .Find("Canvas/PausePanel/Box/MainMenu")
        ->GetComponent<Button>()
        ->Click();
    Frames(2);
    ASSERT_EQ(session->GetEngine().CurrentScreenName(), "LevelEditor");
    EXPECT_EQ(level(), tried);
    ASSERT_TRUE(Editor().Undo());
    Frames(1);
    EXPECT_EQ(level(), states[2]);

    // Opening a level starts afresh.
    ASSERT_TRUE(Editor().Load(LevelFile::Write(kCorridor.Build()), "corridor"));
    EXPECT_EQ(Editor().UndoCount(), 0u);
    EXPECT_EQ(Editor().RedoCount(), 0u);
}

TEST_F(LevelEditorTest, PlayingFromTheEditorComesBackToTheLevel) {
    LevelEditor& editor = Open(kCorridor.Build());
    editor.Place("Prefab/Map/BlueKey", {2, 1});
    editor.Saver->filePathInput->SetText("trial.json");
    ASSERT_TRUE(editor.PlayLevel());
    Frames(2);
    Engine& engine = session->GetEngine();
    EXPECT_EQ(engine.CurrentScreenName(), "PlayScene");
    EXPECT_TRUE(std::filesystem::exists(Data() / "trial.json"));

    // Escape pauses; leaving through the panel ends the run and the editor opens the level
    // it played.
    backend->input.PushKeyPress(KeyCode::Escape);
    Frames(2);
    ASSERT_EQ(engine.CurrentScreenName(), "PlayScene");
    ASSERT_TRUE(engine.GetScene().Find("Canvas/PausePanel")->IsActiveSelf());
    engine.GetScene().Find("Canvas/PausePanel/Box/MainMenu")->GetComponent<Button>()->Click();
    Frames(2);
    ASSERT_EQ(engine.CurrentScreenName(), "LevelEditor");
    LevelEditor& back = Editor();
    EXPECT_EQ(back.Saver->filePathInput->text, "trial.json");
    ASSERT_NE(back.ObjectAt({2, 1}), nullptr);
    EXPECT_EQ(LevelEditor::TemplateOf(*back.ObjectAt({2, 1})), "Prefab/Map/BlueKey");

    // Won, the win panel tells the time (a level from a file has no best, and no next level)
    // and each of its buttons comes back.
    for (const char* button : {"Restart", "MainMenu"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(Editor().PlayLevel());
        Frames(2);
        ASSERT_EQ(engine.CurrentScreenName(), "PlayScene");
        KelEventSystem::Instance().SendEvent(EventId::GoToWinState);
        Frames(70);
        Scene& scene = engine.GetScene();
        ASSERT_TRUE(scene.Find("Canvas/WinPanel")->IsActiveSelf());
        EXPECT_EQ(scene.Find("Canvas/WinPanel/Box/Time")->GetComponent<Text>()->GetText(),
                  "Your time: 0:00.02")
            << "one frame of play";
        EXPECT_FALSE(scene.Find("Canvas/WinPanel/Box/Best")->IsActiveSelf());
        EXPECT_FALSE(scene.Find("Canvas/WinPanel/Box/Next")->IsActiveSelf());
        scene.Find(std::string("Canvas/WinPanel/Box/") + button)->GetComponent<Button>()->Click();
        Frames(1);
        EXPECT_EQ(engine.CurrentScreenName(), "LevelEditor");
        EXPECT_FALSE(LevelEditor::IsPlaytesting());
    }
    EXPECT_FALSE(std::filesystem::exists(Data() / "level_records.json"))
        << "a level from a file keeps no records";
}

TEST_F(LevelEditorTest, TheBarsButtonsSaveUnderTheTypedNameAndTellTheFolder) {
    LevelEditor& editor = Open(kCorridor.Build());
    Scene& scene = session->GetEngine().GetScene();
    EXPECT_EQ(editor.Saver->filePathInput->text, "source.json") << "the opened file's name";
    editor.Saver->filePathInput->SetText("typed.json");
    scene.Find("Canvas/TopBar/Save")->GetComponent<Button>()->Click();
    EXPECT_TRUE(std::filesystem::exists(Data() / "typed.json"));
    EXPECT_NE(Message().find("Level saved"), std::string::npos) << Message();

    LogCapture log;
    scene.Find("Canvas/TopBar/Folder")->GetComponent<Button>()->Click();
    EXPECT_TRUE(log.Contains(LogLevel::Message, Data().string()));
    EXPECT_NE(Message().find(Data().string()), std::string::npos) << Message();

    GameObject* wall = editor.ObjectAt({0, 0});
    editor.Select(wall);
    scene.Find("Canvas/TopBar/Turn")->GetComponent<Button>()->Click();
    EXPECT_NEAR(wall->GetTransform().GetRotation().z, 90.0f, 1e-3f);
    scene.Find("Canvas/TopBar/Delete")->GetComponent<Button>()->Click();
    EXPECT_TRUE(wall->IsDestroyPending());
}

TEST(RunOptionsEditor, TheEditorOption) {
    RunOptions o = RunOptions::Parse({"--editor", "--level", "3"});
    EXPECT_TRUE(o.editor);
    EXPECT_EQ(o.level, 3);
    EXPECT_FALSE(RunOptions::Parse({"--level", "3"}).editor);
    EXPECT_THROW(RunOptions::Parse({"--editor=yes"}), UsageError);
}

}  // namespace
}  // namespace tarn::test
