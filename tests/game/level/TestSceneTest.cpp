// The test scene: the built-in test map answers, and its hand-placed room plays.
#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "core/messaging/KelQuestionSystem.h"
#include "core/messaging/QuestionId.h"
#include "engine/base/Log.h"
#include "engine/platform/NullBackend.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Presentation.h"
#include "engine/scene/GameObject.h"
#include "game/level/model/MapInformation.h"
#include "game/player/MainPlayerController.h"

namespace tarn {
namespace {

TEST(TestSceneTest, StartsThePlayerOnTheTestMapAmongItsOwnObjects) {
    // Process-wide state is reset before and after, so neither an earlier test nor this one leaks
    // into the next.
    GameSetup::ResetProcessState();
    Resources::SetAssetRootOverride(TARN_ASSET_DIR);
    // Set up before the engine exists, so messages from registration and screen loading are caught
    // too.
    LogCapture log;
    NullBackend backend;
    ComponentRegistry registry;
    GameSetup::RegisterComponents(registry);
    {
        // The inner scope destroys the presentation and the engine before the log is looked at, so
        // messages from their teardown count as well.
        Engine engine(registry);
        Presentation presentation(engine);
        ASSERT_TRUE(engine.LoadScreenNow("TestScene"));
        for (int i = 0; i < 10; ++i) {
            engine.Tick(1.0f / 60);
        }
        auto* map = KelQuestionSystem::Instance().Question(QuestionId::MapInformation);
        // Stops here on null, as the next line follows the pointer.
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->startPlayerPosition, Vector2(2, 2));
        EXPECT_EQ(engine.GetScene()
                      .Find("Player")
                      ->GetComponent<MainPlayerController>()
                      ->PlayerState()
                      .playerPosition,
                  Vector2(2, 2));
        EXPECT_GT(engine.GetScene().Find("Level/Map")->GetChildren().size(), 50u);
        engine.Shutdown();
    }
    // A line of whatever level fails the test, and each one is reported with its text.
    for (const LogCapture::Line& line : log.Lines()) {
        ADD_FAILURE() << "logged: " << line.text;
    }
    Resources::SetAssetRootOverride({});
    GameSetup::ResetProcessState();
}

}  // namespace
}  // namespace tarn
