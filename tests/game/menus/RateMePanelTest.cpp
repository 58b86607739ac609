#include <gtest/gtest.h>

#include "game/menus/MenuFixture.h"
#include "game/menus/RateMePanel.h"
#include "game/menus/SceneUtils.h"

namespace tarn {
namespace {

class RateMe : public test::MenuFixture {
  protected:
    // Enters the main menu anew, as coming back from another screen does.
    void Visit() {
        SceneUtils::LoadScreen(SceneUtils::MainMenuScreenId);
        Frame(2);
    }
    int Shows(int visits) {
        int shows = 0;
        for (int i = 0; i < visits; ++i) {
            Visit();
            shows += Shown("Canvas/RateMe") ? 1 : 0;
        }
        return shows;
    }
    // Visits until the panel comes up.
    void VisitUntilShown() {
        for (int i = 0; i < 100 && !Shown("Canvas/RateMe"); ++i) {
            Visit();
        }
        ASSERT_TRUE(Shown("Canvas/RateMe"));
    }
};

TEST_F(RateMe, ComesOnAboutAQuarterOfVisitsOnlyPastLevelEightAndNeverOnceClosed) {
    // The menus change the shared record; the screen's end stores it for the next visit.
    Open("MainMenu");
    Prefs().lastCompletedLevel = 8;
    EXPECT_EQ(Shows(60), 0) << "seven levels won are not enough";
    Prefs().lastCompletedLevel = 9;
    Prefs().rateMeClosed = true;
    EXPECT_EQ(Shows(60), 0) << "closed for good";
    Prefs().rateMeClosed = false;
    const int shows = Shows(200);
    EXPECT_GT(shows, 30);
    EXPECT_LT(shows, 70);
}

TEST_F(RateMe, EachButtonHidesThePanelAndAllButLaterCloseItForGood) {
    struct Case {
        const char* button;
        bool closes;
        std::vector<std::string> links;
    };
    const Case cases[] = {
        {"Rate", true, {"https://store.example/tarnhollow"}},
        {"Feedback",
         true,
         {"mailto:feedback@example.org?subject=Review&body=I don't like Tarnhollow. Feedback"}},
        {"Never", true, {}},
        {"Later", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Restart();
        FreshStore();
        NullPlatformServices platform;
        Backend::Install(nullptr, nullptr, nullptr, &platform);
        StoreProgress(12);
        Open("MainMenu");
        VisitUntilShown();
        Tap(std::string("Canvas/RateMe/Box/") + c.button);
        EXPECT_FALSE(Shown("Canvas/RateMe"));
        EXPECT_EQ(platform.OpenedLinks(), c.links);
        Visit();  // the screen ends and writes the record
        EXPECT_EQ(store->GetString(PrefsManager::RateMe), c.closes ? "True" : "False");
        backend.Install();
    }
}

}  // namespace
}  // namespace tarn
