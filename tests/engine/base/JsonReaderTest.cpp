// Every data file is read by one reader with one set of rules and one kind of error report.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/base/JsonReader.h"

namespace tarn {
namespace {

TEST(JsonReader, TakesCommentsAnywhereOutsideStrings) {
    const nlohmann::json doc = ReadJson(
        "// a screen\n{ \"a\": 1, /* kept out */ \"b\": \"// not a comment\" // trailing\n}");
    EXPECT_EQ(doc, (nlohmann::json{{"a", 1}, {"b", "// not a comment"}}));
}

TEST(JsonReader, BuildsTheSameDocumentAsThePlainParser) {
    const std::string text =
        R"({"n": null, "t": true, "i": -3, "u": 18446744073709551615, "f": 0.1,)"
        R"( "s": "\u00e9", "a": [[], {}, [1, [2]]], "o": {"x": {"y": [3]}}})";
    EXPECT_EQ(ReadJson(text), nlohmann::json::parse(text));
    // A key given twice: the last one counts, in its first place for the ordered document.
    const auto ordered = ReadJson<nlohmann::ordered_json>(R"({"z": 1, "a": 2, "z": 3})");
    EXPECT_EQ(ordered.dump(), R"({"z":3,"a":2})");
}

struct Broken {
    const char* name;
    std::string text;
    std::size_t line;
    std::size_t column;
    const char* problemHas;
};

void PrintTo(const Broken& b, std::ostream* out) {
    *out << b.name;
}

class JsonReaderFault : public ::testing::TestWithParam<Broken> {};

TEST_P(JsonReaderFault, IsReportedWithFileLineColumnAndWhatWasExpected) {
    const Broken& b = GetParam();
    try {
        ReadJson(b.text, "Scenes/Broken.json", 4);
        ADD_FAILURE() << "accepted " << b.text;
    } catch (const JsonTextError& e) {
        EXPECT_EQ(e.Source(), "Scenes/Broken.json");
        EXPECT_EQ(e.Line(), b.line) << e.what();
        EXPECT_EQ(e.Column(), b.column) << e.what();
        EXPECT_NE(e.Problem().find(b.problemHas), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()), "Scenes/Broken.json: " + e.Place() + ": " + e.Problem());
        // The reader's own prefix is not repeated.
        EXPECT_EQ(e.Problem().find("json.exception"), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonReaderFault,
    ::testing::Values(Broken{"MissingValue", "{\"a\": 1,\n \"b\": }", 2, 7, "expected"},
                      Broken{"Empty", "", 1, 1, "unexpected end of input"},
                      Broken{"TwoDocuments", "{} {}", 1, 4, "expected end of input"},
                      // A comment left open is found at the end of the text.
                      Broken{"OpenComment", "{\"a\": /* never closed", 1, 22, "comment"},
                      Broken{"NumberOverflow", "{\"a\":\n  1e999}", 2, 3, "number overflow"},
                      // Depth 4 allowed: the fifth bracket is refused, past the brackets in a
                      // string and a comment.
                      Broken{"TooDeep", "[\"[[[[\", // [[[[\n [[[[1]]]]]", 2, 5,
                             "nested deeper than 4"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonReader, NamesNoFileWhenGivenNone) {
    try {
        ReadJson("[1,]");
        ADD_FAILURE();
    } catch (const JsonTextError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("line 1, column 4: ", 0), 0u) << e.what();
    }
}

}  // namespace
}  // namespace tarn
