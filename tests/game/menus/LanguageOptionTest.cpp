#include <gtest/gtest.h>

#include "core/i18n/KelI18N.h"
#include "engine/base/Log.h"
#include "engine/services/DeviceLanguage.h"
#include "game/menus/MenuStartUp.h"

namespace tarn {
namespace {

// --lang takes the desktop's codes and the game's own, and says so when it knows neither.
TEST(LanguageOption, TheDesktopsCodesAndTheGamesOwnBothChooseTheTexts) {
    struct Case {
        const char* given;
        const char* textCode;  // the code the texts are looked up with
        bool warned;
    };
    const Case cases[] = {
        {"de", "ge", false}, {"ge", "ge", false},          {"es", "sp", false},
        {"sp", "sp", false}, {"es_MX.UTF-8", "sp", false}, {"ru", "ru", false},
        {"fr", "fr", false}, {"it", "it", false},          {"en", "en", false},
        {"pl", "pl", false},  // a language the game knows of, without texts of its own
        {"xx", "en", true},  {"zz_ZZ", "en", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        LogCapture log;
        DeviceLanguage::SetOverride(MenuStartUp::LanguageLocale(c.given));
        KelI18N::Reset();
        EXPECT_EQ(KelI18N::GetSysLang(), c.textCode);
        EXPECT_EQ(log.Contains(LogLevel::Warning, "Unknown language"), c.warned);
    }
    DeviceLanguage::SetOverride("");
    KelI18N::Reset();
}

}  // namespace
}  // namespace tarn
