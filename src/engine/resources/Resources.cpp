/*
 * Turns resource paths into files below the asset root and reads them as text or JSON. The root is
 * worked out afresh at each look-up from the override, the environment, the program's folder and
 * the working folder, in that order. Locate does the path checks and the search for an extension,
 * and LocateMedia and LoadText both go through it. The override and its generation counter are
 * shared by the whole process and have no lock here.
 */
#include "engine/resources/Resources.h"

#include "engine/base/JsonReader.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/backend/PlatformServices.h"

namespace tarn {

namespace {

// An empty path means no override is set.
std::filesystem::path& Override() {
    static std::filesystem::path root;
    return root;
}

std::filesystem::path ExecutableFolder() {
    return IPlatformServices::ExecutablePath().parent_path();
}

// The error_code overload keeps a failed query from throwing; it then counts as no file.
bool IsFile(const std::filesystem::path& p) {
    std::error_code error;
    return std::filesystem::is_regular_file(p, error);
}

struct Choice {
    std::filesystem::path root;
    const char* how;
};

// The program's folder does not move while it runs: the search from it is made once.
const std::optional<std::filesystem::path>& DataBesideThisProgram() {
    static const std::optional<std::filesystem::path> found = [] {
        const std::filesystem::path folder = ExecutableFolder();
        return folder.empty() ? std::nullopt : Resources::DataBeside(folder);
    }();
    return found;
}

Choice ChooseAssetRoot() {
    if (!Override().empty()) {
        return {Override(), "--assets"};
    }
    if (auto env = IPlatformServices::Environment("TARNHOLLOW_ASSETS")) {
        return {*env, "TARNHOLLOW_ASSETS"};
    }
    if (const auto& beside = DataBesideThisProgram()) {
        return {*beside, "beside the program"};
    }
    // If the working folder cannot be read, current_path gives an empty path and the root becomes
    // the relative "assets".
    std::error_code error;
    return {std::filesystem::current_path(error) / "assets", "the working folder"};
}

// Goes up at each SetAssetRootOverride call, even one with the same root, so a cache can compare
// numbers to see that its files may be out of date.
unsigned& Generation() {
    static unsigned generation = 0;
    return generation;
}

}  // namespace

std::filesystem::path Resources::AssetRoot() {
    return ChooseAssetRoot().root;
}

std::string Resources::DescribeAssetRoot() {
    const Choice choice = ChooseAssetRoot();
    return choice.root.string() + " (" + choice.how + ")";
}

std::optional<std::filesystem::path> Resources::DataBeside(
    const std::filesystem::path& programFolder) {
    // For a program in /usr/bin the prefix is /usr, so /usr/share/tarnhollow is tried after
    // /usr/bin/assets.
    const std::filesystem::path prefix = programFolder.parent_path();
    for (const std::filesystem::path& candidate :
         {programFolder / "assets", prefix / "share" / "tarnhollow",
          prefix / "share" / "games" / "tarnhollow"}) {
        std::error_code error;
        if (std::filesystem::is_directory(candidate, error)) {
            return candidate.lexically_normal();
        }
    }
    return std::nullopt;
}

void Resources::SetAssetRootOverride(const std::filesystem::path& root) {
    Override() = root;
    ++Generation();
}

unsigned Resources::RootGeneration() {
    return Generation();
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view resourcePath) {
    if (resourcePath.empty()) {
        return std::nullopt;
    }
    std::filesystem::path relative(resourcePath);
    // Resource paths come from data files too (a level names its templates): none may lead
    // out of the asset root.
    if (relative.has_root_path() || resourcePath.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    // Whole parts are compared, so "a..b" passes while "Map/../x" is refused.
    for (const std::filesystem::path& part : relative) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    std::filesystem::path base = AssetRoot() / relative;
    if (relative.has_extension() && IsFile(base)) {
        return base;
    }
    // The extension is appended, not replaced: "Map/level.1", if no such file exists, is tried as
    // "Map/level.1.json" and then "Map/level.1.txt".
    for (const char* extension : {".json", ".txt"}) {
        std::filesystem::path candidate = base;
        candidate += extension;
        if (IsFile(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::filesystem::path Resources::LocateMedia(const std::string& resourcePath,
                                             std::initializer_list<const char*> extensions) {
    // The order of the list is the order of preference.
    for (const char* extension : extensions) {
        if (auto file = Locate(resourcePath + extension)) {
            return *file;
        }
    }
    return {};
}

std::optional<std::string> Resources::LoadText(std::string_view resourcePath) {
    auto file = Locate(resourcePath);
    if (!file) {
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file sets the fail bit on `text`, not on `in`, so it gives an empty string rather
    // than nothing.
    text << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return text.str();
}

std::optional<nlohmann::json> Resources::ParseJson(const std::string& text, std::string& error) {
    try {
        // Only JsonTextError becomes a message; other exceptions pass to the caller. `error` is
        // left untouched on success.
        return ReadJson(text);
    } catch (const JsonTextError& e) {
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace tarn
