/*
 * Parses short command lines with --lang, in both spellings, and checks the language kept or the
 * UsageError thrown.
 */
#include <gtest/gtest.h>

#include "game/replay/RunOptions.h"

namespace tarn {
namespace {

TEST(RunOptionsLang, TakesALanguageCodeOrLocaleAndRefusesAnythingElse) {
    for (const char* code : {"de", "fr_FR", "pt_BR.UTF-8", "sr@latin"}) {
        EXPECT_EQ(RunOptions::Parse({"--lang", code}).lang, code);
    }
    EXPECT_EQ(RunOptions::Parse({"--lang=ru"}).lang, "ru");
    EXPECT_FALSE(RunOptions::Parse({"--headless"}).lang.has_value());
    // An empty value is refused too, not treated as if the option were absent.
    for (const char* bad : {"", "1de", "de fr", "../../etc", "de;rm"}) {
        EXPECT_THROW(RunOptions::Parse({"--lang", bad}), UsageError) << bad;
    }
    EXPECT_THROW(RunOptions::Parse({"--lang"}), UsageError);
}

}  // namespace
}  // namespace tarn
