/*
 * Makes the three component types of the level editor known to the registry, each under a string
 * name with its settings as named fields. LevelEditor also gets seven of its methods bound to
 * names through UiBindings, while the other two types register fields alone. Nothing is created
 * here: the function records names and member pointers in the registry and the bindings.
 */
#include "game/editor/RegisterEditorComponents.h"

#include "core/ui/ListView.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBindings.h"
#include "game/editor/EditorPalette.h"
#include "game/editor/LevelEditor.h"
#include "game/editor/LevelEditorInput.h"
#include "game/level/FileSaver.h"

namespace tarn {

void RegisterEditorComponents(ComponentRegistry& registry) {
    // The strings are separate from the C++ names: renaming a member leaves its string as it was,
    // so whatever refers to the field by name keeps matching only while the string stays the same.
    registry.Register<LevelEditor>("LevelEditor")
        .Field("MapRoot", &LevelEditor::MapRoot)
        .Field("EditorCamera", &LevelEditor::EditorCamera)
        .Field("Saver", &LevelEditor::Saver)
        .Field("MessageText", &LevelEditor::MessageText)
        .Field("InfoText", &LevelEditor::InfoText)
        .Field("Palette", &LevelEditor::Palette)
        .Field("PaletteCellTemplate", &LevelEditor::PaletteCellTemplate)
        .Field("SelectionMarker", &LevelEditor::SelectionMarker)
        .Field("PlayScreen", &LevelEditor::PlayScreen);
    UiBindings::Method<LevelEditor>("LevelEditor", "TurnSelected", &LevelEditor::TurnSelected);
    UiBindings::Method<LevelEditor>("LevelEditor", "CycleSelectedType",
                                    &LevelEditor::CycleSelectedType);
    UiBindings::Method<LevelEditor>("LevelEditor", "DeleteSelected", &LevelEditor::DeleteSelected);
    // Here the bound name and the method differ: "FitMapSize" calls FitMapSizeNow, and below
    // "PlayLevel" calls PlayLevelNow and "Save" calls SaveWithTypedName. Search for the string as
    // well as the method when changing one of them.
    UiBindings::Method<LevelEditor>("LevelEditor", "FitMapSize", &LevelEditor::FitMapSizeNow);
    UiBindings::Method<LevelEditor>("LevelEditor", "PlayLevel", &LevelEditor::PlayLevelNow);
    UiBindings::Method<LevelEditor>("LevelEditor", "Save", &LevelEditor::SaveWithTypedName);
    UiBindings::Method<LevelEditor>("LevelEditor", "Leave", &LevelEditor::Leave);

    registry.Register<LevelEditorInput>("LevelEditorInput")
        .Field("Editor", &LevelEditorInput::Editor)
        .Field("Cursor", &LevelEditorInput::Cursor)
        .Field("DragThreshold", &LevelEditorInput::DragThreshold)
        .Field("KeyPanSpeed", &LevelEditorInput::KeyPanSpeed)
        .Field("ZoomStep", &LevelEditorInput::ZoomStep);
    registry.Register<PaletteCell>("PaletteCell")
        .Field("Label", &PaletteCell::Label)
        .Field("Icon", &PaletteCell::Icon)
        .Field("Background", &PaletteCell::Background);
}

}  // namespace tarn
