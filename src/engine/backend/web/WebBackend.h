#pragma once

#include <functional>

#include "engine/backend/web/WebAudioDevice.h"
#include "engine/backend/web/WebFileSystem.h"
#include "engine/backend/web/WebInputSource.h"
#include "engine/backend/web/WebPlatformServices.h"
#include "engine/backend/web/WebRenderer.h"
#include "engine/platform/Backend.h"
#include "engine/services/Screen.h"

namespace tarn {

// The page's canvas, Web Audio, input, browser services and storage together. Made, it
// installs itself as the engine's backend, file system and host system and takes the page's
// input events; destroyed, it puts back what was installed before. The browser drives the frames
// (one per display refresh), so the loop is handed over and never returns.
class WebBackend {
  public:
    WebBackend();
    ~WebBackend();
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    // The one backend the page's events go to; null when none is made.
    static WebBackend* Current();

    // The folder the page's command line names as the data folder: what is kept in the
    // browser's storage.
    static constexpr const char* DataFolder = "/data";

    // Follows the canvas's size and polls the controller.
    void PumpEvents();
    // The engine's screen that takes the canvas's size, at once and whenever the canvas
    // changes size (not owned; null for none).
    void SetScreen(Screen* screen);

    WebRenderer renderer;
    WebAudioDevice audio;
    WebInputSource input;
    WebPlatformServices platform;
    WebHostSystem host;
    WebFileSystem files{DataFolder};

  private:
    Backend::Installed _previous;
    Screen* _screen = nullptr;
};

// Hands the browser `frame`, to be called once per display refresh with the seconds since
// the last one, from now on. The call returns at once; the program lives on in the page.
void RunWebFrames(std::function<void(float realDeltaSeconds)> frame);
void StopWebFrames();

}  // namespace tarn
