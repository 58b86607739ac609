#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/ads/AdvertService.h"

namespace tarn {

// A headless advert service for the tests. It shows nothing and writes down what was
// asked of it; a load finishes only when the owner says so (FinishLoading), or at once when
// loads are set to finish immediately.
class FakeAdvertService : public IAdvertService {
  public:
    // What became of one advert handle.
    struct Record {
        std::string adUnitId;
        int loads = 0;
        bool loaded = false;
        int shows = 0;
        bool destroyed = false;
    };

    std::unique_ptr<IInterstitialAdvert> CreateInterstitial(const std::string& adUnitId) override;

    // Every handle made so far, oldest first.
    const std::vector<std::shared_ptr<Record>>& Adverts() const { return _adverts; }
    // Finishes the load of the newest handle.
    void FinishLoading();
    void SetLoadsFinishAtOnce(bool atOnce) { *_atOnce = atOnce; }
    int ShowCount() const;

  private:
    std::vector<std::shared_ptr<Record>> _adverts;
    // Shared with the handles, which may outlive the service.
    std::shared_ptr<bool> _atOnce = std::make_shared<bool>(false);
};

}  // namespace tarn
