// Building levels from their files with the game's own object templates, and writing a built
// level back.
#include <gtest/gtest.h>

#include <memory>

#include "app/RegisterGameComponents.h"
#include "core/jobs/JobExecutor.h"
#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/level/FileSaver.h"
#include "game/level/LevelFile.h"
#include "game/level/MapBuilderUtils.h"
#include "game/map/BaseMapObject.h"
#include "game/map/RotateBlockPlatformObject.h"

namespace tarn {
namespace {

// Puts the level folder in front of the name, so "Wall" becomes "Prefab/Map/Wall". Collision boxes
// and state keep their defaults unless the caller sets them.
MapObjectInformation Entry(const char* prefab, Vector2 at, Vector2 size = {1, 1}) {
    MapObjectInformation e;
    e.position = at;
    e.size = size;
    e.prefabPath = std::string("Prefab/Map/") + prefab;
    return e;
}

// A wall made wide, a coin whose box the file moves, a rotating block, the start marker and
// the map size object; the file's own start position differs from the marker's.
MapInformation SmallLevel() {
    MapInformation info;
    info.mapCenter = {2, 1};
    info.size = {6, 4};
    info.startPlayerPosition = {9, 9};
    MapObjectInformation coin = Entry("Coin", {3, 0});
    // One box, given as an offset from the coin and a size: with the coin at x = 3 its centre
    // lands at 3.25.
    coin.colliders = {{{0.25f, 0}, {0.5f, 0.5f}}};
    MapObjectInformation block = Entry("RotateBlock", {4, 0});
    // Level files hold the block's type as a plain number; TopBottom is 4.
    block.state = static_cast<int>(RotatePlatformType::TopBottom);
    // The order matters, as the tests look entries up by index: wall 0, marker 1, coin 2, block 3,
    // map size 4.
    info.SetMapObjectInformations({Entry("Wall", {0, 0}, {2, 3}), Entry("PlayerPosition", {1, 0}),
                                   coin, block, Entry("MapSize", {2, 1}, {6, 4})});
    return info;
}

// Gives each test a fresh engine with the game's components, the project's assets and an empty
// object "Map" under which levels are built.
class MapLoadTest : public ::testing::Test {
  protected:
    // The asset root and the components are in place before the engine exists, so templates can be
    // found and built from the first load on.
    MapLoadTest() {
        KelEventSystem::Instance().ClearAll();
        KelQuestionSystem::Instance().Clear();
        Resources::SetAssetRootOverride(TARN_ASSET_DIR);
        RegisterGameComponents(registry);
        engine = std::make_unique<Engine>(registry);
        root = engine->GetScene().CreateObject("Map");
    }
    // The engine is destroyed by hand, since as a member it would otherwise live on until after
    // the jobs, listeners and questions are cleared. The root pointer is dead from the shutdown
    // on.
    ~MapLoadTest() override {
        engine->Shutdown();
        engine.reset();
        JobExecutor::Instance().Clear();
        KelEventSystem::Instance().ClearAll();
        KelQuestionSystem::Instance().Clear();
        Resources::SetAssetRootOverride({});
    }

    // The level is written out and handed over in its file form, so each load also exercises the
    // writing and reading of level files. The last argument is the file name that error messages
    // quote.
    MapInformation Load(const MapInformation& level, bool playMode) {
        return MapBuilderUtils::LoadMap(*root, LevelFile::Write(level), playMode, "small.json");
    }
    GameObject* Child(std::size_t i) const { return root->GetChildren().at(i); }

