/*
 * Checks the handling of level files that players keep in the data folder: which names count, how
 * they are listed, copied in and removed, and how their times are keyed. Files are put straight on
 * disk with Put and then looked at through PlayerLevels. Two folders are used, the data folder the
 * game reads and a second one that stands for wherever a copied file comes from.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/services/Files.h"
#include "game/level/LevelFile.h"
#include "game/level/LevelRecords.h"
#include "game/level/PlayerLevels.h"
#include "game/level/model/MapInformation.h"
#include "support/TempFolder.h"

namespace tarn {
namespace {

class PlayerLevelsTest : public ::testing::Test {
  protected:
    // A small level of `objects` walls as the editor writes one.
    static std::string Level(int objects = 2) {
        // Calls with the same count must give the same text, since the tests compare file contents
        // and record keys against a second call. The count is thus the handle for making a level
        // that differs.
        MapInformation info;
        info.size = {5, 3};
        std::vector<MapObjectInformation> entries(objects);
        for (auto& entry : entries) {
            entry.prefabPath = "Prefab/Map/Wall";
            entry.size = {1, 1};
        }
        info.SetMapObjectInformations(std::move(entries));
        return LevelFile::Write(info);
    }
    void Put(const std::filesystem::path& file, const std::string& text) const {
        // Binary mode writes the text byte for byte, with no line-end translation, so sizes and
        // contents can be compared exactly.
        std::ofstream(file, std::ios::binary) << text;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // Keeps the order of List, so the tests that compare these names also check the sorting.
        for (const PlayerLevel& level : PlayerLevels::List()) {
            names.push_back(level.fileName);
        }
        return names;
    }

    test::ScopedDataFolder data;
    test::TempFolder away;
};

TEST_F(PlayerLevelsTest, LevelFilesAreTheNamesTheEditorCouldSaveEndingInJson) {
    // Letter case is ignored both for the ending and for the game's own file names. A bare ".json"
    // has no name in front, and a trailing space or a folder part rules a name out.
    const std::pair<const char*, bool> cases[] = {
        {"castle.json", true},
        {"Castle Keep.JSON", true},
        {"prefs.json", false},
        {"PREFS.json", false},
        {"level_records.json", false},
        {"notes.txt", false},
        {".json", false},
        {"castle.json.tmp", false},
        {"castle.json ", false},
        {"../castle.json", false},
        {"castle", false},
    };
    for (const auto& [name, level] : cases) {
        EXPECT_EQ(PlayerLevels::IsLevelFileName(name), level) << name;
    }
}

TEST_F(PlayerLevelsTest, TheListReadsEveryLevelFileAndShowsDamagedOnesWithTheirReason) {
    // One byte over the limit is the smallest file that is too large. It is also written before
    // a_good.json, so the expected order cannot come from the order of creation.
    Put(data.Path() / "b_huge.json", std::string(LevelFile::MaxFileSize + 1, ' '));
    Put(data.Path() / "a_good.json", Level(3));
    Put(data.Path() / "c_text.json", "not a level");
    Put(data.Path() / "d_kind.json", R"({"size": 3})");
    // A folder with a level's name is listed as a damaged entry instead of being skipped or ending
    // the listing.
    std::filesystem::create_directory(data.Path() / "e_folder.json");
    Put(data.Path() / "prefs.json", "{}");
    Put(data.Path() / "readme.txt", "hello");

    const std::vector<PlayerLevel> levels = PlayerLevels::List();
    ASSERT_EQ(Names(), (std::vector<std::string>{"a_good.json", "b_huge.json", "c_text.json",
                                                 "d_kind.json", "e_folder.json"}));
    EXPECT_FALSE(levels[0].damaged);
    EXPECT_EQ(levels[0].width, 5);
    EXPECT_EQ(levels[0].height, 3);
    EXPECT_EQ(levels[0].objects, 3);
    // The first number is the row in the sorted list. d_kind.json is well-formed JSON, so its
    // reason names the field, while c_text.json fails in parsing and gets a position.
    const std::pair<int, const char*> reasons[] = {
        {1, "larger than 16 MiB"}, {2, "line 1, column "}, {3, "size"}, {4, "e_folder.json"}};
    for (const auto& [row, reason] : reasons) {
        EXPECT_TRUE(levels[row].damaged) << levels[row].fileName;
        EXPECT_NE(levels[row].error.find(reason), std::string::npos) << levels[row].error;
    }
}

TEST_F(PlayerLevelsTest, CopyingInKeepsBothLevelsOfOneNameAndRefusesWhatIsNoLevel) {
    Put(away.Path() / "Tower.json", Level());
    // Five objects against the default two, so the checks below can tell which level ended up
    // under which name.
    Put(data.Path() / "tower.json", Level(5));
    PlayerLevels::CopyResult copied = PlayerLevels::CopyIn(away.Path() / "Tower.json");
    EXPECT_TRUE(copied.copied) << copied.message;
    // The copy keeps the letter case of its source and takes the number before the ending.
    EXPECT_EQ(copied.fileName, "Tower-2.json") << "another letter case is the same name";
    EXPECT_EQ(Files::ReadText(data.Path() / "Tower-2.json"), Level());
    EXPECT_EQ(PlayerLevels::Read("tower.json").objects, 5) << "the level there is kept";

    // A valid level under a reserved name: the name alone is enough to refuse it.
    Put(away.Path() / "level_records.json", Level());
    Put(away.Path() / "tower.txt", Level());
    Put(away.Path() / "half.json", Level().substr(0, 20));
    const std::pair<const char*, const char*> refused[] = {
        {"level_records.json", "a file of the game itself"},
        {"tower.txt", "not a level file"},
        {"half.json", "line 1"},
        {"missing.json", "no such level file"},
    };
    for (const auto& [name, reason] : refused) {
        PlayerLevels::CopyResult result = PlayerLevels::CopyIn(away.Path() / name);
        EXPECT_FALSE(result.copied) << name;
        EXPECT_NE(result.message.find(reason), std::string::npos) << result.message;
    }
    // Refused files leave nothing behind. Comparing whole names would put "Tower-2.json" first,
    // even with case ignored, since '-' sorts before '.'; the expected order has the plain name
    // ahead of its numbered copy.
    EXPECT_EQ(Names(), (std::vector<std::string>{"tower.json", "Tower-2.json"}));
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "level_records.json"));
}

TEST_F(PlayerLevelsTest, RemoveDeletesOnlyLevelFiles) {
    Put(data.Path() / "tower.json", Level());
    Put(data.Path() / "prefs.json", "{}");
    // A name that is no level file is a caller's mistake and throws, while a level that is already
    // gone merely returns false.
    EXPECT_THROW(PlayerLevels::Remove("prefs.json"), std::invalid_argument);
    EXPECT_THROW(PlayerLevels::Remove("../tower.json"), std::invalid_argument);
    EXPECT_TRUE(PlayerLevels::Remove("tower.json"));
    EXPECT_FALSE(PlayerLevels::Remove("tower.json")) << "gone already";
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "prefs.json"));
}

TEST_F(PlayerLevelsTest, APlayerLevelsRecordGoesByNameAndContentBesideTheNumberedLevels) {
    Put(data.Path() / "tower.json", Level());
    const std::string key = PlayerLevels::Read("tower.json").recordKey;
    // The key changes with either part: other content under the same name, or the same content
    // under another name.
    EXPECT_NE(key, PlayerLevels::RecordKey("tower.json", Level(3))) << "a changed level";
    EXPECT_NE(key, PlayerLevels::RecordKey("keep.json", Level())) << "another file";

    {
        LevelRecords records;
        EXPECT_TRUE(records.Record(3, 600, 1.0f / 60));
        // Numbered levels and text keys share one file; 120 frames at 1/60 s are 2 s.
        EXPECT_TRUE(records.Record(key, 120, 1.0f / 60));
        EXPECT_FALSE(records.Record(key, 150, 1.0f / 60)) << "slower";
    }
    LevelRecords reread;
    EXPECT_EQ(reread.Best(key), (LevelTime{120, 2.0}));
    EXPECT_EQ(reread.Best(3), (LevelTime{600, 10.0}));
    // An edited level starts without a time, because its new content gives a key that has never
    // been recorded.
    EXPECT_FALSE(reread.Best(PlayerLevels::RecordKey("tower.json", Level(3))));
    EXPECT_FALSE(reread.WasDamaged());
}

}  // namespace
}  // namespace tarn
