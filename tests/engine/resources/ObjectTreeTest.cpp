/*
 * Loads test screens and templates in a headless engine and compares the objects, component
 * fields, references and log lines that come out with what the JSON data asks for. All tests but
 * the registry one make a HeadlessRunner on the fixture's registry and work through its engine,
 * either starting a named screen or instantiating a template. Where log lines matter, a LogCapture
 * exists before the load, since faults are logged while objects are built. Expected literals
 * repeat values held in the data, so the two must change together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/support/EngineFixture.h"

namespace tarn::test {
namespace {

using ObjectTree = EngineFixture;

TEST_F(ObjectTree, EveryFieldKindIsReadFromTheFile) {
    HeadlessRunner runner(registry);
    LogCapture log;
    ASSERT_TRUE(runner.Start("TestFields"));
    // The message after << is evaluated only when the check fails, so front() is reached only with
    // at least one line in the log.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    Scene& scene = runner.GetEngine().GetScene();
    auto* p = scene.Find("Holder")->GetComponent<FieldProbe>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->Flag);
    EXPECT_EQ(p->Count, 7);
    EXPECT_FLOAT_EQ(p->Speed, 2.5f);
    EXPECT_EQ(p->Label, "Gate");
    EXPECT_EQ(p->SpritePath, "Sprites/Coin");
    EXPECT_EQ(p->Offset, Vector2(1.5f, -2));
    EXPECT_EQ(p->Target, Vector3(3, 4, 5));
    EXPECT_EQ(p->Tint.ToHex(), "#ff000080");
    EXPECT_EQ(p->Taste, Flavour::Sweet);
    // References are compared as pointers, so the path in the file has to lead to the very object
    // in this scene and not to an equal copy.
    EXPECT_EQ(p->Other, scene.Find("Shelf/Box"));
    EXPECT_EQ(p->Probe, scene.Find("Shelf")->GetComponent<LifecycleProbe>());
    EXPECT_EQ(p->Numbers, (std::vector<int>{3, 1, 4}));
    // Order counts in this comparison, and the last entry is Holder, the object that carries this
    // probe: an object may refer to itself.
    EXPECT_EQ(p->Others, (std::vector<GameObject*>{scene.Find("Shelf"), scene.Find("Shelf/Box"),
                                                   scene.Find("Holder")}));
}

TEST_F(ObjectTree, FaultsAreReportedWithFileAndObjectPathAndTheRestLoads) {
    HeadlessRunner runner(registry);
    LogCapture log;
    ASSERT_TRUE(runner.Start("TestBroken"));
    const std::string at = "Scenes/TestBroken.json: Room/Door: ";
    EXPECT_TRUE(log.Contains(LogLevel::Error, at + "unknown component type 'Teleporter'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, at + "FieldProbe.Count: expected a whole number"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, at + "FieldProbe has no field 'Colour'"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, at + "FieldProbe.Other: no object at path 'Room/Window'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             at + "FieldProbe.Probe: the object at 'Room' has no component"));
    // One missing template gives two messages: the first names the template, the second the object
    // in the screen that asked for it.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Template not found: Prefab/NoSuchThing"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scenes/TestBroken.json: Room/Hatch: template"));

    Scene& scene = runner.GetEngine().GetScene();
    GameObject* door = scene.Find("Room/Door");
    ASSERT_NE(door, nullptr);
    auto* p = door->GetComponent<FieldProbe>();
    ASSERT_NE(p, nullptr);
    // A refused value leaves its field alone: Count stays 0 and Other null, while Label in the
    // same component is still filled in.
    EXPECT_EQ(p->Count, 0);
    EXPECT_EQ(p->Label, "Kept");
    EXPECT_EQ(p->Other, nullptr);
    ASSERT_NE(door->GetComponent<BoxCollider2D>(), nullptr);
    EXPECT_EQ(door->GetComponent<BoxCollider2D>()->size, Vector2(2, 3));
    EXPECT_NE(scene.Find("Room/Hatch"), nullptr);
    runner.RunFrames(1);
    // The screen still runs after its faults: in frame 1 Garden is the one object with an OnFrame
    // entry.
    EXPECT_EQ(Journal::ObjectsWith("OnFrame", 1), (std::vector<std::string>{"Garden"}));
}

TEST_F(ObjectTree, InstancesOverrideNamePlacementAndComponentFields) {
    HeadlessRunner runner(registry);
    LogCapture log;
    ASSERT_TRUE(runner.Start("TestInstances"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    Scene& scene = runner.GetEngine().GetScene();
    GameObject* left = scene.Find("Stack/Left");
    GameObject* right = scene.Find("Stack/Right");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->GetTransform().GetLocalPosition(), Vector3(-3, 0, 0));
    EXPECT_EQ(right->GetTransform().GetLocalScale(), Vector3(2, 2, 1));
    // The template's own collider changed, not a second one added; other fields kept.
    ASSERT_EQ(right->GetComponents<BoxCollider2D>().size(), 1u);
    EXPECT_EQ(right->GetComponent<BoxCollider2D>()->size, Vector2(4, 1));
    EXPECT_EQ(right->GetComponent<BoxCollider2D>()->offset, Vector2(0.5f, 0));
    // The two boxes differ after loading, (1, 2) here and (4, 1) on the right, so an override
    // stays with its own instance.
    EXPECT_EQ(left->GetComponent<BoxCollider2D>()->size, Vector2(1, 2));
    // An added component refers into another instance by the screen's paths; the template's
    // own references stay inside each instance.
    ASSERT_NE(right->GetComponent<FieldProbe>(), nullptr);
    EXPECT_EQ(right->GetComponent<FieldProbe>()->Other, scene.Find("Stack/Left/Lid"));
    EXPECT_EQ(right->GetComponent<LifecycleProbe>()->Partner, right->FindChild("Lid"));
    // The pair is checked in both directions. Left has a Lid of the same name, so a search by name
    // through the whole scene could end in the wrong instance.
    EXPECT_EQ(right->FindChild("Lid")->GetComponent<LifecycleProbe>()->Partner, right);
}

TEST_F(ObjectTree, MalformedTemplateIsReportedAndInstantiatesNothing) {
    HeadlessRunner runner(registry);
    LogCapture log;
    // No screen has been loaded, so even a half-built object left behind would show up in the root
    // list below.
    EXPECT_EQ(runner.GetEngine().Instantiate("Prefab/TestMalformed"), nullptr);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Template is not valid JSON: Prefab/TestMalformed.json"));
    EXPECT_TRUE(runner.GetEngine().GetScene().GetRootObjects().empty());
    // An unknown screen gives false and a log line, in which the bare name has gained its folder
    // and extension.
    EXPECT_FALSE(runner.GetEngine().LoadScreenNow("NoSuchScreen"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Screen not found: Scenes/NoSuchScreen.json"));
}

// Each engine keeps the templates it read: a second engine in the same process reads the file
// as it is now, and the first goes on building what it read.
TEST_F(ObjectTree, TemplatesAreReadOnceAndCachedByEachEngine) {
    // The process id in the name keeps test processes running side by side out of each other's
    // folder.
    std::filesystem::path root = std::filesystem::path(::testing::TempDir()) /
                                 ("tarn-template-cache-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Prefab");
    auto write = [&](const char* name) {
        // The stream is a temporary, so the file is closed and complete when this statement ends.
        // Opening it again truncates the old text: after the second call it holds only {"name":
        // "Second"}.
        std::ofstream(root / "Prefab" / "Thing.json") << "{\"name\": \"" << name << "\"}";
    };
    write("First");
    Resources::SetAssetRootOverride(root);
    HeadlessRunner runner(registry);
    EXPECT_EQ(runner.GetEngine().Instantiate("Prefab/Thing")->GetName(), "First");
    write("Second");
    // The file says Second by now; getting First shows that this engine did not read it again.
    EXPECT_EQ(runner.GetEngine().Instantiate("Prefab/Thing")->GetName(), "First");
    HeadlessRunner other(registry);
    EXPECT_EQ(other.GetEngine().Instantiate("Prefab/Thing")->GetName(), "Second");
    EXPECT_EQ(runner.GetEngine().Instantiate("Prefab/Thing")->GetName(), "First");
    std::filesystem::remove_all(root);
}

// Every instance of a template gets the file's values, whatever an earlier instance became
// since, and its references point inside itself, nested templates included.
TEST_F(ObjectTree, InstancesOfOneTemplateAreBuiltAlikeAndApart) {
    HeadlessRunner runner(registry);
    LogCapture log;
    Engine& engine = runner.GetEngine();
    GameObject* first = engine.Instantiate("Prefab/TestKit", {10, 0, 0}, {});
    ASSERT_NE(first, nullptr);
    auto* changed = first->GetComponent<FieldProbe>();
    // The edits touch a string, a list, a vector and a component of a child object. If instances
    // shared these, the second kit would start with "Changed", {3, 1, 4, 9} and (7, 7, 7).
    changed->Label = "Changed";
    changed->Numbers.push_back(9);
    changed->Target = {7, 7, 7};
    first->FindChild("Crate")->GetComponent<BoxCollider2D>()->offset = {5, 5};
    GameObject* second = engine.Instantiate("Prefab/TestKit", {20, 0, 0}, {});
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;

    for (GameObject* kit : {first, second}) {
        // The kits stand at x = 10 and x = 20, so a failure message tells which of them it belongs
        // to.
        SCOPED_TRACE(kit->GetTransform().GetPosition().x);
        GameObject* crate = kit->FindChild("Crate");
        ASSERT_NE(crate, nullptr);
        GameObject* lid = crate->FindChild("Lid");
        ASSERT_NE(lid, nullptr);
        auto* p = kit->GetComponent<FieldProbe>();
        EXPECT_EQ(p->Other, lid);
        EXPECT_EQ(p->Probe, crate->GetComponent<LifecycleProbe>());
        EXPECT_EQ(p->Others, (std::vector<GameObject*>{kit, crate}));
        EXPECT_EQ(crate->GetComponent<LifecycleProbe>()->Partner, lid);
        EXPECT_EQ(lid->GetComponent<LifecycleProbe>()->Partner, crate);
        EXPECT_EQ(crate->GetTransform().GetLocalPosition(), Vector3(1, 2, 0));
        // The first entry changed the crate's own box, the second added one.
        std::vector<BoxCollider2D*> boxes = crate->GetComponents<BoxCollider2D>();
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[1]->size, Vector2(3, 3));
        EXPECT_FALSE(boxes[1]->IsEnabled());
        EXPECT_TRUE(boxes[0]->IsEnabled());
    }
    // What the first instance changed is the file's again in the second.
    auto* p = second->GetComponent<FieldProbe>();
    EXPECT_EQ(p->Label, "Gate");
    EXPECT_EQ(p->Numbers, (std::vector<int>{3, 1, 4}));
    EXPECT_EQ(p->Target, Vector3(0, 4, 0));
    EXPECT_EQ(p->Tint.ToHex(), "#ff0000ff");
    EXPECT_EQ(p->Taste, Flavour::Sweet);
    // The entry changed the template's box, not the one the first instance moved.
    EXPECT_EQ(second->FindChild("Crate")->GetComponent<BoxCollider2D>()->offset, Vector2(0.25f, 1));
}

// A template with faults still builds what it can, and every instance reports them.
TEST_F(ObjectTree, EveryInstanceOfAFaultyTemplateReportsItsFaults) {
    HeadlessRunner runner(registry);
    // One engine serves both passes, so the second instance comes from the template already read
    // and still has to report the faults.
    for (int instance = 0; instance < 2; ++instance) {
        SCOPED_TRACE(instance);
        // Made anew in each pass, so lines from the first instance cannot satisfy the checks for
        // the second.
        LogCapture log;
        GameObject* o = runner.GetEngine().Instantiate("Prefab/TestFaulty");
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->GetComponent<FieldProbe>()->Label, "Kept");
        EXPECT_TRUE(log.Contains(LogLevel::Error,
                                 "Prefab/TestFaulty.json: Faulty: FieldProbe.Count: expected a "
                                 "whole number"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning,
                                 "Prefab/TestFaulty.json: Faulty: FieldProbe has no field "
                                 "'Colour'"));
    }
}

TEST_F(ObjectTree, DerivedTypesTakeTheFieldsOfTheirBase) {
    HeadlessRunner runner(registry);
    LogCapture log;
    ASSERT_TRUE(runner.Start("TestMarkers"));
    auto* flag = runner.GetEngine().GetScene().Find("Flag")->GetComponent<Marker>();
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->templatePath, "Prefab/Flag");
    // static_cast makes no run-time check; it relies on the screen giving Flag a FlagMarker. The
    // base's templatePath and the derived type's Height are both filled in.
    EXPECT_EQ(static_cast<FlagMarker*>(flag)->Height, 4);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Scenes/TestMarkers.json: Bare: 'Marker' is a base type"));
    // Bare itself is created; only the component is refused.
    EXPECT_TRUE(runner.GetEngine().GetScene().Find("Bare")->GetAllComponents().empty());
}

TEST_F(ObjectTree, RegistryKnowsNamesFieldsAndEnumerations) {
    const ComponentType* type = registry.Find("FieldProbe");
    ASSERT_NE(type, nullptr);
    // Lookup by name and lookup by C++ type end at the same entry, compared by address.
    EXPECT_EQ(registry.Find(typeid(FieldProbe)), type);
    EXPECT_EQ(type->FindField("Taste")->kind, FieldKind::Enum);
    EXPECT_EQ(type->FindField("Probe")->kind, FieldKind::ComponentRef);
    EXPECT_EQ(type->FindField("Others")->kind, FieldKind::List);
    EXPECT_EQ(type->FindField("Tint")->kind, FieldKind::Color);
    EXPECT_EQ(registry.Create("NoSuchType"), nullptr);
    EXPECT_EQ(registry.Create("FieldProbe")->GetTypeName(), "FieldProbe");
    EXPECT_EQ(registry.EnumName(typeid(Flavour), 5), "Sweet");
    // Starts at a value other than the expected 1, so the check below proves that EnumValue wrote
    // to it.
    std::int64_t v = 0;
    EXPECT_TRUE(registry.EnumValue(typeid(Flavour), "Salty", v));
    EXPECT_EQ(v, 1);
}

}  // namespace
}  // namespace tarn::test
