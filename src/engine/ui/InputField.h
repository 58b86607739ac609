#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiEvent.h"

namespace tarn {

class Scene;

class IRenderer;
class Text;

enum class InputContentType { Standard, IntegerNumber, DecimalNumber };

// A one-line text entry. A click gives it the keyboard; typed text goes in at the caret,
// Backspace removes the character before it, Left and Right move it, Enter, Escape or a
// click elsewhere ends the entry. It shows its text through `textComponent` (by default
// the first Text below it) and draws the caret while it has the keyboard.
class InputField : public Selectable, public IPointerClickHandler {
  public:
    std::string text;
    Text* textComponent = nullptr;
    int characterLimit = 0;  // 0: no limit (counted in characters, not bytes)
    InputContentType contentType = InputContentType::Standard;

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    void SetText(std::string value);
    bool IsFocused() const { return _focused; }
    void Focus();
    void Unfocus();
    void SetCaretPosition(int position);

    void OnPointerClick(const PointerEventData& event) override;
    // A key that went down, and text typed, while it has the keyboard.
    void HandleKey(KeyCode key);
    void TypeText(const std::string& typed);
    // The caret, for the frame drawer; it blinks twice a second.
    void DrawCaret(IRenderer& renderer);

    // The field of a scene that has the keyboard now, if any.
    static InputField* Focused(Scene& scene);

  protected:
    void OnCreate() override;
    void OnDisable() override;

  private:
    Text* Display();
    void ShowText();
    bool Accepts(char32_t c) const;

    bool _focused = false;
    int _caret = 0;
    double _focusTime = 0.0;
};

}  // namespace tarn
