#pragma once

#include <map>
#include <optional>

#include "engine/base/Vector2.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace tarn {

class LevelEditor;
class SpriteRenderer;

// The level editor's mouse and keys, turned into its operations. Pointers that go down on the
// screen's widgets belong to the widgets; keys are the text field's while it has the keyboard.
//
//   left click          place the template in hand on the tile (or select what is there)
//   left drag           move the object the drag started on
//   right click         delete the topmost object of the tile
//   right / middle drag pan
//   wheel, + and -      zoom
//   arrow keys          pan (they never move the focus frame here: Tab and Shift+Tab do)
//   Escape              leave the editor (after a first Escape has left the name field)
//   R                   turn the selected object a quarter turn
//   T                   next type of the selected rotating block
//   Delete              delete the selected object
//   F                   fit the map size object to the map
class LevelEditorInput : public Component {
  public:
    LevelEditor* Editor = nullptr;
    SpriteRenderer* Cursor = nullptr;  // follows the tile under the mouse
    float DragThreshold = 8.0f;        // pixels before a press becomes a drag
    float KeyPanSpeed = 1.2f;          // visible heights a second
    float ZoomStep = 1.15f;

    // A screen point (pixels) on the map plane.
    std::optional<Vector2> ScreenToWorld(Vector2 screen) const;

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    struct Press {
        PointerButton button = PointerButton::Primary;
        Vector2 screen;
        Vector2 last;
        bool dragging = false;
        class GameObject* grabbed = nullptr;  // what a left drag moves
        Vector2 grabOffset;
    };

    void PointerDown(const InputEvent& e);
    void PointerMove(const InputEvent& e);
    void PointerUp(const InputEvent& e);
    void Keys();
    bool OverUi(Vector2 screen) const;
    void MoveCursor(Vector2 screen);

    std::map<int, Press> _presses;
    bool _typedLastFrame = false;  // the name field had the keyboard in the frame before
};

}  // namespace tarn
