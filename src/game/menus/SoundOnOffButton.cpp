/*
 * Reads the stored sound flag on the first frame and again on each click, and puts it into effect
 * through one function that sets picture and volume together.
 */
#include "game/menus/SoundOnOffButton.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/menus/MenuSupport.h"
#include "game/prefs/PrefsDTO.h"
#include "game/prefs/PrefsManager.h"

namespace tarn {

void SoundOnOffButton::OnFirstFrame() {
    _button = menus::TakeButton(*this);
    if (PrefsDTO* prefs = menus::AskPrefs()) {
        Apply(prefs->soundEnabled);
    }
    if (_button != nullptr) {
        _button->onClick.Add(Delegate<void()>::Bind<&SoundOnOffButton::OnClick>(this));
    }
}

void SoundOnOffButton::OnClick() {
    menus::PlayClickSound();
    PrefsDTO* prefs = menus::AskPrefs();
    // Without a record there is no flag to turn over, so picture and volume stay as they are.
    if (prefs == nullptr) {
        return;
    }
    prefs->soundEnabled = !prefs->soundEnabled;
    Apply(prefs->soundEnabled);
}

void SoundOnOffButton::Apply(bool soundEnabled) {
    Image* image = nullptr;
    if (_button != nullptr) {
        image = dynamic_cast<Image*>(_button->targetGraphic);
    }
    // With no button, or a target graphic that is not an Image, the picture on this object is
    // used.
    if (image == nullptr) {
        image = GetComponent<Image>();
    }
    if (image != nullptr) {
        image->SetSprite(soundEnabled ? SoundOnSprite : SoundOffSprite);
    }
    PrefsManager::ApplySound(soundEnabled, AudioListener::Of(*GetScene()));
}

}  // namespace tarn
