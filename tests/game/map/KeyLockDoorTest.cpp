/*
 * Checks keys, locks and the exit door through the question whether the player can move, plus the
 * two listeners that keep and show collected keys. A key sends ObtainKey when the player stands on
 * it, locks of its colour become ready, and the next step into such a lock opens it. The bar tests
 * skip the map and send ObtainKey directly, so they cover what happens with repeated keys and with
 * payloads that are no key.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/map/CoinObject.h"
#include "game/map/DoorObject.h"
#include "game/map/KeyContainer.h"
#include "game/map/KeyContainerUI.h"
#include "game/map/KeyObject.h"
#include "game/map/LockObject.h"
#include "game/map/MapFixture.h"

namespace tarn::test {
namespace {

using Keys = MapFixture;

// A player of size 1 at x, stepping right by 0.2: probe from x + 0.55 to x + 0.65.
CanPlayerMoveQuestion StepRightFrom(float x) {
    return StepQuestion({x, 0}, {1, 1}, Direction::Right, 0.2f);
}

TEST_F(Keys, ALockStopsTheProbeUntilItsKeyIsTakenThenOpensOnTheNextStepIntoIt) {
    // Neither object is given a colour, so the test relies on both starting out as blue.
    auto* key = Place<KeyObject>("BlueKey", {-3, 0});
    auto* lock = Place<LockObject>("BlueLock", {1.5f, 0});  // x from 1 to 2
    Start();
    journal.Clear();

    // The probe enters the lock while the player's own rectangle is still clear of it.
    EXPECT_FALSE(Ask(StepRightFrom(0.4f)));
    EXPECT_EQ(lock->GetLockStatus(), LockStatus::Active);

    // The player stands right on the key, so the direction of the step does not matter for the
    // pickup.
    EXPECT_TRUE(Ask(StepQuestion({-3, 0}, {1, 1}, Direction::Left, 0.2f)));
    EXPECT_EQ(journal.Only({"ObtainKey", "PlaySound"}),
              (std::vector<std::string>{"ObtainKey Blue", "PlaySound Key"}));
    EXPECT_EQ(key->GetKeyState(), KeyState::Disabled);
    EXPECT_FALSE(key->GetGameObject()->IsActiveSelf());
    // Taking the key does not open the lock, it only makes it ready; opening waits for the step
    // below.
    EXPECT_EQ(lock->GetLockStatus(), LockStatus::GetKey);
    // The key stays registered and answers yes without effect from now on.
    journal.Clear();
    EXPECT_TRUE(Ask(StepQuestion({-3, 0}, {1, 1}, Direction::Left, 0.2f)));
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_EQ(container->MapObjects().size(), 2u);

    EXPECT_TRUE(Ask(StepRightFrom(0.4f)));
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"PlaySound LockOpen"}));
    EXPECT_EQ(lock->GetLockStatus(), LockStatus::Disabled);
    EXPECT_FALSE(lock->GetGameObject()->IsActiveSelf());
    // The opened lock lets the player through without a second sound.
    EXPECT_TRUE(Ask(StepRightFrom(0.4f)));
    EXPECT_EQ(journal.Count("PlaySound LockOpen"), 1);
}

TEST_F(Keys, AKeyOpensEveryLockOfItsColourAndNoOther) {
    struct Row {
        const char* name;
        KeyType colour;
        float x;
        bool opens;
    };
    const Row rows[] = {
        {"Blue1", KeyType::Blue, 1.5f, true},      {"Blue2", KeyType::Blue, 11.5f, true},
        {"Yellow", KeyType::Yellow, 21.5f, false}, {"Black", KeyType::Black, 31.5f, false},
        {"Red", KeyType::Red, 41.5f, false},
    };
    std::vector<LockObject*> locks;
    for (const Row& r : rows) {
        auto* lock = Place<LockObject>(r.name, {r.x, 0});
        // The colour is set before Start, so the lock already has it when the game begins.
        lock->KeyType = r.colour;
        locks.push_back(lock);
    }
    Place<KeyObject>("Key", {-3, 0});
    Start();
    Ask(StepQuestion({-3, 0}, {1, 1}, Direction::Left, 0.2f));
    journal.Clear();

    for (std::size_t i = 0; i < locks.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        // Standing 1.1 left of the centre puts the probe just inside the lock, as 1.5 - 1.1 gives
        // the 0.4 used above. The locks lie 10 apart, so a probe meets one at a time.
        EXPECT_EQ(Ask(StepRightFrom(rows[i].x - 1.1f)), rows[i].opens);
        EXPECT_EQ(locks[i]->GetLockStatus(),
                  rows[i].opens ? LockStatus::Disabled : LockStatus::Active);
    }
    EXPECT_EQ(journal.Count("PlaySound LockOpen"), 2);
}

TEST_F(Keys, ASecondKeyReArmsAnOpenedLockWhichOpensAgainWithItsSound) {
    auto* lock = Place<LockObject>("Lock", {1.5f, 0});
    Place<KeyObject>("Key1", {-3, 0});
    Place<KeyObject>("Key2", {-6, 0});
    Start();
    Ask(StepQuestion({-3, 0}, {1, 1}, Direction::Left, 0.2f));
    Ask(StepRightFrom(0.4f));
    ASSERT_EQ(lock->GetLockStatus(), LockStatus::Disabled);

    // The second key moves the lock from Disabled back to GetKey though its object stays inactive,
    // so an inactive lock still hears events and answers questions.
    Ask(StepQuestion({-6, 0}, {1, 1}, Direction::Left, 0.2f));
    EXPECT_EQ(lock->GetLockStatus(), LockStatus::GetKey);
    EXPECT_FALSE(lock->GetGameObject()->IsActiveSelf());
    journal.Clear();
    EXPECT_TRUE(Ask(StepRightFrom(0.4f)));
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"PlaySound LockOpen"}));
    EXPECT_EQ(lock->GetLockStatus(), LockStatus::Disabled);
}

TEST_F(Keys, TheClosedDoorLetsThePlayerOverItAndTheOpenDoorWins) {
    auto* door = Place<DoorObject>("Door", {2, 0});
    GameObject* closed = Scene().CreateObject("door-closed", door->GetGameObject());
    door->DoorClosed = closed;
    // The single coin of the level, placed well away from the door, so picking it up opens the
    // door without touching it.
    Place<CoinObject>("Coin", {-5, 0});
    Start();
    journal.Clear();

    // The player spans 0.7 to 1.7 here. The same question is asked before and after opening, so
    // the differing result comes from the door's state alone.
    const CanPlayerMoveQuestion onDoor = StepRightFrom(1.2f);
    EXPECT_TRUE(Ask(onDoor));
    EXPECT_TRUE(journal.entries.empty());

    Ask(StepQuestion({-5, 0}, {1, 1}, Direction::Left, 0.2f));
    EXPECT_EQ(door->GetDoorState(), DoorState::Open);
    EXPECT_FALSE(closed->IsActiveSelf());
    // Lets the collected coin leave the container before the journal is cleared for the winning
    // step.
    Frame();
    journal.Clear();
    EXPECT_TRUE(Ask(onDoor));
    EXPECT_EQ(journal.entries, (std::vector<std::string>{"GoToWinState", "PlaySound PlayerYeah"}));
    // Every query on the open door wins again; edge to edge is not on it.
    EXPECT_TRUE(Ask(onDoor));
    EXPECT_EQ(journal.Count("GoToWinState"), 2);
    // From 0.5 the player's right edge is at exactly 1, and the count of wins must stay at 2.
    EXPECT_TRUE(Ask(StepRightFrom(0.5f)));
    EXPECT_EQ(journal.Count("GoToWinState"), 2);
}

TEST_F(Keys, KeyContainerKeepsEveryPickupAndLogsOtherPayloads) {
    GameObject* ui = Scene().CreateObject("KeyBar");
    auto* keys = ui->AddComponent<KeyContainer>();
    Start();
    auto& events = KelEventSystem::Instance();
    events.SendEvent(EventId::ObtainKey, KeyType::Red);
    events.SendEvent(EventId::ObtainKey, KeyType::Blue);
    events.SendEvent(EventId::ObtainKey, KeyType::Red);
    // Pickups are kept in order and with repeats, so the list is a history and not a set of
    // colours.
    EXPECT_EQ(keys->Keys(), (std::vector<KeyType>{KeyType::Red, KeyType::Blue, KeyType::Red}));
    // The answer is the address of the container's own list, so later pickups show through it.
    EXPECT_EQ(KelQuestionSystem::Instance().Question(QuestionId::AvailableKeys), &keys->Keys());

    LogCapture log;
    // Only an untyped send (a screen file's) can carry these.
    events.SendEvent(AnyEvent(EventId::ObtainKey), Value(7));
    events.SendEvent(AnyEvent(EventId::ObtainKey));
    // Must stop on a wrong count, because the next two lines index into the log. A send without
    // payload leaves the text after "type " empty.
    ASSERT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(log.Lines()[0].text, "Unknown type 7");
    EXPECT_EQ(log.Lines()[1].text, "Unknown type ");
    EXPECT_EQ(keys->Keys().size(), 3u);
}

TEST_F(Keys, KeyBarPutsEachPickupInTheNextSlot) {
    GameObject* bar = Scene().CreateObject("KeyBar");
    auto* ui = bar->AddComponent<KeyContainerUI>();
    Start();
    // Returns the whole anchored position, not just x, so the checks cover y too.
    auto slotX = [&](KeyType k) {
        GameObject* icon = ui->KeyIcon(k);
        return icon->GetComponent<RectTransform>()->anchoredPosition;
    };
    for (KeyType k : {KeyType::Blue, KeyType::Yellow, KeyType::Black, KeyType::Red}) {
        ASSERT_NE(ui->KeyIcon(k), nullptr) << ToString(k);
        EXPECT_EQ(ui->KeyIcon(k)->GetParent(), bar);
        // All four icons exist from the start and wait far outside the bar; a pickup moves an icon
        // and creates none.
        EXPECT_EQ(slotX(k), Vector2(-1000, -1000));
    }
    ASSERT_FLOAT_EQ(ui->KeyIcon(KeyType::Blue)->GetComponent<RectTransform>()->GetRect().width,
                    24.0f);

    auto& events = KelEventSystem::Instance();
    events.SendEvent(EventId::ObtainKey, KeyType::Yellow);
    events.SendEvent(EventId::ObtainKey, KeyType::Red);
    events.SendEvent(AnyEvent(EventId::ObtainKey), Value(3));  // ignored
    EXPECT_EQ(slotX(KeyType::Yellow), Vector2(0, 0));
    // Slots are 27 apart, the icon's width of 24 plus a gap of 3, so slot n starts at 27 * n: 0,
    // 27, 54.
    EXPECT_EQ(slotX(KeyType::Red), Vector2(27, 0));

    // A second yellow key moves its icon on to the third slot; the first slot stays empty.
    events.SendEvent(EventId::ObtainKey, KeyType::Yellow);
    // Landing at 54 also shows that the ignored payload used up no slot.
    EXPECT_EQ(slotX(KeyType::Yellow), Vector2(54, 0));
    EXPECT_EQ(slotX(KeyType::Blue), Vector2(-1000, -1000));
    // The list keeps both yellow pickups although there is one yellow icon, and its length gives
    // the next slot.
    EXPECT_EQ(ui->ObtainedKeys(),
              (std::vector<KeyType>{KeyType::Yellow, KeyType::Red, KeyType::Yellow}));
}

}  // namespace
}  // namespace tarn::test
