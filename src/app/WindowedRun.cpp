#include "app/WindowedRun.h"

#include <cstdio>

namespace tarn {

// The window backend plugs in here.
int RunWindowed(GameSession&) {
    std::fprintf(stderr, "The game window is not ready yet; running headless.\n");
    return -1;
}

}  // namespace tarn
