#pragma once

namespace tarn {

// The running application.
class Application {
  public:
    // Ends the application after the current frame; the running screen ends properly.
    static void Quit();
};

}  // namespace tarn
