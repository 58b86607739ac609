#pragma once

#include <string_view>

namespace tarn {

class Button;
class Component;
struct PrefsDTO;

namespace menus {

// The click sound every menu and panel button plays before it acts.
void PlayClickSound();
// The screen's shared settings record (the preferences manager's answer to `Prefs`).
PrefsDTO* AskPrefs();
// The standard button on the component's object; an error in the log when there is none.
Button* TakeButton(const Component& owner);

}  // namespace menus
}  // namespace tarn
