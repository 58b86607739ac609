#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tarn {

// What the program learns from the system that started it, already before any window or
// page is open: the environment, where the program's own file is, the user's locale. Each
// platform supplies its own: the POSIX one serves the desktop and headless backends.
class IHostSystem {
  public:
    virtual ~IHostSystem() = default;
    // An environment variable's value; none when it is unset or empty.
    virtual std::optional<std::string> Environment(std::string_view name) const = 0;
    // The running program's file; empty where the system does not say.
    virtual std::filesystem::path ExecutablePath() const = 0;
    // The user's locale as the system writes it ("fr_FR.UTF-8", "de-AT"); "" when unknown.
    virtual std::string Locale() const = 0;
};

// The host system in use: the POSIX one unless a backend installs its own.
IHostSystem& CurrentHostSystem();
// Installs `host` (not owned); null goes back to the POSIX one.
void InstallHostSystem(IHostSystem* host);

// The operating system's services that the game uses besides drawing, sound and input.
class IPlatformServices {
  public:
    virtual ~IPlatformServices() = default;

    // The link as it is handed to the browser or desktop, with what a link may not hold
    // percent-encoded; none for anything but a web or mail link (a file, a program), which
    // is never opened.
    static std::optional<std::string> OpenableLink(const std::string& url);

    // The host system's environment variable and program file (see IHostSystem).
    static std::optional<std::string> Environment(std::string_view name) {
        return CurrentHostSystem().Environment(name);
    }
    static std::filesystem::path ExecutablePath() { return CurrentHostSystem().ExecutablePath(); }

    // Opens a web or mail link in the user's programs; false when nothing could open it.
    virtual bool OpenLink(const std::string& url) = 0;

    // Hands a text to the device's own share sheet; false where there is none (the caller
    // then copies it to the clipboard).
    virtual bool Share(const std::string& subject, const std::string& text) { return false; }

    // Offers a saved file to the user to keep outside the game (a browser's download); nothing
    // where the file already sits in the user's own folders.
    virtual void OfferDownload(const std::string& file) {}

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
