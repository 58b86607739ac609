#pragma once

namespace tarn {

// The size in pixels of the window an engine shows in (or of its headless frame). The backend
// that runs the engine keeps it up to date; components read their engine's through
// Component::GetScreen().
class Screen {
  public:
    int Width() const { return _width; }
    int Height() const { return _height; }
    // Set by the backend when the window opens or changes size; at least 1 x 1.
    void SetSize(int width, int height) {
        _width = width > 0 ? width : 1;
        _height = height > 0 ? height : 1;
    }

  private:
    int _width = 1280;
    int _height = 720;
};

}  // namespace tarn