    ComponentRegistry registry;
    std::unique_ptr<Engine> engine;
    GameObject* root = nullptr;
};

TEST_F(MapLoadTest, PlayModeTakesTheStartFromTheMarkerAndPlacesEverythingElse) {
    MapInformation info = Load(SmallLevel(), true);

    // The marker at (1, 0) wins over the (9, 9) stored in the file.
    EXPECT_EQ(info.startPlayerPosition, Vector2(1, 0));
    ASSERT_EQ(root->GetChildren().size(), 4u);  // no marker object
    const Transform& wall = Child(0)->GetTransform();
    // A size has two parts, so the depth of the scale becomes 0.
    EXPECT_EQ(wall.GetLocalScale(), Vector3(2, 3, 0));
    EXPECT_EQ(wall.GetPosition(), Vector3(0, 0, 0));
    // With the marker left out, later objects move up by one: the coin, entry 2, is child 1, and
    // the block, entry 3, is child 2.
    EXPECT_EQ(Child(2)->GetComponent<RotateBlockPlatformObject>()->RotatePlatformType,
              RotatePlatformType::TopBottom);

    // The coin's box was moved before its first frame, so it measures the moved box.
    engine->Tick(1.0f / 60);
    const auto& rects = Child(1)->GetComponent<BaseMapObject>()->ColliderRects();
    ASSERT_EQ(rects.size(), 1u);
    // 3 from the coin's position plus the 0.25 offset from the file.
    EXPECT_FLOAT_EQ(rects[0].Center().x, 3.25f);
    EXPECT_FLOAT_EQ(rects[0].width, 0.5f);
}

// In editing mode the marker must stay an object that can be moved and exported, so children and
// entries share the same indices and the stored start is left alone.
TEST_F(MapLoadTest, EditingModePlacesTheMarkerAndKeepsTheStoredStart) {
    MapInformation info = Load(SmallLevel(), false);
    EXPECT_EQ(info.startPlayerPosition, Vector2(9, 9));
    ASSERT_EQ(root->GetChildren().size(), 5u);
    EXPECT_EQ(Child(1)->GetComponent<IMapObject>()->GetTemplatePath(), "Prefab/Map/PlayerPosition");
}

TEST_F(MapLoadTest, ALoadReplacesWhatStoodUnderTheRoot) {
    Load(SmallLevel(), true);
    Load(SmallLevel(), true);
    // The count is taken after a frame, when objects waiting to be destroyed are gone; adding to
    // the old level instead of replacing it would give 8.
    engine->Tick(1.0f / 60);
    EXPECT_EQ(root->GetChildren().size(), 4u);
}

TEST_F(MapLoadTest, AnExportedLevelLoadsBackTheSame) {
    // Loaded for editing, because play mode would drop the marker and the export would come out
    // one entry short.
    Load(SmallLevel(), false);
    engine->Tick(1.0f / 60);
    MapInformation exported = FileSaver::Export(*root);

    // Export is given just the root, so nothing is copied from the loaded information. Centre and
    // size agree with the MapSize entry at (2, 1) sized (6, 4).
    EXPECT_EQ(exported.mapCenter, Vector2(2, 1));
    EXPECT_EQ(exported.size, Vector2(6, 4));
    // The stored (9, 9) is not carried over. What survives is the marker's own entry at (1, 0),
    // from which play mode takes the start.
    EXPECT_EQ(exported.startPlayerPosition, Vector2(0, 0));
    const auto& entries = exported.MapObjectInformations();
    ASSERT_EQ(entries.size(), 5u);
    // Held in a variable so that the list taken from it stays valid through the checks below.
    const MapInformation reference = SmallLevel();
    const auto& original = reference.MapObjectInformations();
    // Collision boxes are left out of this loop because they need not match: the wall was written
    // with none and comes back with its template's box.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].position, original[i].position) << i;
        EXPECT_EQ(entries[i].size, original[i].size) << i;
        EXPECT_EQ(entries[i].prefabPath, original[i].prefabPath) << i;
    }
    EXPECT_EQ(entries[2].colliders, original[2].colliders);  // the moved box
    EXPECT_EQ(entries[3].state, original[3].state);          // the block's type
    EXPECT_TRUE(entries[3].colliders.empty());
    ASSERT_EQ(entries[0].colliders.size(), 1u);  // the wall keeps its own box

