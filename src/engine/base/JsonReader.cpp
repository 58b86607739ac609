/*
 * Reads JSON text in one forward pass, accepting line and block comments as blanks, and throws
 * JsonTextError with a line and column at the first problem. JsonCursor keeps the position in _at:
 * Peek tells the kind of the next value, the matching Read or Begin method consumes it, and
 * NextMember or NextElement steps through an open container until it returns false. ReadJson
 * drives the cursor through the recursive Build to make an nlohmann document, then calls Finish to
 * refuse trailing text. Decoded strings share one _buffer, so a string or key must be copied
 * before the next string is read.
 */
#include "engine/base/JsonReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "engine/base/NumberText.h"

namespace tarn {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number in an error message: long ones cut short.
std::string Excerpt(std::string_view text) {
    constexpr std::size_t limit = 40;
    return text.size() <= limit ? std::string(text) : std::string(text.substr(0, limit)) + "...";
}

// Pads with zeros to at least `digits` places: Hex(0x1F, 4) gives "001F".
std::string Hex(unsigned value, int digits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
    return buffer;
}

// The length of the well-formed UTF-8 sequence at `at` (its first byte at least 0x80), or 0.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    // Past the end this gives 0, which lies in no continuation range, so a sequence cut off by the
    // end of the text is refused without a separate length check.
    auto byte = [&](std::size_t i) -> unsigned {
        return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u;
    };
    auto within = [](unsigned b, unsigned low, unsigned high) { return b >= low && b <= high; };
    const unsigned lead = byte(0);
    // C0 and C1 are left out because they could only begin overlong forms of ASCII. They reach the
    // final return 0, as do stray continuation bytes (80 to BF) and F5 and up.
    if (within(lead, 0xC2, 0xDF)) {
        return within(byte(1), 0x80, 0xBF) ? 1 + 1 : 0;
    }
    if (within(lead, 0xE0, 0xEF)) {
        // No overlong forms (E0 needs A0 and up) and no surrogates (ED stops at 9F).
        const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned high = lead == 0xED ? 0x9F : 0xBF;
        return within(byte(1), low, high) && within(byte(2), 0x80, 0xBF) ? 3 : 0;
    }
    if (within(lead, 0xF0, 0xF4)) {
        // From U+10000 (F0 needs 90 and up) to U+10FFFF (F4 stops at 8F).
        const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;
        return within(byte(1), low, high) && within(byte(2), 0x80, 0xBF) &&
                       within(byte(3), 0x80, 0xBF)
                   ? 4
                   : 0;
    }
    return 0;
}

// Expects a code point up to 0x10FFFF that is no surrogate; ReadStringAt joins surrogate pairs
// before calling. For example, 0x20AC takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The four hexadecimal digits at `at`, or -1.
int HexQuad(std::string_view text, std::size_t at) {
    // Checked once here so that the loop can index freely. The largest result is 65535, so -1
    // cannot be mistaken for a value.
    if (at + 4 > text.size()) {
        return -1;
    }
    int value = 0;
    for (std::size_t i = at; i < at + 4; ++i) {
        const char c = text[i];
        int digit = 0;
        if (IsDigit(c)) {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return -1;
        }
        value = value * 16 + digit;
    }
    return value;
}

}  // namespace

JsonCursor::JsonCursor(std::string_view text, std::string_view source, int maxDepth)
    : _text(text), _source(source), _maxDepth(maxDepth) {
    // substr stops at the end of the text, so inputs shorter than three bytes simply compare
    // unequal.
    if (_text.substr(0, 3) == "\xEF\xBB\xBF") {
        _at = 3;  // a byte order mark, as some editors write
    }
}

