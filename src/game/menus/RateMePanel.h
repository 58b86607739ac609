#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace tarn {

struct PrefsDTO;

// Now and then asks a player who has come far enough to rate the game. Hidden when its screen
// loads; once the screen's settings are there, a player past level 8 who has not closed the
// panel for good sees it on one visit in four. Rating, sending feedback and "no, thanks"
// close it for good; "later" only for this visit.
class RateMePanel : public Component {
  public:
    // Progress up to this (seven levels won) never sees the panel.
    static constexpr int MinLevel = 8;

    void OnRateItClick();
    void SendFeedback();
    void CancelClick();
    void LaterClick();

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    void OnPrefsReady();
    void Hide();

    PrefsDTO* _prefsDto = nullptr;
    // The wait for the settings outlives screens; it must not call a panel that is gone.
    std::shared_ptr<RateMePanel*> _self;
};

}  // namespace tarn
