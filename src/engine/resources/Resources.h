#pragma once

#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace tarn {

// Data files by resource path under the asset root ("Map/map1", "Prefab/Coin",
// "Scenes/MainMenu.json"). The asset root is, in order of precedence: the program's override
// (the --assets option), the TARNHOLLOW_ASSETS environment variable, the "assets" folder next
// to the executable, and "assets" in the working folder.
class Resources {
  public:
    static std::filesystem::path AssetRoot();
    // Sets (or, with an empty path, drops) the program's override.
    static void SetAssetRootOverride(const std::filesystem::path& root);

    // The file a resource path names: a path with an extension as it stands; a path without
    // one maps to the first existing of path + ".json" and path + ".txt". Nothing when no
    // file exists, and for a path that would lead out of the asset root (absolute, or with a
    // ".." part).
    static std::optional<std::filesystem::path> Locate(std::string_view resourcePath);
    static bool Exists(std::string_view resourcePath) { return Locate(resourcePath).has_value(); }
    // The file of a media resource: `resourcePath` ("Sound/coin") plus the first extension of
    // the list that exists; empty when there is none. Backends load pictures, fonts and clips
    // through this.
    static std::filesystem::path LocateMedia(const std::string& resourcePath,
                                             std::initializer_list<const char*> extensions);
    // The whole text of a text resource; nothing when there is no such file or it cannot be
    // read.
    static std::optional<std::string> LoadText(std::string_view resourcePath);
    // Reads a data file's text as every data file is read (ReadJson); nothing, with the line,
    // column and what was expected in `error`, when it is not JSON the game can read.
    static std::optional<nlohmann::json> ParseJson(const std::string& text, std::string& error);
};

}  // namespace tarn
