/*
 * Requests full-screen adverts from the advert service and shows them over the current scene.
 * OnCreate settles which component is live and makes the first request. Both show methods use up
 * the loaded advert and call LoadAd straight away, so its successor is requested before it is
 * wanted. A standard exception during start-up is logged and goes no further.
 */
#include "game/ads/GoogleInterstitialAd.h"

#include <chrono>
#include <exception>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/services/Random.h"
#include "game/settings/GameSettings.h"

namespace tarn {

namespace {

// How long after start-up the first advert may come.
constexpr double kQuietMinutes = 0.5;

}  // namespace

GoogleInterstitialAd::GoogleInterstitialAd() : adUnitId(GameSettings::Current().AdUnitId) {}

void GoogleInterstitialAd::OnCreate() {
    try {
        if (!GameSettings::Current().AdsEnabled) {
            _removed = true;
            SetEnabled(false);
            return;
        }
        if (_instance == nullptr) {
            _instance = this;
            GetGameObject()->MarkSurviveScreenChange();
            LoadAd();
            _lastAdShowTime = Clock::Now();
        } else {
            // The engine cannot take a single component off its object; this copy goes quiet.
            _removed = true;
            SetEnabled(false);
        }
    } catch (const std::exception& e) {
        // The game never stops because of the advert service.
        Log::Message("Crash on ad initialize");
        Log::Message(e.what());
    }
}

void GoogleInterstitialAd::OnDestroy() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

void GoogleInterstitialAd::LoadAd() {
    // The advert just shown moves to _oldBanner and is destroyed only by the following LoadAd, so
    // it outlives the request for its successor.
    _oldBanner.reset();
    _oldBanner = std::move(_banner);
    IAdvertService& service = AdvertService::Current();
    _banner = service.CreateInterstitial(adUnitId);
    if (_banner != nullptr) {
        _banner->LoadAd(service.BuildDefaultRequest());
    }
}

void GoogleInterstitialAd::ShowBanner() {
    if (_banner == nullptr) {
        Log::Message("Banner = null");
        return;
    }
    bool timePassed = false;
    // A lost flip leaves timePassed false and so ends in the same branch as an advert that is
    // still loading.
    if (Random::Range(0, 2) == 0) {
        // The ratio of 60 makes the duration count in minutes: 45 seconds give 0.75, which passes
        // the limit of 0.5.
        const std::chrono::duration<double, std::ratio<60>> since = Clock::Now() - _lastAdShowTime;
        timePassed = since.count() >= kQuietMinutes;
    }
    if (_banner->IsLoaded() && timePassed) {
        _banner->Show(*GetScene());
        LoadAd();
    } else {
        Log::Message("Add has not loaded");
    }
}

void GoogleInterstitialAd::ShowBanner100Percent() {
    if (_banner != nullptr && _banner->IsLoaded()) {
        _banner->Show(*GetScene());
        LoadAd();
    }
}

}  // namespace tarn
