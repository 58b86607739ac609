/*
 * Exercises helpers for directions, scene objects and text files. The direction test needs only a
 * bare scene. The scene test runs frames on a headless engine, because destroyed objects leave the
 * tree only when a frame ends, and the file test reads text resources and writes a temporary file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "core/utils/PlatformUtils.h"
#include "core/utils/ResourceFileUtils.h"
#include "engine/base/Log.h"
#include "engine/support/EngineFixture.h"

namespace tarn::test {
namespace {

TEST(PlatformUtils, DirectionsFromAPlacement) {
    Scene scene;
    Transform& t = scene.CreateObject("Player")->GetTransform();
    EXPECT_EQ(PlatformUtils::GetRightVector(t), Vector3(-1, 0, 0));
    EXPECT_EQ(PlatformUtils::GetLeftVector(t), Vector3(1, 0, 0));
    t.SetLocalRotation({0, 90, 0});  // forward now +x
    Vector3 right = PlatformUtils::GetRightVector(t);
    // The turn that takes +z to +x also takes -x to +z. The cosine of 90 degrees isn't exactly 0
    // in floats, hence the tolerance.
    EXPECT_NEAR(right.x, 0, 1e-5f);
    EXPECT_NEAR(right.z, 1, 1e-5f);
    EXPECT_FLOAT_EQ(PlatformUtils::FindPlanarAngleByXz({1, 0, 0}), 90);
    EXPECT_FLOAT_EQ(PlatformUtils::FindPlanarAngleByXz({-1, 0, 0}), -90);
    EXPECT_EQ(PlatformUtils::GetAbsVector({-1, 2, -3}), Vector3(1, 2, 3));
}

using SceneHelpers = EngineFixture;

TEST_F(SceneHelpers, ChildLookupAndDestroyingChildren) {
    HeadlessRunner runner(registry);
    Scene& scene = runner.GetEngine().GetScene();
    GameObject* root = scene.CreateObject("MapRoot");
    GameObject* a = scene.CreateObject("Wall", root);
    scene.CreateObject("Coin", a);
    GameObject* b = scene.CreateObject("Coin", root);
    // The coin under the wall was made first, yet the direct child of the root is the one
    // returned.
    EXPECT_EQ(PlatformUtils::FindChildByCaption(*root, "Coin"), b);
    EXPECT_EQ(PlatformUtils::FindChildByCaption(*root, "coin"), nullptr);
    // The object the search starts from is not a candidate itself.
    EXPECT_EQ(PlatformUtils::FindChildByCaption(*a, "Wall"), nullptr);
    EXPECT_EQ(PlatformUtils::GetParentObject(*b), root);

    PlatformUtils::DestroyAllChilds(*root);
    EXPECT_EQ(root->GetChildCount(), 2u);  // still there until the frame ends
    EXPECT_TRUE(a->IsDestroyPending());
    runner.RunFrames(1);
    EXPECT_EQ(root->GetChildCount(), 0u);

    std::map<int, GameObject*> byNumber{{1, scene.CreateObject("One")},
                                        {2, scene.CreateObject("Two")}};
    PlatformUtils::DestroyAndClearDictionary(byNumber);
    EXPECT_TRUE(byNumber.empty());
    runner.RunFrames(1);
    // Only the root is left, so the two objects were destroyed as well as dropped from the map.
    EXPECT_EQ(scene.GetRootObjects(), (std::vector<GameObject*>{root}));
}

TEST_F(SceneHelpers, TextResourcesAndFiles) {
    EXPECT_EQ(ResourceFileUtils::ParseFile("Texts/Greeting"), "hello from the text resource\n");
    LogCapture log;
    EXPECT_EQ(ResourceFileUtils::ParseFile("Texts/Missing"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Not found file by path: Texts/Missing"));

    // The process id keeps test runs going on at the same time from writing to one file.
    std::string file = ::testing::TempDir() + "tarn-save-" + std::to_string(::getpid()) + ".json";
    ResourceFileUtils::SaveToFile(file, "{\"a\": 1}");
    // The second text is shorter, so remains of the first would show if the file were not emptied
    // before writing.
    ResourceFileUtils::SaveToFile(file, "{}");
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "{}");
    std::filesystem::remove(file);
    // A missing folder is not created; the save throws.
    EXPECT_THROW(ResourceFileUtils::SaveToFile("/no/such/folder/x.json", "{}"), std::runtime_error);
}

}  // namespace
}  // namespace tarn::test
