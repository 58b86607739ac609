/*
 * Turns each frame's input events and key states into calls on the level editor. Pointer events
 * run first, in the order they arrived, and the keys are read after them. A press that starts off
 * the widgets is stored under its pointer id; movement may turn it into a drag, and the release
 * either ends that drag or counts as a click. World positions come from the editor's camera, so
 * with no camera clicks and drags change nothing on the map.
 */
#include "game/editor/LevelEditorInput.h"

#include <cmath>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Time.h"
#include "engine/ui/FocusFirst.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIEventSystem.h"
#include "game/editor/LevelEditor.h"

namespace tarn {

std::optional<Vector2> LevelEditorInput::ScreenToWorld(Vector2 screen) const {
    if (Editor == nullptr || Editor->EditorCamera == nullptr) {
        return std::nullopt;
    }
    const Camera& camera = *Editor->EditorCamera;
    // The map plane z = 0 lies this far in front of an unturned camera.
    const float distance = -camera.GetTransform().GetPosition().z;
    Vector3 p = camera.ScreenToWorldPoint({screen.x, screen.y, distance});
    return Vector2{p.x, p.y};
}

// Without an event system in the scene, no point counts as covered, so every press goes to the
// map.
bool LevelEditorInput::OverUi(Vector2 screen) const {
    UIEventSystem* ui = UIEventSystem::Of(*GetScene());
    return ui != nullptr && ui->Raycast(screen) != nullptr;
}

void LevelEditorInput::OnCreate() {
    GetScene()->Shared<FocusRules>().arrowsMoveFocus = false;  // the arrows pan the map
}

void LevelEditorInput::OnFrame() {
    // The handlers below use Editor without checking it again, so they rely on this test.
    if (Editor == nullptr) {
        return;
    }
    for (const InputEvent& e : GetInput().FrameEvents()) {
        switch (e.type) {
            case InputEventType::PointerDown:
                PointerDown(e);
                break;
            case InputEventType::PointerMove:
                PointerMove(e);
                break;
            case InputEventType::PointerUp:
                PointerUp(e);
                break;
            case InputEventType::Wheel:
                if (!OverUi(e.position) && e.wheel != 0.0f) {
                    // The factor scales the visible height: one notch of +1 gives 1 / 1.15, about
                    // 0.87, which zooms in, and -1 gives 1.15. The point under the pointer stays
                    // in place.
                    Editor->Zoom(std::pow(ZoomStep, -e.wheel), ScreenToWorld(e.position));
                }
                break;
            default:
                break;
        }
    }
    Keys();
}

void LevelEditorInput::PointerDown(const InputEvent& e) {
    // While a pointer has a press stored, a second button going down on it is ignored, so the
    // press keeps the button it began with.
    if (_presses.count(e.pointerId) != 0 || OverUi(e.position)) {
        return;
    }
    Press press;
    press.button = e.button;
    press.screen = press.last = e.position;
    if (e.button == PointerButton::Primary) {
        if (auto world = ScreenToWorld(e.position)) {
            press.grabbed = Editor->ObjectAt(*world);
            if (press.grabbed != nullptr) {
                Vector3 p = press.grabbed->GetTransform().GetPosition();
                // Keeps the object from jumping to the pointer: one at (3, 2) grabbed at (3.3,
                // 1.8) has the offset (-0.3, 0.2), so a pointer at (5.4, 1.9) gives (5.1, 2.1),
                // which snaps to (5, 2).
                press.grabOffset = Vector2{p.x, p.y} - *world;
            }
        }
    }
    _presses[e.pointerId] = press;
}

void LevelEditorInput::PointerMove(const InputEvent& e) {
    MoveCursor(e.position);
    auto it = _presses.find(e.pointerId);
    if (it == _presses.end()) {
        return;
    }
    Press& press = it->second;
    // Distance is measured from where the press began, and a drag stays a drag even if the pointer
    // comes back.
    if (!press.dragging && (e.position - press.screen).Length() >= DragThreshold) {
        press.dragging = true;
        if (press.button == PointerButton::Primary && press.grabbed != nullptr) {
            Editor->Select(press.grabbed);
            Editor->BeginDrag();  // the whole drag is one change to undo
        }
    }
    if (press.dragging) {
        if (press.button == PointerButton::Primary) {
            auto world = ScreenToWorld(e.position);
            if (press.grabbed != nullptr && world) {
                Vector2 target = LevelEditor::Snap(*world + press.grabOffset);
                Vector3 p = press.grabbed->GetTransform().GetPosition();
                // Many move events fall within one tile; Move is called only when the target tile
                // differs from the object's position.
                if (target != Vector2{p.x, p.y}) {
                    Editor->Move(press.grabbed, target);
                }
            }
        } else {
            auto from = ScreenToWorld(press.last);
            auto to = ScreenToWorld(e.position);
            if (from && to) {
                // Old point minus new point makes the map follow the pointer: dragging from x = 4
                // to x = 5 moves the camera by -1.
                Editor->Pan(*from - *to);
            }
        }
    }
    // Kept in pixels, because panning changes which world point lies under a pixel.
    press.last = e.position;
}

void LevelEditorInput::PointerUp(const InputEvent& e) {
    auto it = _presses.find(e.pointerId);
    if (it == _presses.end()) {
        return;
    }
    // Copied, since erasing the entry would leave a reference dangling.
    Press press = it->second;
    _presses.erase(it);
    if (press.dragging) {
        // The same condition that called BeginDrag, so the two calls stay paired. A left drag
        // begun on empty ground ends here without placing anything.
        if (press.button == PointerButton::Primary && press.grabbed != nullptr) {
            Editor->EndDrag();
        }
        return;
    }
    auto world = ScreenToWorld(e.position);
    if (!world) {
        return;
    }
    if (press.button == PointerButton::Primary) {
        GameObject* there = Editor->ObjectAt(*world);
        if (there != nullptr && LevelEditor::TemplateOf(*there) == Editor->SelectedTemplate()) {
            Editor->Select(there);
        } else {
            Editor->Place(Editor->SelectedTemplate(), *world);
        }
    } else if (press.button == PointerButton::Secondary) {
        Editor->Delete(Editor->ObjectAt(*world));
    }
}

void LevelEditorInput::Keys() {
    // An Escape that leaves the name field does not leave the editor as well.
    const bool typedBefore = std::exchange(_typedLastFrame, false);
    if (InputField::Focused(*GetScene()) != nullptr) {
        _typedLastFrame = true;
        return;  // the keys are typing a name
    }
    if (GetInput().GetKeyDown(KeyCode::Escape) && !typedBefore) {
        Editor->Leave();
        return;
    }
    if (GetInput().GetKey(KeyCode::Control)) {
        // Ctrl+Z takes the last change back, Ctrl+Y puts it in again.
        if (GetInput().GetKeyDown(KeyCode::Z)) {
            Editor->Undo();
        }
        if (GetInput().GetKeyDown(KeyCode::Y)) {
            Editor->Redo();
        }
        // With Control held, the plain keys below do nothing, panning included.
        return;
    }
    if (GetInput().GetKeyDown(KeyCode::R)) {
        Editor->TurnSelected();
    }
    if (GetInput().GetKeyDown(KeyCode::T)) {
        Editor->CycleSelectedType();
    }
    if (GetInput().GetKeyDown(KeyCode::Delete)) {
        Editor->DeleteSelected();
    }
    if (GetInput().GetKeyDown(KeyCode::F)) {
        Editor->FitMapSize();
    }
    if (GetInput().GetKeyDown(KeyCode::Plus)) {
        Editor->Zoom(1.0f / ZoomStep);
    }
    if (GetInput().GetKeyDown(KeyCode::Minus)) {
        Editor->Zoom(ZoomStep);
    }
    Vector2 pan;
    pan.x += GetInput().GetKey(KeyCode::Right) ? 1.0f : 0.0f;
    pan.x -= GetInput().GetKey(KeyCode::Left) ? 1.0f : 0.0f;
    pan.y += GetInput().GetKey(KeyCode::Up) ? 1.0f : 0.0f;
    pan.y -= GetInput().GetKey(KeyCode::Down) ? 1.0f : 0.0f;
    if ((pan.x != 0.0f || pan.y != 0.0f) && Editor->EditorCamera != nullptr) {
        // orthographicSize is half the visible height: a size of 5 shows 10 units, so the speed is
        // 10 * 1.2 = 12 units a second. Unscaled time keeps it independent of the game's time
        // scale.
        const float speed = 2.0f * Editor->EditorCamera->orthographicSize * KeyPanSpeed;
        Editor->Pan(pan * (speed * GetTime().UnscaledDeltaTime()));
    }
}

void LevelEditorInput::MoveCursor(Vector2 screen) {
    if (Cursor == nullptr) {
        return;
    }
    GameObject* marker = Cursor->GetGameObject();
    auto world = ScreenToWorld(screen);
    // The marker is hidden over widgets, where a press would not reach the map.
    marker->SetActive(world.has_value() && !OverUi(screen));
    if (world) {
        Vector2 tile = LevelEditor::Snap(*world);
        marker->GetTransform().SetPosition({tile.x, tile.y, -0.4f});
    }
}

}  // namespace tarn
