#pragma once

#include <string>

namespace tarn {

// The operating system's services that the game uses besides drawing, sound and input.
class IPlatformServices {
  public:
    virtual ~IPlatformServices() = default;

    // Opens a web or mail link in the user's programs; false when nothing could open it.
    virtual bool OpenLink(const std::string& url) = 0;

    virtual void SetClipboardText(const std::string& text) = 0;
    virtual std::string ClipboardText() = 0;

    // The user's language as an ISO 639-1 code ("en", "de"); "en" when unknown.
    virtual std::string DeviceLanguage() = 0;

    // Text entry (an on-screen keyboard on a phone, composed input on a desktop) is wanted
    // while a text field has the keyboard.
    virtual void SetTextInputActive(bool active) = 0;
    // The text typed (already composed, UTF-8) since the last call.
    virtual std::string TakeTypedText() = 0;

    // A desktop window filling the screen, or not; platforms without windows ignore it.
    virtual void SetFullscreen(bool fullscreen) {}
    virtual bool IsFullscreen() const { return false; }

    // Asks the program to end after the current frame.
    virtual void RequestQuit() = 0;
    virtual bool QuitRequested() const = 0;
};

}  // namespace tarn
