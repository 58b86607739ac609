/*
 * Holds the run's one advert service in a slot built on first use; Install swaps it and hands back
 * the old one.
 */
#include "game/ads/AdvertService.h"

#include "game/ads/CardAdvertService.h"

namespace tarn {

namespace {

std::shared_ptr<IAdvertService>& Slot() {
    static std::shared_ptr<IAdvertService> service = std::make_shared<CardAdvertService>();
    return service;
}

}  // namespace

IAdvertService& AdvertService::Current() {
    return *Slot();
}

std::shared_ptr<IAdvertService> AdvertService::Install(std::shared_ptr<IAdvertService> service) {
    // Current() dereferences the slot unchecked, so null must not be stored.
    if (service == nullptr) {
        service = std::make_shared<CardAdvertService>();
    }
    std::shared_ptr<IAdvertService> previous = std::move(Slot());
    Slot() = std::move(service);
    return previous;
}

}  // namespace tarn