void JsonCursor::Fail(std::size_t offset, const std::string& problem) const {
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < offset && i < _text.size(); ++i) {
        if (_text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    throw JsonTextError(std::string(_source), line, column, problem);
}

std::string JsonCursor::Found() const {
    if (_at >= _text.size()) {
        return "the end of the input";
    }
    // Without the cast, bytes from 0x80 up could be negative where char is signed, and Hex would
    // print them sign-extended.
    const auto c = static_cast<unsigned char>(_text[_at]);
    if (c >= 0x20 && c < 0x7F) {
        return std::string("'") + static_cast<char>(c) + "'";
    }
    return "the byte 0x" + Hex(c, 2);
}

// Reports at _at, so a caller that scans ahead with its own index must first move _at to the
// offending character, as ReadNumber does.
void JsonCursor::FailExpected(const char* expected) const {
    if (_at >= _text.size()) {
        Fail(_at, std::string("unexpected end of input; expected ") + expected);
    }
    Fail(_at, std::string("expected ") + expected + ", got " + Found());
}

void JsonCursor::SkipBlanksAndComments() {
    while (_at < _text.size()) {
        const char c = _text[_at];
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            ++_at;
        } else if (c == '/') {
            // Either moves past the whole comment or throws, so the loop always makes progress.
            SkipComment();
        } else {
            return;
        }
    }
}

void JsonCursor::SkipComment() {
    const char next = _at + 1 < _text.size() ? _text[_at + 1] : '\0';
    if (next == '/') {
        // Ends at either line-break character. After "\r\n" the '\n' is left over, and the
        // blank-skipping loop takes it.
        const std::size_t end = _text.find_first_of("\n\r", _at + 2);
        _at = end == std::string_view::npos ? _text.size() : end + 1;
    } else if (next == '*') {
        const std::size_t end = _text.find("*/", _at + 2);
        if (end == std::string_view::npos) {
            Fail(_text.size(), "unexpected end of input in a comment; expected */ to close it");
        }
        _at = end + 2;
    } else {
        // Moves to the character after the slash, so that the error names and points at that one.
        ++_at;
        FailExpected("'/' or '*' after '/' to begin a comment");
    }
}

// Skips blanks but leaves the value unread, and judges by its first character alone: "nul" is
// reported as Null here and fails later in ReadNull.
JsonCursor::Kind JsonCursor::Peek() {
    SkipBlanks();
    if (_at < _text.size()) {
        switch (_text[_at]) {
            case 'n':
                return Kind::Null;
            case 't':
            case 'f':
                return Kind::Boolean;
            case '"':
                return Kind::String;
            case '[':
                return Kind::Array;
            case '{':
                return Kind::Object;
            default:
                if (_text[_at] == '-' || IsDigit(_text[_at])) {
                    return Kind::Number;
                }
        }
    }
    // Reached at the end of the input and for any other first character. It throws, so no return
    // value is needed.
    FailExpected("a value (an object, array, string, number, true, false or null)");
}

// Does not look at what follows the word. In "[truex]" the x is left for NextElement, which
// refuses it because it expects ',' or ']'.
void JsonCursor::ReadLiteral(std::string_view word) {
    if (_text.substr(_at, word.size()) != word) {
        Fail(_at, "invalid literal; expected " + std::string(word));
    }
    _at += word.size();
}

void JsonCursor::ReadNull() {
    SkipBlanks();
    if (_at >= _text.size() || _text[_at] != 'n') {
        FailExpected("null");
    }
    ReadLiteral("null");
}

bool JsonCursor::ReadBoolean() {
    SkipBlanks();
    const char c = _at < _text.size() ? _text[_at] : '\0';
    if (c == 't') {
        ReadLiteral("true");
        return true;
    }
    if (c == 'f') {
        ReadLiteral("false");
        return false;
    }
    FailExpected("true or false");
}

