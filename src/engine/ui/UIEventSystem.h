#pragma once

#include <unordered_map>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiGraph.h"

namespace tarn {

class Scene;

class GameObject;

// Routes the frame's pointer events to the widgets. Each pointer is followed on its own from
// going down to coming up: the press goes to the topmost widget under it that takes presses
// (looking up through the parents from the topmost picture that catches pointers), and the
// release goes to that same widget wherever the pointer is by then; a click follows when the
// pointer comes up over it again without having dragged. A pointer that moves farther than
// `dragThreshold` pixels inside a draggable widget (a scroll area) starts a drag there, which
// takes the press away from the widget that had it. The mouse wheel scrolls the scroll area
// under the pointer. Hidden widgets, and selectable widgets
// that are not interactable, take nothing. Keys and typed text go to the text field that has
// the keyboard. The mouse (pointer 0) gives the widget it rests over a hover look.
class UIEventSystem : public IInputHandler {
  public:
    // Routes the input of `scene`'s UI for as long as it lives.
    explicit UIEventSystem(Scene& scene);
    ~UIEventSystem() override;
    UIEventSystem(const UIEventSystem&) = delete;
    UIEventSystem& operator=(const UIEventSystem&) = delete;

    // The most recently made live event system of a scene; null when it has none.
    static UIEventSystem* Of(Scene& scene);

    float dragThreshold = 10.0f;

    void HandleInput(const std::vector<InputEvent>& events) override;
    void HandleEvent(const InputEvent& event);

    // The topmost object under a screen point that catches pointers.
    GameObject* Raycast(Vector2 screen);
    // Whether a pointer is down now, and which widget took its press.
    bool IsPointerDown(int pointerId) const { return _pointers.count(pointerId) != 0; }
    GameObject* PressedObject(int pointerId) const;

    // Forgets every pointer (the screen they pressed on is gone).
    void Reset();

  private:
    struct Pointer {
        PointerEventData data;
        GameObject* dragObject = nullptr;
    };

    void PointerDown(const InputEvent& event);
    void PointerMove(const InputEvent& event);
    void PointerUp(const InputEvent& event);
    // The wheel goes to the nearest scroll handler at or above the topmost widget under it.
    void Wheel(const InputEvent& event);
    const std::vector<UiItem>& Items();
    void Hover(GameObject* object);

    std::unordered_map<int, Pointer> _pointers;
    std::vector<UiItem> _items;
    bool _itemsValid = false;
    GameObject* _hovered = nullptr;
    Scene& _scene;
    UIEventSystem* _previous = nullptr;
};

}  // namespace tarn
