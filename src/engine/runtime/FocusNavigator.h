#pragma once

#include <vector>

#include "engine/base/Rect.h"
#include "engine/input/Input.h"
#include "engine/ui/FocusFirst.h"
#include "engine/ui/UiGraph.h"

namespace tarn {

class Button;
class Engine;
class GameObject;

// Keyboard and controller play of every screen. The arrow keys (a controller's D-pad and
// stick arrive as arrows) move a focus frame to the nearest button that way, by the buttons'
// places on screen; Tab and Shift+Tab go through them in reading order. A screen may keep its
// arrow keys for itself (FocusRules), leaving Tab and Shift+Tab to move the focus there. In a
// list (a scroll area that scrolls only up and down) the focus scrolls the list along, so the
// arrows reach every row. Return and
// Space press the focused button with a pointer of their own, down with the key and up with it,
// through the same routing as a mouse: the button, its sound and whatever listens cannot tell. Only
// buttons a finger could press count: shown, interactable and not covered, so an open panel keeps
// the focus inside itself. When the focused button goes away (a panel closes, a screen changes),
// the focus goes to the button that asks for it (FocusFirst), or waits for the next arrow.
// The mouse and touches hide the frame until a key is used again. Keys that already worked an
// on-screen control (InputEvent::taken) are left alone.
//
//   FocusNavigator focus(engine, keys);
//   engine.SetInputSource(&focus);
//   presentation.GetFrameRenderer().SetOverlay(&focus);
class FocusNavigator : public IInputSource, public IUiOverlay {
  public:
    static constexpr int kFocusPointer = kFirstPointerOfKeys;

    FocusNavigator(Engine& engine, IInputSource& source);
    ~FocusNavigator() override;
    FocusNavigator(const FocusNavigator&) = delete;
    FocusNavigator& operator=(const FocusNavigator&) = delete;

    void Poll(std::vector<InputEvent>& out) override;
    void DrawOverlay(IRenderer& renderer) override;

    // The focused button (null when none) and whether its frame is shown.
    GameObject* Focused();
    bool FrameShown() const { return _keyMode && _focused != nullptr; }

  private:
    struct Candidate {
        GameObject* object = nullptr;
        Button* button = nullptr;
        Rect rect;
    };

    void Collect();
    const Candidate* Find(const GameObject* object) const;
    // The button asking for the focus; null when none does.
    const Candidate* Preferred() const;
    void Keep();    // drops a focus whose button is gone, and takes the preferred one
    void Reveal();  // scrolls a list to keep the focused button in view
    void Move(KeyCode key);
    void Step(int by);
    void Press(std::vector<InputEvent>& out);
    void Release(std::vector<InputEvent>& out);

    Engine& _engine;
    IInputSource& _source;
    std::vector<InputEvent> _incoming;
    std::vector<Candidate> _candidates;
    std::vector<UiItem> _items;
    GameObject* _focused = nullptr;
    bool _keyMode = false;
    bool _shift = false;
    KeyCode _pressKey = KeyCode::Unknown;  // the key holding the focus pointer down
    Vector2 _pressAt;
    int _screenHook = 0;
};

}  // namespace tarn
