// Every data file is read by one reader with one set of rules and one kind of error report.
#include <gtest/gtest.h>

#include <optional>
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

// Standard JSON (with comments) as the plain parser reads it: the same texts refused, and for
// the others the same document, numbers of the same kind included.
TEST(JsonReader, AcceptsAndRefusesWhatThePlainParserDoes) {
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        // Strings: escapes, surrogate pairs, raw UTF-8 of every length, DEL, an escaped NUL.
        {R"(["\u00e9\ud83d\ude00\"\\\/\b\f\n\r\t", "\u0000", "\u001F"])", true},
        {"\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf\x7f\"", true},
        {"\"\x01\"", false},
        {"\"a\tb\"", false},
        {R"("\q")", false},
        {R"("\u12")", false},
        {R"("\u12G4")", false},
        {R"("\ud800")", false},
        {R"("\ud800\u0041")", false},
        {R"("\udc00\ud800")", false},
        {"\"\xff\"", false},
        {"\"\xc0\xaf\"", false},          // overlong '/'
        {"\"\xed\xa0\x80\"", false},      // a surrogate written in UTF-8
        {"\"\xf4\x90\x80\x80\"", false},  // past U+10FFFF
        {"\"\xe2\x82\"", false},          // cut short
        {"\"abc", false},
        // Numbers: integers of both signs to 64 bits, then doubles; under- and overflow.
        {"[-0, -0.0, 0e0, 1E+2, 2.5e-3, 1e-400, -9223372036854775808, 18446744073709551615]", true},
        {"[18446744073709551616, -9223372036854775809, 123456789012345678901234567890]", true},
        {"[1.7976931348623157e308, 4.9e-324, 0.000001e310]", true},
        {"01", false},
        {"-", false},
        {"-a", false},
        {"1.", false},
        {".5", false},
        {"1e", false},
        {"1e+", false},
        {"+1", false},
        {"0x10", false},
        {"NaN", false},
        {"-Infinity", false},
        {"1e400", false},
        {"-1.8e308", false},
        {"[1" + std::string(400, '0') + "]", false},
        // Structure, white space, comments, a byte order mark.
        {"\xEF\xBB\xBF{}", true},
        {"\xEF\xBB{}", false},
        {" \t\r\n[1,/* two */2// three\r,3]  // end", true},
        {"/**/[]/**/", true},
        {R"({"a":1,"a":[2],"b":{"a":null}})", true},
        {"[1,]", false},
        {R"({"a":1,})", false},
        {"{,}", false},
        {"[,1]", false},
        {R"({"a"})", false},
        {R"({"a" 1})", false},
        {"{a:1}", false},
        {"'a'", false},
        {"[1 2]", false},
        {"{} x", false},
        {"[tru]", false},
        {"nul", false},
        {"truex", false},
        {"/", false},
        {"/x 1", false},
        {"1 /* open", false},
        {"", false},
        {"  ", false},
        {"// nothing", false},
        {"[", false},
        {R"({"a":)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<nlohmann::json> plain;
        try {
            plain = nlohmann::json::parse(c.text, nullptr, true, /*ignore_comments=*/true);
        } catch (const nlohmann::json::exception&) {  // a syntax error or a number overflow
        }
        EXPECT_EQ(plain.has_value(), c.valid);
        try {
            const nlohmann::json ours = ReadJson(c.text);
            EXPECT_TRUE(c.valid) << "accepted";
            if (plain) {
                EXPECT_EQ(ours.dump(), plain->dump());
                EXPECT_EQ(ours, *plain);
            }
        } catch (const JsonTextError& e) {
            EXPECT_FALSE(c.valid) << e.what();
        }
    }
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
                      // A NUL byte does not end the text.
                      Broken{"NulAfterTheDocument", std::string("{}\0{", 4), 1, 3,
                             "expected end of input, got the byte 0x00"},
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
