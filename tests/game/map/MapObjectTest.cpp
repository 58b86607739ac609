/*
 * Tests the strict overlap rule, the one-class-per-kind rule, and how map objects get from a scene
 * into the container's registry and vote on the player's steps. The usual path is that Place
 * builds an object, Start runs its first frame so that it registers over the event bus, and Ask
 * puts a step to the registered objects. A vote can have side effects, such as a coin being taken,
 * so registration order decides both the answer and what happens on the way. The bus, the question
 * system and the object counter are shared state that outlives one engine.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/Log.h"
#include "game/map/BaseMapObject.h"
#include "game/map/CoinObject.h"
#include "game/map/DoorObject.h"
#include "game/map/FloorObject.h"
#include "game/map/KeyObject.h"
#include "game/map/LockObject.h"
#include "game/map/MapFixture.h"
#include "game/map/MapSizeObject.h"
#include "game/map/MapWall.h"
#include "game/map/MovePlatformObject.h"
#include "game/map/MovePlatfromButtonObject.h"
#include "game/map/ObstacleObject.h"
#include "game/map/PlayerMarkerObject.h"
#include "game/map/RectUtils.h"
#include "game/map/RotateBlockPlatformObject.h"
#include "game/map/RotatePlatformButton.h"
#include "game/map/StakesObject.h"
#include "game/support/GameSceneFixture.h"

namespace tarn::test {
namespace {

TEST(RectUtils, OverlapIsStrictOnBothAxes) {
    struct Case {
        Rect a, b;
        bool expected;
    };
    const Case cases[] = {
        {{0, 0, 1, 1}, {1, 0, 1, 1}, false},               // sharing the right edge
        {{0, 0, 1, 1}, {0.999f, 0, 1, 1}, true},           // a sliver of overlap
        {{0, 0, 1, 1}, {0, 1, 1, 1}, false},               // sharing the top edge
        {{0, 0, 1, 1}, {1, 1, 1, 1}, false},               // sharing a corner
        {{0, 0, 1, 1}, {-1, 0, 1, 1}, false},              // sharing the left edge
        {{0, 0, 1, 1}, {0.25f, 0.25f, 0.5f, 0.5f}, true},  // inside
        {{0, 0, 1, 1}, {0.5f, 2, 1, 1}, false},            // apart on y only
        {{0, 0, 4, 1}, {1, -1, 1, 3}, true},               // crossing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.ToString() + " vs " + c.b.ToString());
        EXPECT_EQ(RectUtils::IsIntersect(c.a, c.b), c.expected);
        // The swapped call makes the result independent of argument order, so a row such as the
        // inner box also covers the outer box tested against the inner one.
        EXPECT_EQ(RectUtils::IsIntersect(c.b, c.a), c.expected);
    }
}

template <class... Kinds>
std::map<MapObjectKind, std::vector<std::string>> KindsClaimed() {
    // The fold default-constructs one object per listed class, outside any scene, and files the
    // class name under the kind it answers. Two classes with the same kind end up in one entry
    // with two names.
    std::map<MapObjectKind, std::vector<std::string>> claimed;
    ((claimed[Kinds().GetKind()].push_back(typeid(Kinds).name())), ...);
    return claimed;
}

TEST(MapObjectKinds, EachKindClassAnswersAKindNoOtherClassClaims) {
    // AsKind trusts the kind to pick the class; two classes on one kind would mix them up.
    auto claimed =
        KindsClaimed<TemplateMapObject, FloorObject, MapSizeObject, PlayerMarkerObject, MapWall,
                     ObstacleObject, CoinObject, KeyObject, LockObject, DoorObject, StakesObject,
                     MovePlatformObject, MovePlatfromButtonObject, RotateBlockPlatformObject,
                     RotatePlatformButton>();
    // Fifteen classes are listed above, so fifteen distinct kinds are expected. If two classes
    // collided, the map would hold 14 entries and the loop below would print the pair. A class
    // added to the list needs this number raised too.
    EXPECT_EQ(claimed.size(), 15u);
    for (const auto& [kind, classes] : claimed) {
        EXPECT_EQ(classes.size(), 1u)
            << "classes sharing kind " << int(kind) << ": " << ::testing::PrintToString(classes);
    }

    FloorObject floor;
    CoinObject coin;
    EXPECT_EQ(AsKind<FloorObject>(&floor), &floor);
    EXPECT_EQ(AsKind<TemplateMapObject>(&floor), nullptr) << "a kind is exact";
    EXPECT_EQ(AsKind<CoinObject>(&coin), &coin);
    EXPECT_EQ(AsKind<KeyObject>(&coin), nullptr);
    // A null object gives null back, so a caller can pass on the result of a lookup without
    // testing it first.
    EXPECT_EQ(AsKind<CoinObject>(nullptr), nullptr);
}

using MapObjects = MapFixture;

TEST_F(MapObjects, StartNumbersRegistersThenMeasuresThenInitializes) {
    // A consumer placed before the container reads the rectangles at registration time.
    std::vector<std::size_t> rectsAtRegistration;
    KelEventSystem::Instance().AddEventConsumer(
        EventId::RegisterMapObject, [&](IMapObject* object) {
            // The event carries the interface, while the rectangles are read through
            // BaseMapObject, which both objects placed below derive from.
            auto* o = dynamic_cast<BaseMapObject*>(object);
            rectsAtRegistration.push_back(o->ColliderRects().size());
        });
    auto* wall = Place<MapWall>("Wall", {2, 3}, {1, 2}, {0.5f, 0});
    auto* coin = Place<CoinObject>("Coin", {5, 5});
    // The counter is static and keeps its value from test to test, so the test compares a
    // difference, never an absolute number.
    const std::int32_t before = BaseMapObject::_mapObjectCounter;
    Start();

    EXPECT_EQ(BaseMapObject::_mapObjectCounter, before + 2);
    EXPECT_NE(wall->GetId(), coin->GetId());
    // Two registrations, both seeing zero rectangles: whoever handles RegisterMapObject cannot
    // read an object's rectangles yet, because they are measured after the event has been sent.
    EXPECT_EQ(rectsAtRegistration, (std::vector<std::size_t>{0, 0}));
    ASSERT_EQ(container->MapObjects().size(), 2u);
    EXPECT_EQ(container->Find(wall->GetId()), wall);
    EXPECT_EQ(container->Find(coin->GetId()), coin);
    ASSERT_EQ(wall->ColliderRects().size(), 1u);
    // The wall stands at (2, 3) with its box offset by (0.5, 0), so the box centre is (2.5, 3).
    // Taking off half of the 1 x 2 size gives the lower left corner (2, 2).
    EXPECT_EQ(wall->ColliderRects()[0], Rect(2, 2, 1, 2));
}

TEST_F(MapObjects, CollidersSetBeforeTheFirstFrameGiveTheMeasuredRectangle) {
    auto* wall = Place<ObstacleObject>("Rock", {0, 0});
    wall->GetGameObject()->AddComponent<BoxCollider2D>();
    // One entry for two boxes: the list is applied from the first box on, and the second box keeps
    // its default of offset (0, 0) and size (1, 1).
    wall->SetColliders({Map2DCollider({1, 0}, {2, 1})});
    auto colliders = wall->GetColliders();
    ASSERT_TRUE(colliders.has_value());
    EXPECT_EQ(*colliders, (std::vector<Map2DCollider>{Map2DCollider({1, 0}, {2, 1}),
                                                      Map2DCollider({0, 0}, {1, 1})}));
    // Three entries for two boxes are refused. The first box keeps its earlier value, as the
    // rectangle measured below shows: centre (1, 0) and size (2, 1) give x from 0 to 2 and y from
    // -0.5 to 0.5.
    EXPECT_THROW(wall->SetColliders(std::vector<Map2DCollider>(3)), std::out_of_range);

    Start();
    ASSERT_EQ(wall->ColliderRects().size(), 2u);
    EXPECT_EQ(wall->ColliderRects()[0], Rect(0, -0.5f, 2, 1));
    // Measured once: moving the object later does not move its rectangles.
    wall->GetTransform().SetLocalPosition({10, 10, 0});
    EXPECT_EQ(wall->ColliderRects()[0], Rect(0, -0.5f, 2, 1));
}

TEST_F(MapObjects, PassiveKindsStayOutOfTheRegistry) {
    GameObject* o = Scene().CreateObject("Floor", root);
    auto* floor = o->AddComponent<FloorObject>();
    floor->templatePath = "Prefab/Floor";
    auto* size = o->AddComponent<MapSizeObject>();
    auto* marker = o->AddComponent<PlayerMarkerObject>();
    Start();

    EXPECT_TRUE(container->MapObjects().empty());
    EXPECT_EQ(floor->GetId(), floor->GetId());
    EXPECT_EQ(floor->GetTemplatePath(), "Prefab/Floor");
    // No value at all, which is a different answer from an empty list of colliders.
    EXPECT_FALSE(floor->GetColliders().has_value());
    // The size and marker objects answer a new number on each of these calls, unlike the floor, so
    // their ids cannot serve as a key for finding them again.
    EXPECT_NE(size->GetId(), size->GetId());
    EXPECT_NE(marker->GetId(), marker->GetId());
    EXPECT_TRUE(floor->CanPlayerMove({}));
}

TEST_F(MapObjects, WallsBlockOnlyAProbeThatReallyEntersThem) {
    Place<MapWall>("Wall", {2.5f, 0});  // x from 2 to 3
    Start();
    const Rect player(0, -0.5f, 1, 1);
    struct Case {
        const char* what;
        Rect probe;
        bool canMove;
    };
    // The wall covers x from 2 to 3 and y from -0.5 to 0.5. The first probe ends at 1.5 + 0.5 = 2
    // and shares no width with it; the last ends at 2.001 and is refused.
    const Case cases[] = {
        {"probe ends on the wall's edge", {1.5f, -0.25f, 0.5f, 0.5f}, true},
        {"probe starts on the wall's far edge", {3, -0.25f, 0.5f, 0.5f}, true},
        {"probe runs along the wall's bottom edge", {2, -1, 1, 0.5f}, true},
        {"probe enters by a hair", {1.5f, -0.25f, 0.501f, 0.5f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Ask(player, c.probe), c.canMove);
    }
    // The player's own rectangle is never tested: standing inside a wall does not block.
    EXPECT_TRUE(Ask(Rect(2, 0, 1, 1), Rect(2.5f, 1.2f, 0.1f, 0.1f)));
}

TEST_F(MapObjects, AWalkStopsAtTheFirstRefusal) {
    // Wall and coin share the same square, so the placing order alone decides who is asked first.
    // With the coin placed first, it would be taken before the wall refused the step.
    Place<MapWall>("Wall", {1.5f, 0});
    auto* coin = Place<CoinObject>("Coin", {1.5f, 0});
    Start();
    // The probe hits the wall, which is asked first; the coin under the player is not asked.
    EXPECT_FALSE(Ask(Rect(1, -0.5f, 1, 1), Rect(1.5f, -0.25f, 0.5f, 0.5f)));
    EXPECT_TRUE(journal.Only({"PlaySound", "DestroyMapObject"}).empty());
    EXPECT_FALSE(coin->GetGameObject()->IsDestroyPending());
}

// A stand-in that says how far its vote reaches.
class ReachingStandIn : public StandInMapObject {
  public:
    ReachingStandIn(std::int32_t id, GameObject* object, VoteReach reach, Rect area)
        : StandInMapObject(id), _object(object), _reach(reach), _area(area) {}
    GameObject* GetSceneObject() const override { return _object; }
    VoteReach GetVoteReach(Rect& area) const override {
        area = _area;
        return _reach;
    }

  private:
    // Not owned: the scene created it.
    GameObject* _object;
    VoteReach _reach;
    Rect _area;
};

TEST_F(MapObjects, AStepIsPutToTheObjectsItComesNearInRegistrationOrder) {
    Start();
    std::vector<std::string> asked;
    std::vector<std::unique_ptr<ReachingStandIn>> objects;
    auto add = [&](const std::string& name, VoteReach reach, Rect area = {}) {
        objects.push_back(std::make_unique<ReachingStandIn>(
            9000 + std::int32_t(objects.size()), Scene().CreateObject(name, root), reach, area));
        // The name is captured by value because the vote runs long after the argument of this call
        // is gone.
        objects.back()->onVote = [&asked, name](const CanPlayerMoveQuestion&) {
            asked.push_back(name);
        };
        objects.back()->Register();
        return objects.back().get();
    };
    // The player at the origin stepping right: its rectangle and the strip ahead reach from
    // x = -0.5 to about 0.9.
    add("near A", VoteReach::Area, {0.5f, -0.5f, 1, 1});
    add("everywhere", VoteReach::Everywhere);
    add("nowhere", VoteReach::Nowhere);
    add("far", VoteReach::Area, {60, 60, 1, 1});
    // This area ends at x = -0.5, exactly on the player's left edge, and is still asked. Choosing
    // whom to ask is looser than the strict overlap test, and the object's own vote then settles
    // the step.
    ReachingStandIn* touching = add("near B", VoteReach::Area, {-1.5f, -0.5f, 1, 1});
    // The corner is thousands of units away, but the area spans -5000 to 5000 on both axes and so
    // contains the player. Reach is judged by the whole area, not by a corner.
    add("far, but wide", VoteReach::Area, {-5000, -5000, 10000, 10000});
    const CanPlayerMoveQuestion step = StepQuestion({0, 0}, {1, 1}, Direction::Right, 0.2f);
    EXPECT_TRUE(Ask(step.playerRect, step.moveRect));
    EXPECT_EQ(asked, (std::vector<std::string>{"near A", "everywhere", "near B", "far, but wide"}));

    // Gone from the registry, gone from the step.
    asked.clear();
    KelEventSystem::Instance().SendEvent(EventId::DestroyMapObject,
                                         static_cast<IMapObject*>(touching));
    // The event only announces the removal; the container drops the object during this frame, so
    // the step must not be asked again before it.
    Frame();
    EXPECT_TRUE(Ask(step.playerRect, step.moveRect));
    EXPECT_EQ(asked, (std::vector<std::string>{"near A", "everywhere", "far, but wide"}));
}

TEST_F(MapObjects, WallsFarFromTheStepAreNotAsked) {
    // Real kinds say their reach: a wall far away is not asked, the one ahead refuses.
    Place<MapWall>("Far", {40.5f, 0});
    Place<MapWall>("Ahead", {1.5f, 0});
    Place<CoinObject>("Coin far", {-30, 0});
    Start();
    EXPECT_FALSE(Ask(Rect(0, -0.5f, 1, 1), Rect(1, -0.25f, 0.25f, 0.5f)));
    // The same player probing to its left: the wall ahead starts at x = 1, where the player's
    // rectangle ends, and does not meet the probe from -0.25 to 0.
    EXPECT_TRUE(Ask(Rect(0, -0.5f, 1, 1), Rect(-0.25f, -0.25f, 0.25f, 0.5f)));
    EXPECT_TRUE(journal.Only({"PlaySound", "DestroyMapObject"}).empty()) << "the coin is far";
}

TEST_F(MapObjects, ContainerRemovesAnnouncedObjectsOnItsNextFrameKeepingTheOrder) {
    auto* a = Place<MapWall>("A", {10, 0});
    auto* b = Place<MapWall>("B", {20, 0});
    auto* c = Place<MapWall>("C", {30, 0});
    Start();
    KelEventSystem::Instance().SendEvent(EventId::DestroyMapObject, b);
    // Announcing the same object twice is harmless: one removal follows, and the neighbours stay.
    KelEventSystem::Instance().SendEvent(EventId::DestroyMapObject, b);
    // Nothing has left yet. A coin announces its own removal in the middle of a movement query, so
    // the registry must not change under the walk that is asking it.
    EXPECT_EQ(container->MapObjects().size(), 3u);
    Frame();
    EXPECT_EQ(container->MapObjects(), (std::vector<IMapObject*>{a, c}));
    EXPECT_FALSE(container->Contains(b->GetId()));
}

TEST_F(MapObjects, TheRegistryKeepsSceneOrderWhateverOrderObjectsStartIn) {
    std::vector<IMapObject*> walls;
    for (int i = 0; i < 8; ++i) {
        walls.push_back(Place<MapWall>("W" + std::to_string(i), {10.0f * i, 0}));
    }
    // Looking at the registry after each registration places the newcomer among the objects
    // already placed, not only behind them.
    KelEventSystem::Instance().AddEventConsumer(EventId::RegisterMapObject,
                                                [this] { (void)container->MapObjects(); });
    engine->SetShuffle(true, 3);
    std::vector<std::string> started;
    KelEventSystem::Instance().AddEventConsumer(
        EventId::RegisterMapObject,
        [&](IMapObject* object) { started.push_back(object->GetSceneObject()->GetName()); });
    Start();
    ASSERT_FALSE(std::is_sorted(started.begin(), started.end())) << "the shuffle changed nothing";
    // The walls were collected in placing order, which is their scene order, so equality here
    // means the registry sorted them although they started shuffled.
    EXPECT_EQ(container->MapObjects(), walls);
    // A later frame's newcomer goes behind them, even when it stands first in the scene.
    auto* d = Place<MapWall>("D", {40, 0});
    // Scene position ranks objects that start in the same frame, but does not move a latecomer
    // ahead of objects already registered.
    d->GetGameObject()->SetSiblingIndex(0);
    Frame();
    walls.push_back(d);
    EXPECT_EQ(container->MapObjects(), walls);
}

TEST_F(MapObjects, ContainerLogsPayloadsThatAreNotMapObjects) {
    Place<MapWall>("Wall", {0, 0});
    Start();
    LogCapture log;
    // Only an untyped send (a screen file's) can carry these.
    KelEventSystem::Instance().SendEvent(AnyEvent(EventId::RegisterMapObject), Value(3));
    KelEventSystem::Instance().SendEvent(AnyEvent(EventId::DestroyMapObject));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown type: 3"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unknown type: none"));
    // Runs the container's removal step, so a bad payload that had been queued instead of rejected
    // would show up here.
    Frame();
    EXPECT_EQ(container->MapObjects().size(), 1u);
}

TEST_F(MapObjects, ASecondRegistrationUnderTheSameNumberIsRefused) {
    auto* wall = Place<MapWall>("Wall", {0, 0});
    Start();
    // The clash is thrown back through SendEvent to the sender, whereas a payload of the wrong
    // type is merely logged.
    EXPECT_THROW(KelEventSystem::Instance().SendEvent(EventId::RegisterMapObject,
                                                      static_cast<IMapObject*>(wall)),
                 DuplicateMapObjectError);
    EXPECT_EQ(container->MapObjects().size(), 1u);
}

TEST_F(MapObjects, ContainerAnswersTheQuestionFromItsCreation) {
    // Start has not been called: the container can be asked for before any first frame has run.
    EXPECT_EQ(KelQuestionSystem::Instance().Question(QuestionId::SceneObjectMapContainer),
              container);
}

TEST_F(MapObjects, ARestartedLevelGetsHigherNumbers) {
    auto* first = Place<MapWall>("Wall", {0, 0});
    Start();
    // Copied now, because the wall is destroyed together with the engine on the next line.
    const std::int32_t firstId = first->GetId();
    engine.reset();
    engine = std::make_unique<Engine>(registry);
    // Has to come before the new container is made, or it would also drop that container's
    // subscriptions.
    KelEventSystem::Instance().ClearAll();
    root = Scene().CreateObject("Map");
    container = root->AddComponent<MapObjectContainer>();
    auto* again = Place<MapWall>("Wall", {0, 0});
    Start();
    EXPECT_GT(again->GetId(), firstId);
    EXPECT_EQ(container->MapObjects(), (std::vector<IMapObject*>{again}));
}

}  // namespace
}  // namespace tarn::test
