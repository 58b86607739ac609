#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "game/menus/MenuFixture.h"
#include "game/menus/RateMePanel.h"
#include "game/menus/SceneUtils.h"
#include "support/Commands.h"
#include "support/TempFolder.h"

#if TARN_HAVE_SDL
#include "engine/backend/sdl/SdlPlatformServices.h"
#endif

namespace tarn {
namespace {

class RateMe : public test::MenuFixture {
  protected:
    // Enters the main menu anew, as coming back from another screen does.
    void Visit() {
        SceneUtils::LoadScreen(*engine, SceneUtils::MainMenuScreenId);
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
    const std::string mail =
        "mailto:feedback@example.org?subject=Review&body=I don't like Tarnhollow. Feedback";
    struct Case {
        const char* button;
        bool linksOpen;  // whether the desktop can open links
        bool closes;
        std::vector<std::string> links;
    };
    const Case cases[] = {
        {"Rate", true, true, {"https://store.example/tarnhollow"}},
        {"Feedback", true, true, {mail}},
        {"Never", true, true, {}},
        {"Later", true, false, {}},
        // Neither rated nor written: the panel may ask again another time.
        {"Rate", false, false, {"https://store.example/tarnhollow"}},
        {"Feedback", false, false, {mail}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.linksOpen ? "" : ", no link opens"));
        Restart();
        FreshStore();
        NullPlatformServices platform;
        platform.SetLinksOpen(c.linksOpen);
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

#if TARN_HAVE_SDL
// The desktop opens links with xdg-open, which SDL starts and leaves running: a stand-in of it
// first on PATH writes down the link it was given.
class StandInLinkOpener {
  public:
    StandInLinkOpener() {
        const std::filesystem::path script = folder.Path() / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << Recorded().string()
                              << ".part' && mv '" << Recorded().string() << ".part' '"
                              << Recorded().string() << "'\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        const char* path = getenv("PATH");
        _oldPath = path != nullptr ? path : "";
        setenv("PATH", (folder.Path().string() + ":" + _oldPath).c_str(), 1);
    }
    ~StandInLinkOpener() { setenv("PATH", _oldPath.c_str(), 1); }

    // The link once the stand-in has written it (it runs on its own, so this waits up to
    // ten seconds); empty when it never came.
    std::string Link() const {
        for (int i = 0; i < 1000 && !std::filesystem::exists(Recorded()); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return test::ReadFile(Recorded());
    }

  private:
    std::filesystem::path Recorded() const { return folder.Path() / "link"; }

    test::TempFolder folder;
    std::string _oldPath;
};

TEST_F(RateMe, TheDesktopGetsTheFeedbackMailAndTheStorePageAsLinksItCanOpen) {
    const std::pair<const char*, const char*> cases[] = {
        {"Feedback",
         "mailto:feedback@example.org?subject=Review&body=I%20don%27t%20like%20Tarnhollow.%20"
         "Feedback"},
        {"Rate", "https://store.example/tarnhollow"},
    };
    for (auto [button, link] : cases) {
        SCOPED_TRACE(button);
        Restart();
        FreshStore();
        StandInLinkOpener opener;
        SdlPlatformServices platform;
        Backend::Install(nullptr, nullptr, nullptr, &platform);
        StoreProgress(12);
        Open("MainMenu");
        VisitUntilShown();
        Tap(std::string("Canvas/RateMe/Box/") + button);
        EXPECT_FALSE(Shown("Canvas/RateMe"));
        EXPECT_EQ(opener.Link(), link);
        Visit();
        EXPECT_EQ(store->GetString(PrefsManager::RateMe), "True");
        backend.Install();
    }
}
#endif

}  // namespace
}  // namespace tarn
