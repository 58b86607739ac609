#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/ads/AdvertService.h"

namespace tarn {

class Text;

// The desktop's advert service: instead of someone else's advert it shows one of the game's
// own cards over the screen, a tip about the maze or an open level to try again, with a close
// button. A card is ready as soon as it is loaded; showing it puts the card template on top
// of everything and keeps it there across the screen change that follows.
class CardAdvertService : public IAdvertService {
  public:
    static constexpr std::string_view CardTemplate = "Prefab/UI/AdvertCard";
    // How many tips the texts hold ("ad_tip_1" ...).
    static constexpr int TipCount = 5;

    std::unique_ptr<IInterstitialAdvert> CreateInterstitial(const std::string& adUnitId) override;
};

// What one card says: texts looked up when it is shown.
struct AdvertCardContent {
    std::string titleId;
    std::string bodyId;
    int level = 0;  // for a level to try: its number, put in for "{0}"
};

// The card's own component, on the template's root: shows the texts it is given and closes,
// by its close button or the back key (Escape, a controller's B) as that button does.
class AdvertCard : public Component {
  public:
    Text* TitleText = nullptr;
    Text* BodyText = nullptr;

    void SetContent(const AdvertCardContent& content);
    // Bound to the card's close button.
    void Close();
    // Whether a card covers the screen now (also in the frame in which it was closed): the
    // back key is the card's then, not the screen's below it.
    static bool IsShown() { return _shown > 0; }

  protected:
    void OnEnable() override { ++_shown; }
    void OnDisable() override { --_shown; }
    void OnFrame() override;

  private:
    static inline int _shown = 0;
};

}  // namespace tarn
