#pragma once

namespace tarn {

// The size of the game's window (or of the headless frame) in pixels.
class Screen {
  public:
    static int Width();
    static int Height();
    // Set by the backend when the window opens or changes size.
    static void SetSize(int width, int height);
};

}  // namespace tarn
