#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/services/Clock.h"
#include "game/ads/AdvertService.h"

namespace tarn {

// Full-screen adverts between levels. One component lives for the whole run: the first one
// created keeps its scene object across screen changes, and copies in later screens switch
// themselves off. It keeps an advert loading in advance; entering the play screen asks it to
// show one (SceneUtils::LoadScreen), which it does on a coin flip, only once half a minute
// has passed since it was created, and only if the advert has loaded. With adverts switched
// off in the settings no component ever becomes the live one.
class GoogleInterstitialAd : public Component {
  public:
    GoogleInterstitialAd();

    // The advert unit at the service, from the settings.
    std::string adUnitId;

    // The live instance, or nullptr.
    static GoogleInterstitialAd* Instance() { return _instance; }

    void ShowBanner();
    // Shows a loaded advert without the coin flip or the time test.
    void ShowBanner100Percent();
    void LoadAd();

    // Whether this copy switched itself off because another one is live.
    bool IsRemoved() const { return _removed; }

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    static inline GoogleInterstitialAd* _instance = nullptr;
    std::unique_ptr<IInterstitialAdvert> _banner;
    std::unique_ptr<IInterstitialAdvert> _oldBanner;
    Clock::TimePoint _lastAdShowTime;
    bool _removed = false;
};

}  // namespace tarn
