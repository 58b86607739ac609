/*
 * Chooses a card's content when it is loaded and puts it on an instance of the card template when
 * it is shown. LoadAd stores only text ids and a level number; AdvertCard looks the texts up in
 * SetContent, and the card lives until its object is destroyed. LoadAd has to run before Show,
 * which doesn't check for it.
 */
#include "game/ads/CardAdvertService.h"

#include <algorithm>

#include "core/i18n/KelI18N.h"
#include "core/storage/PrefsStorage.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Random.h"
#include "engine/ui/Text.h"
#include "game/level/LevelIdToPath.h"
#include "game/prefs/PrefsManager.h"
#include "game/texts/GameTexts.h"

namespace tarn {

namespace {

class CardAdvert : public IInterstitialAdvert {
  public:
    void LoadAd(const AdRequest&) override {
        // Half of the cards suggest a level, once there is more than one to choose from.
        const int open = std::clamp(PrefsStorage::GetIntValue(PrefsManager::LastCompletedLevel, 1),
                                    1, LevelIdToPath::MaxLevel);
        if (open > 1 && Random::Range(0, 2) == 0) {
            // The upper bound is exclusive, hence the + 1: with `open` at 3 the level is 1, 2 or
            // 3.
            _content = {"ad_title_level", "ad_try_level", Random::Range(1, open + 1)};
        } else {
            const int tip = Random::Range(1, CardAdvertService::TipCount + 1);
            _content = {"ad_title_tip", "ad_tip_" + std::to_string(tip), 0};
        }
        _loaded = true;
    }

    bool IsLoaded() const override { return _loaded; }

    void Show(Scene& over) override {
        Engine* engine = over.GetEngine();
        if (engine == nullptr) {
            return;
        }
        GameObject* card = engine->Instantiate(CardAdvertService::CardTemplate);
        if (card == nullptr) {
            return;  // the engine has said why
        }
        card->MarkSurviveScreenChange();
        if (auto* view = card->GetComponent<AdvertCard>()) {
            view->SetContent(_content);
        } else {
            // The card stays on screen in this case, only without its content set.
            Log::Error(std::string(CardAdvertService::CardTemplate) +
                       ": no AdvertCard on the card");
        }
    }

  private:
    AdvertCardContent _content;
    bool _loaded = false;
};

}  // namespace

// The ad unit id plays no part; each call makes a new advert that isn't loaded yet.
std::unique_ptr<IInterstitialAdvert> CardAdvertService::CreateInterstitial(const std::string&) {
    return std::make_unique<CardAdvert>();
}

void AdvertCard::SetContent(const AdvertCardContent& content) {
    if (TitleText != nullptr) {
        TitleText->SetText(KelI18N::GetLocale(content.titleId));
    }
    if (BodyText != nullptr) {
        BodyText->SetText(GameTexts::Fill(KelI18N::GetLocale(content.bodyId), content.level));
    }
}

void AdvertCard::Close() {
    GetGameObject()->Destroy();
}

void AdvertCard::OnFrame() {
    // A card already closed in this frame can still get here with its destruction pending, and the
    // check keeps Escape from closing it twice.
    if (GetInput().GetKeyDown(KeyCode::Escape) && !GetGameObject()->IsDestroyPending()) {
        Close();
    }
}

}  // namespace tarn
