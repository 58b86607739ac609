/*
 * Fills the win panel's texts from the level's timer and a level button's label from the shared
 * records, hiding the best-time text where no best exists.
 */
#include "game/menus/LevelTimeTexts.h"

#include "core/i18n/KelI18N.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/level/LevelRecords.h"
#include "game/level/LevelTimer.h"
#include "game/texts/GameTexts.h"

namespace tarn {

void WinTimeText::OnEnable() {
    // Enabling the panel before a win leaves its texts untouched.
    if (Timer == nullptr || !Timer->Won()) {
        return;
    }
    if (TimeText != nullptr) {
        TimeText->SetText(GameTexts::Fill(KelI18N::GetLocale("win_time"),
                                          LevelRecords::FormatTime(Timer->Elapsed().seconds)));
    }
    if (BestText != nullptr) {
        const auto& best = Timer->Best();
        BestText->GetGameObject()->SetActive(best.has_value());
        // Asked first, so that a fresh record is announced as new instead of being shown as an
        // ordinary best time.
        if (Timer->NewBest()) {
            BestText->SetText(KelI18N::GetLocale("win_new_best"));
        } else if (best) {
            BestText->SetText(GameTexts::Fill(KelI18N::GetLocale("win_best"),
                                              LevelRecords::FormatTime(best->seconds)));
        }
    }
}

void BestTimeLabel::OnFirstFrame() {
    Text* label = GetComponent<Text>();
    if (label == nullptr) {
        return;
    }
    std::optional<LevelTime> best = LevelRecords::Shared().Best(LevelId);
    // Hidden until the level has a record, so the label needs no text for that case.
    label->GetGameObject()->SetActive(best.has_value());
    if (best) {
        label->SetText(LevelRecords::FormatTime(best->seconds));
    }
}

}  // namespace tarn
