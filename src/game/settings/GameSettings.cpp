/*
 * Keeps one set of build settings for the whole run, loaded from a JSON resource when first asked
 * for. Current, Reload and Set share a single slot; Load fills it through Parse, which starts from
 * the fallback values and overwrites those members it can read, logging the rest.
 */
#include "game/settings/GameSettings.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

namespace tarn {

namespace {

// Empty until the first load or Set, which is how Current knows whether to read the resource.
std::optional<GameSettings>& Slot() {
    static std::optional<GameSettings> settings;
    return settings;
}

GameSettings Load() {
    std::optional<std::string> text = Resources::LoadText(GameSettings::ResourcePath);
    if (!text) {
        Log::Error(std::string(GameSettings::ResourcePath) +
                   ": missing; store links are empty and adverts are off");
        return {};
    }
    return GameSettings::Parse(*text, GameSettings::ResourcePath);
}

void ReadText(const nlohmann::json& root, const char* name, std::string& out,
              std::string_view source) {
    auto it = root.find(name);
    if (it == root.end()) {
        Log::Error(std::string(source) + ": \"" + name + "\" is missing");
    } else if (!it->is_string()) {
        Log::Error(std::string(source) + ": \"" + name + "\" must be a text");
    } else {
        out = it->get<std::string>();
    }
}

}  // namespace

GameSettings GameSettings::Parse(std::string_view text, std::string_view source) {
    GameSettings settings;
    std::optional<nlohmann::json> root;
    try {
        root = ReadJson(text, source);
    } catch (const JsonTextError& e) {
        Log::Error(std::string(e.what()) + "; store links are empty and adverts are off");
        return settings;
    }
    // Without this test an array such as [1, 2] would be logged as four missing members instead of
    // one wrong root.
    if (!root->is_object()) {
        Log::Error(std::string(source) + ": expected an object of settings");
        return settings;
    }
    ReadText(*root, "AppUrl", settings.AppUrl, source);
    ReadText(*root, "FeedbackEmail", settings.FeedbackEmail, source);
    ReadText(*root, "AdUnitId", settings.AdUnitId, source);
    auto ads = root->find("AdsEnabled");
    if (ads == root->end()) {
        Log::Error(std::string(source) + ": \"AdsEnabled\" is missing; adverts are off");
    } else if (!ads->is_boolean()) {
        Log::Error(std::string(source) + ": \"AdsEnabled\" must be true or false; adverts are off");
    } else {
        settings.AdsEnabled = ads->get<bool>();
    }
    return settings;
}

// A failed load fills the slot too, with fallbacks, so the resource is not read and logged again
// on each call. The returned reference shows new values after Reload or Set.
const GameSettings& GameSettings::Current() {
    if (!Slot()) {
        Slot() = Load();
    }
    return *Slot();
}

// Loads at once and also replaces what Set put there; on failure the fallbacks take over, not the
// earlier settings.
void GameSettings::Reload() {
    Slot() = Load();
}

void GameSettings::Set(GameSettings settings) {
    Slot() = std::move(settings);
}

}  // namespace tarn
