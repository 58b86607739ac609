/*
 * Checks when the advert object shows an advert, when it refuses, and what becomes of it across
 * screen changes. BuildScreen makes the object, which asks the current service for an advert
 * straight away; the tests then finish loads, move the clock and ask, and read the result from the
 * service's show count and the log. The last two tests put the desktop card service in place of
 * the fake and follow the card on screen. Settings and service have to be in place before a screen
 * is built.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "engine/services/Clock.h"
#include "game/ads/CardAdvertService.h"
#include "game/ads/FakeAdvertService.h"
#include "game/ads/GoogleInterstitialAd.h"
#include "game/menus/MenuFixture.h"
#include "game/menus/SceneUtils.h"

namespace tarn {
namespace {

using namespace std::chrono_literals;

// The advert object on a screen of its own, with a service that loads when told to, a clock
// the test moves and a seeded random source.
class Adverts : public test::MenuFixture {
  protected:
    // Adverts must be on before a screen is built, since with them off no advert object becomes
    // live. The fixed clock and seed make the waiting time and the coin flips repeat from run to
    // run.
    Adverts() {
        GameSettings settings = GameSettings::Current();
        settings.AdsEnabled = true;
        GameSettings::Set(settings);
        Clock::SetSource([this] { return now; });
        Random::Seed(7);
    }
    // The clock source reads a member through this, so it has to be taken out before the fixture
    // is gone.
    ~Adverts() override { Clock::SetSource(nullptr); }

    void BuildScreen() {
        Build(nlohmann::json::parse(R"([ { "name": "Adverts",
                                            "components": [ {"type": "GoogleInterstitialAd"} ] } ])"));
    }
    GoogleInterstitialAd& Ad() { return *GoogleInterstitialAd::Instance(); }
    // Asks for an advert `times` times, each load finishing in between; how many were shown.
    int Shows(int times) {
        const int before = service->ShowCount();
        for (int i = 0; i < times; ++i) {
            // A show starts the next load, so without this at most one ask of the loop could show
            // anything.
            service->FinishLoading();
            Ad().ShowBanner();
        }
        return service->ShowCount() - before;
    }

    // With an advert at hand, an ask that shows nothing logs this line, be it for an unfinished
    // load or a lost coin flip, so shows plus lines add up to the asks.
    int NotLoadedLines() const {
        int n = 0;
        for (const LogCapture::Line& line : log.Lines()) {
            n += line.text == "Add has not loaded" ? 1 : 0;
        }
        return n;
    }

    Clock::TimePoint now = Clock::TimePoint{} + 1000h;
    std::shared_ptr<FakeAdvertService> service = std::make_shared<FakeAdvertService>();
    // Declared after the service because members are initialised in that order and this one takes
    // the pointer.
    ScopedAdvertService scopedService{service};
};

TEST_F(Adverts, NoneInTheFirstHalfMinuteThenOnAboutHalfOfTheEntries) {
    BuildScreen();
    ASSERT_NE(GoogleInterstitialAd::Instance(), nullptr);
    EXPECT_EQ(service->Adverts().size(), 1u) << "one advert loads from the start";
    EXPECT_EQ(service->Adverts()[0]->adUnitId, "unit-1");
    // The limit is 30 seconds: at 29 all 40 asks are refused although the loads have finished, and
    // the one second added below opens the way.
    now += 29s;
    EXPECT_EQ(Shows(40), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Message, "Add has not loaded"));
    now += 1s;
    const int shows = Shows(200);
    // A fair flip gives about 100 shows in 200 asks with a standard deviation near 7, so the
    // accepted 71 to 129 reaches about four deviations either way.
    EXPECT_GT(shows, 70);
    EXPECT_LT(shows, 130);
}

TEST_F(Adverts, OnlyALoadedAdvertIsShownAndEachShowLoadsTheNextOne) {
    BuildScreen();
    // Past the first half minute, so the refusals below can't come from the waiting time.
    now += 1min;
    for (int i = 0; i < 20; ++i) {
        Ad().ShowBanner();
    }
    EXPECT_EQ(service->ShowCount(), 0) << "the first advert never finished loading";
    EXPECT_EQ(NotLoadedLines(), 20);

    // Shown as soon as asked, with no coin flip, once loaded.
    service->FinishLoading();
    Ad().ShowBanner100Percent();
    ASSERT_EQ(service->ShowCount(), 1);
    ASSERT_EQ(service->Adverts().size(), 2u);
    EXPECT_EQ(service->Adverts()[1]->loads, 1);
    Ad().ShowBanner100Percent();
    EXPECT_EQ(service->ShowCount(), 1) << "the next one is still loading";

    // Two handles are kept; the oldest goes when the third load starts.
    EXPECT_FALSE(service->Adverts()[0]->destroyed);
    service->FinishLoading();
    // This show starts the third load, which drops handle 0; the advert just shown, handle 1, is
    // kept beside the new one.
    Ad().ShowBanner100Percent();
    EXPECT_TRUE(service->Adverts()[0]->destroyed);
    EXPECT_FALSE(service->Adverts()[1]->destroyed);
}

TEST_F(Adverts, TheFirstAdvertObjectStaysTheOneAndOnlyEnteringThePlayScreenAsksIt) {
    BuildScreen();
    GoogleInterstitialAd* first = GoogleInterstitialAd::Instance();
    SceneUtils::LoadScreen(*engine, SceneUtils::MainMenuScreenId);  // holds an advert object too
    Frame(2);
    EXPECT_EQ(GoogleInterstitialAd::Instance(), first);
    std::vector<GoogleInterstitialAd*> objects;
    for (GameObject* root : engine->GetScene().GetRootObjects()) {
        if (auto* ad = root->GetComponent<GoogleInterstitialAd>()) {
            objects.push_back(ad);
        }
    }
    // The menu's object stays in the scene with its advert component marked as removed, so the
    // search still finds both.
    ASSERT_EQ(objects.size(), 2u) << "the survivor and the menu's own";
    for (GoogleInterstitialAd* ad : objects) {
        EXPECT_EQ(ad->IsRemoved(), ad != first);
    }
    EXPECT_EQ(service->Adverts().size(), 1u) << "the copy loads nothing";

    now += 1min;
    // From here a show's next load is ready at once, and the call below finishes the load already
    // under way, so a refusal further down means a lost flip.
    service->SetLoadsFinishAtOnce(true);
    service->FinishLoading();
    log.Clear();
    for (int i = 0; i < 10; ++i) {
        SceneUtils::LoadScreen(*engine, SceneUtils::ChooseLevelSceeneId);
        SceneUtils::LoadScreen(*engine, SceneUtils::MainMenuScreenId);
    }
    // An ask leaves either a show or a log line, so finding neither means that nothing asked.
    EXPECT_EQ(service->ShowCount(), 0);
    EXPECT_FALSE(log.Contains(LogLevel::Message, "Add has not loaded"));
    // No frames run between these loads, so the ask has to happen within LoadScreen itself.
    for (int i = 0; i < 10; ++i) {
        SceneUtils::LoadScreen(*engine, SceneUtils::PlaySceneId);
    }
    EXPECT_EQ(service->ShowCount() + NotLoadedLines(), 10) << "asked every time";
    EXPECT_GT(service->ShowCount(), 0);
}

TEST_F(Adverts, AServiceThatFailsNeverStopsTheGame) {
    struct Broken : IAdvertService {
        std::unique_ptr<IInterstitialAdvert> CreateInterstitial(const std::string&) override {
            throw std::runtime_error("no advert service on this device");
        }
    };
    // Has to come before BuildScreen, because the advert is created as the object starts.
    ScopedAdvertService broken{std::make_shared<Broken>()};
    BuildScreen();
    EXPECT_TRUE(log.Contains(LogLevel::Message, "Crash on ad initialize"));
    EXPECT_TRUE(log.Contains(LogLevel::Message, "no advert service on this device"));
    SceneUtils::LoadScreen(*engine, SceneUtils::PlaySceneId);
    // The clock has not moved, so a missing advert is reported even within the first half minute.
    EXPECT_TRUE(log.Contains(LogLevel::Message, "Banner = null"));
}

TEST_F(Adverts, SwitchedOffInTheSettingsNoAdvertObjectBecomesLive) {
    GameSettings settings = GameSettings::Current();
    settings.AdsEnabled = false;
    GameSettings::Set(settings);
    BuildScreen();
    // Ad() dereferences this pointer, so it can't be used in this test.
    EXPECT_EQ(GoogleInterstitialAd::Instance(), nullptr);
    EXPECT_TRUE(service->Adverts().empty());
}

}  // namespace
}  // namespace tarn

namespace tarn {
namespace {

TEST_F(Adverts, TheDesktopCardCoversTheNextScreenInThePlayersLanguageUntilClosed) {
    ScopedAdvertService cards{std::make_shared<CardAdvertService>()};
    DeviceLanguage::SetOverride("de_DE.UTF-8");
    Open("MainMenu");
    // No time has passed and no load was finished by hand: this call skips the half-minute wait as
    // well as the coin flip. The card is asked for on the menu and looked for on the screen after
    // it.
    GoogleInterstitialAd::Instance()->ShowBanner100Percent();
    SceneUtils::LoadScreen(*engine, SceneUtils::ChooseLevelSceeneId);
    Frame(2);
    ASSERT_EQ(engine->CurrentScreenName(), "ChooseLevelScene");
    ASSERT_TRUE(Shown("AdvertCard"));
    const std::string title = Get<Text>("AdvertCard/Card/Title")->GetText();
    EXPECT_TRUE(title == "Tipp" || title == "Noch eine Runde?") << title;
    EXPECT_FALSE(Get<Text>("AdvertCard/Card/Body")->GetText().empty());
    EXPECT_EQ(Get<Text>("AdvertCard/Card/Close/Label")->GetText(), "Schließen");

    // The same tap is made again once the card is closed, where it leads to the menu; that shows
    // it was the card that stopped it here.
    Tap("Canvas/Back");
    EXPECT_EQ(ScreenAfterFrame(), "ChooseLevelScene") << "the card takes the touches";
    Tap("AdvertCard/Card/Close");
    Frame();
    EXPECT_EQ(Find("AdvertCard"), nullptr);
    Tap("Canvas/Back");
    EXPECT_EQ(engine->CurrentScreenName(), "MainMenu");
}

TEST_F(Adverts, TheBackKeyClosesTheDesktopCardAndNothingBelowIt) {
    ScopedAdvertService cards{std::make_shared<CardAdvertService>()};
    Open("MainMenu");
    GoogleInterstitialAd::Instance()->ShowBanner100Percent();
    SceneUtils::LoadScreen(*engine, SceneUtils::ChooseLevelSceeneId);
    Frame(2);
    ASSERT_TRUE(Shown("AdvertCard"));
    // One press closes one layer: the card uses up the first, and the second reaches the screen.
    PressBack();
    EXPECT_EQ(ScreenAfterFrame(), "ChooseLevelScene") << "the level choice stays";
    EXPECT_EQ(Find("AdvertCard"), nullptr);
    PressBack();
    EXPECT_EQ(ScreenAfterFrame(), "MainMenu") << "with the card gone the key is the screen's";
}

}  // namespace
}  // namespace tarn
