/*
 * Checks the game's texts from three sides: the shipped I18N.json against the table built into the
 * program, the ids that the screens and the advert card use against that same table, and the
 * labels of running screens. The first two tests read the assets as plain JSON and start no
 * engine. The other two run on MenuFixture, which begins in English, so each sets its device
 * language before it opens a screen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/i18n/DefaultI18NInitializer.h"
#include "core/storage/JSON.h"
#include "game/ads/CardAdvertService.h"
#include "game/menus/MenuFixture.h"
#include "game/menus/SceneUtils.h"

namespace tarn {
namespace {

// These are the game's own codes, used as keys in each entry of I18N.json: German is ge and
// Spanish is sp, not de and es.
const char* const kLanguages[] = {"ru", "en", "ge", "sp", "fr", "it"};

// A file that cannot be opened gives empty text, on which parse throws, so a missing asset fails
// the test instead of passing as an empty tree.
nlohmann::json ReadAsset(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, true, /*ignore_comments=*/true);
}

// The text ids of every I18NText in an object tree.
void CollectTextIds(const nlohmann::json& node, std::set<std::string>& ids) {
    if (node.is_array()) {
        for (const auto& child : node) {
            CollectTextIds(child, ids);
        }
        return;
    }
    if (!node.is_object()) {
        return;
    }
    if (auto components = node.find("components"); components != node.end()) {
        bool localized = false;
        std::string text;
        for (const auto& c : *components) {
            localized = localized || c.value("type", "") == "I18NText";
            if (c.value("type", "") == "Text") {
                text = c.value("text", "");
            }
            if (c.value("type", "") == "LevelNameLabel" && c.contains("NameTextId")) {
                ids.insert(c["NameTextId"].get<std::string>());
            }
        }
        // Decided only after the whole component list is read, because I18NText may stand before
        // or after the Text whose string is the id. A Text without I18NText beside it holds
        // literal words and is left out.
        if (localized) {
            ids.insert(text);
        }
    }
    for (const char* member : {"objects", "children"}) {
        if (auto children = node.find(member); children != node.end()) {
            CollectTextIds(*children, ids);
        }
    }
}

TEST(GameTexts, TheShippedFileHasEveryTextInEveryLanguageAndMatchesTheBuiltInEnglish) {
    const nlohmann::json file = ReadAsset(TARN_ASSET_DIR "/I18N.json");
    const auto& english = GameTexts::English();
    std::set<std::string> ids;
    for (const auto& entry : file.at("I18N")) {
        const std::string id = entry.at("id");
        SCOPED_TRACE(id);
        EXPECT_TRUE(ids.insert(id).second) << "given twice";
        // Has to end the test, since at(id) below would throw for an id the table lacks.
        ASSERT_TRUE(english.contains(id)) << "not built in";
        EXPECT_EQ(entry.at("en").get<std::string>(), english.at(id));
        // The English text decides whether {0} belongs, so a translation can neither lose the
        // placeholder nor gain one.
        const bool fills = english.at(id).find("{0}") != std::string::npos;
        for (const char* code : kLanguages) {
            ASSERT_TRUE(entry.contains(code) && entry[code].is_string()) << code;
            const std::string text = entry[code];
            EXPECT_FALSE(text.empty()) << code;
            EXPECT_EQ(text.find("{0}") != std::string::npos, fills) << code << ": " << text;
        }
    }
    // Every id in the file was found in the built-in table above, so equal sizes mean that no
    // built-in text is absent from the file.
    EXPECT_EQ(ids.size(), english.size());
}

TEST(GameTexts, EveryTextTheScreensAndTheCardAskForIsThere) {
    std::set<std::string> wanted = {"ad_title_tip", "ad_title_level", "ad_try_level"};
    for (int tip = 1; tip <= CardAdvertService::TipCount; ++tip) {
        wanted.insert("ad_tip_" + std::to_string(tip));
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TARN_ASSET_DIR)) {
        const std::string folder = entry.path().parent_path().string();
        if (entry.path().extension() == ".json" && (folder.find("/Scenes") != std::string::npos ||
                                                    folder.find("/Prefab") != std::string::npos)) {
            CollectTextIds(ReadAsset(entry.path()), wanted);
        }
    }
    // Guards the folder filter: if it matched no file, the loop below would check just the advert
    // ids and still pass.
    EXPECT_TRUE(wanted.contains("menu_play")) << "the screens were read";
    for (const std::string& id : wanted) {
        EXPECT_TRUE(GameTexts::English().contains(id)) << id;
    }
}

class ScreenTexts : public test::MenuFixture {};

TEST_F(ScreenTexts, TheMenuSpeaksTheDeviceLanguage) {
    DeviceLanguage::SetOverride("ru_RU.UTF-8");
    Open("MainMenu");
    EXPECT_EQ(Get<Text>("Canvas/Menu/Play/Label")->GetText(), "Играть");
    // No frame runs between this and the check, so the label must be translated during activation
    // itself.
    Find("Canvas/RateMe")->SetActive(true);
    EXPECT_EQ(Get<Text>("Canvas/RateMe/Box/Never/Label")->GetText(), "Нет, спасибо")
        << "a panel speaks it from the moment it is shown";
    SceneUtils::LoadScreen(*engine, SceneUtils::ChooseLevelSceeneId);
    Frame(2);
    EXPECT_EQ(Get<Text>("Canvas/Title")->GetText(), "Выберите уровень");
    EXPECT_EQ(Get<Text>("Canvas/Pager/Content/Page 3/Level 27/Number")->GetText(), "27");
}

TEST_F(ScreenTexts, ABrokenFileIsReportedAndTheScreenFallsBackToEnglish) {
    Resources::SetAssetRootOverride(TARN_SOURCE_DIR "/tests/fixtures/i18n");
    // With an English device the check for "Play" could not tell the fallback from a normal
    // lookup.
    DeviceLanguage::SetOverride("fr_FR");
    Open("Texts");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Broken.json: line 3, column 16"));
    EXPECT_EQ(Get<Text>("Canvas/Play")->GetText(), "Play");
    EXPECT_EQ(Get<Text>("Canvas/Other")->GetText(), "no_such_text");
}

}  // namespace
}  // namespace tarn
