#pragma once

#include <string>
#include <string_view>

namespace tarn {

class Component;
class Engine;

// What the share action hands to the platform: a short plain-text message.
struct ShareRequest {
    std::string subject;
    std::string text;
    std::string mimeType;
};

// The screens of the game and the one way of switching between them, plus the two ways of
// spreading the game (share, rate).
class SceneUtils {
  public:
    static constexpr std::string_view MainMenuScreenId = "MainMenu";
    static constexpr std::string_view ChooseLevelSceeneId = "ChooseLevelScene";
    static constexpr std::string_view PlaySceneId = "PlayScene";
    // The product name: the subject of the share message.
    static constexpr std::string_view AppName = "Tarnhollow";

    // The game's store page, from the settings.
    static const std::string& AppUrl();
    // "mailto:<feedback address>?subject=Review&body=...", the address from the settings.
    static std::string FeedbackMailLink();

    // Empties the event bus and drops every answer producer of the question bus (waits stay),
    // then asks `engine` for the screen; the switch happens at the end of the frame.
    // Entering the play screen gives the interstitial advert its chance. While a level from
    // the level editor is being played, every switch goes back to the editor instead; while a
    // level of "My levels" is played, every switch but a restart goes back to that list.
    static void LoadScreen(Engine& engine, std::string_view screenId);
    // The same in the engine that runs `from`, a component of the running screen.
    static void LoadScreen(const Component& from, std::string_view screenId);

    // The share message: the game's name as subject, the store link as text.
    static ShareRequest BuildShareRequest();
    // Shares the game. A desktop has no share sheet: the message's text (the store link) goes
    // to the clipboard, ready to paste wherever the player wants to send it.
    static void OpenSharerItApp();
    // Opens the store page; false (and a warning) when the desktop could not open it.
    static bool ShowRateItWindow();
};

}  // namespace tarn
