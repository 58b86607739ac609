/*
 * Checks the services that engine code asks for random numbers, the device language, host facts,
 * resources and time. The seed, the language override, the environment and the installed host are
 * shared by the whole process, so tests set what they depend on before they check it. The resource
 * and clock tests run on the engine fixture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/PlatformServices.h"
#include "engine/services/DataFolder.h"
#include "engine/services/DeviceLanguage.h"
#include "engine/services/Random.h"
#include "engine/services/Time.h"
#include "engine/support/EngineFixture.h"

namespace tarn::test {
namespace {

TEST(Random, SameSeedSameSequenceAndValuesStayInRange) {
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 50; ++i) {
            // The upper bound is excluded, which leaves the seven values from -3 to 3.
            v.push_back(Random::Range(-3, 4));
        }
        return v;
    };
    Random::Seed(42);
    std::vector<int> first = draw();
    // Seeding again restarts the sequence, so the second draw must repeat the first one number for
    // number.
    Random::Seed(42);
    EXPECT_EQ(draw(), first);
    Random::Seed(43);
    EXPECT_NE(draw(), first);

    std::set<int> seen(first.begin(), first.end());
    EXPECT_EQ(*seen.begin(), -3);
    EXPECT_EQ(*seen.rbegin(), 3);  // max is excluded
    // All seven values must turn up among the 50 draws. The seed is fixed, so the outcome does not
    // vary from run to run.
    EXPECT_EQ(seen.size(), 7u);
    // An empty range returns its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        float f = Random::Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        // The float version may return its upper bound, unlike the one for integers.
        EXPECT_LE(f, 2.0f);
    }
}

TEST(DeviceLanguage, LocaleNamesTheLanguage) {
    struct Case {
        const char* locale;
        const char* iso;
        const char* name;
    };
    const Case cases[] = {
        {"ru_RU.UTF-8", "ru", "Russian"},           {"de", "de", "German"},
        {"pt_BR.UTF-8", "pt", "Portuguese"},        {"zh_TW.UTF-8", "zh", "ChineseTraditional"},
        {"zh_CN.UTF-8", "zh", "ChineseSimplified"}, {"xx_YY", "xx", "Unknown"},
    };
    for (const Case& c : cases) {
        DeviceLanguage::SetOverride(c.locale);
        // The code comes from the language part alone, so both Chinese locales give "zh". The name
        // also depends on the region, and an unknown language keeps its code but is named
        // "Unknown".
        EXPECT_EQ(DeviceLanguage::IsoCode(), c.iso) << c.locale;
        EXPECT_EQ(DeviceLanguage::Name(), c.name) << c.locale;
    }
    DeviceLanguage::SetOverride("");
    ::setenv("LC_ALL", "fr_FR.UTF-8", 1);
    EXPECT_EQ(DeviceLanguage::Name(), "French");
    ::setenv("LC_ALL", "C", 1);
    ::setenv("LC_MESSAGES", "it_IT", 1);
    // LC_ALL normally outranks LC_MESSAGES, but "C" names no language, so the search has to go on
    // to the next variable.
    EXPECT_EQ(DeviceLanguage::Name(), "Italian");
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
}

// A platform of its own (a browser, a phone) answers for the environment, the program's file
// and the locale: the services ask it and never the process.
TEST(HostSystem, TheServicesAskTheInstalledHost) {
    // Knows a single variable and no executable path, so any other answer would have to come from
    // the process.
    struct Host : IHostSystem {
        std::optional<std::string> Environment(std::string_view name) const override {
            if (name == "XDG_DATA_HOME") {
                return "/xdg";
            }
            return std::nullopt;
        }
        std::filesystem::path ExecutablePath() const override { return {}; }
        std::string Locale() const override { return "de-AT"; }
    } host;
    // Puts a variable back when the test ends, and removes it if it was not set before. The values
    // are read before the setenv calls below change them.
    struct Restored {
        const char* name;
        std::optional<std::string> value;
        ~Restored() { value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name); }
    } restored[] = {{"TARNHOLLOW_DATA_DIR", IPlatformServices::Environment("TARNHOLLOW_DATA_DIR")},
                    {"LC_ALL", IPlatformServices::Environment("LC_ALL")}};
    ::setenv("TARNHOLLOW_DATA_DIR", "/from/the/process", 1);
    ::setenv("LC_ALL", "fr_FR.UTF-8", 1);
    InstallHostSystem(&host);
    // The variable is set in the process, yet the host does not know it. There must be no fallback
    // to the process.
    EXPECT_EQ(IPlatformServices::Environment("TARNHOLLOW_DATA_DIR"), std::nullopt);
    // The host writes its locale with a hyphen, "de-AT", and that has to work as well as the
    // underscore form.
    EXPECT_EQ(DeviceLanguage::Name(), "German");
    // Where the host says (the folder cannot be made there; only its path matters here).
    const std::filesystem::path folder = DataFolder();
    // The host is a local object, so it must be uninstalled before the test ends. The checks after
    // this also show that the process answers again.
    InstallHostSystem(nullptr);
    EXPECT_EQ(folder, std::filesystem::path("/xdg/tarnhollow"));
    EXPECT_EQ(DeviceLanguage::Name(), "French");
    EXPECT_EQ(IPlatformServices::Environment("TARNHOLLOW_DATA_DIR"), "/from/the/process");
}

using Services = EngineFixture;

TEST_F(Services, ResourcePathsWithoutExtensionFindJsonOrText) {
    auto json = Resources::Locate("Prefab/TestCrate");
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ(json->filename(), "TestCrate.json");
    auto text = Resources::LoadText("Texts/Greeting");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(*text, "hello from the text resource\n");
    EXPECT_TRUE(Resources::Exists("Texts/Greeting.txt"));
    EXPECT_FALSE(Resources::LoadText("Texts/Missing").has_value());
    EXPECT_FALSE(Resources::Exists(""));
}

// A level file names its templates, so a resource path is outside input: files that exist
// but lie outside the asset root are not found through one.
TEST_F(Services, ResourcePathsStayInsideTheAssetRoot) {
    const std::string fixtures = TARN_SOURCE_DIR "/tests/engine/fixtures";
    // Shows that the file can be found from inside the root, so the refusals below are not caused
    // by a missing fixture.
    ASSERT_TRUE(Resources::Exists("Prefab/TestCrate"));
    const std::vector<std::string> outside = {
        "../fixtures/Prefab/TestCrate", "Prefab/../../fixtures/Prefab/TestCrate",
        fixtures + "/Prefab/TestCrate", "/etc/hostname", std::string("Prefab/TestCrate\0x", 18)};
    // The last path is 18 characters long with a NUL after the first 16. Cut off at the NUL, it
    // would name the existing template, so the whole string has to be judged.
    for (const std::string& path : outside) {
        EXPECT_FALSE(Resources::Exists(path)) << path;
        EXPECT_FALSE(Resources::LoadText(path).has_value()) << path;
    }
}

TEST_F(Services, HeadlessFramesHaveTheFixedFrameTime) {
    HeadlessOptions options;
    options.frameTime = 0.25f;
    HeadlessRunner runner(registry, options);
    Time& clock = runner.GetEngine().GetTime();
    // The scale affects game time and leaves real time alone: four frames of 0.25 make 1.0
    // unscaled, while each counts as 0.125 in game time and they add up to 0.5.
    clock.SetTimeScale(0.5f);
    runner.RunFrames(4);
    EXPECT_EQ(clock.FrameCount(), 4);
    EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.125f);
    EXPECT_DOUBLE_EQ(clock.RealTimeSinceStartup(), 1.0);
    EXPECT_DOUBLE_EQ(clock.TimeSinceStartup(), 0.5);
}

}  // namespace
}  // namespace tarn::test
