/*
 * Keeps one window size for the whole program, 1280 by 720 until SetSize is called, and stores
 * each side as at least 1.
 */
#include "engine/services/Screen.h"

namespace tarn {

namespace {
struct Size {
    int width = 1280;
    int height = 720;
};
Size& State() {
    static Size size;
    return size;
}
}  // namespace

int Screen::Width() {
    return State().width;
}
int Screen::Height() {
    return State().height;
}
void Screen::SetSize(int width, int height) {
    State().width = width > 0 ? width : 1;
    State().height = height > 0 ? height : 1;
}

}  // namespace tarn
