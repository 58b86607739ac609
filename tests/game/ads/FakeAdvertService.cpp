/*
 * Hands out advert handles that display nothing and write each request into a record. Handle and
 * service share that record, so a test can still read it, including the destroyed flag, once the
 * handle is gone.
 */
#include "game/ads/FakeAdvertService.h"

namespace tarn {

namespace {

class FakeAdvert : public IInterstitialAdvert {
  public:
    FakeAdvert(std::shared_ptr<FakeAdvertService::Record> record, std::shared_ptr<bool> atOnce)
        : _record(std::move(record)), _atOnce(std::move(atOnce)) {}
    ~FakeAdvert() override { _record->destroyed = true; }

    void LoadAd(const AdRequest&) override {
        ++_record->loads;
        // The flag is read at each load, so changing it affects handles already made; a reload
        // with it off makes the advert unloaded again.
        _record->loaded = *_atOnce;
    }
    bool IsLoaded() const override { return _record->loaded; }
    void Show(Scene&) override { ++_record->shows; }

  private:
    std::shared_ptr<FakeAdvertService::Record> _record;
    std::shared_ptr<bool> _atOnce;
};

}  // namespace

std::unique_ptr<IInterstitialAdvert> FakeAdvertService::CreateInterstitial(
    const std::string& adUnitId) {
    auto record = std::make_shared<Record>();
    record->adUnitId = adUnitId;
    _adverts.push_back(record);
    return std::make_unique<FakeAdvert>(record, _atOnce);
}

void FakeAdvertService::FinishLoading() {
    // Does nothing unless the newest handle was asked to load.
    if (!_adverts.empty() && _adverts.back()->loads > 0) {
        _adverts.back()->loaded = true;
    }
}

int FakeAdvertService::ShowCount() const {
    int shows = 0;
    for (const auto& record : _adverts) {
        shows += record->shows;
    }
    return shows;
}

}  // namespace tarn
