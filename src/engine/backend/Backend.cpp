#include "engine/backend/Backend.h"

#include <array>

#include "engine/backend/null/NullBackend.h"

namespace tarn {

namespace {

struct Installed {
    IRenderer* renderer = nullptr;
    IAudioDevice* audio = nullptr;
    IInputSource* input = nullptr;
    IPlatformServices* platform = nullptr;
    Backend::FileResolver resolver;
};

Installed& Current() {
    static Installed installed;
    return installed;
}

NullBackend& Headless() {
    // Built on first use and kept to the end of the run.
    static NullBackend* headless = new NullBackend(1280, 800, false);
    return *headless;
}

}  // namespace

IRenderer& Backend::Renderer() {
    IRenderer* r = Current().renderer;
    return r ? *r : Headless().renderer;
}

IAudioDevice& Backend::Audio() {
    IAudioDevice* a = Current().audio;
    return a ? *a : Headless().audio;
}

IInputSource& Backend::Input() {
    IInputSource* i = Current().input;
    return i ? *i : Headless().input;
}

IPlatformServices& Backend::Platform() {
    IPlatformServices* p = Current().platform;
    return p ? *p : Headless().platform;
}

void Backend::Install(IRenderer* renderer, IAudioDevice* audio, IInputSource* input,
                      IPlatformServices* platform) {
    Installed& c = Current();
    c.renderer = renderer;
    c.audio = audio;
    c.input = input;
    c.platform = platform;
}

void Backend::Uninstall() {
    Install(nullptr, nullptr, nullptr, nullptr);
}

std::filesystem::path Backend::ResolveFile(const std::string& resourcePath,
                                           std::initializer_list<const char*> extensions) {
    const FileResolver& resolver = Current().resolver;
    if (!resolver) {
        return {};
    }
    return resolver(resourcePath, extensions);
}

void Backend::SetFileResolver(FileResolver resolver) {
    Current().resolver = std::move(resolver);
}

// ---- names of the input and drawing enumerations ----

const char* ToString(PointerButton button) {
    switch (button) {
        case PointerButton::Primary:
            return "Primary";
        case PointerButton::Secondary:
            return "Secondary";
        case PointerButton::Middle:
            return "Middle";
    }
    return "?";
}

namespace {
constexpr std::array<const char*, 9> kAlignNames = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                    "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                    "LowerLeft",  "LowerCenter",  "LowerRight"};
}  // namespace

const char* ToString(TextAlign align) {
    std::size_t i = std::size_t(align);
    return i < kAlignNames.size() ? kAlignNames[i] : "?";
}

std::optional<TextAlign> TextAlignFromString(const std::string& name) {
    for (std::size_t i = 0; i < kAlignNames.size(); ++i) {
        if (name == kAlignNames[i]) {
            return TextAlign(i);
        }
    }
    return std::nullopt;
}

const char* ToString(Key key) {
    static const char* const kNames[] = {
        "Unknown",     "Escape",      "Enter", "Space", "Tab",  "Backspace", "Delete",
        "Home",        "End",         "Up",    "Down",  "Left", "Right",     "A",
        "B",           "C",           "D",     "E",     "F",    "G",         "H",
        "I",           "J",           "K",     "L",     "M",    "N",         "O",
        "P",           "Q",           "R",     "S",     "T",    "U",         "V",
        "W",           "X",           "Y",     "Z",     "Num0", "Num1",      "Num2",
        "Num3",        "Num4",        "Num5",  "Num6",  "Num7", "Num8",      "Num9",
        "F1",          "F2",          "F3",    "F4",    "F5",   "F6",        "F7",
        "F8",          "F9",          "F10",   "F11",   "F12",  "LeftShift", "RightShift",
        "LeftControl", "RightControl"};
    static_assert(sizeof kNames / sizeof kNames[0] == std::size_t(Key::RightControl) + 1);
    std::size_t i = std::size_t(key);
    return i < sizeof kNames / sizeof kNames[0] ? kNames[i] : "?";
}

InputEvent InputEvent::PointerDown(int id, Vector2 pos, PointerButton b) {
    InputEvent e;
    e.type = InputEventType::PointerDown;
    e.pointerId = id;
    e.position = pos;
    e.button = b;
    return e;
}

InputEvent InputEvent::PointerMove(int id, Vector2 pos, PointerButton b) {
    InputEvent e = PointerDown(id, pos, b);
    e.type = InputEventType::PointerMove;
    return e;
}

InputEvent InputEvent::PointerUp(int id, Vector2 pos, PointerButton b) {
    InputEvent e = PointerDown(id, pos, b);
    e.type = InputEventType::PointerUp;
    return e;
}

InputEvent InputEvent::KeyDown(Key k, bool repeat) {
    InputEvent e;
    e.type = InputEventType::KeyDown;
    e.key = k;
    e.repeat = repeat;
    return e;
}

InputEvent InputEvent::KeyUp(Key k) {
    InputEvent e;
    e.type = InputEventType::KeyUp;
    e.key = k;
    return e;
}

InputEvent InputEvent::Text(std::string utf8) {
    InputEvent e;
    e.type = InputEventType::TextInput;
    e.text = std::move(utf8);
    return e;
}

InputEvent InputEvent::Resized(int w, int h) {
    InputEvent e;
    e.type = InputEventType::WindowResized;
    e.width = w;
    e.height = h;
    return e;
}

InputEvent InputEvent::Quit() {
    InputEvent e;
    e.type = InputEventType::QuitRequested;
    return e;
}

}  // namespace tarn
