#pragma once

#include "engine/scene/Component.h"
#include "game/map/CoinCountDto.h"

namespace tarn {

class IMapObject;

// Counts the coins of the play scene: up as they register, down as they are picked up, and
// announces `AllCoinsFound` when a pickup takes the last one. Listens from its creation on,
// before any coin's first frame.
class CoinCounter : public Component {
  public:
    void RegisterCoinHandler(IMapObject* object);
    void DestroyCoinHandler(IMapObject* object);

    const CoinCountDto& CoinCount() const { return _coinCount; }

  protected:
    void OnCreate() override;

  private:
    CoinCountDto* CoinCountAnswer();

    CoinCountDto _coinCount;
};

}  // namespace tarn
