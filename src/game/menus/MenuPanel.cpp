/*
 * Switches a panel's object on and off, for buttons and keys alike. Open stores the frame number,
 * and the end-of-frame check compares it before Escape may close the panel.
 */
#include "game/menus/MenuPanel.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Time.h"
#include "game/menus/MenuSupport.h"

namespace tarn {

void MenuPanel::Open() {
    menus::PlayClickSound();
    GetGameObject()->SetActive(true);
    _openedFrame = GetTime().FrameCount();
}

void MenuPanel::Close() {
    menus::PlayClickSound();
    GetGameObject()->SetActive(false);
}

void MenuPanel::Toggle() {
    if (IsOpen()) {
        Close();
    } else {
        Open();
    }
}

// Looks at the whole hierarchy, so a panel under an inactive parent counts as closed and Toggle
// calls Open on it.
bool MenuPanel::IsOpen() const {
    return GetGameObject()->IsActiveInHierarchy();
}

void MenuPanel::OnEndOfFrame() {
    // (The back key that opened it, from a panel below, does not close it again.)
    if (_openedFrame != GetTime().FrameCount() && IsOpen() &&
        GetInput().GetKeyDown(KeyCode::Escape)) {
        Close();
    }
}

void HelpKey::OnFrame() {
    if (Help != nullptr &&
        (GetInput().GetKeyDown(KeyCode::F1) || GetInput().GetKeyDown(KeyCode::Question))) {
        Help->Toggle();
    }
}

}  // namespace tarn
