// A game controller playing the real screens in an off-screen SDL window: SDL's virtual
// joystick stands in for the pad, and its buttons and stick reach the game through the same
// window input as a real one.
#if TARN_HAVE_SDL

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "app/DesktopInput.h"
#include "app/GameSession.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/services/PrefsStore.h"
#include "engine/ui/Graphic.h"
#include "game/input/ViewMapButton.h"
#include "support/TempFolder.h"

namespace tarn::test {
namespace {

// The system's GL drivers leak at exit; the sanitizer build draws in software.
constexpr bool kSoftwareRenderer =
#if defined(TARN_SANITIZED)
    true;
#else
    false;
#endif

class ControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // An off-screen window never has the keyboard's focus; the pad is heard all the same.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
        if (kSoftwareRenderer) {
            setenv("SDL_RENDER_DRIVER", "software", 1);
            setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        }
        RunOptions options;
        options.dataDir = temp.Path().string();
        options.assets = TARN_ASSET_DIR;
        session = std::make_unique<GameSession>(options, false);
        WindowOptions window;
        window.audio = false;
        window.vsync = false;
        std::string error;
        backend = SdlBackend::Open(window, error);
        if (!backend) {
            GTEST_SKIP() << "no off-screen SDL window: " << error;
        }
        ASSERT_TRUE(session->Start()) << session->Error();
        input = std::make_unique<DesktopInput>(*session, backend->Input());
        const int index =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        pad = SDL_JoystickOpen(index);
        ASSERT_NE(pad, nullptr) << SDL_GetError();
        Frames(5);  // the window opens the pad as a game controller
    }

    void TearDown() override {
        input.reset();
        if (pad != nullptr) {
            SDL_JoystickClose(pad);
            SDL_JoystickDetachVirtual(0);
        }
        if (session) {
            session->Finish();
        }
        backend.reset();
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS");
        unsetenv("SDL_RENDER_DRIVER");
        unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            backend->PumpEvents();
            session->Frame();
        }
    }

    void Press(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(pad, button, 1);
        Frames(3);
        SDL_JoystickSetVirtualButton(pad, button, 0);
        Frames(3);
    }

    void Stick(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(pad, axis, value);
        Frames(3);
        SDL_JoystickSetVirtualAxis(pad, axis, 0);
        Frames(3);
    }

    Engine& GetEngine() { return session->GetEngine(); }
    GameObject* Find(const std::string& path) { return GetEngine().GetScene().Find(path); }
    std::string Screen() {
        Frames(2);
        return GetEngine().CurrentScreenName();
    }
    std::string Focused() {
        GameObject* o = input->Focus().Focused();
        return o ? o->GetName() : "none";
    }

    TempFolder temp;
    ScopedPrefsStore keepPrefs;  // the session opens the data folder's store
    std::unique_ptr<GameSession> session;
    std::unique_ptr<SdlBackend> backend;
    std::unique_ptr<DesktopInput> input;
    SDL_Joystick* pad = nullptr;
};

TEST_F(ControllerTest, APadGoesFromTheMenuIntoALevelAndOutThroughThePausePanel) {
    ASSERT_EQ(Screen(), "MainMenu");
    EXPECT_EQ(Focused(), "Play");
    Press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(Screen(), "ChooseLevelScene");
    EXPECT_EQ(Focused(), "Level 1");
    Press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(Screen(), "PlayScene");

    // The D-pad walks and hides the direction buttons from view.
    GameObject* player = Find("Player/Picture");
    const float startX = player->GetTransform().GetPosition().x;
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
    Frames(30);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0);
    Frames(3);
    EXPECT_GT(player->GetTransform().GetPosition().x, startX + 0.5f);
    EXPECT_FALSE(Find("Canvas/Controls/Right")->GetComponent<Graphic>()->drawn);

    // Y is the map view; Start pauses, the stick walks the panel, A presses.
    Press(SDL_CONTROLLER_BUTTON_Y);
    EXPECT_EQ(Find("Canvas/MapView")->GetComponent<ViewMapButton>()->CurrentState(),
              ViewMapButtonState::On);
    Press(SDL_CONTROLLER_BUTTON_Y);
    Press(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(Find("Canvas/PausePanel")->IsActiveSelf());
    EXPECT_EQ(Focused(), "Resume");
    Stick(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    Stick(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    EXPECT_EQ(Focused(), "MainMenu");
    Stick(SDL_CONTROLLER_AXIS_LEFTY, 5000);  // a thumb resting near the middle moves nothing
    EXPECT_EQ(Focused(), "MainMenu");
    Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(Screen(), "MainMenu");

    // B is the back key: from the level choice back to the menu.
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(Focused(), "Play") << "Continue is not offered before a level is won";
    Press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(Screen(), "ChooseLevelScene");
    Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(Screen(), "MainMenu");
}

}  // namespace
}  // namespace tarn::test

#endif
