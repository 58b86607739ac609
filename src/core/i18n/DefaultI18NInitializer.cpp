/*
 * Loads the text table when a screen is created and swaps ids for texts in labels, which then
 * watch the language version.
 */
#include "core/i18n/DefaultI18NInitializer.h"

#include <exception>

#include "core/i18n/KelI18N.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"

namespace tarn {

void DefaultI18NInitializer::OnCreate() {
    try {
        KelI18N::Initialize(FilePath, Languages);
    } catch (const std::exception& e) {
        Log::Error(std::string("Localization not loaded: ") + e.what() +
                   "; showing the built-in English texts");
    }
}

void I18NText::OnEnable() {
    Localize();
}

void I18NText::OnFirstFrame() {
    Localize();
}

void I18NText::OnFrame() {
    if (_done && _version != KelI18N::LanguageVersion()) {
        _version = KelI18N::LanguageVersion();
        if (Text* text = GetComponent<Text>()) {
            text->SetText(KelI18N::GetLocale(_id));
        }
    }
}

void I18NText::Localize() {
    if (_done) {
        return;
    }
    // Marked first, since after the swap the label holds a text, and a second pass would look that
    // up as an id.
    _done = true;
    _version = KelI18N::LanguageVersion();
    if (Text* text = GetComponent<Text>()) {
        // Saved before it is overwritten, because a language change needs it again.
        _id = text->GetText();
        text->SetText(KelI18N::GetLocale(_id));
    }
}

}  // namespace tarn
