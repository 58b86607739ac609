#pragma once

#include "game/input/MovePlayerButtonProd.h"

namespace tarn {

// The same held direction button under the name some screens use.
class MoveButtonUI : public MovePlayerButtonProd {};

}  // namespace tarn
