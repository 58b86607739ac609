#pragma once

#include <memory>
#include <string>

namespace tarn {

class Scene;

// What a load asks the advert service for. The game sends no targeting data.
struct AdRequest {};

// One full-screen advert at the service: loading finishes on the service's own time, and
// an advert that never loads simply never reports so. Destroying the handle releases it.
class IInterstitialAdvert {
  public:
    virtual ~IInterstitialAdvert() = default;

    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the advert over the running game, `over` its scene.
    virtual void Show(Scene& over) = 0;
};

// The advert service the game shows interstitials from.
class IAdvertService {
  public:
    virtual ~IAdvertService() = default;

    virtual std::unique_ptr<IInterstitialAdvert> CreateInterstitial(
        const std::string& adUnitId) = 0;
    virtual AdRequest BuildDefaultRequest() { return {}; }
};

// The service of this run. Until the program installs another, it is the desktop service
// that shows the game's own card (CardAdvertService).
class AdvertService {
  public:
    static IAdvertService& Current();
    // Installs `service` (nullptr: the desktop card service again); returns the previous one.
    static std::shared_ptr<IAdvertService> Install(std::shared_ptr<IAdvertService> service);
};

// Installs a service for a scope (tests, headless runs), restoring the previous one after.
class ScopedAdvertService {
  public:
    explicit ScopedAdvertService(std::shared_ptr<IAdvertService> service)
        : _previous(AdvertService::Install(std::move(service))) {}
    ~ScopedAdvertService() { AdvertService::Install(std::move(_previous)); }
    ScopedAdvertService(const ScopedAdvertService&) = delete;
    ScopedAdvertService& operator=(const ScopedAdvertService&) = delete;

  private:
    std::shared_ptr<IAdvertService> _previous;
};

}  // namespace tarn
