#pragma once

#include <cstdint>

namespace tarn {

// Puts device events into SDL's queue as the devices themselves would, for tests of the
// window's input where no such device exists (there is no touch screen or game controller
// under a virtual X server). Positions of fingers are fractions of the window, from its
// top-left corner, as touch screens report them; mouse positions are window pixels.
namespace SdlEventInjection {

void FingerDown(std::int64_t finger, float x, float y);
void FingerMove(std::int64_t finger, float x, float y);
void FingerUp(std::int64_t finger, float x, float y);
// `button`: 1 left, 2 middle, 3 right.
void MouseButton(int button, bool down, int x, int y);
// The controller's D-pad (0 up, 1 down, 2 left, 3 right) or its B button (4).
void ControllerButton(int button, bool down);
void FocusLost();

}  // namespace SdlEventInjection

}  // namespace tarn
