// Where the game finds its data from the program's own folder: the build tree, an installed
// prefix with the program in bin/ or games/, a copy moved anywhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "support/TempFolder.h"

namespace tarn::test {
namespace {

struct Layout {
    const char* name;
    std::vector<std::string> folders;  // made below the temporary folder
    std::string program;               // the program's folder
    std::optional<std::string> data;   // the folder found, or nothing

    friend void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.name; }
};

class AssetRootTest : public ::testing::TestWithParam<Layout> {};

TEST_P(AssetRootTest, DataIsFoundFromTheProgramsFolder) {
    TempFolder temp;
    for (const std::string& folder : GetParam().folders) {
        std::filesystem::create_directories(temp.Path() / folder);
    }
    auto found = Resources::DataBeside(temp.Path() / GetParam().program);
    if (GetParam().data) {
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, (temp.Path() / *GetParam().data).lexically_normal());
    } else {
        EXPECT_FALSE(found.has_value()) << *found;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, AssetRootTest,
    ::testing::Values(Layout{"BuildTree", {"build/assets"}, "build", "build/assets"},
                      Layout{"PrefixWithBin",
                             {"usr/bin", "usr/share/tarnhollow"},
                             "usr/bin",
                             "usr/share/tarnhollow"},
                      Layout{"PrefixWithGames",
                             {"usr/games", "usr/share/games/tarnhollow"},
                             "usr/games",
                             "usr/share/games/tarnhollow"},
                      // A data folder beside the program is the program's own, before a prefix's.
                      Layout{"BesideBeforePrefix",
                             {"opt/bin/assets", "opt/share/tarnhollow"},
                             "opt/bin",
                             "opt/bin/assets"},
                      // A prefix without the game's data.
                      Layout{
                          "NothingThere", {"usr/bin", "usr/share/other"}, "usr/bin", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarn::test
