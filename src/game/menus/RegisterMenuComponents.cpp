/*
 * Makes the components of the menus and the play screen known by name. The registry pairs each
 * name with a class and with the fields that can be set on it, and the UI bindings pair a
 * component name and a method name with the function a button calls. The names are plain strings,
 * so the compiler does not notice when one stops matching the screens; renaming a class or method
 * in C++ leaves its string as it was.
 */
#include "game/menus/RegisterMenuComponents.h"

#include "core/ui/ListView.h"
#include "core/ui/MySnapRect.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBindings.h"
#include "game/ads/CardAdvertService.h"
#include "game/ads/GoogleInterstitialAd.h"
#include "game/audio/MainMenuBackground.h"
#include "game/audio/SoundManager.h"
#include "game/level/LevelTimer.h"
#include "game/menus/BackButtonChooseLevel.h"
#include "game/menus/BackButtonPlayScene.h"
#include "game/menus/ChooseLevelButton.h"
#include "game/menus/CoinsCount.h"
#include "game/menus/ContinueButton.h"
#include "game/menus/LevelNameLabel.h"
#include "game/menus/LevelTimeTexts.h"
#include "game/menus/LoosePanel.h"
#include "game/menus/MainMenuButtons.h"
#include "game/menus/MenuPanel.h"
#include "game/menus/MyLevelsPage.h"
#include "game/menus/PauseMenu.h"
#include "game/menus/PauseMenuButton.h"
#include "game/menus/RateMePanel.h"
#include "game/menus/SettingsPanel.h"
#include "game/menus/SoundOnOffButton.h"
#include "game/menus/VersionLabel.h"
#include "game/menus/WinLevelPanel.h"
#include "game/prefs/PrefsManager.h"

