/*
 * Keeps a line of UTF-8 text and a caret counted in characters, turning the caret into a byte
 * position only when an edit or a measurement needs one. Focus and Unfocus pass the keyboard
 * between fields through one slot shared by the scene; TypeText, HandleKey and DrawCaret do
 * nothing in a field that lacks it. An edit changes the text, then the caret, then the display,
 * and calls onValueChanged last, so a handler sees a settled field.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/platform/Backend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tarn {

namespace {

// The field of a scene that has the keyboard.
struct TextFocus {
    InputField* field = nullptr;
};

// Byte offsets of the characters of a UTF-8 text, and its length in characters.
std::size_t ByteOffset(const std::string& s, int characters) {
    std::size_t i = 0;
    int n = 0;
    // Steps over one lead byte and the 10xxxxxx bytes that continue it per character. In "aé"
    // (three bytes) character 1 starts at byte 1 and character 2 at byte 3. A count past the end
    // gives the text's size, and zero or less gives 0, so the result is a valid position for
    // insert and substr.
    while (i < s.size() && n < characters) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) {
            ++i;
        }
        ++n;
    }
    return i;
}

// Counts the bytes that do not continue a character, so "aé" gives 2 although it takes three
// bytes.
int Length(const std::string& s) {
    int n = 0;
    for (char c : s) {
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return n;
}

// The characters of a UTF-8 text, one string each.
std::vector<std::string> Characters(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        // A piece takes at least one byte, even a stray continuation byte, so the loop moves on
        // and callers may read the first byte of a piece.
        std::size_t j = i + 1;
        while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) {
            ++j;
        }
        out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

}  // namespace

InputField* InputField::Focused(Scene& scene) {
    return scene.Shared<TextFocus>().field;
}

void InputField::OnCreate() {
    Selectable::OnCreate();
    _caret = Length(text);
    ShowText();
}

void InputField::OnDisable() {
    // Gives up the keyboard so that the scene's slot does not go on pointing at a disabled field.
    // If the field was focused, onEndEdit fires here.
    Unfocus();
    Selectable::OnDisable();
}

Text* InputField::Display() {
    // The first Text found is remembered in the public field. While there is none, the search runs
    // again at each call.
    if (textComponent == nullptr) {
        for (GameObject* o : GetGameObject()->GetSubtree()) {
            if (o == GetGameObject()) {
                continue;
            }
            if (Text* t = o->GetComponent<Text>()) {
                textComponent = t;
                break;
            }
        }
    }
    return textComponent;
}

void InputField::ShowText() {
    if (Text* t = Display()) {
        t->text = text;
    }
}

void InputField::SetText(std::string value) {
    // The cut falls between characters: with a limit of 2, "aéb" becomes "aé", three bytes. It
    // comes before the comparison, so a value that differs only past the limit counts as no change
    // and raises no event.
    if (characterLimit > 0 && Length(value) > characterLimit) {
        value = value.substr(0, ByteOffset(value, characterLimit));
    }
    if (value == text) {
        return;
    }
    text = std::move(value);
    // The caret keeps its place unless the new text is too short for it.
    _caret = std::min(_caret, Length(text));
    ShowText();
    onValueChanged.Invoke(text);
}

void InputField::SetCaretPosition(int position) {
    // Both ends are clamped here, which lets the Left and Right keys pass a position one step
    // outside the text.
    _caret = std::max(0, std::min(position, Length(text)));
}

void InputField::Focus() {
    if (_focused || !IsInteractable()) {
        return;
    }
    InputField*& focused = GetScene()->Shared<TextFocus>().field;
    // The other field must let go first: its Unfocus clears the slot and turns text input off, and
    // the lines below then claim both for this field. The other way round, its text input call
    // would not match the slot's owner.
    if (InputField* other = focused; other && other != this) {
        other->Unfocus();
    }
    _focused = true;
    focused = this;
    _caret = Length(text);
    // The blink is timed from here, so the caret is visible as soon as the field gets the
    // keyboard.
    _focusTime = GetTime().RealTimeSinceStartup();
    Backend::Platform().SetTextInputActive(true);
}

void InputField::Unfocus() {
    if (!_focused) {
        return;
    }
    // Cleared before anything else, so a handler of onEndEdit that calls Unfocus again returns at
    // once.
    _focused = false;
    // Only the field in the slot may switch text input off.
    if (InputField*& focused = GetScene()->Shared<TextFocus>().field; focused == this) {
        focused = nullptr;
        Backend::Platform().SetTextInputActive(false);
    }
    onEndEdit.Invoke(text);
}

void InputField::OnPointerClick(const PointerEventData&) {
    Focus();
}

// Judges one character by itself, without its place in the text.
bool InputField::Accepts(char32_t c) const {
    switch (contentType) {
        case InputContentType::Standard:
            return c >= 0x20;
        case InputContentType::IntegerNumber:
            return (c >= '0' && c <= '9') || c == '-';
        case InputContentType::DecimalNumber:
            return (c >= '0' && c <= '9') || c == '-' || c == '.';
    }
    return false;
}

void InputField::TypeText(const std::string& typed) {
    if (!_focused) {
        return;
    }
    std::string accepted;
    // Characters left under the limit; the large number stands for no limit. With a limit of 5 and
    // "abcd" in the field, typing "xyz" adds only "x". Refused characters use up no room.
    int room = characterLimit > 0 ? characterLimit - Length(text) : 1 << 30;
    for (const std::string& ch : Characters(typed)) {
        if (room <= 0) {
            break;
        }
        // This is a whole character only when the piece is a single byte. Longer pieces skip
        // Accepts and are taken by Standard fields alone.
        char32_t first = static_cast<unsigned char>(ch[0]);
        if (ch.size() > 1 || Accepts(first)) {
            if (contentType != InputContentType::Standard && ch.size() > 1) {
                continue;
            }
            accepted += ch;
            --room;
        }
    }
    if (accepted.empty()) {
        return;
    }
    std::size_t at = ByteOffset(text, _caret);
    text.insert(at, accepted);
    _caret += Length(accepted);
    ShowText();
    onValueChanged.Invoke(text);
}

void InputField::HandleKey(KeyCode key) {
    if (!_focused) {
        return;
    }
    switch (key) {
        case KeyCode::Backspace:
            if (_caret > 0) {
                // Removes every byte of the character before the caret: in "aé" with the caret at
                // 2, bytes 1 and 2 go.
                std::size_t from = ByteOffset(text, _caret - 1);
                std::size_t to = ByteOffset(text, _caret);
                text.erase(from, to - from);
                --_caret;
                ShowText();
                onValueChanged.Invoke(text);
            }
            break;
        case KeyCode::Left:
            SetCaretPosition(_caret - 1);
            break;
        case KeyCode::Right:
            SetCaretPosition(_caret + 1);
            break;
        case KeyCode::Enter:
        // Both keys end the entry the same way: the typed text stays, and onEndEdit receives it.
        case KeyCode::Escape:
            Unfocus();
            break;
        default:
            break;
    }
}

void InputField::DrawCaret(IRenderer& renderer) {
    Text* display = Display();
    if (!_focused || display == nullptr || !display->IsActiveAndEnabled()) {
        return;
    }
    double since = GetTime().RealTimeSinceStartup() - _focusTime;
    // Shown for the first half of each second since focus: drawn at 2.3 s, hidden at 2.7 s.
    if (std::fmod(since, 1.0) >= 0.5) {
        return;
    }
    RectTransform* rt = display->GetRectTransform();
    if (rt == nullptr) {
        return;
    }
    Rect box = rt->GetScreenRect();
    Vector2 scale = rt->GetPixelScale();
    // Font size in screen pixels, to match the screen rectangle: size 20 at a scale of 1.5 gives
    // 30.
    float size = float(display->fontSize) * scale.y;
    std::string before = text.substr(0, ByteOffset(text, _caret));
    Vector2 measured = renderer.MeasureText(before, display->font, size, 0.0f);
    float x = box.x + measured.x;
    float y = box.YMax() - size;
    // Two layout units wide but at least one pixel, so that the caret does not vanish at small
    // scales.
    renderer.FillRect({{x, y, std::max(1.0f, scale.x * 2.0f), size}, display->GetDrawColor()});
}

}  // namespace tarn