// Checks the grammar and returns the number's characters as a slice, leaving conversion to the
// caller. `whole` stays true only without a fraction or exponent, so 1.0 and 1e2 are not whole.
JsonCursor::Number JsonCursor::ReadNumber() {
    SkipBlanks();
    const std::size_t start = _at;
    const std::size_t end = _text.size();
    std::size_t i = start;
    if (i < end && _text[i] == '-') {
        ++i;
    }
    if (i >= end || !IsDigit(_text[i])) {
        if (i == start) {
            FailExpected("a number");
        }
        _at = i;
        FailExpected("a digit after '-'");
    }
    // The power of ten of the first significant digit, to tell a number beyond a double's
    // range without converting every one.
    long long magnitude = 0;
    bool nonZero = false;
    if (_text[i] == '0') {
        ++i;
        if (i < end && IsDigit(_text[i])) {
            Fail(start, "a number may not begin with a 0 followed by more digits");
        }
    } else {
        nonZero = true;
        // Starts one below zero so that the first digit brings it to 0: "250" ends at 2, as in
        // 2.5e2.
        magnitude = -1;
        for (; i < end && IsDigit(_text[i]); ++i) {
            ++magnitude;
        }
    }
    Number number;
    number.whole = true;
    if (i < end && _text[i] == '.') {
        number.whole = false;
        ++i;
        if (i >= end || !IsDigit(_text[i])) {
            _at = i;
            FailExpected("a digit after the decimal point");
        }
        for (; i < end && IsDigit(_text[i]); ++i) {
            if (!nonZero) {
                // Each place up to and including the first non-zero digit lowers the power by one:
                // "0.004" ends at -3. Later digits do not change it.
                --magnitude;
                nonZero = _text[i] != '0';
            }
        }
    }
    if (i < end && (_text[i] == 'e' || _text[i] == 'E')) {
        number.whole = false;
        ++i;
        bool negative = false;
        if (i < end && (_text[i] == '+' || _text[i] == '-')) {
            negative = _text[i] == '-';
            ++i;
        }
        if (i >= end || !IsDigit(_text[i])) {
            _at = i;
            FailExpected("a digit in the exponent");
        }
        long long exponent = 0;
        for (; i < end && IsDigit(_text[i]); ++i) {
            // The cap keeps an exponent of any length from overflowing the integer while leaving
            // it far beyond a double's range.
            exponent = std::min(exponent * 10 + (_text[i] - '0'), 1'000'000'000LL);
        }
        // "12e307" gives 1 + 307 = 308 and so gets the exact check below, though its written
        // exponent alone would look small enough.
        magnitude += negative ? -exponent : exponent;
    }
    number.text = _text.substr(start, i - start);
    // Below 1e308 every number fits; at 1e308 it depends on the digits.
    if (nonZero && magnitude >= 308) {
        double value = 0.0;
        // The local variable `number` does not hide the namespace here, because a name before ::
        // is looked up only among namespaces, types and templates.
        number::Read(number.text, value);
        if (std::isinf(value)) {
            Fail(start, "number overflow: " + Excerpt(number.text) + " is beyond a double's range");
        }
    }
    _at = i;
    return number;
}

std::string_view JsonCursor::ReadString() {
    SkipBlanks();
    if (_at >= _text.size() || _text[_at] != '"') {
        FailExpected("a string");
    }
    return ReadStringAt();
}

// Needs _at on the opening quote and leaves it after the closing one. Without escapes the result
// is a slice of the input and nothing is copied. With escapes it is a view of _buffer, which the
// next escaped string overwrites.
std::string_view JsonCursor::ReadStringAt() {
    const std::size_t begin = ++_at;
    std::size_t run = begin;  // the first character not yet copied, once there is an escape
    bool escaped = false;
    for (;;) {
        if (_at >= _text.size()) {
            FailExpected("'\"' to close the string");
        }
        const auto c = static_cast<unsigned char>(_text[_at]);
        if (c == '"') {
            break;
        }
        // Plain characters are only stepped over; they are copied in one piece when an escape or
        // the closing quote is reached, and only if the string has an escape.
        if (c >= 0x20 && c < 0x80 && c != '\\') {
            ++_at;
        } else if (c >= 0x80) {
            const std::size_t length = Utf8Length(_text, _at);
            if (length == 0) {
                Fail(_at, "invalid UTF-8 in a string (the byte 0x" + Hex(c, 2) + ")");
            }
            _at += length;
        } else if (c < 0x20) {
            Fail(_at, "the control character U+" + Hex(c, 4) +
                          " in a string; expected it written as \\u" + Hex(c, 4));
        } else {
            if (!escaped) {
                _buffer.clear();
                escaped = true;
            }
            // Copies the plain characters since the last escape before the decoded one is added,
            // which keeps the output in order.
            _buffer.append(_text.substr(run, _at - run));
            const std::size_t escape = _at;
            const char kind = _at + 1 < _text.size() ? _text[_at + 1] : '\0';
            // May step past the end when the backslash is the last character. `kind` is then '\0',
            // so the default case throws before _at is used again.
            _at += 2;
            switch (kind) {
                case '"':
                case '\\':
                case '/':
                    _buffer += kind;
                    break;
                case 'b':
                    _buffer += '\b';
                    break;
                case 'f':
                    _buffer += '\f';
                    break;
                case 'n':
                    _buffer += '\n';
                    break;
                case 'r':
                    _buffer += '\r';
                    break;
                case 't':
                    _buffer += '\t';
                    break;
                case 'u': {
                    const int code = HexQuad(_text, _at);
                    if (code < 0) {
                        Fail(escape, "expected four hexadecimal digits after \\u");
                    }
                    _at += 4;
                    // A low surrogate is valid only as the second half of a pair, which the next
                    // branch consumes whole; one met here stands alone.
                    if (code >= 0xDC00 && code <= 0xDFFF) {
                        Fail(escape, "the low surrogate \\u" + Hex(code, 4) +
                                         " has no high surrogate (\\uD800 to \\uDBFF) before it");
                    }
                    if (code >= 0xD800 && code <= 0xDBFF) {
                        const int low =
                            _text.substr(_at, 2) == "\\u" ? HexQuad(_text, _at + 2) : -1;
                        if (low < 0xDC00 || low > 0xDFFF) {
                            Fail(escape, "the high surrogate \\u" + Hex(code, 4) +
                                             " is not followed by a low surrogate (\\uDC00 to "
                                             "\\uDFFF)");
                        }
                        _at += 6;
                        AppendUtf8(_buffer, 0x10000 + ((unsigned(code) - 0xD800) << 10) +
                                                (unsigned(low) - 0xDC00));
                    } else {
                        AppendUtf8(_buffer, unsigned(code));
                    }
                    break;
                }
                default:
                    Fail(escape,
                         "invalid escape in a string; expected one of \\\" \\\\ \\/ \\b \\f \\n "
                         "\\r \\t \\uXXXX");
            }
            run = _at;
        }
    }
    // Both slices are taken while _at is still on the closing quote, so the quote stays out of
    // them.
    const std::string_view whole = _text.substr(begin, _at - begin);
    const std::string_view rest = _text.substr(run, _at - run);
    ++_at;
    if (!escaped) {
        return whole;
    }
    _buffer.append(rest);
    return _buffer;
}

void JsonCursor::Open(char bracket) {
    SkipBlanks();
    if (_at >= _text.size() || _text[_at] != bracket) {
        FailExpected(bracket == '{' ? "an object" : "an array");
    }
    // Checked before stepping over the bracket, so the error points at the one that goes too deep.
    // This limit also bounds the recursion of Skip and Build, which call themselves once per
    // level.
    if (++_depth > _maxDepth) {
        Fail(_at, "nested deeper than " + std::to_string(_maxDepth) + " levels");
    }
    ++_at;
    // Tells NextMember or NextElement that no comma is due before the first entry.
    _fresh = true;
}

void JsonCursor::BeginObject() {
    Open('{');
}

void JsonCursor::BeginArray() {
    Open('[');
}

// The caller must consume the member's value before calling again. The key has the short life of
// any string from ReadStringAt, so copy it before reading the value if it is needed afterwards.
bool JsonCursor::NextMember(std::string_view& key) {
    SkipBlanks();
    const char c = _at < _text.size() ? _text[_at] : '\0';
    if (c == '}' && _at < _text.size()) {
        ++_at;
        --_depth;
        // Matters after an empty container: in "[[],2]" the inner bracket set the flag, and the
        // outer array must now demand a comma.
        _fresh = false;
        return false;
    }
    if (!_fresh) {
        if (c != ',') {
            FailExpected("',' or '}' after an object member");
        }
        ++_at;
        SkipBlanks();
    }
    _fresh = false;
    // Also refuses a trailing comma: in {"a":1,} the comma is consumed and '}' is found where a
    // name must be.
    if (_at >= _text.size() || _text[_at] != '"') {
        FailExpected("a member name in double quotes");
    }
    key = ReadStringAt();
    SkipBlanks();
    if (_at >= _text.size() || _text[_at] != ':') {
        FailExpected("':' after the member name");
    }
    ++_at;
    return true;
}

// On true the cursor stands before the element, which is not checked here. "[1,]" and "[,1]"
// therefore fail when the caller goes on to read a value.
bool JsonCursor::NextElement() {
    SkipBlanks();
    const char c = _at < _text.size() ? _text[_at] : '\0';
    if (c == ']' && _at < _text.size()) {
        ++_at;
        --_depth;
        _fresh = false;
        return false;
    }
    if (_fresh) {
        _fresh = false;
        return true;
    }
    if (c != ',') {
        FailExpected("',' or ']' after an array element");
    }
    ++_at;
    return true;
}

// Reads the value through the same methods as a real read, so malformed text and excess depth
// inside a skipped value still throw.
void JsonCursor::Skip() {
    switch (Peek()) {
        case Kind::Null:
            ReadNull();
            break;
        case Kind::Boolean:
            ReadBoolean();
            break;
        case Kind::Number:
            ReadNumber();
            break;
        case Kind::String:
            ReadString();
            break;
        case Kind::Array:
            BeginArray();
            while (NextElement()) {
                Skip();
            }
            break;
        case Kind::Object: {
            BeginObject();
            std::string_view key;
            while (NextMember(key)) {
                Skip();
            }
            break;
        }
    }
}

// Call it after the outermost value; without it, "1 2" would be accepted as 1.
void JsonCursor::Finish() {
    SkipBlanks();
    if (_at < _text.size()) {
        FailExpected("end of input");
    }
}

namespace {

// A whole number as an integer of the document, when it fits one.
template <class Json, class Integer>
std::optional<Json> WholeValue(std::string_view text) {
    Integer value = 0;
    // The cursor has already checked the digits, so the only failure left is a value out of the
    // type's range.
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parentheses matter: with braces, nlohmann would build a one-element array instead of a
    // number.
    return ec == std::errc() ? std::optional<Json>(Json(value)) : std::nullopt;
}

template <class Json>
Json NumberValue(JsonCursor::Number number) {
    // Whole numbers that fit 64 bits stay exact; larger ones become doubles.
    if (number.whole) {
        // Splitting by sign uses the full range of each type: with 64-bit types,
        // 18446744073709551615 stays exact as unsigned, while one more falls through to a double.
        std::optional<Json> whole =
            number.text.front() == '-'
                ? WholeValue<Json, typename Json::number_integer_t>(number.text)
                : WholeValue<Json, typename Json::number_unsigned_t>(number.text);
        if (whole) {
            return std::move(*whole);
        }
    }
    double value = 0.0;
    number::Read(number.text, value);  // in range: the cursor checked
    return Json(value);
}

// Consumes exactly one value and leaves the cursor after it. Objects are handled below the switch,
// so every path ends in a return.
template <class Json>
Json Build(JsonCursor& cursor) {
    switch (cursor.Peek()) {
        case JsonCursor::Kind::Null:
            cursor.ReadNull();
            return Json(nullptr);
        case JsonCursor::Kind::Boolean:
            return Json(cursor.ReadBoolean());
        case JsonCursor::Kind::Number:
            return NumberValue<Json>(cursor.ReadNumber());
        case JsonCursor::Kind::String:
            return Json(std::string(cursor.ReadString()));
        case JsonCursor::Kind::Array: {
            Json array = Json::array();
            cursor.BeginArray();
            while (cursor.NextElement()) {
                array.push_back(Build<Json>(cursor));
            }
            return array;
        }
        case JsonCursor::Kind::Object:
            break;
    }
    Json object = Json::object();
    cursor.BeginObject();
    std::string_view key;
    while (cursor.NextMember(key)) {
        // The key must be copied first, since reading the value may reuse the buffer it points
        // into.
        std::string name(key);
        // A repeated name replaces the earlier value: {"a":1,"a":2} yields a = 2.
        object[name] = Build<Json>(cursor);
    }
    return object;
}

}  // namespace

template <class Json>
Json ReadJson(std::string_view text, std::string_view source, int maxDepth) {
    JsonCursor cursor(text, source, maxDepth);
    Json document = Build<Json>(cursor);
    cursor.Finish();
    return document;
}

// The template's body is in this source file, so other files can link only against the
// instantiations listed here; another document type needs its own line. The first type sorts
// object keys, the second keeps their insertion order.
template nlohmann::json ReadJson<nlohmann::json>(std::string_view, std::string_view, int);
template nlohmann::ordered_json ReadJson<nlohmann::ordered_json>(std::string_view, std::string_view,
                                                                 int);

}  // namespace tarn
