#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/Errors.h"

namespace tarn {

// How deep the data files may nest: far more than any of them needs, and far less than what
// the JSON writer and comparisons (which recurse) can take.
inline constexpr int MaxJsonFileDepth = 256;

// The one way the game reads its JSON data files (screens, templates, animation controllers,
// sprite descriptions, level files, texts, settings, preferences, storage files), so that
// they all follow the same rules: standard JSON with `//` and `/* */` comments allowed
// outside strings (and a byte order mark before the text), nesting at most `maxDepth` deep,
// every number within a double's range, strings of well-formed UTF-8 with valid escapes. Any
// fault raises a JsonTextError naming `source`, the line and column, and what was expected
// there.
//
// The cursor walks the text value by value, in reading order, without building anything:
// a reader asks for the kind of the next value and takes it (a number as its text, a string
// as its decoded characters) or skips it. Taking a value of another kind than the one there
// is a fault of the caller, reported as a fault of the text.
//
//     cursor.BeginObject();
//     std::string_view key;
//     while (cursor.NextMember(key)) {
//         if (key == "x" && cursor.Peek() == JsonCursor::Kind::Number) {
//             x = cursor.ReadNumber().text;
//         } else {
//             cursor.Skip();
//         }
//     }
//     cursor.Finish();
class JsonCursor {
  public:
    enum class Kind : std::uint8_t { Null, Boolean, Number, String, Array, Object };

    struct Number {
        std::string_view text;  // as written: "-12", "0.5", "1e-07"
        bool whole = false;     // no fraction and no exponent
    };

    JsonCursor(std::string_view text, std::string_view source = {},
               int maxDepth = MaxJsonFileDepth);

    // The kind of the value that comes next; a fault when what comes next is no value.
    Kind Peek();

    void ReadNull();
    bool ReadBoolean();
    // The number's text, checked against the grammar and the range.
    Number ReadNumber();
    // The string's characters, escapes decoded: a view into the text, or (when it has
    // escapes) into the cursor's own buffer, which the next string overwrites.
    std::string_view ReadString();

    // Enters the object that comes next. NextMember then gives each member's name in turn,
    // with the cursor before its value, which the caller must take or skip; false after the
    // last member, with the cursor past the object.
    void BeginObject();
    bool NextMember(std::string_view& key);
    // As above for an array: true while an element follows.
    void BeginArray();
    bool NextElement();

    // Passes over the next value, checking all of it.
    void Skip();
    // Checks that nothing but white space and comments is left.
    void Finish();

  private:
    // A fault of the text at `offset`.
    [[noreturn]] void Fail(std::size_t offset, const std::string& problem) const;
    // Most data files are written without blanks between values: the first check decides.
    void SkipBlanks() {
        constexpr std::uint64_t blanks =
            (1ull << ' ') | (1ull << '\t') | (1ull << '\n') | (1ull << '\r') | (1ull << '/');
        if (_at < _text.size()) {
            const auto c = static_cast<unsigned char>(_text[_at]);
            if (c <= '/' && ((blanks >> c) & 1u) != 0) {
                SkipBlanksAndComments();
            }
        }
    }
    void SkipBlanksAndComments();
    void SkipComment();
    std::string_view ReadStringAt();
    void ReadLiteral(std::string_view word);
    void Open(char bracket);
    [[noreturn]] void FailExpected(const char* expected) const;
    std::string Found() const;

    std::string_view _text;
    std::string_view _source;
    std::size_t _at = 0;
    int _maxDepth;
    int _depth = 0;
    bool _fresh = false;  // just past an opening bracket
    std::string _buffer;  // a string with escapes, decoded
};

// The document in `text`, read as above. When a key appears twice in an object the last one
// counts (in the first one's place, for an ordered document). Whole numbers become integers
// when they fit 64 bits, every other number a double.
template <class Json = nlohmann::json>
Json ReadJson(std::string_view text, std::string_view source = {}, int maxDepth = MaxJsonFileDepth);

}  // namespace tarn
