#include "game/menus/MainMenuButtons.h"

#include "engine/platform/Backend.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Files.h"
#include "engine/services/Time.h"
#include "engine/ui/Text.h"
#include "game/editor/LevelEditor.h"
#include "game/level/PlayerLevels.h"
#include "game/menus/MenuSupport.h"
#include "game/menus/SceneUtils.h"

namespace tarn {

void MainMenuButtons::LoadChooseLevelScene() {
    menus::PlayClickSound();
    SceneUtils::LoadScreen(*this, SceneUtils::ChooseLevelSceeneId);
}

void MainMenuButtons::OpenEditor() {
    menus::PlayClickSound();
    // A new level under a name no level of the data folder has yet, so that saving it never
    // covers one.
    EditorStart start;
    for (int n = 1;; ++n) {
        start.fileName = "my_level_" + std::to_string(n) + ".json";
        if (!Files::Exists(PlayerLevels::PathOf(start.fileName))) {
            break;
        }
    }
    LevelEditor::SetStart(std::move(start));
    SceneUtils::LoadScreen(*this, "LevelEditor");
}

void MainMenuButtons::ExitButton() {
    menus::PlayClickSound();
    if (Engine* engine = GetScene()->GetEngine()) {
        engine->Quit();
    }
}

void MainMenuButtons::OpenShareIt() {
    SceneUtils::OpenSharerItApp();
    // The note is shown only when the link really is on the clipboard.
    if (ShareNote == nullptr ||
        Backend::Platform().ClipboardText() != SceneUtils::BuildShareRequest().text) {
        return;
    }
    ShareNote->GetGameObject()->SetActive(true);
    // Sharing again while the note is visible starts its time anew, so it stays for the full
    // NoteSeconds after the last click.
    _noteLeft = NoteSeconds;
}

void MainMenuButtons::OnFrame() {
    if (_noteLeft <= 0.0f) {
        return;
    }
    _noteLeft -= GetTime().UnscaledDeltaTime();
    if (_noteLeft <= 0.0f && ShareNote != nullptr) {
        ShareNote->GetGameObject()->SetActive(false);
    }
}

}  // namespace tarn