namespace tarn {

namespace {

// Each entry takes a component name, a method name and a member pointer. The method has to be
// public to be named here, which is why button actions are not private in their classes.
void RegisterBindings() {
    // Gives three component names the same two methods, six bindings in all. SettingsPanel is
    // registered below with a class of its own, so this relies on it being a MenuPanel too. Toggle
    // is not bound; HelpKey calls it directly.
    for (const char* panel : {"SettingsPanel", "HelpPanel", "ConfirmPanel"}) {
        UiBindings::Method<MenuPanel>(panel, "Open", &MenuPanel::Open);
        UiBindings::Method<MenuPanel>(panel, "Close", &MenuPanel::Close);
    }
    // The first entry spells out std::pair because the list's element type is deduced from it; the
    // braced entries after it are converted to that type. A method added here therefore needs the
    // same signature as NextLanguage.
    for (auto [name, method] : {std::pair{"NextLanguage", &SettingsPanel::NextLanguage},
                                {"PreviousLanguage", &SettingsPanel::PreviousLanguage},
                                {"EffectsUp", &SettingsPanel::EffectsUp},
                                {"EffectsDown", &SettingsPanel::EffectsDown},
                                {"MusicUp", &SettingsPanel::MusicUp},
                                {"MusicDown", &SettingsPanel::MusicDown},
                                {"ToggleFullscreen", &SettingsPanel::ToggleFullscreen}}) {
        UiBindings::Method<SettingsPanel>("SettingsPanel", name, method);
    }
    UiBindings::Method<MainMenuButtons>("MainMenuButtons", "LoadChooseLevelScene",
                                        &MainMenuButtons::LoadChooseLevelScene);
    UiBindings::Method<MainMenuButtons>("MainMenuButtons", "OpenEditor",
                                        &MainMenuButtons::OpenEditor);
    // The one action of this page bound by name. A row's play, edit and delete buttons are
    // connected in MyLevelCell::OnCreate instead, because their calls have to carry the row
    // number.
    UiBindings::Method<MyLevelsPage>("MyLevelsPage", "ConfirmDelete", &MyLevelsPage::ConfirmDelete);
    UiBindings::Method<MainMenuButtons>("MainMenuButtons", "ExitButton",
                                        &MainMenuButtons::ExitButton);
    UiBindings::Method<MainMenuButtons>("MainMenuButtons", "OpenShareIt",
                                        &MainMenuButtons::OpenShareIt);
    UiBindings::Method<BackButtonChooseLevel>("BackButtonChooseLevel", "GoBack",
                                              &BackButtonChooseLevel::GoBack);
    UiBindings::Method<BackButtonPlayScene>("BackButtonPlayScene", "GoBack",
                                            &BackButtonPlayScene::GoBack);
    UiBindings::Method<WinLevelPanel>("WinLevelPanel", "NextLevel", &WinLevelPanel::NextLevel);
    // PauseMenu binds the same two method names below; the component name in front keeps the pairs
    // apart.
    UiBindings::Method<LoosePanel>("LoosePanel", "RestartLevel", &LoosePanel::RestartLevel);
    UiBindings::Method<LoosePanel>("LoosePanel", "GoToMainMenu", &LoosePanel::GoToMainMenu);
    UiBindings::Method<PauseMenu>("PauseMenu", "RestartLevel", &PauseMenu::RestartLevel);
    UiBindings::Method<PauseMenu>("PauseMenu", "GoToMainMenu", &PauseMenu::GoToMainMenu);
    UiBindings::Method<PauseMenu>("PauseMenu", "PlayClickSound", &PauseMenu::PlayClickSound);
    // Of these four, LaterClick just hides the panel. CancelClick also marks it closed for good,
    // while the first two do so only when the store page or mail opened.
    UiBindings::Method<RateMePanel>("RateMePanel", "OnRateItClick", &RateMePanel::OnRateItClick);
    UiBindings::Method<RateMePanel>("RateMePanel", "SendFeedback", &RateMePanel::SendFeedback);
    UiBindings::Method<RateMePanel>("RateMePanel", "CancelClick", &RateMePanel::CancelClick);
    UiBindings::Method<RateMePanel>("RateMePanel", "LaterClick", &RateMePanel::LaterClick);
    UiBindings::Method<SoundManager>("SoundManager", "PlayButtonClick",
                                     &SoundManager::PlayButtonClick);
    UiBindings::Method<GoogleInterstitialAd>("GoogleInterstitialAd", "ShowBanner100Percent",
                                             &GoogleInterstitialAd::ShowBanner100Percent);
    UiBindings::Method<AdvertCard>("AdvertCard", "Close", &AdvertCard::Close);
}

}  // namespace

// Register returns an object on which Field calls are chained, each pairing a name with a public
// member. A component registered without fields takes no values from this table.
void RegisterMenuComponents(ComponentRegistry& registry) {
    // Main menu and level choice.
    registry.Register<VersionLabel>("VersionLabel");
    // The class's own initial values, null and 2.5 seconds here, stand until a field is set.
    registry.Register<MainMenuButtons>("MainMenuButtons")
        .Field("ShareNote", &MainMenuButtons::ShareNote)
        .Field("NoteSeconds", &MainMenuButtons::NoteSeconds);
    registry.Register<ContinueButton>("ContinueButton");
    registry.Register<SoundOnOffButton>("SoundOnOffButton")
        .Field("SoundOnSprite", &SoundOnOffButton::SoundOnSprite)
        .Field("SoundOffSprite", &SoundOnOffButton::SoundOffSprite);
    registry.Register<ChooseLevelButton>("ChooseLevelButton")
        .Field("LevelId", &ChooseLevelButton::LevelId)
        .Field("LockedSprite", &ChooseLevelButton::LockedSprite)
        .Field("NumberLabel", &ChooseLevelButton::NumberLabel)
        .Field("LockedNumberLabel", &ChooseLevelButton::LockedNumberLabel);
    registry.Register<BackButtonChooseLevel>("BackButtonChooseLevel")
        .Field("Panel", &BackButtonChooseLevel::Panel);
    // MenuPanel is registered under this name and again as "HelpPanel", so one class serves both
    // panels and each can have its own bindings.
    registry.Register<MenuPanel>("ConfirmPanel");
    // The pointer fields may stay null: the page tests each before use, and a missing ConfirmPanel
    // means deletion without a question.
    registry.Register<MyLevelsPage>("MyLevelsPage")
        .Field("List", &MyLevelsPage::List)
        .Field("CellTemplate", &MyLevelsPage::CellTemplate)
        .Field("EmptyText", &MyLevelsPage::EmptyText)
        .Field("MessageText", &MyLevelsPage::MessageText)
        .Field("ConfirmPanel", &MyLevelsPage::ConfirmPanel)
        .Field("ConfirmText", &MyLevelsPage::ConfirmText)
        .Field("Pager", &MyLevelsPage::Pager)
        .Field("PageIndex", &MyLevelsPage::PageIndex)
        .Field("RowHeight", &MyLevelsPage::RowHeight);
    // GetCellForRow asks the list for cells under this same string, so the two should change
    // together. A cell without some of its texts or buttons still works, as Show and OnCreate skip
    // null ones.
    registry.Register<MyLevelCell>("MyLevelCell")
        .Field("NameText", &MyLevelCell::NameText)
        .Field("DetailsText", &MyLevelCell::DetailsText)
        .Field("BestText", &MyLevelCell::BestText)
        .Field("PlayButton", &MyLevelCell::PlayButton)
        .Field("EditButton", &MyLevelCell::EditButton)
        .Field("DeleteButton", &MyLevelCell::DeleteButton);
    // Needs no fields: it reads the frame's input events and hands its result on through
    // PlayerLevelRun.
    registry.Register<LevelFileDrop>("LevelFileDrop");
    // MinLevel is a compile-time constant of the class, so it cannot be offered as a field.
    registry.Register<RateMePanel>("RateMePanel");
    registry.Register<MenuPanel>("HelpPanel");
    // While Help is null the keys do nothing.
    registry.Register<HelpKey>("HelpKey").Field("Help", &HelpKey::Help);
    registry.Register<SettingsPanel>("SettingsPanel")
        .Field("LanguageText", &SettingsPanel::LanguageText)
        .Field("EffectsText", &SettingsPanel::EffectsText)
        .Field("MusicText", &SettingsPanel::MusicText)
        .Field("FullscreenText", &SettingsPanel::FullscreenText);

    // Play screen.
    registry.Register<BackButtonPlayScene>("BackButtonPlayScene")
        .Field("PauseButton", &BackButtonPlayScene::PauseButton)
        .Field("ResumeButton", &BackButtonPlayScene::ResumeButton)
        .Field("MapViewButton", &BackButtonPlayScene::MapViewButton)
        .Field("Restart", &BackButtonPlayScene::Restart);
    registry.Register<LevelNameLabel>("LevelNameLabel")
        .Field("DisplayTime", &LevelNameLabel::DisplayTime)
        .Field("FadeoutTime", &LevelNameLabel::FadeoutTime)
        .Field("NameTextId", &LevelNameLabel::NameTextId);
    registry.Register<WinLevelPanel>("WinLevelPanel")
        .Field("NextLevelButton", &WinLevelPanel::NextLevelButton)
        .Field("GameCompletedText", &WinLevelPanel::GameCompletedText);
    registry.Register<WinTimeText>("WinTimeText")
        .Field("Timer", &WinTimeText::Timer)
        .Field("TimeText", &WinTimeText::TimeText)
        .Field("BestText", &WinTimeText::BestText);
    registry.Register<BestTimeLabel>("BestTimeLabel").Field("LevelId", &BestTimeLabel::LevelId);
    // Has no fields to set: its trigger is the PlayerDie event and its buttons reach it through
    // the bindings.
    registry.Register<LoosePanel>("LoosePanel");
    // Neither this nor PauseMenuButton has a field for the other; the PauseButtonPressed event is
    // their only link here.
    registry.Register<PauseMenu>("PauseMenu");
    registry.Register<PauseMenuButton>("PauseMenuButton");
    registry.Register<CoinsCount>("CoinsCount");

    // What several screens hold.
    registry.Register<PrefsManager>("PrefsManager");
    // The same string is used for the PlayButtonClick binding, so both places have to agree.
    registry.Register<SoundManager>("SoundManager");
    registry.Register<MainMenuBackground>("MainMenuBackground");
    registry.Register<GoogleInterstitialAd>("GoogleInterstitialAd");
    registry.Register<AdvertCard>("AdvertCard")
        .Field("TitleText", &AdvertCard::TitleText)
        .Field("BodyText", &AdvertCard::BodyText);

    // Fills the UI bindings, which do not go through the registry passed in. Calling it here means
    // one call to RegisterMenuComponents sets up both tables.
    RegisterBindings();
}

}  // namespace tarn
