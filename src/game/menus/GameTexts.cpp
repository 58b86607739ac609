// Written by tools/texts/texts.py from the same table as assets/I18N.json; change the script.
#include "game/menus/GameTexts.h"

namespace tarn {

// Returns the one table of English texts by reference, so callers share it and nothing is copied.
// MenuStartUp::Prepare hands it to KelI18N::SetBuiltInTexts before the first screen. The keys are
// the text ids that the code asks for: WinTimeText looks up "win_time", "win_best" and
// "win_new_best", so renaming a key here means changing its users as well. A "{0}" marks the place
// of a value that GameTexts::Fill puts in; with level 7, "Level {0}" becomes "Level 7".
const std::unordered_map<std::string, std::string>& GameTexts::English() {
    // A function-local static is built on the first call, once even when threads race for it, and
    // lives until the program ends, so the reference stays valid across screens. Keys must be
    // unique, as the map keeps a single entry for a repeated one. Long texts are split into
    // adjacent literals that the compiler joins without a gap, so the space at a break has to
    // stand inside the quotes.
    static const std::unordered_map<std::string, std::string> texts = {
        {"menu_play", "Play"},
        {"menu_continue", "Continue"},
        {"menu_share", "Share"},
        {"menu_exit", "Exit"},
        {"rate_title", "Enjoying Tarnhollow?"},
        {"rate_body", "If you like the game, please rate it in the store. It helps us a lot!"},
        {"rate_rate", "Rate"},
        {"rate_feedback", "Feedback"},
        {"rate_later", "Later"},
        {"rate_never", "No, thanks"},
        {"menu_settings", "Settings"},
        {"settings_title", "Settings"},
        {"settings_language", "Language"},
        {"settings_effects", "Sound effects"},
        {"settings_music", "Music"},
        {"settings_fullscreen", "Full screen"},
        {"settings_on", "On"},
        {"settings_off", "Off"},
        {"button_back", "Back"},
        {"menu_help", "Help"},
        {"help_title", "How to play"},
        {"help_keyboard",
         "Keyboard: arrows or W A S D walk. Esc or P pauses, M shows the map, R restarts, F1 "
         "help."},
        {"help_controller",
         "Controller: D-pad or stick walk, A presses, B goes back, Start pauses, Y shows the map."},
        {"help_touch", "Touch: hold a direction button to walk; the eye shows the map."},
        {"help_coin", "Take every coin: the door opens when none is left."},
        {"help_key", "A key opens the lock of its colour."},
        {"help_stakes", "Spikes come and go: cross while they are down."},
        {"help_platform", "A moving floor carries you; its button sets it going."},
        {"help_rotate", "The rotate button turns the blocks and their passages."},
        {"help_door", "Walk into the open door to win the level."},
        {"choose_title", "Choose a level"},
        {"level_name", "Level {0}"},
        {"pause_title", "Paused"},
        {"pause_resume", "Resume"},
        {"button_restart", "Restart"},
        {"button_main_menu", "Main menu"},
        {"win_title", "Level complete!"},
        {"win_next", "Next level"},
        {"win_completed", "You have found the way out of every maze. Well done!"},
        {"win_time", "Your time: {0}"},
        {"win_best", "Best time: {0}"},
        {"win_new_best", "A new best time!"},
        {"lose_title", "The spikes got you!"},
        {"lose_restart", "Try again"},
        {"ad_close", "Close"},
        {"ad_title_tip", "Tip"},
        {"ad_tip_1", "Collect every coin: only then does the exit door open."},
        {"ad_tip_2", "A key opens every lock of its colour."},
        {"ad_tip_3", "Spikes rise once you step off them. Never walk back over a raised trap."},
        {"ad_tip_4", "Floor buttons reverse every conveyor belt of the maze."},
        {"ad_tip_5", "Lost? The eye button lets you look over the whole map."},
        {"ad_title_level", "Back for more?"},
        {"ad_try_level", "Level {0} is waiting for you. Can you do it faster?"},
    };
    return texts;
}

}  // namespace tarn
