#include "game/GameVersion.h"

namespace tarn {

const char* GameVersion() {
    return "0.1.0";
}

}  // namespace tarn
