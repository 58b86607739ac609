/*
 * Fills the label once, on the first frame; an object without a Text is left alone.
 */
#include "game/menus/VersionLabel.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/GameVersion.h"

namespace tarn {

void VersionLabel::OnFirstFrame() {
    if (auto* label = GetComponent<Text>()) {
        label->SetText(std::string("v") + GameVersion());
    }
}

}  // namespace tarn
