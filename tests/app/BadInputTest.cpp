// Bad input given to the real program, as a player's shell would give it: the program says
// what is wrong and where, plays on where it can, and leaves the saved progress as it was.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/services/FilePrefsStore.h"
#include "support/Commands.h"
#include "support/TempFolder.h"

namespace tarn::test {
namespace {

const std::string kFixtures = TARN_SOURCE_DIR "/tests/fixtures/play/";

// The corridor level with one more entry at its end.
std::string CorridorWith(const nlohmann::json& entry) {
    nlohmann::json level = nlohmann::json::parse(ReadFile(kFixtures + "corridor.json"));
    level["_mapObjectInformations"].push_back(entry);
    return level.dump();
}

nlohmann::json Entry(const std::string& templatePath) {
    return {{"position", {{"x", 1}, {"y", 0}}},
            {"size", {{"x", 1}, {"y", 1}}},
            {"rotation", {{"x", 0}, {"y", 0}, {"z", 0}}},
            {"prefabPath", templatePath},
            {"state", 0},
            {"colliders", nlohmann::json::array()}};
}

struct BadInput {
    const char* name;
    std::string level;              // the level file's text; empty: no file at all
    int exitCode;                   // 0: played on; 1: nothing to play
    std::vector<std::string> told;  // what standard error must say (beside the file's path)
};

std::vector<BadInput> Cases() {
    return {
        {"BrokenJson", "{\n  \"mapCenter\": {\"x\": 1,, \"y\": 2}\n}", 1, {"line 2, column"}},
        {"WrongKindOfValue",
         R"({"_mapObjectInformations": [{"prefabPath": 7}]})",
         1,
         {"_mapObjectInformations[0].prefabPath", "expected a string"}},
        {"NotALevelAtAll", "[1, 2, 3]", 1, {"expected a JSON object"}},
        {"NoLevelFile", "", 1, {"no such level file"}},
        {"TemplateThatDoesNotExist",
         CorridorWith(Entry("Prefab/Map/NoSuchTemplate")),
         0,
         {"entry 25", "Prefab/Map/NoSuchTemplate", "left out"}},
        {"TemplateOutsideTheAssets",
         CorridorWith(Entry("../tests/fixtures/play/corridor")),
         0,
         {"entry 25", "../tests/fixtures/play/corridor", "left out"}},
    };
}

class BadInputTest : public ::testing::TestWithParam<BadInput> {
  protected:
    TempFolder temp;
};

void PrintTo(const BadInput& c, std::ostream* out) {
    *out << c.name;
}

TEST_P(BadInputTest, IsReportedWithFileAndPlaceAndLosesNoSavedProgress) {
    const BadInput& c = GetParam();
    const std::filesystem::path data = temp.Path() / "data";
    std::filesystem::create_directories(data);
    const std::string prefs =
        R"({"float": {}, "int": {"last_completed_level": 7}, "text": {"sound_state": "True"}})";
    const std::string records = R"({"best":{"keyType":"int","valueType":"int","data":[]}})";
    std::ofstream(data / "prefs.json") << prefs;
    std::ofstream(data / "records.json") << records;
    const std::filesystem::path level = temp.Path() / "level.json";
    if (!c.level.empty()) {
        std::ofstream(level) << c.level;
    }

    const std::filesystem::path err = temp.Path() / "stderr.txt";
    const std::string command = std::string(TARN_GAME_BINARY) + " --headless --data-dir " +
                                data.string() + " --assets " TARN_ASSET_DIR " --level-file " +
                                level.string() + " --replay " + kFixtures +
                                "corridor-win.replay 2>" + err.string();
    const auto [exitCode, out] = RunCommand(command);
    EXPECT_EQ(exitCode, c.exitCode) << out;

    const std::string told = ReadFile(err);
    EXPECT_NE(told.find(level.string()), std::string::npos) << told;
    for (const std::string& words : c.told) {
        EXPECT_NE(told.find(words), std::string::npos) << "missing \"" << words << "\" in:\n"
                                                       << told;
    }
    if (c.exitCode == 0) {
        // The bad entry is left out and the corridor is still won.
        EXPECT_EQ(out.rfind("result: won", 0), 0u) << out;
    } else {
        EXPECT_EQ(out.find("result:"), std::string::npos) << out;
    }
    // The game may write its preferences back, but what they hold stays.
    LogCapture log;
    FilePrefsStore stored(data / "prefs.json");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_GE(stored.GetInt("last_completed_level", 0), 7) << "progress never goes back";
    EXPECT_EQ(stored.GetString("sound_state"), "True");
    EXPECT_EQ(ReadFile(data / "records.json"), records);
}

INSTANTIATE_TEST_SUITE_P(Program, BadInputTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The game's own files damaged or missing around a good level: level 1 is played with its
// recorded solution and still won.
struct BrokenFile {
    const char* name;
    std::string prefs;         // the preferences file the data folder holds
    std::string missingAsset;  // an asset file left out of the assets ("" for none)
    std::vector<std::string> told;
};

const std::string kGoodPrefs = R"({"float": {}, "int": {"last_completed_level": 7}, "text": {}})";

std::vector<BrokenFile> BrokenFiles() {
    const std::string good = kGoodPrefs;
    return {
        {"CorruptPreferences",
         "{\"int\": {\"last_completed_level\": 7,,}}",
         "",
         {"prefs.json is corrupt at line 1, column", "kept as"}},
        {"PreferencesWithANumberBeyondRange",
         R"({"float": {"volume": 1e400}, "int": {}})",
         "",
         {"prefs.json is corrupt at line 1, column", "number overflow"}},
        {"MissingLocalization", good, "I18N.json", {"Localization not loaded", "I18N"}},
        {"MissingSound", good, "Sound/coin.wav", {"Sound/coin.wav or .ogg under"}},
    };
}

void PrintTo(const BrokenFile& c, std::ostream* out) {
    *out << c.name;
}

// The shipped assets as links, but for one file.
std::filesystem::path AssetsWithout(const std::filesystem::path& folder, const std::string& left) {
    const std::filesystem::path assets = TARN_ASSET_DIR;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        const std::filesystem::path relative = std::filesystem::relative(entry.path(), assets);
        if (entry.is_directory()) {
            std::filesystem::create_directories(folder / relative);
        } else if (relative.generic_string() != left) {
            std::filesystem::create_symlink(entry.path(), folder / relative);
        }
    }
    return folder;
}

class BrokenFileTest : public ::testing::TestWithParam<BrokenFile> {
  protected:
    TempFolder temp;
};

TEST_P(BrokenFileTest, IsReportedAndTheLevelIsStillWonWithTheDamagedFileKept) {
    const BrokenFile& c = GetParam();
    const std::filesystem::path data = temp.Path() / "data";
    std::filesystem::create_directories(data);
    std::ofstream(data / "prefs.json") << c.prefs;
    const std::filesystem::path assets =
        c.missingAsset.empty() ? std::filesystem::path(TARN_ASSET_DIR)
                               : AssetsWithout(temp.Path() / "assets", c.missingAsset);

    const std::filesystem::path err = temp.Path() / "stderr.txt";
    const std::string command =
        std::string(TARN_GAME_BINARY) + " --headless --data-dir " + data.string() + " --assets " +
        assets.string() +
        " --level 1 --replay " TARN_SOURCE_DIR "/levels/solutions/map1.replay 2>" + err.string();
    const auto [exitCode, out] = RunCommand(command);
    EXPECT_EQ(exitCode, 0) << out;
    EXPECT_EQ(out.rfind("result: won", 0), 0u) << out;

    const std::string told = ReadFile(err);
    for (const std::string& words : c.told) {
        EXPECT_NE(told.find(words), std::string::npos) << "missing \"" << words << "\" in:\n"
                                                       << told;
    }
    if (c.prefs != kGoodPrefs) {
        // The damaged preferences file is kept beside the new one, byte for byte.
        bool kept = false;
        for (const auto& entry : std::filesystem::directory_iterator(data)) {
            kept = kept ||
                   (entry.path().filename() != "prefs.json" && ReadFile(entry.path()) == c.prefs);
        }
        EXPECT_TRUE(kept) << "the preferences as they were are gone";
    } else {
        // The progress stored before stays (the win of level 1 cannot lower it).
        LogCapture log;
        FilePrefsStore prefs(data / "prefs.json");
        EXPECT_EQ(prefs.GetInt("last_completed_level", 0), 7);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Program, BrokenFileTest, ::testing::ValuesIn(BrokenFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarn::test
