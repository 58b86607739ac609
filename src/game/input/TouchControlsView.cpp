/*
 * Watches the frame's input events and switches the drawing of the graphics below this object off
 * after a key and on after a pointer press.
 */
#include "game/input/TouchControlsView.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace tarn {

void TouchControlsView::OnFrame() {
    bool shown = _shown;
    for (const InputEvent& e : GetInput().FrameEvents()) {
        // Events are taken in order, so the last one decides: a key followed by a touch in one
        // frame ends as shown.
        if (e.type == InputEventType::KeyDown) {
            shown = false;
        } else if (e.type == InputEventType::PointerDown && e.pointerId < kFirstPointerOfKeys) {
            shown = true;
        }
    }
    if (shown != _shown) {
        Show(shown);
    }
}

void TouchControlsView::Show(bool shown) {
    _shown = shown;
    for (Graphic* g : GetGameObject()->GetComponentsInChildren<Graphic>(true)) {
        g->drawn = shown;
    }
}

}  // namespace tarn
