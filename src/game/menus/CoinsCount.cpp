/*
 * Keeps the coin label current by asking for the count afresh rather than counting down itself.
 * Refresh runs once on the first OnFrame and again after each DestroyMapObject event.
 */
#include "game/menus/CoinsCount.h"

#include <string>

#include "core/messaging/EventId.h"
#include "core/messaging/KelEventSystem.h"
#include "core/messaging/KelQuestionSystem.h"
#include "core/messaging/QuestionId.h"
#include "engine/ui/Text.h"
#include "game/map/CoinCountDto.h"

namespace tarn {

void CoinsCount::OnFirstFrame() {
    KelEventSystem::Instance().AddEventConsumer<&CoinsCount::OnMapObjectDestroyed>(
        EventId::DestroyMapObject, this);
    _coinCountText = GetComponent<Text>();
}

void CoinsCount::OnFrame() {
    // The first frame after the start: by then every coin of the map has announced itself.
    if (!_isInitialzed) {
        _isInitialzed = true;
        Refresh();
    }
}

// Runs for any destroyed object, coin or not; asking again gives the right number either way.
void CoinsCount::OnMapObjectDestroyed() {
    Refresh();
}

void CoinsCount::Refresh() {
    auto* count = KelQuestionSystem::Instance().Question(QuestionId::CoinCount);
    // With no answer to the question, the label keeps its previous text.
    if (_coinCountText != nullptr && count != nullptr) {
        _coinCountText->SetText(std::to_string(count->coinCount));
    }
}

}  // namespace tarn
