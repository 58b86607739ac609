/*
 * Returns the version text fixed at compile time from TARN_VERSION.
 */
#include "game/GameVersion.h"

#ifndef TARN_VERSION
#error "the build gives the game's version (TARN_VERSION, from CMakeLists.txt)"
#endif

namespace tarn {

const char* GameVersion() {
    return TARN_VERSION;
}

}  // namespace tarn