    // And the written file builds the same level again.
    MapBuilderUtils::LoadMap(*root, LevelFile::Write(exported), false);
    engine->Tick(1.0f / 60);
    // Compared with the first export rather than with SmallLevel, since the first pass adds the
    // wall's box and drops the start. From then on nothing may change.
    EXPECT_EQ(FileSaver::Export(*root), exported);
}

// A faulty entry, the test name it runs under, and the ending of the error message it must cause.
struct BadEntry {
    const char* name;
    MapObjectInformation entry;
    const char* problem;
};

class MapLoadBadEntryTest : public MapLoadTest, public ::testing::WithParamInterface<BadEntry> {};

TEST_P(MapLoadBadEntryTest, IsLoggedWithFileIndexAndTemplateAndLeftOut) {
    MapInformation level = SmallLevel();
    auto entries = level.MapObjectInformations();
    // Placed in the middle, so entries both before and after the faulty one must still be built.
    // The coin moves to 3 and the block to 4, and the message has to name index 2, counted from
    // zero.
    entries.insert(entries.begin() + 2, GetParam().entry);
    level.SetMapObjectInformations(entries);
    LogCapture log;

    Load(level, true);
    engine->Tick(1.0f / 60);

    // Six entries less the marker, which play mode leaves out, and the faulty one.
    EXPECT_EQ(root->GetChildren().size(), 4u);  // everything else is built
    // For the first case this reads: small.json: entry 2 ("Prefab/Map/Dragon"): its template
    // cannot be built.
    const std::string expected = std::string("small.json: entry 2 (\"") +
                                 GetParam().entry.prefabPath + "\"): " + GetParam().problem;
    EXPECT_TRUE(log.Contains(LogLevel::Error, expected)) << expected;
}

// The template of a coin has a single box, so a second one in the file has nothing to apply to.
MapObjectInformation TooManyBoxes() {
    MapObjectInformation e = Entry("Coin", {5, 5});
    e.colliders = {{{0, 0}, {1, 1}}, {{0, 0}, {1, 1}}};
    return e;
}

// The function at the end names the tests after the cases instead of numbering them. Names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, MapLoadBadEntryTest,
    ::testing::Values(BadEntry{"NoSuchTemplate", Entry("Dragon", {5, 5}),
                               "its template cannot be built"},
                      BadEntry{"NoMapObject",
                               [] {
                                   MapObjectInformation e;
                                   // Set directly instead of through Entry, because this template
                                   // lies outside the map folder.
                                   e.prefabPath = "Prefab/UI/Keys/BlueKeyUI";
                                   return e;
                               }(),
                               "its template carries no map object"},
                      BadEntry{"TooManyBoxes", TooManyBoxes(),
                               "it lists 2 collision boxes but its template has 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every template a level file may name: it builds without a complaint, carries exactly one map
// object on its root, of the right kind, and names itself as its template (the exporter
// writes that name back into level files).
struct TemplateCase {
    // Used both to build the object and as the name the object must report, so the two cannot
    // drift apart unnoticed.
    const char* path;
    // The component's registered type name, spelled exactly as GetTypeName returns it.
    const char* kind;
};

class MapTemplateTest : public MapLoadTest, public ::testing::WithParamInterface<TemplateCase> {};

TEST_P(MapTemplateTest, BuildsCleanlyAndNamesItself) {
    LogCapture log;
    GameObject* object = engine->Instantiate(GetParam().path, {0, 0, 0}, {0, 0, 0}, root);
    ASSERT_NE(object, nullptr);
    // One frame is run so that complaints from the components' first update are caught too.
    engine->Tick(1.0f / 60);
    // Lines of any level count here, not just errors.
    EXPECT_EQ(log.Lines().size(), 0u) << (log.Lines().empty() ? "" : log.Lines()[0].text);
    std::vector<IMapObject*> mapObjects = object->GetComponents<IMapObject>();
    ASSERT_EQ(mapObjects.size(), 1u);
    // The type name belongs to Component, a separate base of the same object, so the cast goes
    // across from one base to the other.
    EXPECT_EQ(dynamic_cast<Component*>(mapObjects[0])->GetTypeName(), GetParam().kind);
    EXPECT_EQ(mapObjects[0]->GetTemplatePath(), GetParam().path);
}

// A template added for level files needs a row here. Colour and direction variants share a kind,
// so the reported path is what tells them apart.
INSTANTIATE_TEST_SUITE_P(
    Templates, MapTemplateTest,
    ::testing::Values(TemplateCase{"Prefab/Map/Floor", "FloorObject"},
                      TemplateCase{"Prefab/Map/Wall", "MapWall"},
                      TemplateCase{"Prefab/Map/Obstacle", "ObstacleObject"},
                      TemplateCase{"Prefab/Map/Coin", "CoinObject"},
                      TemplateCase{"Prefab/Map/BlueKey", "KeyObject"},
                      TemplateCase{"Prefab/Map/YellowKey", "KeyObject"},
                      TemplateCase{"Prefab/Map/BlackKey", "KeyObject"},
                      TemplateCase{"Prefab/Map/RedKey", "KeyObject"},
                      TemplateCase{"Prefab/Map/BlueLock", "LockObject"},
                      TemplateCase{"Prefab/Map/YellowLock", "LockObject"},
                      TemplateCase{"Prefab/Map/BlackLock", "LockObject"},
                      TemplateCase{"Prefab/Map/RedLock", "LockObject"},
                      TemplateCase{"Prefab/Map/Door", "DoorObject"},
                      TemplateCase{"Prefab/Map/Stakes", "StakesObject"},
                      TemplateCase{"Prefab/Map/StakesUp", "StakesObject"},
                      TemplateCase{"Prefab/Map/MovePlatformRight", "MovePlatformObject"},
                      TemplateCase{"Prefab/Map/MovePlatformLeft", "MovePlatformObject"},
                      TemplateCase{"Prefab/Map/MovePlatformDown", "MovePlatformObject"},
                      TemplateCase{"Prefab/Map/MovePlatformUp", "MovePlatformObject"},
                      TemplateCase{"Prefab/Map/MovePlatformButton", "MovePlatfromButtonObject"},
                      TemplateCase{"Prefab/Map/MovePlatformButtonOff", "MovePlatfromButtonObject"},
                      TemplateCase{"Prefab/Map/RotateBlock", "RotateBlockPlatformObject"},
                      TemplateCase{"Prefab/Map/RotateButton", "RotatePlatformButton"},
                      TemplateCase{"Prefab/Map/MapSize", "MapSizeObject"},
                      TemplateCase{"Prefab/Map/PlayerPosition", "PlayerMarkerObject"}),
    [](const auto& info) {
        // Slashes are not allowed in test names, so the last part of the path is used:
        // "Prefab/Map/BlueKey" gives "BlueKey". These last parts must therefore differ.
        std::string name = info.param.path;
        return name.substr(name.rfind('/') + 1);
    });

}  // namespace
}  // namespace tarn
