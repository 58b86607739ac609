#pragma once

#include <string>
#include <string_view>

namespace tarn {

// The values fixed by the build rather than by the player: the store page link, the feedback
// address, the advert unit and whether adverts are shown at all. They live in the data file
// "settings.json" under the asset root, so no part of the code carries them.
struct GameSettings {
    std::string AppUrl;         // the game's store page
    std::string FeedbackEmail;  // where "send feedback" mails go
    std::string AdUnitId;       // the interstitial advert unit at the advert service
    bool AdsEnabled = false;    // false: no advert is ever shown

    // The settings of this run, read from the resource on first use. A missing or malformed
    // file, or a member of the wrong kind, is written to the log with its place; what could
    // not be read keeps its fallback (empty links, adverts off).
    static const GameSettings& Current();
    // Reads the resource again (after the asset root changed).
    static void Reload();
    // Replaces the settings of this run (tests, tools).
    static void Set(GameSettings settings);

    // Reads settings from a JSON text; `source` names it in log lines.
    static GameSettings Parse(std::string_view text, std::string_view source);

    static constexpr std::string_view ResourcePath = "settings.json";
};

}  // namespace tarn
