/*
 * Checks what passes from one screen to the next and what does not: events and answers are
 * dropped, waiting questions stay, and the settings record travels through the store. It also
 * checks how stored progress is brought into range and how the level name fades. The tests either
 * build a tiny scene from JSON or open a real screen, then step frames of 1/16 s and read the
 * buses, the store or the label.
 */
#include <gtest/gtest.h>

#include "core/messaging/EventId.h"
#include "game/level/model/MapInformation.h"
#include "game/menus/MenuFixture.h"
#include "game/menus/SceneUtils.h"
#include "game/prefs/PrefsDTO.h"

namespace tarn {
namespace {

class SceneFlowParts : public test::MenuFixture {};

TEST_F(SceneFlowParts, LoadScreenEmptiesTheBusesAtOnceButKeepsWaits) {
    Build(nlohmann::json::parse(R"([ { "name": "Systems", "components": [
        {"type": "KelEventUpdater"}, {"type": "PrefsManager"} ] } ])"));
    int delivered = 0;
    KelEventSystem::Instance().AddEventConsumer(EventId::PlayerDie, [&] { ++delivered; });
    // The delay leaves the event still queued when the screen changes; sent without one, it would
    // be delivered before LoadScreen.
    KelEventSystem::Instance().SendEvent(EventId::PlayerDie, 0.1f);
    int waited = 0;
    KelQuestionSystem::Instance().WaitQuestion(QuestionId::MapInformation,
                                               QuestionWait::FromCallable([&] { ++waited; }));

    SceneUtils::LoadScreen(*engine, SceneUtils::ChooseLevelSceeneId);
    // The PrefsManager answered this question until now. No frame has run since LoadScreen, so the
    // producers went during the call itself.
    EXPECT_FALSE(KelQuestionSystem::Instance().CanAskQuestion(QuestionId::Prefs));
    EXPECT_EQ(KelQuestionSystem::Instance().WaitCount(QuestionId::MapInformation), 1u);
    // One second is well past the 0.1 s delay, so a surviving event would have been counted.
    RunFor(1.0f);
    EXPECT_EQ(engine->CurrentScreenName(), "ChooseLevelScene");
    EXPECT_EQ(delivered, 0) << "the delayed event of the old screen never comes";
    EXPECT_EQ(waited, 0);
    // The wait comes when the new screen answers, while its counter is still here to count.
    static MapInformation map;
    // The producer hands out the address of the map and may stay registered after the test body,
    // so the map is static. Adding the producer runs the stored wait within the call.
    KelQuestionSystem::Instance().AddAnswerProducer(QuestionId::MapInformation,
                                                    [] { return &map; });
    EXPECT_EQ(waited, 1);
}

TEST_F(SceneFlowParts, TheSettingsRecordStartsFreshAndCarriesOverThroughTheStore) {
    Open("MainMenu");
    PrefsDTO* first = &Prefs();
    EXPECT_TRUE(first->soundEnabled);
    EXPECT_FALSE(first->rateMeClosed);
    EXPECT_EQ(first->lastCompletedLevel, 1);
    EXPECT_TRUE(first->LevelCompleted(1));
    EXPECT_FALSE(first->LevelCompleted(2));
    EXPECT_EQ(&Prefs(), first) << "every asker gets the same record";

    first->lastCompletedLevel = 7;
    first->rateMeClosed = true;
    SceneUtils::LoadScreen(*engine, SceneUtils::ChooseLevelSceeneId);
    // The old screen ends in this frame and writes its record. The checks below ask Prefs() again
    // instead of using the first pointer, which belongs to the screen that is gone.
    Frame();
    EXPECT_EQ(store->GetInt(PrefsManager::LastCompletedLevel), 7);
    EXPECT_EQ(store->GetString(PrefsManager::RateMe), "True");
    EXPECT_EQ(store->GetString(PrefsManager::SoundState), "True");
    EXPECT_EQ(Prefs().lastCompletedLevel, 7);
    EXPECT_TRUE(Prefs().rateMeClosed);
}

TEST_F(SceneFlowParts, AProgressNoRunCanGiveIsReportedAndBroughtIntoRange) {
    // The valid range is 1 to 31. 0 and 32 sit just outside each end, while -4 and 5000 show that
    // the distance does not matter.
    for (auto [stored, used] : {std::pair{0, 1}, {-4, 1}, {32, 31}, {5000, 31}}) {
        SCOPED_TRACE(stored);
        Restart();
        StoreProgress(stored);
        // Cleared after the restart, so a warning from an earlier case cannot satisfy the check.
        log.Clear();
        Open("MainMenu");
        EXPECT_EQ(Prefs().lastCompletedLevel, used);
        EXPECT_TRUE(log.Contains(LogLevel::Warning,
                                 "\"last_completed_level\" holds " + std::to_string(stored)));
    }
}

TEST_F(SceneFlowParts, TheLevelNameHoldsForASecondThenFadesOutOverThree) {
    CurrentGameState::SetCurrentLevelId(7);
    Build(nlohmann::json::parse(R"([ { "name": "Canvas", "components": [ {"type": "Canvas"} ],
        "children": [ { "name": "Name", "components": [
          {"type": "RectTransform"}, {"type": "Text", "color": "#eec458"},
          {"type": "LevelNameLabel", "NameTextId": "level_name"} ] } ] } ])"));
    auto* label = Get<Text>("Canvas/Name");
    EXPECT_EQ(label->GetText(), "Level 7");
    // The build ran the first frame: 1/16 s. The hold ends on the first frame past 1 s.
    Frame(15);
    EXPECT_EQ(label->color.a, 1.0f) << "exactly one second is still the hold";
    Frame();
    EXPECT_EQ(label->color.a, 1.0f) << "the hold ends without fading";
    Frame();
    EXPECT_FLOAT_EQ(label->color.a, (3.0f - 0.0625f) / 3.0f);
    // With the fade frame above this makes 24, or 1.5 s of 3, so the opacity is 0.5.
    Frame(23);
    EXPECT_FLOAT_EQ(label->color.a, 0.5f) << "halfway through the fade";
    // Now 49 fade frames have run, 3.0625 s, so the opacity may end slightly below zero; hence the
    // check for at most zero.
    Frame(25);
    EXPECT_LE(label->color.a, 0.0f) << "the last fade frame is fully transparent";
    const float last = label->color.a;
    Frame(20);
    EXPECT_EQ(label->color.a, last) << "and it stays so";
    EXPECT_EQ(label->color.r, Color(0xee / 255.0f, 0, 0, 1).r) << "only the opacity changes";

    // The language is picked during Initialize, so the override and the reset have to come first.
    // The region part of it_IT still leads to the listed "it".
    DeviceLanguage::SetOverride("it_IT");
    KelI18N::Reset();
    KelI18N::Initialize("I18N", "ru,en,ge,sp,fr,it");
    CurrentGameState::SetCurrentLevelId(12);
    Build(nlohmann::json::parse(R"([ { "name": "Other", "components": [
          {"type": "RectTransform"}, {"type": "Text"},
          {"type": "LevelNameLabel", "NameTextId": "level_name"} ] } ])"));
    EXPECT_EQ(Get<Text>("Other")->GetText(), "Livello 12") << "in the player's language";
}

}  // namespace
}  // namespace tarn
