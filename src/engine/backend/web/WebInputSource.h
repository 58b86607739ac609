#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/HeldInput.h"
#include "engine/input/Input.h"

namespace tarn {

// The page's pointer, keyboard and controller input as the engine's input events, with the
// same key map as the desktop window. Positions are canvas pixels with the origin at the
// bottom-left corner. The mouse is pointer 0; each finger (or pen) gets the lowest free
// pointer number from 1 while it touches. A controller's D-pad stands for the arrow keys, its
// B and Back buttons for Escape, A for Enter. Held keys are let go when the page loses focus.
// A file dropped on the page is a FileDrop, as on the desktop window.
class WebInputSource : public IInputSource {
  public:
    static constexpr int kMousePointer = 0;
    static constexpr int kFirstFinger = HeldInput::kFirstFinger;

    // From the page's listeners. `browserPointer` is the browser's pointer id; `mouse` tells a
    // mouse from a finger; `button` is the DOM button number (0 main, 1 middle, 2 secondary).
    enum class PointerAction { Down, Move, Up, Cancel };
    void Pointer(PointerAction action, int browserPointer, bool mouse, int button, Vector2 at);
    void Wheel(Vector2 at, float steps);
    void Key(std::string_view domCode, bool down);
    // The controller buttons held now, by the standard gamepad layout's numbers (bit n is
    // button n); polled once a frame.
    void Controller(std::uint32_t buttons);
    // A file dropped on the page, copied by the page into its memory at `path`.
    void FileDrop(std::string path);
    void ReleaseAll();

    void Poll(std::vector<InputEvent>& out) override;

  private:
    std::vector<InputEvent> _queue;
    HeldInput _held;
    int _mouseButton = -1;
    Vector2 _mousePosition;
    std::uint32_t _controller = 0;
};

// The engine key of a DOM KeyboardEvent.code ("ArrowUp", "KeyW", "Escape");
// KeyCode::Unknown when the game has no use for it.
KeyCode KeyFromDomCode(std::string_view code);

}  // namespace tarn
