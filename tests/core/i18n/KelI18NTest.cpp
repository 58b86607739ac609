/*
 * Checks how text files are loaded, how a device locale becomes a language code, and which text a
 * lookup falls back to. The table, the language and the built-in texts are static state, so the
 * fixture points the resources at its own small files and resets the table before and after a
 * test. A test normally calls Device, which resets, sets the locale and loads, and then reads
 * texts back through GetLocale. Log lines are captured because some of the behaviour shows only
 * there.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/i18n/DefaultI18NInitializer.h"
#include "core/i18n/KelI18N.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/services/DeviceLanguage.h"

namespace tarn {
namespace {

// The list comes from the game's own initializer, so the tests load the languages that it names.
constexpr const char* kLanguages = DefaultI18NInitializer::Languages;

// The localization table over the small files of tests/fixtures/i18n.
class Localization : public ::testing::Test {
  protected:
    Localization() {
        Resources::SetAssetRootOverride(TARN_SOURCE_DIR "/tests/fixtures/i18n");
        KelI18N::Reset();
        // Built-in texts are set apart from the table, so they are emptied as well as reset.
        KelI18N::SetBuiltInTexts({});
    }
    ~Localization() override {
        KelI18N::Reset();
        DeviceLanguage::SetOverride("");
        Resources::SetAssetRootOverride({});
    }
    // A fresh run on a device set to `locale`.
    void Device(const std::string& locale) {
        // Without the reset, Initialize would do nothing after an earlier successful load, and the
        // language already worked out would stay.
        KelI18N::Reset();
        DeviceLanguage::SetOverride(locale);
        KelI18N::Initialize("Texts", kLanguages);
    }

    LogCapture log;
};

TEST_F(Localization, LooksUpInTheDeviceLanguageWithEnglishAsTheFallback) {
    struct Case {
        const char* locale;
        const char* code;
        const char* id;
        const char* text;
    };
    // The codes are the table's own: German is "ge" and Estonian "es". A text missing in the
    // device language is taken from English, and if English has none either, the fixed "Unknown
    // locale string" comes back.
    const Case cases[] = {
        {"ru_RU.UTF-8", "ru", "hello", "Привет"},
        {"de_DE", "ge", "hello", "Hallo"},
        {"en_US", "en", "hello", "Hello"},
        {"pl_PL", "pl", "hello", "Hello"},  // Polish is in the file but not a loaded language
        {"et_EE", "es", "hello", "Hello"},  // Estonian's code is not Spanish's
        {"xx", "en", "hello", "Hello"},     // a language the game has no code for
        {"en_US", "en", "only_ru", "Unknown locale string"},
        {"ru_RU", "ru", "only_ru", "Только по-русски"},
        {"de_DE", "ge", "null_en", "Unknown locale string"},  // no German, English is null
        {"en_US", "en", "count", "3"},                        // not a string: its JSON text
        {"ru_RU", "ru", "count", "3"},
        {"en_US", "en", "no_such_id", "Unknown locale string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.id);
        Device(c.locale);
        EXPECT_EQ(KelI18N::GetLocale(c.id), c.text);
        EXPECT_EQ(KelI18N::GetSysLang(), c.code);
    }
    // An entry without an id is reported and passed over; the load still succeeds.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Texts: entry 4 has no \"id\""));
}

TEST_F(Localization, TheDeviceLanguageIsWorkedOutAndLoggedOncePerRun) {
    Device("fr_FR");
    KelI18N::GetLocale("hello");
    // The device changes language after the first lookup, and the table must stay with "fr".
    DeviceLanguage::SetOverride("ru_RU");
    KelI18N::GetLocale("hello");
    EXPECT_EQ(KelI18N::GetSysLang(), "fr");
    int lines = 0;
    for (const LogCapture::Line& line : log.Lines()) {
        // Searching backwards from position 0 can match only at the start of the line, so this
        // counts lines with that prefix.
        lines += line.text.rfind("Current locale: ", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Message, "Current locale: fr"));
}

TEST_F(Localization, ABadFileIsReportedWithItsPlaceAndLeavesTheBuiltInTexts) {
    struct Case {
        const char* file;
        const char* report;  // what the error names
    };
    const Case cases[] = {
        {"Missing", "Missing: no such text resource"},
        {"Broken", "Broken.json: line 3, column 16"},
        {"Duplicate", "Duplicate: entry 2 (id \"hello\"): a second \"en\" text for this id"},
        {"NoList", "NoList: the root needs a list \"I18N\""},
    };
    KelI18N::SetBuiltInTexts({{"hello", "Hello (built in)"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The previous case ended with a successful load, which would turn the next Initialize
        // into a no-op. The built-in texts, set once above the loop, survive this reset.
        KelI18N::Reset();
        log.Clear();
        EXPECT_ANY_THROW(KelI18N::Initialize(c.file, kLanguages));
        EXPECT_FALSE(KelI18N::IsInitialized());
        EXPECT_EQ(KelI18N::GetLocale("hello"), "Hello (built in)");
        // Before a load an unknown id comes back as itself, whereas a loaded table answers with
        // "Unknown locale string".
        EXPECT_EQ(KelI18N::GetLocale("other"), "other") << "an id with no built-in text";
        EXPECT_TRUE(log.Contains(LogLevel::Message, "Internalization not initialized"));
        // That it throws is checked above; this second attempt is made to read the message.
        try {
            KelI18N::Initialize(c.file, kLanguages);
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.report), std::string::npos) << e.what();
        }
        // A later initializer, in the next screen, tries again.
        KelI18N::Initialize("Texts", kLanguages);
        // Naming the language in the call makes the result independent of the device's locale.
        EXPECT_EQ(KelI18N::GetLocale("en", "hello"), "Hello");
    }
}

TEST_F(Localization, OnlyTheFirstSuccessfulLoadCounts) {
    Device("en_GB");
    // Loading this file throws when it is read, as the bad-file test shows, so a quiet return
    // proves that it was skipped.
    KelI18N::Initialize("Duplicate", kLanguages);  // would fail: it is not even read
    EXPECT_EQ(KelI18N::GetLocale("hello"), "Hello");
    // Russian can be read on an English device: the load keeps more than the device's own
    // language.
    EXPECT_EQ(KelI18N::GetLocale("ru", "hello"), "Привет");
}

}  // namespace
}  // namespace tarn
